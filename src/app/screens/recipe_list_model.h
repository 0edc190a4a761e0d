#pragma once

#include "models/recipe.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace corvalen {

using RecipePtr = std::shared_ptr<Recipe>;
using RecipeList = std::vector<RecipePtr>;

// What the list shows: search text, category filter and sort order.
struct ListView {
    QString searchQuery;
    QString category = QStringLiteral("All");
    QString sortBy = QStringLiteral("custom"); // "custom", "name" or "temp"

    // Any search, category or sort order other than the defaults.
    bool isFiltered() const;
};

// The visible recipes in display order: name search (case-insensitive, text as typed),
// category filter, then sort by lower-cased name or by temperature (highest first).
RecipeList filterRecipes(const RecipeList& recipes, const ListView& view);

// The visible rows of the home screen's list. Rows can be dragged only when the
// view is unfiltered; the list view reports drops and the home screen applies them.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRows(RecipeList rows, bool reorderable);
    void setSelected(const Recipe* selected);
    const RecipeList& rows() const { return m_rows; }
    // Row of this very recipe object, or -1.
    int rowOf(const Recipe* recipe) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Source row carried by a drag of this model, or -1.
    static int draggedRow(const QMimeData* data);

private:
    RecipeList m_rows;
    const Recipe* m_selected = nullptr;
    bool m_reorderable = false;
};

} // namespace corvalen
