#include "recipe_list_view.h"

#include "recipe_list_model.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace corvalen {

RecipeListView::RecipeListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

int RecipeListView::dropPosition(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        return model() ? model()->rowCount() : 0;
    }
    return pos.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void RecipeListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
        event->key() == Qt::Key_Right) {
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}

void RecipeListView::dropEvent(QDropEvent* event) {
    const int from = RecipeListModel::draggedRow(event->mimeData());
    if (event->source() != this || from < 0 || !(model()->flags(QModelIndex()) & Qt::ItemIsDropEnabled)) {
        event->ignore();
        return;
    }
    const int to = dropPosition(event->position().toPoint());
    event->accept();
    setState(NoState);
    viewport()->update();
    emit moveRequested(from, to);
}

void RecipeListView::focusInEvent(QFocusEvent* event) {
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (!selected.isEmpty()) {
        selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    }
    QListView::focusInEvent(event);
}

void RecipeListView::focusOutEvent(QFocusEvent* event) {
    if (selectionModel() != nullptr) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    QListView::focusOutEvent(event);
}

} // namespace corvalen
