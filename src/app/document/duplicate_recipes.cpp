/*
 * Inserts the copies at the index the list ended at when the command was built, and takes the same
 * range out on undo.
 */
#include "duplicate_recipes.h"

namespace corvalen {

DuplicateRecipes::DuplicateRecipes(RecipeDocument* document, RecipeList sources, RecipeList copies)
    : QUndoCommand(RecipeDocument::tr("Duplicate %n Recipes", nullptr, int(copies.size()))),
      m_document(document), m_index(int(document->recipes().size())), m_sources(std::move(sources)),
      m_copies(std::move(copies)), m_current(document->currentRecipe()) {}

void DuplicateRecipes::redo() {
    m_document->insertAt(m_index, m_copies);
    // front() needs at least one copy; duplicateRecipes returns early without any.
    m_document->setSelection(m_copies, m_copies.front());
}

void DuplicateRecipes::undo() {
    m_document->removeAt(m_index, int(m_copies.size()));
    m_document->setSelection(m_sources, m_current);
}

} // namespace corvalen
