/*
 * Holds the recipe list behind shared pointers along with its selection, file path and undo
 * history. Edits are turned into commands and pushed on the undo stack; the commands call back
 * into the row-level methods at the end, which change the list and emit the signals around each
 * change. Recipes are told apart by object address, so commands must keep the same objects across
 * undo and redo. Loading clears the history instead of adding to it, and the modified state is
 * read from the stack's clean mark.
 */
#include "recipe_document.h"

#include "change_recipe.h"
#include "duplicate_recipes.h"
#include "insert_recipes.h"
#include "merge_recipes.h"
#include "move_recipe.h"
#include "move_recipes.h"
#include "remove_recipe.h"
#include "remove_recipes.h"
#include "replace_recipes.h"

#include <QUndoStack>
#include <algorithm>

namespace corvalen {

namespace {

RecipeList toPointers(std::vector<Recipe> recipes) {
    RecipeList list;
    list.reserve(recipes.size());
    for (Recipe& r : recipes) {
        list.push_back(std::make_shared<Recipe>(std::move(r)));
    }
    return list;
}

} // namespace

QString commandName(const QString& name) {
    constexpr qsizetype kShown = 32;
    // A name of 32 characters stays whole; one of 33 is cut to 31 plus the ellipsis, 32 again.
    const QString shown = name.size() > kShown ? name.left(kShown - 1) + QChar(0x2026) : name;
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

RecipeDocument::RecipeDocument(QObject* parent) : QObject(parent), m_undoStack(new QUndoStack(this)) {
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

// As a child object the stack would otherwise be deleted by the QObject base, after m_recipes is
// already gone.
RecipeDocument::~RecipeDocument() {
    // The commands reach into the list; they go first.
    delete m_undoStack;
}

// Gives -1 for null and for a recipe outside the list. Two recipes with equal content still count
// as different.
int RecipeDocument::indexOf(const Recipe* recipe) const {
    const auto it = std::find_if(m_recipes.begin(), m_recipes.end(),
                                 [recipe](const RecipePtr& r) { return r.get() == recipe; });
    return recipe == nullptr || it == m_recipes.end() ? -1 : int(it - m_recipes.begin());
}

std::vector<Recipe> RecipeDocument::snapshot() const {
    std::vector<Recipe> copy;
    copy.reserve(m_recipes.size());
    for (const RecipePtr& r : m_recipes) {
        copy.push_back(*r);
    }
    return copy;
}

bool RecipeDocument::isModified() const {
    return !m_undoStack->isClean();
}

void RecipeDocument::load(std::vector<Recipe> recipes, std::optional<QString> path) {
    m_undoStack->clear(); // a new file starts a new history, and is its own saved state
    RecipeList list = toPointers(std::move(recipes));
    // After this call list and path hold the old recipes and the old path, which are dropped on
    // return.
    swapAll(list, path);
    const RecipeList& now = m_recipes;
    selectAfter(now.empty() ? nullptr : now.front());
}

void RecipeDocument::setCurrentRecipe(const RecipePtr& recipe) {
    setSelection(recipe ? RecipeList{recipe} : RecipeList{}, recipe);
}

bool RecipeDocument::isSelected(const Recipe* recipe) const {
    return std::any_of(m_selection.begin(), m_selection.end(),
                       [recipe](const RecipePtr& r) { return r.get() == recipe; });
}

// Follows list order, not the order in which recipes were selected.
RecipeList RecipeDocument::selectedRecipes() const {
    RecipeList selected;
    selected.reserve(m_selection.size());
    for (const RecipePtr& r : m_recipes) {
        if (isSelected(r.get())) {
            selected.push_back(r);
        }
    }
    return selected;
}

// Nulls, repeats and recipes not in the list are dropped. The current recipe must be one of those
// left; otherwise the topmost selected one takes over, so rows 4 and 2 make row 2 current. An
// empty selection leaves no current recipe.
void RecipeDocument::setSelection(const RecipeList& recipes, const RecipePtr& current) {
    RecipeList selection;
    for (const RecipePtr& r : recipes) {
        const bool taken = std::find(selection.begin(), selection.end(), r) != selection.end();
        if (r && !taken && indexOf(r.get()) >= 0) {
            selection.push_back(r);
        }
    }
    RecipePtr now =
        std::find(selection.begin(), selection.end(), current) != selection.end() ? current : nullptr;
    if (!now && !selection.empty()) {
        now = *std::min_element(
            selection.begin(), selection.end(),
            [this](const RecipePtr& a, const RecipePtr& b) { return indexOf(a.get()) < indexOf(b.get()); });
    }
    // Equal size and containment suffice as neither side holds duplicates; a mere change of order
    // emits nothing.
    const bool sameSet = selection.size() == m_selection.size() &&
                         std::all_of(selection.begin(), selection.end(), [this](const RecipePtr& r) {
                             return std::find(m_selection.begin(), m_selection.end(), r) != m_selection.end();
                         });
    const bool sameCurrent = now == m_current;
    // Both are set before anyone hears of either.
    m_selection = std::move(selection);
    m_current = std::move(now);
    if (!sameCurrent) {
        emit currentRecipeChanged(m_current);
    }
    if (!sameSet) {
        emit selectionChanged();
    }
}

// Null asks for no recipe in particular: the current one stays, and the first is picked only when
// there is none.
void RecipeDocument::selectAfter(const RecipePtr& recipe) {
    if (recipe) {
        setCurrentRecipe(recipe);
    } else if (!m_current) {
        setCurrentRecipe(m_recipes.empty() ? nullptr : m_recipes.front());
    }
}

void RecipeDocument::forgetCurrentIfGone() {
    const bool gone = std::any_of(m_selection.begin(), m_selection.end(),
                                  [this](const RecipePtr& r) { return indexOf(r.get()) < 0; });
    if (gone || (m_current && indexOf(m_current.get()) < 0)) {
        setSelection(m_selection, m_current); // keeps those still in the list
    }
}

void RecipeDocument::markSaved(const QString& path, bool exact) {
    if (m_filePath != path) {
        m_filePath = path;
        emit filePathChanged();
    }
    // An inexact save drops the clean mark, so the document counts as modified and undo cannot
    // bring it back to clean.
    if (exact) {
        m_undoStack->setClean();
    } else {
        m_undoStack->resetClean();
    }
}

void RecipeDocument::markUnsaved() {
    m_undoStack->resetClean();
}

void RecipeDocument::push(QUndoCommand* command) {
    // The stack takes ownership and calls redo() at once, so the list has already changed when
    // this returns.
    m_undoStack->push(command);
}

RecipePtr RecipeDocument::addRecipe(Recipe recipe) {
    auto added = std::make_shared<Recipe>(std::move(recipe));
    push(new InsertRecipes(this, int(m_recipes.size()), {added},
                           tr("Add %1").arg(commandName(added->name()))));
    return added;
}

RecipePtr RecipeDocument::duplicateRecipe(const RecipePtr& source, const QString& name) {
    auto copy = std::make_shared<Recipe>(source->copyWith(name));
    push(new InsertRecipes(this, int(m_recipes.size()), {copy},
                           tr("Duplicate %1").arg(commandName(source->name()))));
    return copy;
}

RecipeList RecipeDocument::importRecipes(std::vector<Recipe> recipes) {
    RecipeList added = toPointers(std::move(recipes));
    // Without recipes there is no command, since InsertRecipes selects the first one.
    if (!added.empty()) {
        push(new InsertRecipes(this, int(m_recipes.size()), added,
                               tr("Import %n Recipes", nullptr, int(added.size()))));
    }
    return added;
}

bool RecipeDocument::editRecipe(const RecipePtr& recipe, Recipe value) {
    if (indexOf(recipe.get()) < 0 ||
        (value.name() == recipe->name() && value.settings() == recipe->settings())) {
        return false; // a change the user did not make never happens
    }
    push(new ChangeRecipe(this, recipe, std::move(value)));
    return true;
}

void RecipeDocument::deleteRecipe(const RecipePtr& recipe) {
    if (indexOf(recipe.get()) >= 0) {
        push(new RemoveRecipe(this, recipe));
    }
}

void RecipeDocument::deleteRecipes(const RecipeList& recipes) {
    RecipeList present;
    for (const RecipePtr& r : recipes) {
        if (indexOf(r.get()) >= 0 && std::find(present.begin(), present.end(), r) == present.end()) {
            present.push_back(r);
        }
    }
    // A single recipe goes through the command for one, after gone and repeated entries are sorted
    // out.
    if (present.size() == 1) {
        push(new RemoveRecipe(this, present.front()));
    } else if (!present.empty()) {
        push(new RemoveRecipes(this, present));
    }
}

RecipeList RecipeDocument::duplicateRecipes(const RecipeList& sources, const QString& suffix) {
    // Walks the list rather than the sources, so the copies keep list order and foreign recipes
    // fall out.
    RecipeList inList;
    for (const RecipePtr& r : m_recipes) {
        if (std::find(sources.begin(), sources.end(), r) != sources.end()) {
            inList.push_back(r);
        }
    }
    if (inList.empty()) {
        return {};
    }
    RecipeList copies;
    copies.reserve(inList.size());
    for (const RecipePtr& source : inList) {
        copies.push_back(std::make_shared<Recipe>(source->copyWith(source->name() + suffix)));
    }
    push(new DuplicateRecipes(this, inList, copies));
    return copies;
}

bool RecipeDocument::moveRecipes(const RecipeList& recipes, int step) {
    std::vector<int> rows;
    for (const RecipePtr& r : recipes) {
        const int row = indexOf(r.get());
        if (row >= 0 && std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    // Refuses the whole move when the outermost row has no neighbour on that side, as MoveRecipes
    // needs one beside each stretch.
    if (rows.empty() || (step != -1 && step != 1) || (step < 0 && rows.front() == 0) ||
        (step > 0 && rows.back() + 1 >= int(m_recipes.size()))) {
        return false;
    }
    if (rows.size() == 1) {
        // moveRecipe counts places before the removal: row 3 down is passed as 5 and lands at 4,
        // row 3 up as 2.
        return moveRecipe(rows.front(), step < 0 ? rows.front() - 1 : rows.front() + 2);
    }
    push(new MoveRecipes(this, rows, step));
    return true;
}

bool RecipeDocument::moveRecipe(int from, int to) {
    const int count = int(m_recipes.size());
    if (from < 0 || from >= count || to < 0 || to > count) {
        return false;
    }
    // Here to is a gap, up to count for the end. Taking the recipe out shifts later gaps by one:
    // from 1 to 4 lands at 3, while gaps 1 and 2 change nothing.
    const int target = from < to ? to - 1 : to;
    if (target == from) {
        return false;
    }
    push(new MoveRecipe(this, from, target));
    return true;
}

RecipeList RecipeDocument::replaceRecipes(std::vector<Recipe> recipes, const QString& text) {
    RecipeList list = toPointers(std::move(recipes));
    push(new ReplaceRecipes(this, list, m_filePath, text));
    return list;
}

RecipeList RecipeDocument::restoreRecipes(std::vector<Recipe> recipes) {
    RecipeList list = toPointers(std::move(recipes));
    push(new ReplaceRecipes(this, list, std::nullopt, tr("Restore Backup")));
    return list;
}

RecipeList RecipeDocument::mergeRecipes(std::vector<std::pair<RecipePtr, Recipe>> changes,
                                        std::vector<Recipe> added, const QString& text) {
    std::erase_if(changes, [this](const std::pair<RecipePtr, Recipe>& change) {
        const auto& [recipe, value] = change;
        return indexOf(recipe.get()) < 0 ||
               (value.name() == recipe->name() && value.settings() == recipe->settings());
    });
    RecipeList list = toPointers(std::move(added));
    if (changes.empty() && list.empty()) {
        return {};
    }
    push(new MergeRecipes(this, std::move(changes), list, text));
    // Holds only the added recipes, so it is empty when just values changed.
    return list;
}

void RecipeDocument::insertAt(int index, const RecipeList& recipes) {
    // The signals name the last row, not the one after it: 3 recipes at index 2 cover rows 2 to 4.
    const int last = index + int(recipes.size()) - 1;
    emit rowsAboutToBeInserted(index, last);
    m_recipes.insert(m_recipes.begin() + index, recipes.begin(), recipes.end());
    emit rowsInserted(index, last);
    emit recipesChanged();
}

RecipeList RecipeDocument::removeAt(int index, int count) {
    emit rowsAboutToBeRemoved(index, index + count - 1);
    const auto first = m_recipes.begin() + index;
    RecipeList removed(first, first + count);
    m_recipes.erase(first, first + count);
    emit rowsRemoved(index, index + count - 1);
    // Runs before recipesChanged, so its listeners find no removed recipe in the selection.
    forgetCurrentIfGone();
    emit recipesChanged();
    return removed;
}

// Here to is the row after the move: 0 to 2 turns A B C into B C A. Calling it with the arguments
// exchanged restores the order.
void RecipeDocument::moveAt(int from, int to) {
    emit rowAboutToBeMoved(from, to);
    RecipePtr moved = std::move(m_recipes[from]);
    m_recipes.erase(m_recipes.begin() + from);
    m_recipes.insert(m_recipes.begin() + to, std::move(moved));
    emit rowMoved(from, to);
    emit recipesChanged();
}

Recipe RecipeDocument::swapValue(const RecipePtr& recipe, Recipe value) {
    // Exchanges the contents and keeps the object, so pointers to it stay valid; the old value is
    // returned.
    std::swap(*recipe, value);
    emit rowChanged(indexOf(recipe.get()));
    emit recipesChanged();
    return value;
}

// Both arguments go in with the new state and come out with the old one, so a second call with
// them restores it. The selection is adjusted only after the new list is in place.
void RecipeDocument::swapAll(RecipeList& recipes, std::optional<QString>& filePath) {
    emit aboutToBeReset();
    std::swap(m_recipes, recipes);
    emit reset();
    forgetCurrentIfGone();
    emit recipesChanged();
    if (filePath != m_filePath) {
        std::swap(m_filePath, filePath);
        emit filePathChanged();
    }
}

} // namespace corvalen
