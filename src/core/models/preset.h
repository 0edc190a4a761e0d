#pragma once

#include "models/control_byte.h"
#include "models/recipe.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <vector>

namespace corvalen {

// One built-in recipe template. `category` is the library's own word ("Searing",
// "Tea"), unrelated to RecipeCategory.
struct Preset {
    QString id;
    QString name;
    QString category;
    int temperature = 0;
    QString description;
    Intensity intensity = Intensity::low;
    std::chrono::seconds duration{0}; // zero: no timer
    TimerStart timerStart = TimerStart::immediate;
    TimerEnd timerEnd = TimerEnd::off;

    // A new recipe under the preset's own name.
    Recipe toRecipe() const;
    // A new recipe under `recipeName`, with a freshly composed settings block.
    Recipe toRecipe(const QString& recipeName) const;
};

namespace Presets {

// The 66 presets in library order.
const std::vector<Preset>& all();
// The distinct category words, sorted by character code.
QStringList categories();
// A preset's category or description in the user's language; the words above stay fixed.
QString displayText(const QString& text);
// The presets whose category equals `category` exactly, in library order.
std::vector<Preset> byCategory(const QString& category);

} // namespace Presets

} // namespace corvalen
