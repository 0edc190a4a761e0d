/*
 * Draws a ring with a 100° arc that a timer turns, running the timer only while the widget is
 * shown.
 */
#include "spinner.h"

#include "corvalen_theme.h"

#include <QPainter>
#include <QTimer>

namespace corvalen {

Spinner::Spinner(QWidget* parent, int size) : QWidget(parent), m_timer(new QTimer(this)) {
    setFixedSize(size, size);
    setAccessibleName(tr("Loading"));
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // 6° every 16 ms makes a turn in 60 steps, about one second; paintEvent() negates the
        // angle, so it turns clockwise.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = width() / 10.0;
    // A stroke is centred on its path, so the inset keeps it inside the widget.
    const QRectF r = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor::fromRgba(colors().border), pen));
    painter.drawEllipse(r);
    painter.setPen(QPen(QColor::fromRgba(colors().accent), pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles counter-clockwise in 1/16 degree.
    painter.drawArc(r, -m_angle * 16, 100 * 16);
}

void Spinner::showEvent(QShowEvent*) {
    m_timer->start();
}

void Spinner::hideEvent(QHideEvent*) {
    m_timer->stop();
}

} // namespace corvalen
