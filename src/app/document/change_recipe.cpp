/*
 * Redo and undo run the same swap: the document takes the stored value and hands back the one it
 * replaced, then the recipe becomes the selection.
 */
#include "change_recipe.h"

namespace corvalen {

ChangeRecipe::ChangeRecipe(RecipeDocument* document, RecipePtr recipe, Recipe value)
    : QUndoCommand(RecipeDocument::tr("Edit %1").arg(commandName(value.name()))), m_document(document),
      m_recipe(std::move(recipe)), m_value(std::move(value)) {}

void ChangeRecipe::redo() {
    swap();
}

void ChangeRecipe::undo() {
    swap();
}

void ChangeRecipe::swap() {
    m_value = m_document->swapValue(m_recipe, std::move(m_value));
    m_document->selectAfter(m_recipe);
}

} // namespace corvalen
