#pragma once

#include "models/recipe.h"
#include "temperature_unit.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace corvalen {

// Registers the interfaces this program gives assistive technology (the gauges' values, the
// live status, silent labels, windows under a sheet); safe to call more than once.
void ensureAccessibleFactory();

// Says `text` through the live status node of `context`'s window: an alert in the accessibility
// tree, so a screen reader speaks it without moving the focus.
void announce(QWidget* context, const QString& text);

// Drops the interface made for `widget` so far: one asked for while its constructors ran is made
// for a base class, and the next ask makes the widget's own.
void renewAccessibleInterface(QWidget* widget);

// Names `box` for assistive technology where a combo box's name is its value (Linux): by a label
// that only assistive technology sees, as its labelled-by relation.
void labelForAssistiveTechnology(QWidget* box, const QString& label);

// The window's live status node: takes no room, no focus and no clicks; its name is the last
// announcement.
class LiveStatus : public QWidget {
    Q_OBJECT
public:
    explicit LiveStatus(QWidget* window);
    void say(const QString& text);
};

// A label that assistive technology does not see: an icon glyph beside a text that says it, or
// a text another node already speaks.
class SilentLabel : public QLabel {
    Q_OBJECT
public:
    explicit SilentLabel(const QString& text, QWidget* parent = nullptr);
};

// The recipe as a sentence, its temperature in `unit`: "Tea, 180 degrees Fahrenheit, timer
// 5 minutes, intensity Low, starts at temperature, ends keep warm".
QString spokenRecipe(const Recipe& recipe, TemperatureUnit unit);
// "1 hour 30 minutes", "5 minutes", "45 seconds".
QString spokenDuration(std::chrono::seconds duration);

// A stored °F value, spoken in `unit` ("350 degrees Fahrenheit").
QString spokenTemperature(int fahrenheit, TemperatureUnit unit);

} // namespace corvalen
