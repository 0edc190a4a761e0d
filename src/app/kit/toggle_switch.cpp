/*
 * Paints a checkable button as a pill with a round knob, in theme colours read at each paint.
 * QAbstractButton keeps the checked state and handles clicks and keys; paintEvent() only turns
 * that state and the focus into shapes. Pill, knob and focus ring are all placed from one
 * fixed-size track rectangle.
 */
#include "toggle_switch.h"

#include "corvalen_theme.h"

#include <QPainter>

namespace corvalen {

namespace {

constexpr int kTrackWidth = 52;
constexpr int kTrackHeight = 32;
constexpr qreal kTrackInset = 1;   // the pill sits 1 px inside the track's box
constexpr qreal kOutlineWidth = 2; // the off pill's outline
constexpr qreal kOnKnobRadius = 11;
constexpr qreal kOffKnobRadius = 7;
// The focus ring: just outside the track's box, accent at half opacity.
constexpr qreal kFocusRingOutset = 1;
constexpr qreal kFocusRingWidth = 2;
constexpr qreal kFocusRingRadius = 17;
constexpr int kFocusRingOpacity = 50;

} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ToggleSwitch::sizeHint() const {
    return {kTrackWidth, kTrackHeight};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Centres the fixed-size track in whatever size the widget got: in a 60 px wide widget its
    // left edge is at (60 - 52) / 2 = 4.
    const QRectF track = QRectF(0, 0, kTrackWidth, kTrackHeight)
                             .translated((width() - kTrackWidth) / 2.0, (height() - kTrackHeight) / 2.0);
    const QRectF inner = track.adjusted(kTrackInset, kTrackInset, -kTrackInset, -kTrackInset);
    const qreal pillRadius = inner.height() / 2;
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(colors().accent, kFocusRingOpacity), kFocusRingWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(
            track.adjusted(-kFocusRingOutset, -kFocusRingOutset, kFocusRingOutset, kFocusRingOutset),
            kFocusRingRadius, kFocusRingRadius);
    }
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(colors().accent));
        p.drawRoundedRect(inner, pillRadius, pillRadius);
        p.setBrush(QColor::fromRgba(colors().knob));
        // The knob shares its centre with the pill's round end. From the track's left edge that is
        // 51 - 15 = 36 when on and 1 + 15 = 16 when off.
        p.drawEllipse(QPointF(inner.right() - pillRadius, inner.center().y()), kOnKnobRadius, kOnKnobRadius);
    } else {
        p.setPen(QPen(QColor::fromRgba(colors().hintText), kOutlineWidth));
        p.setBrush(QColor::fromRgba(colors().border));
        p.drawRoundedRect(inner, pillRadius, pillRadius);
        // The outline pen must go first, or the knob would get a 2 px outline too.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(colors().secondaryText));
        p.drawEllipse(QPointF(inner.left() + pillRadius, inner.center().y()), kOffKnobRadius, kOffKnobRadius);
    }
}

} // namespace corvalen
