#pragma once

#include "recipe_document.h"

#include <QUndoCommand>

namespace corvalen {

// Gives one recipe a new name and settings; undo swaps the old value back into the same
// object, so it stays selected and keeps its place.
class ChangeRecipe : public QUndoCommand {
public:
    ChangeRecipe(RecipeDocument* document, RecipePtr recipe, Recipe value);

    void redo() override;
    void undo() override;

private:
    void swap();

    RecipeDocument* m_document;
    RecipePtr m_recipe;
    Recipe m_value; // the value that is not in the list right now
};

} // namespace corvalen
