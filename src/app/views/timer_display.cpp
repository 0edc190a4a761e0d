#include "timer_display.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "gauge_accessibility.h"
#include "icons.h"
#include "paint_utils.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace corvalen {

namespace {

constexpr qreal kRingWidth = 4;
constexpr qreal kHaloWidth = 8;
constexpr qreal kHaloSigma = 4;
constexpr int kHaloOpacity = 30;
constexpr qreal kHaloResolution = 0.5; // the halo is soft enough to be worked out at half size
constexpr qreal kTopAngle = 90;        // Qt's angle of twelve o'clock
constexpr qint64 kFullRingSeconds = 99 * 3600 + 59 * 60 + 59;

constexpr int kDigitsSize = 18;
constexpr qreal kDigitsClearance = 4; // spare width between the digits and the ring, both sides together
constexpr int kDigitsShadowOpacity = 30;
constexpr qreal kDigitsShadowBlur = 8;
constexpr int kLegendSize = 8;
constexpr qreal kLegendSpacing = 4;
constexpr int kNoTimerGlyphSize = 30;

// The start label's pill at the top of the square.
constexpr qreal kStartLabelTop = 12;
constexpr int kPillTextSize = 8;
constexpr qreal kPillTextSpacing = 0.5;
constexpr int kPillGlyphSize = 10;
constexpr qreal kPillPadX = 6;
constexpr qreal kPillPadY = 2;
constexpr qreal kPillGap = 3;       // between the glyph and the text
constexpr qreal kPillTextSlack = 1; // room past the measured width of the text
constexpr qreal kPillBorderWidth = 1;
constexpr qreal kPillRadius = 8;

// One ring layer: a full circle at progress 1 or more, otherwise an arc clockwise from
// twelve o'clock, optionally over a blurred halo.
struct TimerRingPainter {
    QRgb color = colors().border;
    qreal strokeWidth = kRingWidth;
    qreal progress = 1;
    bool glow = false;

    void paint(QPainter& p, qreal side, qreal dpr) const {
        const QPointF centre(side / 2, side / 2);
        const qreal radius = (side - kRingWidth) / 2;
        p.setBrush(Qt::NoBrush);
        if (progress >= 1) {
            p.setPen(QPen(QColor::fromRgba(color), strokeWidth));
            p.drawEllipse(centre, radius, radius);
            return;
        }
        const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath arc;
        arc.arcMoveTo(circle, kTopAngle);
        arc.arcTo(circle, kTopAngle, -progress * 360); // Qt turns counter-clockwise for positive spans
        if (glow) {
            paint::renderBlurred(
                QRectF(0, 0, side, side), dpr, kHaloSigma,
                [&](QPainter& g) {
                    g.setPen(QPen(withOpacity(color, kHaloOpacity), kHaloWidth, Qt::SolidLine, Qt::RoundCap));
                    g.drawPath(arc);
                },
                kHaloResolution)
                .draw(p);
        }
        p.setPen(QPen(QColor::fromRgba(color), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(arc);
    }
    bool shouldRepaint(const TimerRingPainter& old) const {
        return old.color != color || old.progress != progress || old.glow != glow;
    }
};

// A ring layer covering the whole widget, halo margin included.
QImage paintRing(const TimerRingPainter& ring, qreal dpr) {
    constexpr int m = TimerDisplay::kHaloMargin;
    QImage image =
        paint::transparentLayer(QSizeF(TimerDisplay::kSide + 2 * m, TimerDisplay::kSide + 2 * m), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(m, m);
    ring.paint(p, TimerDisplay::kSide, dpr);
    return image;
}

// Letter spacing 4 for both legends: at 8 the hours legend grows to about 125 pixels, wider than
// the square, and its H and S are cut off.
QFont legendFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kLegendSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kLegendSpacing);
    return font;
}

QFont pillTextFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(kPillTextSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kPillTextSpacing);
    return font;
}

// Digits at size 18, smaller only when they would not fit inside the ring (three-digit hours).
QFont digitsFont(const QString& digits) {
    constexpr qreal maxWidth = TimerDisplay::kSide - 2 * kRingWidth - kDigitsClearance;
    QFont font = monoFont(kDigitsSize, QFont::Bold);
    const qreal width = QFontMetricsF(font).horizontalAdvance(digits);
    if (width > maxWidth) {
        font = monoFont(static_cast<int>(std::floor(kDigitsSize * maxWidth / width)), QFont::Bold);
    }
    return font;
}

} // namespace

