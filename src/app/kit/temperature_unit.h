#pragma once

#include "utils/temperature.h"

#include <QLocale>
#include <QString>

namespace corvalen {

// The unit the window shows and edits temperatures in. Records always hold whole °F; °C is
// only a view of them, and a value the user did not move is stored as it was.
enum class TemperatureUnit { fahrenheit, celsius };

// °C where the locale measures in metric, °F where it measures in US or imperial units.
TemperatureUnit defaultTemperatureUnit(const QLocale& locale = QLocale());

// A stored °F value as `unit` counts it.
int displayTemperature(int fahrenheit, TemperatureUnit unit);
// The whole °F nearest to a value in `unit`.
int fahrenheitFromDisplay(int value, TemperatureUnit unit);
// The unit's symbol: "°F" or "°C".
QString temperatureSymbol(TemperatureUnit unit);
// A stored °F value with the symbol of `unit`: "350°F" or "177°C".
QString temperatureText(int fahrenheit, TemperatureUnit unit);

} // namespace corvalen

namespace corvalen {

class Recipe;

// A recipe's timer as the window shows it: "1h 30m", "5m", "1m15s", "45s" in English, the
// units of the user's language otherwise; empty without a timer.
QString timerText(const Recipe& recipe);

// A recipe described as the window shows it: the temperature in `unit` and the settings in the
// user's language ("350°F [Med-High]", "177°C 2m [Mittel-Hoch] …").
QString recipeDescription(const Recipe& recipe, TemperatureUnit unit);

} // namespace corvalen
