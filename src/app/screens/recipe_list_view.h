#pragma once

#include <QListView>

namespace corvalen {

// The list of recipe cards. A row is dragged by pressing anywhere on it; a drop
// reports the old row and the insertion position (counted before the move).
class RecipeListView : public QListView {
    Q_OBJECT
public:
    explicit RecipeListView(QWidget* parent = nullptr);

    // Insertion position for a drop at `pos` in viewport coordinates.
    int dropPosition(const QPoint& pos) const;

signals:
    void moveRequested(int from, int to);

protected:
    void dropEvent(QDropEvent* event) override;
    // Arrow keys belong to the home screen's shortcut table, with exact modifiers.
    void keyPressEvent(QKeyEvent* event) override;
    // The current row is what a screen reader reports as focused: it exists only while the
    // list has the focus, and it is the selected row when the focus comes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace corvalen
