/*
 * Deletes several recipes as one undoable step: the constructor groups them into runs of adjacent
 * rows, redo removes the runs last to first, and undo inserts them first to last.
 */
#include "remove_recipes.h"

#include <algorithm>

namespace corvalen {

RemoveRecipes::RemoveRecipes(RecipeDocument* document, const RecipeList& recipes)
    : QUndoCommand(RecipeDocument::tr("Delete %n Recipes", nullptr, int(recipes.size()))),
      m_document(document), m_current(document->currentRecipe()) {
    std::vector<int> rows;
    for (const RecipePtr& r : recipes) {
        rows.push_back(document->indexOf(r.get()));
    }
    std::sort(rows.begin(), rows.end());
    for (int row : rows) {
        // A row that does not directly follow the last run starts a new one: rows 2, 3, 7 give a
        // run of two at 2 and a run of one at 7.
        if (m_runs.empty() || m_runs.back().index + int(m_runs.back().recipes.size()) != row) {
            m_runs.push_back({row, {}});
        }
        m_runs.back().recipes.push_back(document->recipes()[std::size_t(row)]);
    }
}

void RemoveRecipes::redo() {
    // From the bottom up, so that the places above stay as they were.
    for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
        m_document->removeAt(run->index, int(run->recipes.size()));
    }
    m_document->selectAfter(nullptr);
}

void RemoveRecipes::undo() {
    RecipeList removed;
    // Top to bottom: a run's index counts the rows of the runs above it, so those must be back
    // first.
    for (const Run& run : m_runs) {
        m_document->insertAt(run.index, run.recipes);
        removed.insert(removed.end(), run.recipes.begin(), run.recipes.end());
    }
    m_document->setSelection(removed, m_current);
}

} // namespace corvalen
