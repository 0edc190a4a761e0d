#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace corvalen {

// Dish category derived from a recipe name; never stored. The order is the index
// and the order of the category filter.
enum class RecipeCategory {
    proteins,
    seafood,
    eggs,
    dairy,
    chocolate,
    vegetables,
    stocks,
    beverages,
    candy,
    frying,
    grains,
    other
};

inline constexpr std::array kRecipeCategories{
    RecipeCategory::proteins,  RecipeCategory::seafood,    RecipeCategory::eggs,   RecipeCategory::dairy,
    RecipeCategory::chocolate, RecipeCategory::vegetables, RecipeCategory::stocks, RecipeCategory::beverages,
    RecipeCategory::candy,     RecipeCategory::frying,     RecipeCategory::grains, RecipeCategory::other};

// The filter key, fixed ("Proteins").
QString label(RecipeCategory c);
// What the window shows, in the user's language.
QString displayLabel(RecipeCategory c);
// Opaque ARGB colour of the category's icon tile.
quint32 color(RecipeCategory c);
// Code point of the category's glyph in the bundled Material Icons font.
char16_t icon(RecipeCategory c);

namespace RecipeCategoryUtils {

// The first keyword row that occurs in the lower-cased name decides; `other` when none does.
RecipeCategory getCategory(const QString& name);

// "All" followed by the twelve labels in category order.
QStringList categoryNames();

} // namespace RecipeCategoryUtils

} // namespace corvalen
