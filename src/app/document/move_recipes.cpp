/*
 * Groups the rows into stretches of neighbours and shifts each with a single move of the recipe
 * next to it.
 */
#include "move_recipes.h"

namespace corvalen {

MoveRecipes::MoveRecipes(RecipeDocument* document, const std::vector<int>& rows, int step)
    : QUndoCommand(RecipeDocument::tr("Move %n Recipes", nullptr, int(rows.size()))), m_document(document),
      m_step(step), m_current(document->currentRecipe()) {
    for (int row : rows) {
        // Rows 1, 2 and 4 become the stretches 1 to 2 and 4 to 4.
        if (m_runs.empty() || m_runs.back().second + 1 != row) {
            m_runs.emplace_back(row, row);
        } else {
            m_runs.back().second = row;
        }
        m_moved.push_back(document->recipes()[std::size_t(row)]);
    }
}

// The recipe beside a stretch jumps over it; the stretches never touch what the others move.
void MoveRecipes::redo() {
    for (const auto& [first, last] : m_runs) {
        if (m_step < 0) {
            // In A B C D E with the stretch 1 to 2, moving row 0 to row 2 gives B C A D E.
            m_document->moveAt(first - 1, last);
        } else {
            m_document->moveAt(last + 1, first);
        }
    }
    m_document->setSelection(m_moved, m_current);
}

void MoveRecipes::undo() {
    for (const auto& [first, last] : m_runs) {
        if (m_step < 0) {
            m_document->moveAt(last, first - 1);
        } else {
            m_document->moveAt(first, last + 1);
        }
    }
    m_document->setSelection(m_moved, m_current);
}

} // namespace corvalen
