/*
 * Moves one row and, on undo, moves it back by exchanging the two positions.
 */
#include "move_recipe.h"

namespace corvalen {

MoveRecipe::MoveRecipe(RecipeDocument* document, int from, int to)
    : QUndoCommand(RecipeDocument::tr("Move %1").arg(commandName(document->recipes().at(from)->name()))),
      m_document(document), m_from(from), m_to(to) {}

void MoveRecipe::redo() {
    m_document->moveAt(m_from, m_to);
    // The first run passes null, which leaves an existing current recipe as it is; later runs
    // select the moved one.
    m_document->selectAfter(std::exchange(m_done, true) ? m_document->recipes()[m_to] : nullptr);
}

void MoveRecipe::undo() {
    m_document->moveAt(m_to, m_from);
    m_document->selectAfter(m_document->recipes()[m_from]);
}

} // namespace corvalen
