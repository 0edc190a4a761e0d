#pragma once

#include "recipe_document.h"

#include <QUndoCommand>

namespace corvalen {

// Moves one recipe to another place in the list (a drag in custom order).
class MoveRecipe : public QUndoCommand {
public:
    // `to` is the position the recipe ends up at.
    MoveRecipe(RecipeDocument* document, int from, int to);

    void redo() override;
    void undo() override;

private:
    RecipeDocument* m_document;
    int m_from;
    int m_to;
    bool m_done = false; // the drag itself keeps the selection; undo and redo show the recipe
};

} // namespace corvalen
