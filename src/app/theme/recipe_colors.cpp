/*
 * Chooses a recipe's colour from keywords in its name, or from its temperature when no keyword
 * matches. The keyword table is searched from the top and the first hit decides, so the order of
 * its rows is part of the result. Band colours come from the fixed palette rather than the theme's
 * current set, so they are the same in high contrast.
 */
#include "recipe_colors.h"

#include "palette.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace corvalen {

// Each limit belongs to the band above it: 149 is cold, 150 warm, 399 hot and 400 searing.
// Negative values are cold.
TemperatureBand temperatureBand(int fahrenheit) {
    if (fahrenheit < 150) {
        return TemperatureBand::cold;
    }
    if (fahrenheit < 250) {
        return TemperatureBand::warm;
    }
    if (fahrenheit < 400) {
        return TemperatureBand::hot;
    }
    return TemperatureBand::searing;
}

QRgb bandColor(TemperatureBand band) {
    // Searing leaves the switch and is returned below, so a value outside the enumeration still
    // gets a colour.
    switch (band) {
    case TemperatureBand::cold:
        return palette::band::cold;
    case TemperatureBand::warm:
        return palette::band::warm;
    case TemperatureBand::hot:
        return palette::band::hot;
    case TemperatureBand::searing:
        break;
    }
    return palette::band::searing;
}

const char* bandName(TemperatureBand band) {
    switch (band) {
    case TemperatureBand::cold:
        return "cold";
    case TemperatureBand::warm:
        return "warm";
    case TemperatureBand::hot:
        return "hot";
    case TemperatureBand::searing:
        break;
    }
    return "searing";
}

namespace {

// The list only refers to its keywords and does not own them, so rows are built in place in a
// static table.
struct ColorRow {
    std::initializer_list<const char*> keywords;
    QRgb color;
};

// First matching row wins; keywords match anywhere, inside longer words too.
const std::array<ColorRow, 13>& colorRows() {
    // Keywords must be lower case, because they are compared with the lowered name, and plain
    // ASCII, because they are read as Latin-1: "consomm" stops before the accent. "Fried Egg"
    // takes the egg colour, as that row comes before the frying one.
    static const std::array<ColorRow, 13> rows{{
        {{"chocolate", "temper"}, 0xFF8B4513},
        {{"egg", "omelet", "omelette", "custard", "pastry cream", "curd"}, 0xFFFFD700},
        {{"fish", "lobster", "scallop", "shrimp", "crab", "salmon"}, 0xFF26A69A},
        {{"poach"}, 0xFF26A69A}, // only below 160 °F
        {{"butter", "beurre", "ghee"}, 0xFFFFC107},
        {{"tea"}, 0xFF7CB342},
        {{"stock", "broth", "dashi", "consomm", "sauce", "fond", "reduction", "glace"}, 0xFFFF8F00},
        {{"blanch", "vegetable", "confit", "artichoke", "asparagus", "broccoli"}, 0xFF66BB6A},
        {{"candy", "caramel", "sugar", "crack", "syrup", "toffee", "fudge"}, 0xFFEC407A},
        {{"sear", "wok", "stir fry", "blacken"}, 0xFFC62828},
        {{"steak", "beef", "burger", "pork", "chicken", "lamb", "duck", "bacon", "meat", "rib", "chop"},
         0xFFE53935},
        {{"fry", "fried", "donut", "pancake", "crepe", "waffle", "french toast", "grilled cheese", "tempura",
          "fritter"},
         0xFFFF6B00},
        {{"spice", "toast"}, 0xFFFF8F00},
    }};
    return rows;
}

// Zero-based position of the "poach" row; it must follow that row when rows are added or moved
// above it.
constexpr std::size_t kPoachRow = 3;

} // namespace

QRgb getRecipeColor(const QString& name, int temperature) {
    const QString lower = name.toLower();
    const auto& rows = colorRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // "Poached Pears" gets this row's colour at 150 °F; at 170 °F the row is skipped, nothing
        // later matches, and the warm band decides.
        if (i == kPoachRow && temperature >= 160) {
            continue;
        }
        for (const char* keyword : rows[i].keywords) {
            if (lower.contains(QLatin1String(keyword))) {
                return rows[i].color;
            }
        }
    }
    return bandColor(temperatureBand(temperature));
}

std::vector<QRgb> recipeColors() {
    std::vector<QRgb> colors{bandColor(TemperatureBand::cold), bandColor(TemperatureBand::warm),
                             bandColor(TemperatureBand::hot), bandColor(TemperatureBand::searing)};
    for (const ColorRow& row : colorRows()) {
        // Some colours repeat: poach shares the fish colour, and the frying row equals the hot
        // band. The 4 bands and 13 rows give 14 entries.
        if (std::find(colors.begin(), colors.end(), row.color) == colors.end()) {
            colors.push_back(row.color);
        }
    }
    return colors;
}

} // namespace corvalen
