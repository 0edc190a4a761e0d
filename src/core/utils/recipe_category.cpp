/*
 * Sorts recipe names into categories by keyword search and supplies each category's label, colour
 * and glyph. The appearance comes from one constant table indexed by the enum value, the
 * classification from an ordered list of keyword rows. A name is lower-cased once, then tried
 * against the rows until one matches. Both tables depend on order: the first must follow the enum,
 * the second decides which category wins when a name fits several.
 */
#include "utils/recipe_category.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <string_view>
#include <vector>

namespace corvalen {

namespace {

// The label serves twice: as the fixed filter key and as the source text for translation. Changing
// its wording therefore changes the key and detaches existing translations.
struct CategoryInfo {
    const char* label;
    quint32 color;
    char16_t icon; // Material Icons
};

// Indexed by RecipeCategory. The glyph assignment is fixed: views and tests rely on it.
constexpr std::array<CategoryInfo, 12> kInfo{{
    {QT_TRANSLATE_NOOP("RecipeCategory", "Proteins"), 0xFFE57373, 0xe842},   // kebab_dining
    {QT_TRANSLATE_NOOP("RecipeCategory", "Seafood"), 0xFF4FC3F7, 0xf1ea},    // set_meal
    {QT_TRANSLATE_NOOP("RecipeCategory", "Eggs"), 0xFFFFD54F, 0xeacc},       // egg
    {QT_TRANSLATE_NOOP("RecipeCategory", "Dairy"), 0xFFF5F5F5, 0xea69},      // icecream
    {QT_TRANSLATE_NOOP("RecipeCategory", "Chocolate"), 0xFF8D6E63, 0xeaac},  // cookie
    {QT_TRANSLATE_NOOP("RecipeCategory", "Vegetables"), 0xFF81C784, 0xea35}, // eco
    {QT_TRANSLATE_NOOP("RecipeCategory", "Stocks"), 0xFFFFB74D, 0xe7d3},     // soup_kitchen
    {QT_TRANSLATE_NOOP("RecipeCategory", "Beverages"), 0xFFA1887F, 0xe541},  // local_cafe
    {QT_TRANSLATE_NOOP("RecipeCategory", "Candy"), 0xFFF48FB1, 0xe7e9},      // cake
    {QT_TRANSLATE_NOOP("RecipeCategory", "Frying"), 0xFFFF8A65, 0xea47},     // outdoor_grill
    {QT_TRANSLATE_NOOP("RecipeCategory", "Grains"), 0xFFDCE775, 0xf1f5},     // rice_bowl
    {QT_TRANSLATE_NOOP("RecipeCategory", "Other"), 0xFF90A4AE, 0xe56c},      // restaurant
}};

// The enum value is the index, so a new category needs its entry at the same position in kInfo.
// at() throws std::out_of_range for a value outside the table.
const CategoryInfo& info(RecipeCategory c) {
    return kInfo.at(static_cast<std::size_t>(c));
}

struct KeywordRow {
    RecipeCategory category;
    std::vector<std::string_view> keywords;
};

// Tested in this order; the first row with a keyword inside the name wins, so some
// keywords never decide on their own ("eggplant" falls to "egg") and stay as listed.
const std::array<KeywordRow, 11>& keywordRows() {
    // Built on the first call and reused after that. Keywords must be lower-case ASCII, because
    // they are compared with a lower-cased name. Row order settles overlaps: "Chicken soup" is
    // proteins, since "chicken" is tried before "soup", and "Fried rice" is frying, not grains.
    static const std::array<KeywordRow, 11> rows{{
        {RecipeCategory::proteins,
         {"beef",       "pork", "lamb",  "chicken", "turkey", "duck",    "steak", "sear", "ribeye",  "filet",
          "tenderloin", "chop", "roast", "brisket", "bacon",  "sausage", "veal",  "game", "venison", "goat"}},
        {RecipeCategory::seafood,
         {"fish",    "salmon", "shrimp",  "scallop", "lobster", "crab",      "tuna",
          "halibut", "cod",    "trout",   "bass",    "tilapia", "clam",      "mussel",
          "oyster",  "squid",  "octopus", "prawn",   "seafood", "shellfish", "caviar"}},
        {RecipeCategory::eggs,
         {"egg", "omelet", "omelette", "poach", "scramble", "frittata", "quiche", "custard", "hollandaise"}},
        {RecipeCategory::dairy,
         {"butter", "cheese", "milk", "cream", "yogurt", "beurre", "bechamel", "mornay", "fondue", "ghee",
          "clarified", "scalded"}},
        {RecipeCategory::chocolate, {"chocolate", "cocoa", "ganache", "truffle", "temper"}},
        {RecipeCategory::vegetables,
         {"vegetable", "veggie",   "broccoli",  "carrot",   "onion",     "garlic",  "potato", "tomato",
          "pepper",    "mushroom", "asparagus", "spinach",  "kale",      "cabbage", "corn",   "bean",
          "pea",       "squash",   "zucchini",  "eggplant", "artichoke", "celery",  "leek",   "fennel"}},
        {RecipeCategory::stocks,
         {"stock", "broth", "soup", "dashi", "consomme", "bouillon", "simmer", "poaching liquid"}},
        {RecipeCategory::beverages,
         {"tea", "coffee", "water", "brew", "steep", "infuse", "cider", "mulled", "hot chocolate"}},
        {RecipeCategory::candy,
         {"candy", "sugar", "caramel", "syrup", "toffee", "fudge", "praline", "nougat", "brittle", "jam",
          "jelly", "preserve", "marmalade", "compote"}},
        {RecipeCategory::frying,
         {"fry", "frying", "donut", "doughnut", "tempura", "deep fry", "fried", "fritter", "beignet",
          "churro"}},
        {RecipeCategory::grains,
         {"rice", "pasta", "noodle", "risotto", "polenta", "oatmeal", "porridge", "grain", "quinoa",
          "couscous", "pancake", "waffle", "crepe", "batter"}},
    }};
    return rows;
}

bool matchesAny(std::string_view text, const std::vector<std::string_view>& keywords) {
    for (std::string_view keyword : keywords) {
        // A plain substring test without word boundaries, so "egg" also matches inside "eggs";
        // short keywords reach into longer words.
        if (text.find(keyword) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

QString label(RecipeCategory c) {
    return QString::fromLatin1(info(c).label);
}

QString displayLabel(RecipeCategory c) {
    // The context string must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup finds
    // no translation and returns the English label.
    return QCoreApplication::translate("RecipeCategory", info(c).label);
}

quint32 color(RecipeCategory c) {
    return info(c).color;
}

char16_t icon(RecipeCategory c) {
    return info(c).icon;
}

namespace RecipeCategoryUtils {

// An empty name matches no keyword and ends as `other`. Accents are kept, not folded: "Crème
// brûlée" does not contain "cream" and also falls to `other`.
RecipeCategory getCategory(const QString& name) {
    // Keywords are ASCII, so searching the lower-cased UTF-8 bytes finds exactly the
    // matches a search of the characters would: no multi-byte sequence holds an ASCII byte.
    QByteArray lower;
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        lower = name.toLatin1().toLower(); // the usual case: one conversion, no tables
    } else {
        // Lower-casing happens on the characters before encoding, because QByteArray::toLower()
        // would leave non-ASCII letters unchanged.
        lower = name.toLower().toUtf8();
    }
    // A view into `lower`, which must stay alive and unmodified while the rows are searched.
    const std::string_view text(lower.constData(), std::size_t(lower.size()));
    for (const KeywordRow& row : keywordRows()) {
        if (matchesAny(text, row.keywords)) {
            return row.category;
        }
    }
    return RecipeCategory::other;
}

QStringList categoryNames() {
    // "All" takes index 0, so each category sits one past its enum value: Proteins at 1, Other at
    // 12. The entries are untranslated keys, not display labels.
    QStringList names{QStringLiteral("All")};
    for (RecipeCategory c : kRecipeCategories) {
        names << label(c);
    }
    return names;
}

} // namespace RecipeCategoryUtils

} // namespace corvalen
