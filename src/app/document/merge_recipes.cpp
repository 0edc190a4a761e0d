/*
 * Exchanges the values of known recipes and appends new ones; undo runs the two steps in reverse
 * order.
 */
#include "merge_recipes.h"

namespace corvalen {

MergeRecipes::MergeRecipes(RecipeDocument* document, std::vector<Change> changes, RecipeList added,
                           const QString& text)
    : QUndoCommand(text), m_document(document), m_changes(std::move(changes)), m_added(std::move(added)) {}

void MergeRecipes::redo() {
    swapValues();
    // Taken before the insertion: with 5 recipes in the list the new ones start at row 5, where
    // undo removes them.
    m_index = int(m_document->recipes().size());
    if (!m_added.empty()) {
        m_document->insertAt(m_index, m_added);
    }
    // The first new recipe is shown; with none, the first changed one.
    m_document->selectAfter(!m_added.empty() ? m_added.front() : m_changes.front().first);
}

void MergeRecipes::undo() {
    if (!m_added.empty()) {
        m_document->removeAt(m_index, int(m_added.size()));
    }
    swapValues();
    m_document->selectAfter(nullptr);
}

void MergeRecipes::swapValues() {
    for (Change& change : m_changes) {
        // Each call leaves the other value behind, so a second pass restores the first, provided
        // no recipe is listed twice.
        change.second = m_document->swapValue(change.first, std::move(change.second));
    }
}

} // namespace corvalen
