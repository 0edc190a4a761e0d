#include "screens/recipe_filter_model.h"

#include "models/recipe.h"
#include "screens/recipe_list_model.h"
#include "utils/recipe_category.h"
#include "widgets/recipe_card.h"

namespace corvalen {

namespace {

const Recipe* recipeAt(const QModelIndex& index) {
    return index.data(RecipeRole).value<const Recipe*>();
}

} // namespace

RecipeFilterModel::RecipeFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // Rows follow inserts, moves and edits of the list at once.
    setDynamicSortFilter(true);
}

void RecipeFilterModel::setSearchQuery(const QString& query) {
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
    invalidate();
    emit viewChanged();
}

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
    const Recipe* recipe = recipeAt(sourceModel()->index(sourceRow, 0, sourceParent));
    if (recipe == nullptr) {
        return false;
    }
    if (!m_lowerQuery.isEmpty() && !recipe->name().toLower().contains(m_lowerQuery)) {
        return false;
    }
    return m_category == QLatin1String("All") ||
           label(RecipeCategoryUtils::getCategory(recipe->name())) == m_category;
}

bool RecipeFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const Recipe* a = recipeAt(left);
    const Recipe* b = recipeAt(right);
    if (m_sortBy == QLatin1String("temp")) {
        return a->temperature() > b->temperature(); // hottest first
    }
    return a->name().toLower() < b->name().toLower();
}

} // namespace corvalen
