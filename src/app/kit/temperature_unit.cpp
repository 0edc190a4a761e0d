/*
 * Turns stored temperatures and timers into the numbers and texts the window shows. Values are
 * converted only when the unit is °C and pass through unchanged for °F. The recipe description is
 * put together from these smaller texts, so a temperature or timer reads the same there as on its
 * own.
 */
#include "temperature_unit.h"

#include "models/recipe.h"

#include <QCoreApplication>
#include <QStringList>

namespace corvalen {

TemperatureUnit defaultTemperatureUnit(const QLocale& locale) {
    // Qt calls the C locale (no LANG) metric, but it keeps the US formats: so does the unit.
    if (locale.language() == QLocale::C) {
        return TemperatureUnit::fahrenheit;
    }
    // Only the metric system gives °C; the UK imperial system gets °F just as the US one does.
    return locale.measurementSystem() == QLocale::MetricSystem ? TemperatureUnit::celsius
                                                               : TemperatureUnit::fahrenheit;
}

int displayTemperature(int fahrenheit, TemperatureUnit unit) {
    return unit == TemperatureUnit::celsius ? fahrenheitToCelsius(fahrenheit) : fahrenheit;
}

// Does not always undo displayTemperature(): 350°F shows as 177°C, which comes back as 351°F
// (350.6 rounded). A value that was not edited should keep its stored °F.
int fahrenheitFromDisplay(int value, TemperatureUnit unit) {
    return unit == TemperatureUnit::celsius ? celsiusToFahrenheit(value) : value;
}

QString temperatureSymbol(TemperatureUnit unit) {
    return unit == TemperatureUnit::celsius ? QStringLiteral("°C") : QStringLiteral("°F");
}

QString temperatureText(int fahrenheit, TemperatureUnit unit) {
    return QString::number(displayTemperature(fahrenheit, unit)) + temperatureSymbol(unit);
}

} // namespace corvalen

namespace corvalen {

QString timerText(const Recipe& recipe) {
    const auto s = recipe.timer().count();
    const auto m = s / 60;
    const auto h = s / 3600;
    if (s == 0) {
        return {};
    }
    // `m` counts all minutes, hence the remainder: 5400 s has h = 1 and m = 90, giving "1h 30m".
    // Seconds are left out from one hour up.
    if (h >= 1) {
        return QCoreApplication::translate("RecipeTexts", "%1h %2m").arg(h).arg(m % 60);
    }
    // Whole minutes drop the seconds: 300 s gives "5m", while 75 s falls through to "1m15s".
    if (m >= 1 && s % 60 == 0) {
        return QCoreApplication::translate("RecipeTexts", "%1m").arg(m);
    }
    if (m >= 1) {
        return QCoreApplication::translate("RecipeTexts", "%1m%2s").arg(m).arg(s % 60);
    }
    return QCoreApplication::translate("RecipeTexts", "%1s").arg(s);
}

QString recipeDescription(const Recipe& recipe, TemperatureUnit unit) {
    const ControlInfo info = recipe.controlInfo();
    QStringList parts{temperatureText(recipe.temperature(), unit)};
    if (recipe.hasTimer()) {
        parts << timerText(recipe);
    }
    parts << QLatin1Char('[') + displayLabel(info.intensity) + QLatin1Char(']');
    if (recipe.hasTimer()) {
        QString start = QLatin1Char('(') + displayLabel(info.timerStart) + QLatin1Char(')');
        // Start and end form one part, so the arrow follows the bracketed start; an end of `off`
        // adds nothing.
        if (info.timerEnd != TimerEnd::off) {
            start += QStringLiteral(" →") + displayLabel(info.timerEnd);
        }
        parts << start;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace corvalen
