#pragma once

#include "recipe_document.h"

#include <QUndoCommand>
#include <optional>

namespace corvalen {

// Puts a whole new list in place of the old one (an import's "Replace All", a restored
// backup), together with the file it belongs to. Undo brings back the old list and file.
class ReplaceRecipes : public QUndoCommand {
public:
    ReplaceRecipes(RecipeDocument* document, RecipeList recipes, std::optional<QString> filePath,
                   const QString& text);

    void redo() override;
    void undo() override;

private:
    void swap();

    RecipeDocument* m_document;
    RecipeList m_recipes;              // the list that is not in the document right now
    std::optional<QString> m_filePath; // and its file
};

} // namespace corvalen
