/*
 * Narrows and orders the rows of the source model by the search text, category and sort order held
 * here. A setter returns early when nothing changes; otherwise it stores the value first, makes
 * the proxy look at its rows again and emits viewChanged. Filtering and sorting share cached texts
 * keyed by the recipe's address, so stale entries must go before the proxy compares again.
 */
#include "recipe_filter_model.h"

#include "models/recipe.h"
#include "recipe_card.h"
#include "recipe_list_model.h"
#include "utils/recipe_category.h"

namespace corvalen {

namespace {

// The type asked for must be exactly the pointer type that RecipeListModel::data() stores; an
// empty value gives null.
const Recipe* recipeAt(const QModelIndex& index) {
    return index.data(RecipeRole).value<const Recipe*>();
}

} // namespace

RecipeFilterModel::RecipeFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Rows follow inserts, moves and edits of the list at once.
    setDynamicSortFilter(true);
}

void RecipeFilterModel::setSourceModel(QAbstractItemModel* model) {
    if (sourceModel() != nullptr) {
        sourceModel()->disconnect(this);
    }
    m_keys.clear();
    // Connected before the proxy's own handlers, so a changed recipe is filtered on fresh keys.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { forgetRows(from.row(), to.row()); });
    // Done while the rows still exist, since forgetRows() reads the recipe's address from them. A
    // later recipe at a reused address would otherwise get the old texts.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { forgetRows(first, last); });
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_keys.clear(); });
    QSortFilterProxyModel::setSourceModel(model);
}

void RecipeFilterModel::forgetRows(int first, int last) {
    for (int row = first; row <= last; ++row) {
        m_keys.erase(recipeAt(sourceModel()->index(row, 0)));
    }
}

// The recipe must not be null; filterAcceptsRow() turns such rows away first. The reference
// outlasts later inserts into the map, which lessThan() needs when it holds two at once.
const RecipeFilterModel::Keys& RecipeFilterModel::keysOf(const QModelIndex& sourceIndex) const {
    const Recipe* recipe = recipeAt(sourceIndex);
    auto it = m_keys.find(recipe);
    if (it == m_keys.end()) {
        const QString& name = recipe->name();
        it =
            m_keys.emplace(recipe, Keys{name.toLower(), label(RecipeCategoryUtils::getCategory(name))}).first;
    }
    return it->second;
}

void RecipeFilterModel::setSearchQuery(const QString& query) {
    // Compares the text as typed, so going from "soup" to "Soup" still counts as a change.
    if (query == m_searchQuery) {
        return;
    }
    m_searchQuery = query;
    m_lowerQuery = query.toLower();
    invalidateRowsFilter();
    emit viewChanged();
}

void RecipeFilterModel::setCategory(const QString& category) {
    const QString chosen = category.isEmpty() ? QStringLiteral("All") : category;
    if (chosen == m_category) {
        return;
    }
    m_category = chosen;
    invalidateRowsFilter();
    emit viewChanged();
}

void RecipeFilterModel::setSortBy(const QString& sortBy) {
    const QString chosen = sortBy.isEmpty() ? QStringLiteral("custom") : sortBy;
    if (chosen == m_sortBy) {
        return;
    }
    m_sortBy = chosen;
    // Column -1 is the list's own order.
    sort(m_sortBy == QLatin1String("custom") ? -1 : 0, Qt::AscendingOrder);
    // Needed between "name" and "temp": both sort column 0 ascending, so sort() sees no change and
    // returns without reordering.
    invalidate();
    emit viewChanged();
}

// Resets the fields together, so listeners get one viewChanged instead of one for each setting.
void RecipeFilterModel::clear() {
    if (!isFiltered()) {
        return;
    }
    m_searchQuery.clear();
    m_lowerQuery.clear();
    m_category = QStringLiteral("All");
    m_sortBy = QStringLiteral("custom");
    sort(-1, Qt::AscendingOrder);
    invalidate();
    emit viewChanged();
}

bool RecipeFilterModel::isFiltered() const {
    return !m_searchQuery.isEmpty() || m_category != QLatin1String("All") ||
           m_sortBy != QLatin1String("custom");
}

bool RecipeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (recipeAt(index) == nullptr) {
        return false;
    }
    if (m_lowerQuery.isEmpty() && m_category == QLatin1String("All")) {
        return true;
    }
    const Keys& keys = keysOf(index);
    if (!m_lowerQuery.isEmpty() && !keys.lowerName.contains(m_lowerQuery)) {
        return false;
    }
    // Search and category must both match.
    return m_category == QLatin1String("All") || keys.category == m_category;
}

bool RecipeFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    if (m_sortBy == QLatin1String("temp")) {
        return recipeAt(left)->temperature() > recipeAt(right)->temperature(); // hottest first
    }
    return keysOf(left).lowerName < keysOf(right).lowerName;
}

} // namespace corvalen
