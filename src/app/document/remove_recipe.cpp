/*
 * Deletes one recipe as an undoable step: redo looks up its row afresh and remembers it, and undo
 * inserts the held recipe at that row again.
 */
#include "remove_recipe.h"

namespace corvalen {

RemoveRecipe::RemoveRecipe(RecipeDocument* document, RecipePtr recipe)
    : QUndoCommand(RecipeDocument::tr("Delete %1").arg(commandName(recipe->name()))), m_document(document),
      m_recipe(std::move(recipe)) {}

void RemoveRecipe::redo() {
    m_index = m_document->indexOf(m_recipe.get());
    m_document->removeAt(m_index, 1);
    m_document->selectAfter(nullptr);
}

void RemoveRecipe::undo() {
    m_document->insertAt(m_index, {m_recipe});
    m_document->selectAfter(m_recipe);
}

} // namespace corvalen
