#include "screens/recipe_list_model.h"

#include "utils/recipe_category.h"
#include "widgets/recipe_card.h"

#include <QMimeData>
#include <algorithm>

namespace corvalen {

namespace {
const QString kRowMime = QStringLiteral("application/x-corvalen-recipe-row");
}

bool ListView::isFiltered() const {
    return !searchQuery.isEmpty() || category != QLatin1String("All") || sortBy != QLatin1String("custom");
}

RecipeList filterRecipes(const RecipeList& recipes, const ListView& view) {
    RecipeList visible;
    visible.reserve(recipes.size());
    const QString query = view.searchQuery.toLower();
    const bool byCategory = view.category != QLatin1String("All");
    for (const RecipePtr& recipe : recipes) {
        if (!query.isEmpty() && !recipe->name().toLower().contains(query)) {
            continue;
        }
        if (byCategory && label(RecipeCategoryUtils::getCategory(recipe->name())) != view.category) {
            continue;
        }
        visible.push_back(recipe);
    }
    if (view.sortBy == QLatin1String("name")) {
        std::vector<std::pair<QString, RecipePtr>> keyed;
        keyed.reserve(visible.size());
        for (RecipePtr& r : visible) {
            keyed.emplace_back(r->name().toLower(), std::move(r));
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            visible[i] = std::move(keyed[i].second);
        }
    } else if (view.sortBy == QLatin1String("temp")) {
        std::stable_sort(visible.begin(), visible.end(), [](const RecipePtr& a, const RecipePtr& b) {
            return a->temperature() > b->temperature();
        });
    }
    return visible;
}

void RecipeListModel::setRows(RecipeList rows, bool reorderable) {
    beginResetModel();
    m_rows = std::move(rows);
    m_reorderable = reorderable;
    endResetModel();
}

void RecipeListModel::setSelected(const Recipe* selected) {
    if (selected == m_selected) {
        return;
    }
    const int before = rowOf(m_selected);
    m_selected = selected;
    const int after = rowOf(m_selected);
    for (int row : {before, after}) {
        if (row >= 0) {
            emit dataChanged(index(row), index(row), {SelectedRole});
        }
    }
}

int RecipeListModel::rowOf(const Recipe* recipe) const {
    if (recipe == nullptr) {
        return -1;
    }
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [recipe](const RecipePtr& r) { return r.get() == recipe; });
    return it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const Recipe& recipe = *m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return recipe.name();
    case Qt::AccessibleTextRole:
        return recipe.toString();
    case RecipeRole:
        return QVariant::fromValue(&recipe);
    case SelectedRole:
        return &recipe == m_selected;
    default:
        return {};
    }
}

Qt::ItemFlags RecipeListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    if (!index.isValid()) {
        return m_reorderable ? f | Qt::ItemIsDropEnabled : f;
    }
    f &= ~Qt::ItemIsDropEnabled; // drops land between rows, never on one
    return m_reorderable ? f | Qt::ItemIsDragEnabled : f;
}

Qt::DropActions RecipeListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList RecipeListModel::mimeTypes() const {
    return {kRowMime};
}

QMimeData* RecipeListModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(kRowMime, QByteArray::number(indexes.first().row()));
    return data;
}

bool RecipeListModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                      const QModelIndex&) const {
    return m_reorderable && data != nullptr && data->hasFormat(kRowMime);
}

int RecipeListModel::draggedRow(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(kRowMime)) {
        return -1;
    }
    bool ok = false;
    const int row = data->data(kRowMime).toInt(&ok);
    return ok ? row : -1;
}

} // namespace corvalen
