#pragma once

#include "recipe_document.h"

#include <QUndoCommand>

namespace corvalen {

// Puts recipes into the list at one place: added, duplicated, made by the wizard, imported.
// Undo takes those very recipes out again.
class InsertRecipes : public QUndoCommand {
public:
    InsertRecipes(RecipeDocument* document, int index, RecipeList recipes, const QString& text);

    void redo() override;
    void undo() override;

private:
    RecipeDocument* m_document;
    int m_index;
    RecipeList m_recipes;
};

} // namespace corvalen
