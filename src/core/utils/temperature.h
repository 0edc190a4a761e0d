#pragma once

#include <cmath>

namespace corvalen {

// Records hold whole °F. °C is a view of them: whole degrees, the nearest one (halves away
// from zero), so each whole °C maps to one whole °F and back to itself.
inline int fahrenheitToCelsius(int fahrenheit) {
    return static_cast<int>(std::lround((fahrenheit - 32) * 5.0 / 9.0));
}

inline int celsiusToFahrenheit(int celsius) {
    return static_cast<int>(std::lround(celsius * 9.0 / 5.0 + 32));
}

} // namespace corvalen
