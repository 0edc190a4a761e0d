#pragma once

#include "themed_dialog.h"

#include <QPointer>

class QFrame;

namespace corvalen {

// A modal sheet inside its parent's window: a card over the window, which shows dimmed behind
// it. It is a child of that window, not a window of its own, so it costs no second window
// buffer and no picture of the window. When allowed, a click on the dimmed area closes it with
// no result. Unlike a Qt::Popup it stays open while it shows a modal dialog of its own.
// Without a parent it is a window the size of its card.
class OverlayDialog : public ThemedDialog {
    Q_OBJECT
public:
    OverlayDialog(QWidget* parent, const QString& title, QSize cardSize, ClickOutside outside,
                  Escape escape = Escape::closes);

    // Holds the content; lay it out on this widget.
    QFrame* card() const { return m_card; }

protected:
    bool drawsSurface() const override { return m_host.isNull(); }
    void place() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Where the keyboard goes when it would land on the sheet itself; the first control by default.
    virtual QWidget* firstFocus() const { return nullptr; }

private:
    void coverHost();

    QFrame* m_card;
    QPointer<QWidget> m_host;
};

} // namespace corvalen
