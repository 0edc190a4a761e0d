#pragma once

#include "recipe_document.h"

#include <QUndoCommand>

namespace corvalen {

// Takes one recipe out of the list. Undo puts the very object back at its place, its
// settings block untouched.
class RemoveRecipe : public QUndoCommand {
public:
    RemoveRecipe(RecipeDocument* document, RecipePtr recipe);

    void redo() override;
    void undo() override;

private:
    RecipeDocument* m_document;
    RecipePtr m_recipe;
    int m_index = -1;
};

} // namespace corvalen
