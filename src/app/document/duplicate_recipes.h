#pragma once

#include "recipe_document.h"

#include <QUndoCommand>

namespace corvalen {

// Puts copies of several recipes at the end of the list in one step and selects them. Undo
// takes those very copies out and selects their sources again.
class DuplicateRecipes : public QUndoCommand {
public:
    DuplicateRecipes(RecipeDocument* document, RecipeList sources, RecipeList copies);

    void redo() override;
    void undo() override;

private:
    RecipeDocument* m_document;
    int m_index;
    RecipeList m_sources;
    RecipeList m_copies;
    RecipePtr m_current; // the current recipe before, to give back on undo
};

} // namespace corvalen