struct TimerDisplay::Layers {
    qreal dpr = -1;

    // The grey ring under the value: drawn again only when its colour changes.
    TimerRingPainter track;
    QImage trackImage;

    // The filled arc with its halo: drawn again when its colour or length changes.
    TimerRingPainter value;
    QImage valueImage;

    paint::ShadowedText digits{kDigitsShadowOpacity, kDigitsShadowBlur};

    const QImage& trackLayer() {
        const TimerRingPainter newTrack;
        if (trackImage.isNull() || newTrack.shouldRepaint(track)) {
            trackImage = paintRing(newTrack, dpr);
            track = newTrack;
        }
        return trackImage;
    }

    const QImage& valueLayer(QRgb color, qreal progress) {
        TimerRingPainter newValue;
        newValue.color = color;
        newValue.progress = progress;
        newValue.glow = true;
        if (valueImage.isNull() || newValue.shouldRepaint(value)) {
            valueImage = paintRing(newValue, dpr);
            value = newValue;
        }
        return valueImage;
    }
};

TimerDisplay::TimerDisplay(QWidget* parent) : QWidget(parent), m_layers(std::make_unique<Layers>()) {
    ensureGaugeAccessibility(); // the timer tells its value
    setFixedSize(kSide + 2 * kHaloMargin, kSide + 2 * kHaloMargin);
    updateAccessibleText();
}

TimerDisplay::~TimerDisplay() = default;

void TimerDisplay::setTimer(std::chrono::seconds timer) {
    if (timer == m_timer) {
        return;
    }
    m_timer = timer;
    updateAccessibleText();
    update();
}

void TimerDisplay::setTimerStart(TimerStart start) {
    if (start == m_timerStart) {
        return;
    }
    m_timerStart = start;
    updateAccessibleText();
    update();
}

QString TimerDisplay::formatTime(int hours, int minutes, int seconds) {
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (hours < 1) {
        return two(minutes) + QLatin1Char(':') + two(seconds);
    }
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds);
}

QString TimerDisplay::formatTime(std::chrono::seconds timer) {
    const qint64 total = std::max<qint64>(0, timer.count());
    return formatTime(static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60),
                      static_cast<int>(total % 60));
}

QString TimerDisplay::unitLegend(std::chrono::seconds timer) {
    return timer.count() >= 3600 ? tr("H    M    S") : tr("M    S");
}

qreal TimerDisplay::getProgress(std::chrono::seconds timer) {
    return std::clamp(static_cast<qreal>(timer.count()) / static_cast<qreal>(kFullRingSeconds), 0.0, 1.0);
}

QRgb TimerDisplay::getTimerColor(std::chrono::seconds timer) {
    const qint64 minutes = timer.count() / 60;
    if (minutes < 5) {
        return palette::tone::sky;
    }
    if (minutes < 30) {
        return palette::tone::green;
    }
    if (minutes < 120) {
        return palette::tone::amber;
    }
    return palette::tone::coral;
}

TimerDisplay::StartIndicator TimerDisplay::startIndicator(TimerStart start) {
    switch (start) {
    case TimerStart::atTemp:
        return {icons::thermostat, tr("@TEMP")};
    case TimerStart::manual:
        return {icons::touchApp, tr("MANUAL")};
    case TimerStart::immediate:
        break;
    }
    return {icons::play, tr("NOW")};
}

void TimerDisplay::updateAccessibleText() {
    if (m_timer.count() > 0) {
        setAccessibleName(tr("Timer %1").arg(formatTime(m_timer)));
        setAccessibleDescription(tr("Starts: %1").arg(displayLabel(m_timerStart)));
    } else {
        setAccessibleName(tr("No timer"));
        setAccessibleDescription(QString());
    }
}

void TimerDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal dpr = p.device()->devicePixelRatioF();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Layers& layers = *m_layers;
    if (dpr != layers.dpr) {
        layers = Layers{};
        layers.dpr = dpr;
    }

    // Ring layers cover the whole widget; the rest is placed in the square inside the halo margin.
    p.drawImage(QPointF(0, 0), layers.trackLayer());
    if (m_timer.count() <= 0) {
        p.translate(kHaloMargin, kHaloMargin);
        paintNoTimer(p);
        return;
    }
    const QRgb color = getTimerColor(m_timer);
    p.drawImage(QPointF(0, 0), layers.valueLayer(color, getProgress(m_timer)));
    p.translate(kHaloMargin, kHaloMargin);
    paintDigits(p, color);
    paintStartPill(p);
}

void TimerDisplay::paintNoTimer(QPainter& p) {
    constexpr qreal side = kSide;
    p.setFont(iconFont(kNoTimerGlyphSize));
    p.setPen(QColor::fromRgba(colors().hintText));
    p.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, icons::glyph(icons::timerOff));
}

// Digits over the unit legend, centred as one block.
void TimerDisplay::paintDigits(QPainter& p, QRgb color) {
    constexpr qreal side = kSide;
    const QString digits = formatTime(m_timer);
    const QFont numberFont = digitsFont(digits);
    const QFont unitFont = legendFont(font());
    const QString legend = unitLegend(m_timer);
    const qreal digitsHeight = QFontMetricsF(numberFont).height();
    const qreal legendHeight = QFontMetricsF(unitFont).height();
    const qreal top = (side - digitsHeight - legendHeight) / 2;
    const QRectF digitsBox(0, top, side, digitsHeight);
    const QRectF legendBox(0, top + digitsHeight, side, legendHeight);
    m_layers->digits.paint(p, digits, numberFont, color, digitsBox);
    p.setFont(unitFont);
    p.setPen(QColor::fromRgba(colors().hintText));
    p.drawText(legendBox, Qt::AlignCenter, legend);
}

// The start label's pill: glyph and text side by side, centred near the top of the square.
void TimerDisplay::paintStartPill(QPainter& p) const {
    constexpr qreal side = kSide;
    const StartIndicator start = startIndicator(m_timerStart);
    const QFont textFont = pillTextFont(font());
    const QFont glyphFont = iconFont(kPillGlyphSize);
    const QFontMetricsF textMetrics(textFont);
    constexpr qreal glyphSide = kPillGlyphSize;
    const qreal textWidth = textMetrics.horizontalAdvance(start.text);
    const qreal pillHeight = std::max(glyphSide, textMetrics.height()) + 2 * kPillPadY;
    const qreal pillWidth = kPillPadX + glyphSide + kPillGap + textWidth + kPillPadX;
    const QRectF pill((side - pillWidth) / 2, kStartLabelTop, pillWidth, pillHeight);
    // The border's stroke centred half a border inside the pill, so all of it lies within.
    constexpr qreal borderInset = kPillBorderWidth / 2;
    p.setPen(QPen(QColor::fromRgba(colors().border), kPillBorderWidth));
    p.setBrush(QColor::fromRgba(colors().surface));
    p.drawRoundedRect(pill.adjusted(borderInset, borderInset, -borderInset, -borderInset), kPillRadius,
                      kPillRadius);
    const QColor grey = QColor::fromRgba(colors().secondaryText);
    p.setPen(grey);
    p.setFont(glyphFont);
    p.drawText(QRectF(pill.left() + kPillPadX, pill.top(), glyphSide, pillHeight), Qt::AlignCenter,
               icons::glyph(start.glyph));
    p.setFont(textFont);
    p.drawText(QRectF(pill.left() + kPillPadX + glyphSide + kPillGap, pill.top(), textWidth + kPillTextSlack,
                      pillHeight),
               Qt::AlignLeft | Qt::AlignVCenter, start.text);
}

} // namespace corvalen
