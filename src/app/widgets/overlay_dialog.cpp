#include "widgets/overlay_dialog.h"

#include "theme/corvalen_theme.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

namespace corvalen {

OverlayDialog::OverlayDialog(QWidget* parent, const QString& title, QSize cardSize, ClickOutside outside,
                             Escape escape)
    : ThemedDialog(parent, title, outside, escape), m_card(new QFrame(this)) {
    m_card->setObjectName(QStringLiteral("overlayCard"));
    m_card->setFixedSize(cardSize);
    m_card->setAttribute(Qt::WA_StyledBackground, true); // the theme's "overlayCard" surface
    if (parent != nullptr) {
        m_host = parent->window();
        m_host->installEventFilter(this);
    }
    setFixedSize(cardSize); // until shown over its host
}

void OverlayDialog::coverHost(bool takePicture) {
    if (m_host.isNull() || !m_host->isVisible()) {
        m_backdrop = QPixmap();
        setFixedSize(m_card->size());
        return;
    }
    if (takePicture) {
        m_backdrop = m_host->grab();
    }
    const QRect area(m_host->mapToGlobal(QPoint(0, 0)), m_host->size());
    setFixedSize(area.size());
    move(area.topLeft());
}

void OverlayDialog::place() {
    coverHost(false); // the picture is taken when it shows, once the window is laid out
}

void OverlayDialog::showEvent(QShowEvent* event) {
    // The window behind as it looks now, not as it looked when the dialog was built; one
    // picture per showing (a full-window grab costs time and memory).
    coverHost(true);
    ThemedDialog::showEvent(event);
}

void OverlayDialog::resizeEvent(QResizeEvent* event) {
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
    ThemedDialog::resizeEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*) {
    if (m_backdrop.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), m_backdrop);
    painter.fillRect(rect(), QColor::fromRgba(palette::scrim));
}

void OverlayDialog::mousePressEvent(QMouseEvent* event) {
    if (closesOnClickOutside() && event->button() == Qt::LeftButton &&
        !m_card->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    ThemedDialog::mousePressEvent(event);
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event) {
    // A blocked window can still be moved or resized by the window manager: follow it.
    if (watched == m_host && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        coverHost();
    }
    return ThemedDialog::eventFilter(watched, event);
}

} // namespace corvalen
