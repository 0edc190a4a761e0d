/*
 * Turns mouse, key and drop input into signals and leaves the change of selection or order to
 * whoever receives them. selectionCommand() stops Qt's own handlers from altering the selection,
 * so they can still run for the rest of their work. The current index is handled apart from the
 * selection: it is set when focus arrives and cleared when it goes.
 */
#include "recipe_list_view.h"

#include "recipe_card.h"
#include "recipe_list_model.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace corvalen {

RecipeListView::RecipeListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);
    // Qt measures one row and uses its size for all, so the cards must share one height.
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
}

// The upper half of a row means before it, the rest after it. If row 2 covers y 80 to 119, its
// centre is 99: y 90 gives 2 and y 99 gives 3. A point on no row gives the end of the list.
int RecipeListView::dropPosition(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        return model() ? model()->rowCount() : 0;
    }
    return pos.y() < visualRect(index).center().y() ? index.row() : index.row() + 1;
}

void RecipeListView::selectAll() {
    emit selectAllRequested();
}

QItemSelectionModel::SelectionFlags RecipeListView::selectionCommand(const QModelIndex&,
                                                                     const QEvent*) const {
    return QItemSelectionModel::NoUpdate;
}

void RecipeListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Runs before the signal, so the receiver acts after Qt has finished with the press.
    QListView::mousePressEvent(event);
    if (index.isValid()) {
        emit rowPressed(index, modifiers);
    }
}

void RecipeListView::keyPressEvent(QKeyEvent* event) {
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Shift must be the only modifier; Ctrl+Shift+Up falls through to the ignored arrows below.
    if (vertical && event->modifiers() == Qt::ShiftModifier) {
        emit extendRequested(event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
        event->key() == Qt::Key_Right) {
        // Lets the key travel on to the parent instead of moving the current row here.
        event->ignore();
        return;
    }
    QListView::keyPressEvent(event);
}

// Does not call the base handler, which would move the row itself. The dragged row and the drop
// position count alike only while the list is unfiltered and in its own order, hence the flag
// test.
void RecipeListView::dropEvent(QDropEvent* event) {
    const int from = RecipeListModel::draggedRow(event->mimeData());
    if (event->source() != this || from < 0 || !(model()->flags(QModelIndex()) & Qt::ItemIsDropEnabled)) {
        event->ignore();
        return;
    }
    const int to = dropPosition(event->position().toPoint());
    event->accept();
    // Ends the drag state and repaints the drop indicator away, work the skipped base handler
    // would have done, before the receiver may move rows.
    setState(NoState);
    viewport()->update();
    emit moveRequested(from, to);
}

void RecipeListView::focusInEvent(QFocusEvent* event) {
    const QModelIndexList selected =
        selectionModel() != nullptr ? selectionModel()->selectedIndexes() : QModelIndexList();
    const auto current = std::find_if(selected.begin(), selected.end(), [](const QModelIndex& index) {
        return index.data(CurrentRole).toBool();
    });
    // Set before the base handler, which picks a current row of its own when there is none.
    // NoUpdate leaves the selection alone.
    if (current != selected.end()) {
        selectionModel()->setCurrentIndex(*current, QItemSelectionModel::NoUpdate);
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
