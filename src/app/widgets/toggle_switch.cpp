/*
 * Draws a checkable button as a sliding switch. The constructor makes it checkable and focusable,
 * and paintEvent picks the look from the checked and focus state that QAbstractButton keeps.
 */
#include "widgets/toggle_switch.h"

#include "theme/corvalen_theme.h"

#include <QPainter>

namespace corvalen {

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const {
    return {52, 32};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The track keeps its size and is centred in whatever a layout gives: in a 100 by 40 widget it
    // starts at (24, 4).
    const QRectF track = QRectF(0, 0, 52, 32).translated((width() - 52) / 2.0, (height() - 32) / 2.0);
    const QRectF inner = track.adjusted(1, 1, -1, -1);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(palette::accent, 50), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), 17, 17);
    }
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(palette::accent));
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.setBrush(QColor::fromRgba(palette::knob));
        // The knob's centre lies half the inner height from the end, so it is concentric with the
        // rounded cap: x is 51 - 15 = 36 when on and 1 + 15 = 16 when off, in a 52 wide widget.
        p.drawEllipse(QPointF(inner.right() - inner.height() / 2, inner.center().y()), 11, 11);
    } else {
        p.setPen(QPen(QColor::fromRgba(palette::hintText), 2));
        p.setBrush(QColor::fromRgba(palette::border));
        p.drawRoundedRect(inner, inner.height() / 2, inner.height() / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(palette::secondaryText));
        p.drawEllipse(QPointF(inner.left() + inner.height() / 2, inner.center().y()), 7, 7);
    }
}

} // namespace corvalen
