#include "temperature_dial.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "gauge_accessibility.h"
#include "models/recipe.h"
#include "paint_utils.h"
#include "temperature_unit.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

namespace corvalen {

namespace {

// Angles are degrees clockwise on screen from three o'clock; the track runs from 135 (lower
// left) over 270 degrees to 405 (lower right).
constexpr qreal kStartAngle = 135;
constexpr qreal kFullSweep = 270;
constexpr qreal kTrackWidth = 8;
constexpr qreal kGlowWidth = 12;
constexpr qreal kGlowSigma = 4;
constexpr qreal kGlowResolution = 0.5; // the glow is soft enough to be worked out at half size
constexpr qreal kArcInset = 4;

// The centre text and the range labels, as parts of the dial's side.
constexpr qreal kNumberSize = 0.28;    // the number's pixel size
constexpr qreal kUnitSize = 0.12;      // the unit under it
constexpr qreal kLabelSize = 0.08;     // the range labels
constexpr qreal kLabelInset = 0.08;    // their distance from the left and right edges
constexpr qreal kLabelLift = 0.12;     // their distance from the bottom edge
constexpr qreal kLabelsFromSide = 140; // the smallest side that has room for them

QPointF pointAt(qreal side, qreal radius, qreal angle) {
    const qreal rad = angle * std::numbers::pi / 180.0;
    return {side / 2 + radius * std::cos(rad), side / 2 + radius * std::sin(rad)};
}

QRectF arcRect(qreal side) {
    return {kArcInset, kArcInset, side - 2 * kArcInset, side - 2 * kArcInset};
}

// Qt counts angles counter-clockwise, so a clockwise sweep becomes a negative span.
QPainterPath arcPath(qreal side, qreal sweep) {
    QPainterPath path;
    path.arcMoveTo(arcRect(side), -kStartAngle);
    path.arcTo(arcRect(side), -kStartAngle, -sweep);
    return path;
}

struct RampStop {
    qreal position;
    QRgb color;
};
constexpr RampStop kRamp[] = {{0.0, palette::ramp::sky},        {0.2, palette::ramp::green},
                              {0.4, palette::ramp::amber},      {0.6, palette::ramp::orange},
                              {0.8, palette::ramp::deepOrange}, {1.0, palette::ramp::red}};

// The ramp's colour at `position` (0 at the track's start, 1 at its end).
QColor rampColor(qreal position) {
    for (std::size_t i = 1; i < std::size(kRamp); ++i) {
        if (position <= kRamp[i].position) {
            const qreal t = (position - kRamp[i - 1].position) / (kRamp[i].position - kRamp[i - 1].position);
            const QColor a = QColor::fromRgba(kRamp[i - 1].color);
            const QColor b = QColor::fromRgba(kRamp[i].color);
            return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                                    static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                                    static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
        }
    }
    return QColor::fromRgba(kRamp[std::size(kRamp) - 1].color);
}

// The value ramp laid along the whole track, whatever the sweep.
QConicalGradient rampGradient(qreal side) {
    // Qt's conical gradient runs counter-clockwise from its start angle. Starting it at the
    // track's end (405 clockwise = 315 counter-clockwise) puts ramp position p at 0.75 × (1 − p).
    // The bottom gap is split between the two end colours so each round cap keeps its own.
    QConicalGradient gradient(side / 2, side / 2, 360 - (kStartAngle + kFullSweep - 360));
    for (const RampStop& stop : kRamp) {
        gradient.setColorAt(0.75 * (1.0 - stop.position), QColor::fromRgba(stop.color));
    }
    gradient.setColorAt(0.875, QColor::fromRgba(kRamp[0].color));
    gradient.setColorAt(0.8751, QColor::fromRgba(kRamp[5].color));
    gradient.setColorAt(1.0, QColor::fromRgba(kRamp[5].color));
    return gradient;
}

// The pie from the centre over [135 − room, 135 + sweep]: the room takes in the start's round cap.
QPainterPath sweepSector(qreal side, qreal sweep) {
    constexpr qreal kCapRoom = 40;
    const QPointF centre(side / 2, side / 2);
    QPainterPath sector(centre);
    sector.arcTo(QRectF(centre.x() - side, centre.y() - side, 2 * side, 2 * side), -(kStartAngle - kCapRoom),
                 -(sweep + kCapRoom));
    sector.closeSubpath();
    return sector;
}

// One painter per layer, each holding only what its layer needs and telling whether a new
// frame must redraw it.
struct TickMarkPainter {
    int count = 11;
    qreal strokeWidth = 2;

