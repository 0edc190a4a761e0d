#pragma once

#include "recipe_document.h"

#include <QUndoCommand>
#include <utility>
#include <vector>

namespace corvalen {

// Moves several recipes one place up or down together: each stretch of neighbours swaps
// places with the recipe just above or below it, so the gaps between them stay.
class MoveRecipes : public QUndoCommand {
public:
    // `rows` in ascending order, none at the edge `step` (-1 or 1) moves towards.
    MoveRecipes(RecipeDocument* document, const std::vector<int>& rows, int step);

    void redo() override;
    void undo() override;

private:
    RecipeDocument* m_document;
    std::vector<std::pair<int, int>> m_runs; // first and last row of each stretch, before the move
    int m_step;
    RecipeList m_moved;
    RecipePtr m_current;
};

} // namespace corvalen
