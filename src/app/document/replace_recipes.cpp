/*
 * Exchanges the document's whole list and file path with the pair held here; redo and undo are the
 * same swap, so they must strictly alternate, as an undo stack calls them.
 */
#include "replace_recipes.h"

namespace corvalen {

ReplaceRecipes::ReplaceRecipes(RecipeDocument* document, RecipeList recipes, std::optional<QString> filePath,
                               const QString& text)
    : QUndoCommand(text), m_document(document), m_recipes(std::move(recipes)),
      m_filePath(std::move(filePath)) {}

void ReplaceRecipes::redo() {
    swap();
}

void ReplaceRecipes::undo() {
    swap();
}

void ReplaceRecipes::swap() {
    m_document->swapAll(m_recipes, m_filePath);
    const RecipeList& now = m_document->recipes();
    m_document->selectAfter(now.empty() ? nullptr : now.front());
}

} // namespace corvalen