    void paint(QPainter& p, qreal side) const {
        p.setPen(QPen(QColor::fromRgba(colors().border), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        const qreal step = kFullSweep / (count - 1);
        for (int i = 0; i < count; ++i) {
            const qreal angle = kStartAngle + step * i;
            p.drawLine(pointAt(side, side / 2 - 12, angle), pointAt(side, side / 2 - 4, angle));
        }
    }
    bool shouldRepaint(const TickMarkPainter&) const { return false; }
};

struct ArcPainter {
    QRgb color = colors().border;
    qreal strokeWidth = kTrackWidth;
    qreal sweep = kFullSweep;

    void paint(QPainter& p, qreal side) const {
        p.setPen(QPen(QColor::fromRgba(color), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arcPath(side, sweep));
    }
    bool shouldRepaint(const ArcPainter& old) const { return old.color != color; }
};

// The value arc. Stroking a conical gradient is the costliest step of a frame, so the sharp
// arc is cut from the whole ramp arc (`fullArc`, painted once per size by paintFullArc) and
// closed with a round cap of the ramp's colour at its end. The glow is stroked at low
// resolution for each sweep.
struct GradientArcPainter {
    qreal sweep = 0;
    qreal strokeWidth = kTrackWidth;
    bool glow = true;

    void paintFullArc(QPainter& p, qreal side) const {
        p.setPen(QPen(QBrush(rampGradient(side)), strokeWidth, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arcPath(side, kFullSweep));
    }

    void paint(QPainter& p, qreal side, qreal dpr, const QImage& fullArc, QPointF fullArcOrigin) const {
        if (sweep <= 0) {
            return;
        }
        if (glow) {
            const QBrush ramp(rampGradient(side));
            const QPainterPath path = arcPath(side, sweep);
            paint::renderBlurred(
                QRectF(0, 0, side, side), dpr, kGlowSigma,
                [&](QPainter& g) {
                    g.setPen(QPen(ramp, kGlowWidth, Qt::SolidLine, Qt::RoundCap));
                    g.drawPath(path);
                },
                kGlowResolution)
                .draw(p);
        }
        p.save();
        p.setClipPath(sweepSector(side, sweep));
        p.drawImage(fullArcOrigin, fullArc);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(rampColor(sweep / kFullSweep));
        p.drawEllipse(pointAt(side, (side - 2 * kArcInset) / 2, kStartAngle + sweep), strokeWidth / 2,
                      strokeWidth / 2);
    }
    bool shouldRepaint(const GradientArcPainter& old) const { return old.sweep != sweep; }
};

struct IndicatorDotPainter {
    qreal sweep = 0;
    QRgb color = 0;
    qreal trackWidth = kTrackWidth;

    // The blurred halo depends on the colour only; it is kept as a sprite centred on (0, 0).
    static paint::BlurredLayer halo(QRgb color, qreal dpr) {
        return paint::renderBlurred(QRectF(-6, -6, 12, 12), dpr, kGlowSigma, [&](QPainter& g) {
            g.setPen(Qt::NoPen);
            g.setBrush(withOpacity(color, 40));
            g.drawEllipse(QPointF(0, 0), 6, 6);
        });
    }

    void paint(QPainter& p, qreal side, const paint::BlurredLayer& haloSprite) const {
        if (sweep <= 0) {
            return;
        }
        const QPointF centre = pointAt(side, (side - trackWidth) / 2, kStartAngle + sweep);
        p.save();
        p.translate(centre);
        haloSprite.draw(p);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(color));
        p.drawEllipse(centre, 4, 4);
        p.setBrush(QColor::fromRgba(colors().knob));
        p.drawEllipse(centre, 2, 2);
    }
};

QFont sizedFont(const QFont& base, qreal pixelSize) {
    QFont font = base;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return font;
}

} // namespace

struct TemperatureDial::Layers {
    // Geometry every cached picture was made for; pictures cover the whole widget.
    QSize size;
    qreal dpr = -1;

    // Ticks and track: never change for a given size.
    std::optional<TickMarkPainter> ticks;
    ArcPainter track;
    QImage base;
    bool baseValid = false;

    // The whole ramp arc, from which each sweep is cut.
    QImage fullArc;

    // Value arc with its glow: rebuilt when the sweep changes.
    GradientArcPainter arc;
    QImage arcImage;
    bool arcValid = false;

    // Dot halo sprite: rebuilt when the colour changes; the dot itself is drawn every frame.
    QRgb haloColor = 0;
    paint::BlurredLayer halo;
    bool haloValid = false;

    // The centre number and its shadow.
    paint::ShadowedText number{50, 10};

    bool highContrast = false; // the colours the track was drawn in

    QImage newLayer() const { return paint::transparentLayer(size, dpr); }

    // Ticks and track, drawn again only when they would look different.
    const QImage& baseLayer(const std::optional<TickMarkPainter>& newTicks, const ArcPainter& newTrack,
                            qreal side, QPointF origin) {
        if (!baseValid || newTicks.has_value() != ticks.has_value() ||
            (newTicks && newTicks->shouldRepaint(*ticks)) || newTrack.shouldRepaint(track)) {
            base = newLayer();
            QPainter lp(&base);
            lp.setRenderHint(QPainter::Antialiasing);
            lp.translate(origin);
            if (newTicks) {
                newTicks->paint(lp, side);
            }
            newTrack.paint(lp, side);
            ticks = newTicks;
            track = newTrack;
            baseValid = true;
        }
        return base;
    }

    // The value arc and its glow, cut from the full arc (painted once per size); null when the
    // arc is empty.
    const QImage& arcLayer(const GradientArcPainter& newArc, qreal side, QPointF origin) {
        if (!arcValid || newArc.shouldRepaint(arc)) {
            if (newArc.sweep > 0) {
                if (fullArc.isNull()) {
                    fullArc = newLayer();
                    QPainter lp(&fullArc);
                    lp.setRenderHint(QPainter::Antialiasing);
                    lp.translate(origin);
                    newArc.paintFullArc(lp, side);
                }
                if (arcImage.size() != fullArc.size()) {
                    arcImage = newLayer();
                } else {
                    arcImage.fill(Qt::transparent);
                }
                QPainter lp(&arcImage);
                lp.setRenderHint(QPainter::Antialiasing);
                lp.translate(origin);
                newArc.paint(lp, side, dpr, fullArc, -origin);
            } else {
                arcImage = QImage();
            }
            arc = newArc;
            arcValid = true;
        }
        return arcImage;
    }

    // The dot's halo in `color`.
    const paint::BlurredLayer& haloLayer(QRgb color) {
        if (!haloValid || color != haloColor) {
            halo = IndicatorDotPainter::halo(color, dpr);
            haloColor = color;
            haloValid = true;
        }
        return halo;
    }

    void resetGeometry(QSize newSize, qreal newDpr) {
        if (newSize != size || newDpr != dpr || highContrast != isHighContrast()) {
            size = newSize;
            dpr = newDpr;
            highContrast = isHighContrast();
            baseValid = arcValid = haloValid = false;
            fullArc = QImage();
        }
    }
};

TemperatureDial::TemperatureDial(TemperatureUnit unit, QWidget* parent)
    : QWidget(parent), m_layers(std::make_unique<Layers>()), m_unit(unit) {
    ensureGaugeAccessibility(); // the dial tells its value
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleDescription(tr("Target temperature"));
    updateAccessibleText(m_temperature);
}

TemperatureDial::~TemperatureDial() = default;

void TemperatureDial::setTemperature(int fahrenheit) {
    updateAccessibleText(fahrenheit);
    if (fahrenheit == m_temperature) {
        return;
    }
    m_temperature = fahrenheit;
    update();
}

void TemperatureDial::setTemperatureUnit(TemperatureUnit unit) {
    if (unit == m_unit) {
        return;
    }
    m_unit = unit;
    updateAccessibleText(m_temperature);
    update();
}

void TemperatureDial::setRecipeName(const QString& name) {
    if (name == m_recipeName) {
        return;
    }
    m_recipeName = name;
    update();
}

void TemperatureDial::setShowTicks(bool show) {
    if (show == m_showTicks) {
        return;
    }
    m_showTicks = show;
    update();
}

void TemperatureDial::setDialSize(int side) {
    setFixedSize(side + 2 * kGlowMargin, side + 2 * kGlowMargin);
}

qreal TemperatureDial::side() const {
    return std::max(0, std::min(width(), height()) - 2 * kGlowMargin);
}

qreal TemperatureDial::temperatureToAngle(int fahrenheit) {
    const qreal fraction = static_cast<qreal>(fahrenheit - kMinTemperature) /
                           static_cast<qreal>(kMaxTemperature - kMinTemperature);
    return std::clamp(fraction, 0.0, 1.0) * kFullSweep;
}

QRgb TemperatureDial::dialColor(int fahrenheit, const QString& recipeName) {
    if (!recipeName.isEmpty()) {
        return getRecipeColor(recipeName, fahrenheit);
    }
    return bandColor(temperatureBand(fahrenheit));
}

QSize TemperatureDial::sizeHint() const {
    return {140 + 2 * kGlowMargin, 140 + 2 * kGlowMargin};
}

QSize TemperatureDial::minimumSizeHint() const {
    return {40 + 2 * kGlowMargin, 40 + 2 * kGlowMargin};
}

void TemperatureDial::updateAccessibleText(int fahrenheit) {
    setAccessibleName(temperatureText(fahrenheit, m_unit));
}

void TemperatureDial::paintEvent(QPaintEvent*) {
    const qreal s = side();
    if (s <= 0) {
        return;
    }
    QPainter p(this);
    const qreal dpr = p.device()->devicePixelRatioF();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The square sits centred, on whole pixels so the cached layers are drawn without resampling.
    const QPointF origin(std::floor((width() - s) / 2), std::floor((height() - s) / 2));

    Layers& layers = *m_layers;
    layers.resetGeometry(size(), dpr);
    std::optional<TickMarkPainter> ticks;
    if (m_showTicks) {
        ticks.emplace();
    }
    p.drawImage(QPointF(0, 0), layers.baseLayer(ticks, ArcPainter(), s, origin));

    const qreal sweep = temperatureToAngle(m_temperature);
    GradientArcPainter arc;
    arc.sweep = sweep;
    if (const QImage& arcImage = layers.arcLayer(arc, s, origin); !arcImage.isNull()) {
        p.drawImage(QPointF(0, 0), arcImage);
    }
    p.translate(origin);

    const QRgb color = dialColor();
    IndicatorDotPainter dot;
    dot.sweep = sweep;
    dot.color = color;
    dot.paint(p, s, layers.haloLayer(color));

    paintCentre(p, s, color);
    if (s >= kLabelsFromSide) {
        paintRangeLabels(p, s);
    }
}

// The number with its shadow, in the dial's unit (the stored value stays in °F), and the unit
// under it.
void TemperatureDial::paintCentre(QPainter& p, qreal s, QRgb color) {
    const QString number = QStringLiteral("%1°").arg(displayTemperature(m_temperature, m_unit));
    const QFont numberFont =
        monoFont(std::max(1, static_cast<int>(std::lround(kNumberSize * s))), QFont::Bold);
    const QFont unitFont = sizedFont(font(), kUnitSize * s);
    const qreal numberHeight = QFontMetricsF(numberFont).height();
    const qreal unitHeight = QFontMetricsF(unitFont).height();
    const qreal top = (s - numberHeight - unitHeight) / 2;
    const QRectF numberBox(0, top, s, numberHeight);
    const QRectF unitBox(0, top + numberHeight, s, unitHeight);
    m_layers->number.paint(p, number, numberFont, color, numberBox);
    p.setFont(unitFont);
    p.setPen(QColor::fromRgba(colors().secondaryText));
    p.drawText(unitBox, Qt::AlignCenter, temperatureSymbol(m_unit).mid(1));
}

void TemperatureDial::paintRangeLabels(QPainter& p, qreal s) const {
    const QFont labelFont = sizedFont(font(), kLabelSize * s);
    const qreal labelHeight = QFontMetricsF(labelFont).height();
    const qreal labelTop = s - kLabelLift * s - labelHeight;
    p.setFont(labelFont);
    p.setPen(QColor::fromRgba(colors().hintText));
    p.drawText(QRectF(kLabelInset * s, labelTop, s / 2, labelHeight), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1°").arg(displayTemperature(kMinTemperature, m_unit)));
    p.drawText(QRectF(s / 2 - kLabelInset * s, labelTop, s / 2, labelHeight), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("%1°").arg(displayTemperature(kMaxTemperature, m_unit)));
}

} // namespace corvalen
