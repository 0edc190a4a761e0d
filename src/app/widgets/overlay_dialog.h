#pragma once

#include "widgets/themed_dialog.h"

#include <QPixmap>
#include <QPointer>

class QFrame;

namespace corvalen {

// A modal dialog drawn as a card over a dimmed picture of its parent's window, the way
// an in-window sheet looks. When allowed, a click on the dimmed area closes it with no
// result. Unlike a Qt::Popup it stays open while it shows a modal dialog of its own
// (Qt closes every popup as soon as a modal window appears).
class OverlayDialog : public ThemedDialog {
    Q_OBJECT
public:
    OverlayDialog(QWidget* parent, const QString& title, QSize cardSize, ClickOutside outside,
                  Escape escape = Escape::closes);

    // Holds the content; lay it out on this widget.
    QFrame* card() const { return m_card; }

protected:
    bool drawsSurface() const override { return false; }
    void place() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Covers the parent's window, or shrinks to the card when there is none on screen.
    void coverHost(bool takePicture = true);

    QFrame* m_card;
    QPointer<QWidget> m_host;
    QPixmap m_backdrop;
};

} // namespace corvalen
