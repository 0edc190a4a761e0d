/*
 * Inserts the recipes at a fixed index and removes the same range on undo.
 */
#include "insert_recipes.h"

namespace corvalen {

InsertRecipes::InsertRecipes(RecipeDocument* document, int index, RecipeList recipes, const QString& text)
    : QUndoCommand(text), m_document(document), m_index(index), m_recipes(std::move(recipes)) {}

void InsertRecipes::redo() {
    m_document->insertAt(m_index, m_recipes);
    m_document->selectAfter(m_recipes.front());
}

void InsertRecipes::undo() {
    m_document->removeAt(m_index, int(m_recipes.size()));
    // Null keeps the current recipe, or picks the first when none is left.
    m_document->selectAfter(nullptr);
}

} // namespace corvalen
