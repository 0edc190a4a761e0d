#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace corvalen {

// Temperature bands: below 150 °F, below 250, below 400, and from 400 up.
enum class TemperatureBand { cold, warm, hot, searing };
TemperatureBand temperatureBand(int fahrenheit);
QRgb bandColor(TemperatureBand band);
// The band as the style sheet's `band` property names it: "cold", "warm", "hot" or "searing".
const char* bandName(TemperatureBand band);

// The signature colour of a recipe from its name and temperature: by kind, else by band.
QRgb getRecipeColor(const QString& name, int temperature);
// Every colour getRecipeColor() gives, once each: the bands', then the kinds'.
std::vector<QRgb> recipeColors();

} // namespace corvalen
