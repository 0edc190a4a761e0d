#pragma once

#include "models/recipe.h"
#include "services/file_stamp.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QUndoCommand;
class QUndoStack;

namespace corvalen {

using RecipePtr = std::shared_ptr<Recipe>;
using RecipeList = std::vector<RecipePtr>;

// The recipes being edited, the file they belong to and the history of changes. Every
// change is one command on the undo stack; "modified" means the stack is not at the
// state that was last opened or saved. Identity is the pointer: undo gives back the very
// objects, so a selection survives undo and redo. The current recipe is the one the views
// show as selected; the document keeps it, so every view follows one owner.
class RecipeDocument : public QObject {
    Q_OBJECT
public:
    explicit RecipeDocument(QObject* parent = nullptr);
    ~RecipeDocument() override;

    const RecipeList& recipes() const { return m_recipes; }
    bool isEmpty() const { return m_recipes.empty(); }
    // Position of this very object, or -1.
    int indexOf(const Recipe* recipe) const;
    // Plain copies, in list order (what a save or an export writes).
    std::vector<Recipe> snapshot() const;

    // The selected recipe: one of the list's own objects, or null for none. With several
    // selected, the one the keyboard is on (what Edit changes).
    const RecipePtr& currentRecipe() const { return m_current; }
    // Selects this recipe alone. A recipe not in the list selects none.
    void setCurrentRecipe(const RecipePtr& recipe);
    // Every selected recipe, in list order; the current one is among them.
    RecipeList selectedRecipes() const;
    int selectedCount() const { return int(m_selection.size()); }
    bool isSelected(const Recipe* recipe) const;
    // Selects `recipes` (those in the list), with `current` as the current one; a current one
    // outside the selection gives way to the first selected in list order.
    void setSelection(const RecipeList& recipes, const RecipePtr& current);

    const std::optional<QString>& filePath() const { return m_filePath; }
    bool isModified() const;
    QUndoStack* undoStack() const { return m_undoStack; }

    // A freshly opened file: new list and path (none: a list of no file), empty history,
    // nothing modified.
    void load(std::vector<Recipe> recipes, std::optional<QString> path);
    // The list was written to `path`: it becomes the current file and, when the file holds the
    // list exactly, the saved state. When it does not (recipes left out, names cut), no state
    // is the saved one: the list stays unsaved, also after undo.
    void markSaved(const QString& path, bool exact = true);
    // The list no longer matches any saved state (the file on disk changed under it).
    void markUnsaved();
    // What the file last read or written held, to notice another program's changes.
    const std::optional<FileStamp>& diskStamp() const { return m_diskStamp; }
    void setDiskStamp(std::optional<FileStamp> stamp) { m_diskStamp = std::move(stamp); }

    // The changes a user makes; each is one undoable step, and returns what it put in the list.
    RecipePtr addRecipe(Recipe recipe);
    RecipePtr duplicateRecipe(const RecipePtr& source, const QString& name);
    RecipeList importRecipes(std::vector<Recipe> recipes);
    // Nothing happens (and nothing can be undone) when `value` equals the recipe byte for byte.
    bool editRecipe(const RecipePtr& recipe, Recipe value);
    void deleteRecipe(const RecipePtr& recipe);
    // Several recipes at once, as one undoable step; undo puts each back at its place.
    void deleteRecipes(const RecipeList& recipes);
    // Copies of `sources` at the end, in list order, each named as its source plus `suffix`;
    // one undoable step. The copies become the selection.
    RecipeList duplicateRecipes(const RecipeList& sources, const QString& suffix);
    // Moves the recipe at `from` so that it ends up in front of the one now at `to`
    // (`to` may be the count: the end).
    bool moveRecipe(int from, int to);
    // Moves `recipes` one place up (-1) or down (1) together, gaps and all; false (and nothing
    // done) when the first would leave the top or the last the bottom.
    bool moveRecipes(const RecipeList& recipes, int step);
    // Replaces the whole list (an import's "Replace All"); the file stays current.
    RecipeList replaceRecipes(std::vector<Recipe> recipes, const QString& text);
    // Replaces the whole list with a backup's recipes; the list then belongs to no file.
    RecipeList restoreRecipes(std::vector<Recipe> recipes);
    // Takes another file's recipes as one step: each change gives a recipe of the list a new
    // value in its place, and `added` go to the end in their order. Changes that change
    // nothing are left out; with nothing left, nothing happens. Returns the recipes added.
    RecipeList mergeRecipes(std::vector<std::pair<RecipePtr, Recipe>> changes, std::vector<Recipe> added,
                            const QString& text);

    // Low-level steps for the commands; each one tells the views what it did.
    void insertAt(int index, const RecipeList& recipes);
    RecipeList removeAt(int index, int count);
    void moveAt(int from, int to); // `to` is the final position
    Recipe swapValue(const RecipePtr& recipe, Recipe value);
    void swapAll(RecipeList& recipes, std::optional<QString>& filePath);
    // A command has just been done or undone: `recipe` becomes the current one. With none, the
    // current recipe stays; when it went away, the first one takes its place.
    void selectAfter(const RecipePtr& recipe);

signals:
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void rowAboutToBeMoved(int from, int to);
    void rowMoved(int from, int to);
    void rowChanged(int row);
    // The set of selected recipes is another one (the current one may be the same).
    void selectionChanged();
    void aboutToBeReset();
    void reset();
    // Any of the above: the list is not what it was.
    void recipesChanged();
    void filePathChanged();
    void modifiedChanged(bool modified);
    void currentRecipeChanged(const corvalen::RecipePtr& current);

private:
    void push(QUndoCommand* command);
    // Before the views hear that the list changed: a current recipe that left it is none.
    void forgetCurrentIfGone();

    RecipeList m_recipes;
    RecipePtr m_current;
    RecipeList m_selection; // in no particular order; selectedRecipes() gives list order
    std::optional<QString> m_filePath;
    std::optional<FileStamp> m_diskStamp;
    QUndoStack* m_undoStack;
};

// A name inside a command's text, quoted and kept short ("Delete “Green Tea”").
QString commandName(const QString& name);

} // namespace corvalen
