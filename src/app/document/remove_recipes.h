#pragma once

#include "recipe_document.h"

#include <QUndoCommand>
#include <vector>

namespace corvalen {

// Takes several recipes out of the list in one step, wherever they stand. Undo puts each very
// object back at its own place and selects them again.
class RemoveRecipes : public QUndoCommand {
public:
    RemoveRecipes(RecipeDocument* document, const RecipeList& recipes);

    void redo() override;
    void undo() override;

private:
    // A stretch of neighbours: removed and put back as one.
    struct Run {
        int index;
        RecipeList recipes;
    };

    RecipeDocument* m_document;
    std::vector<Run> m_runs; // top to bottom, each index as the list had it before
    RecipePtr m_current;     // the current recipe before, to give back on undo
};

} // namespace corvalen
