#pragma once

#include <QListView>

namespace corvalen {

// The list of recipe cards. A row is dragged by pressing anywhere on it; a drop
// reports the old row and the insertion position (counted before the move). The view never
// changes its selection by itself: a press, Shift+Up/Down and Ctrl+A are reported, and the
// selection shown is the document's.
class RecipeListView : public QListView {
    Q_OBJECT
public:
    explicit RecipeListView(QWidget* parent = nullptr);

    // Insertion position for a drop at `pos` in viewport coordinates.
    int dropPosition(const QPoint& pos) const;

    // Ctrl+A (and the platform's own Select All keys) while the list has the keyboard.
    void selectAll() override;

signals:
    void moveRequested(int from, int to);
    // A press on a row, with the modifiers held (Ctrl toggles, Shift extends).
    void rowPressed(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    // Shift+Up (-1) or Shift+Down (1): the selection grows or shrinks by a row.
    void extendRequested(int step);
    void selectAllRequested();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Arrow keys belong to the home screen's shortcut table, with exact modifiers.
    void keyPressEvent(QKeyEvent* event) override;
    // The current row is what a screen reader reports as focused: it exists only while the
    // list has the focus, and it is the selected row when the focus comes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace corvalen
