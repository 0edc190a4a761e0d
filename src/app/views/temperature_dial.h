#pragma once

#include "temperature_unit.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

class QPainter;

namespace corvalen {

// The painted temperature gauge: a 270-degree track open at the bottom, the value arc with its
// blue-to-red ramp and glow, the value dot, optional ticks, the number in the centre and, from a
// side of 140 up, the two range labels, all in the unit it is given (the value stays in °F). The dial paints
// in the largest centred square that fits inside a margin of kGlowMargin, which leaves the glow room to fade
// out; setDialSize() sizes the widget for a dial of a given side.
class TemperatureDial : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGlowMargin = 12;
    explicit TemperatureDial(TemperatureUnit unit, QWidget* parent = nullptr);
    ~TemperatureDial() override;

    TemperatureUnit unit() const { return m_unit; }
    void setTemperatureUnit(TemperatureUnit unit);

    int temperature() const { return m_temperature; }
    // Any value is accepted; the number is shown as given, only the arc is limited to the range.
    void setTemperature(int fahrenheit);

    const QString& recipeName() const { return m_recipeName; }
    // Picks the dial colour through the recipe colour rule; empty means temperature bands.
    void setRecipeName(const QString& name);

    bool showTicks() const { return m_showTicks; }
    void setShowTicks(bool show);

    // Fixes the widget's size so that the dial's square has side `side`.
    void setDialSize(int side);
    // Side of the dial's square: the smaller of width and height, less the glow margins.
    qreal side() const;
    // Colour of the dot, the number and its shadow.
    QRgb dialColor() const { return dialColor(m_temperature, m_recipeName); }

    // Sweep of the value arc in degrees, 0 at 75 °F or less to 270 at 510 °F or more.
    static qreal temperatureToAngle(int fahrenheit);
    static QRgb dialColor(int fahrenheit, const QString& recipeName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateAccessibleText(int fahrenheit);
    // In the dial's square, of side `side`.
    void paintCentre(QPainter& painter, qreal side, QRgb color);
    void paintRangeLabels(QPainter& painter, qreal side) const;

    struct Layers;
    std::unique_ptr<Layers> m_layers; // cached pictures, rebuilt only when their inputs change
    TemperatureUnit m_unit;
    int m_temperature = 75;
    QString m_recipeName;
    bool m_showTicks = true;
};

} // namespace corvalen
