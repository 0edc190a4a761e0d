#pragma once

#include "recipe_document.h"
#include "temperature_unit.h"

#include <QAbstractListModel>
#include <QMimeData>

namespace corvalen {

// The recipes of the document as list rows, in list order. Follows the document's
// changes with the proper model signals (rows inserted, removed, moved, changed), so the
// views over it keep their state. A drag moves a row through moveRows(), which is a
// command on the document. The document's selected recipes are painted as selected. A row
// reads to assistive technology with its temperature in the unit the model is given.
class RecipeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    RecipeListModel(RecipeDocument* document, TemperatureUnit unit, QObject* parent = nullptr);

    void setTemperatureUnit(TemperatureUnit unit) { m_unit = unit; }

    // Rows can be dragged only while the list shows every recipe in its own order.
    void setReorderable(bool reorderable);
    RecipePtr recipeAt(int row) const;
    // Row of this very recipe object, or -1.
    int rowOf(const Recipe* recipe) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Source row carried by a drag of this model, or -1.
    static int draggedRow(const QMimeData* data);

private:
    RecipeDocument* m_document;
    TemperatureUnit m_unit;
    bool m_reorderable = true;
};

} // namespace corvalen
