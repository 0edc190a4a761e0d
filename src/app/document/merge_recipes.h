#pragma once

#include "recipe_document.h"

#include <QUndoCommand>
#include <utility>
#include <vector>

namespace corvalen {

// Takes recipes of another file: new settings for recipes already in the list (each keeps its
// object and place) and new recipes at the end. Undo takes the new recipes out again and swaps
// the old settings back, so the list is what it was, byte for byte.
class MergeRecipes : public QUndoCommand {
public:
    using Change = std::pair<RecipePtr, Recipe>; // a recipe of the list and its new value

    MergeRecipes(RecipeDocument* document, std::vector<Change> changes, RecipeList added,
                 const QString& text);

    void redo() override;
    void undo() override;

private:
    void swapValues();

    RecipeDocument* m_document;
    std::vector<Change> m_changes; // each with the value that is not in the list right now
    RecipeList m_added;
    int m_index = 0; // where the new recipes went
};

} // namespace corvalen
