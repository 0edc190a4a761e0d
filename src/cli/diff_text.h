#pragma once

#include "models/recipe.h"
#include "services/recipe_diff.h"

#include <QString>
#include <vector>

namespace corvalen::cli {

// The lines of `diff` (from list `a` to list `b`), one per difference and each ending with a
// line feed: "+ NAME" (only in b), "- NAME" (only in a), "~ NAME: temperature 350°F → 375°F,
// timer 1h 0m → 45m" (each differing field, old → new), "> NAME: position 3 → 5" (from 1).
QString diffText(const RecipeDiff& diff, const std::vector<Recipe>& a, const std::vector<Recipe>& b,
                 bool celsius);

// One JSON object {"added", "removed", "changed", "moved"}, two-space indented, with a line feed.
// Positions count from 1; a changed field is [old, new]: temperatures in °F (with `celsius` a
// member "celsius" follows), the timer in seconds, the words of the exchange formats, the other
// stored settings bytes as hexadecimal text.
QString diffJson(const RecipeDiff& diff, const std::vector<Recipe>& a, const std::vector<Recipe>& b,
                 bool celsius);

} // namespace corvalen::cli
