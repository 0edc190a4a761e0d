#pragma once

#include "models/recipe.h"

#include <QStringList>
#include <chrono>
#include <vector>

namespace corvalen::bench {

// A full cooktop file's worth of recipes (224), with names from several categories and
// spread temperatures, so that search, category and sort all have work to do.
inline std::vector<Recipe> fullList() {
    static const QStringList words{"Perfect Steak", "Green Tea", "Poached Eggs", "Salmon",  "Brown Butter",
                                   "Chicken Stock", "Caramel",   "Fried Rice",   "Risotto", "Chocolate",
                                   "Asparagus",     "Pancakes",  "Misc"};
    std::vector<Recipe> recipes;
    for (int i = 0; i < 224; ++i) {
        recipes.emplace_back(words[i % words.size()] + QStringLiteral(" %1").arg(i),
                             composeSettings(75 + (i * 37) % 400, std::chrono::minutes(i % 7),
                                             Intensity::medHigh, TimerStart::atTemp, TimerEnd::off));
    }
    return recipes;
}

} // namespace corvalen::bench
