/*
 * Holds the built-in recipe templates and turns them into editable recipes. The constant table is
 * converted once into Preset objects by all(), and the category list and the category filter both
 * read that shared list. Category and description stay in their source wording inside the objects;
 * displayText translates them only when they are to be shown, so filtering works the same in every
 * language. A chosen preset leaves through toRecipe, which hands its numbers to composeSettings
 * and wraps the resulting block in a Recipe that no longer refers to the preset.
 */
#include "models/preset.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvalen {

using namespace std::chrono_literals;

// Delegates to the overload below, so both forms compose their settings in the same way. The name
// is passed as stored, without a translation lookup, so the recipe gets the same name whatever
// language the window uses.
Recipe Preset::toRecipe() const {
    return toRecipe(name);
}

// Range checks happen in composeSettings: a temperature outside the limits, a negative duration or
// more than 255 hours raises RangeError and no recipe is made. Browned Butter at 290 degrees shows
// the encoding: the temperature byte becomes 290 - 255 = 35 and the control byte 0x80, since low,
// immediate and off add no bits. Black Tea at 212 degrees needs no rollover; medHigh, atTemp and
// keepWarm give 0x08 + 0x01 + 0x20 = 0x29, and its 180 seconds are stored as 3 minutes.
Recipe Preset::toRecipe(const QString& recipeName) const {
    return Recipe(recipeName, composeSettings(temperature, duration, intensity, timerStart, timerEnd));
}

namespace Presets {

namespace {

// Compile-time form of a preset. It holds pointers to literals and plain values instead of
// QString, which lets the whole table be constexpr. Rows are filled by position, so the field
// order here must match the columns of the table. The compiler catches many mix-ups through the
// differing types, but id and name share one type, and swapping them would compile without
// complaint.
struct Row {
    // Table key in plain ASCII, copied unchanged into Preset::id. Nothing here checks that ids are
    // distinct, so a new row has to bring an id that is not yet in the table.
    const char16_t* id;
    // Becomes the recipe's name, and Recipe::writeRecord keeps only the low byte of each UTF-16
    // unit. Accented letters and the degree sign are below U+0100 and survive: the é in Beurre
    // Monté is stored as 0xE9. A character above U+00FF would come back as a different one, and a
    // name longer than kNameSize would be cut.
    const char16_t* name;
    // A narrow literal because QT_TRANSLATE_NOOP marks plain char strings and translate() takes
    // them as its lookup key. The word also groups the presets, so rows that belong together must
    // spell it identically, including case; a variant spelling would show up as a category of its
    // own.
    const char* category; // UTF-8, shown in the user's language
    // Degrees Fahrenheit as the user reads them, before the split at 255. The table's values run
    // from 86 to 450. A value outside the limits of checkTemperature would still load in all() and
    // fail only later, when toRecipe is called on that preset.
    int temperature;
    // Serves as the translation key as well as the text, so rewording it here detaches the
    // existing translations until they are updated. Some descriptions contain accented letters,
    // which is why the bytes must be UTF-8 when they are decoded and looked up.
    const char* description; // UTF-8, shown in the user's language
    Intensity intensity;
    // Zero stands for no timer, and the rows with 0s all pair it with immediate and off. Other
    // values are split later into hours, minutes and seconds: 7200s becomes 2, 0, 0 and 175s
    // becomes 0, 2, 55.
    std::chrono::seconds duration;
    TimerStart timerStart;
    TimerEnd timerEnd;
};

// clang-format off
constexpr Row kRows[] = {
    {u"chocolate_white_temper", u"White Chocolate Temper", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 86, QT_TRANSLATE_NOOP("Presets", "Tempering white chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_milk_temper", u"Milk Chocolate Temper", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 88, QT_TRANSLATE_NOOP("Presets", "Tempering milk chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_dark_temper", u"Dark Chocolate Temper", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 90, QT_TRANSLATE_NOOP("Presets", "Tempering dark chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_white_melt", u"White Chocolate Melt", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 113, QT_TRANSLATE_NOOP("Presets", "Melting white chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_milk_melt", u"Milk Chocolate Melt", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 122, QT_TRANSLATE_NOOP("Presets", "Melting milk chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_dark_melt", u"Dark Chocolate Melt", QT_TRANSLATE_NOOP("Presets", "Chocolate"), 131, QT_TRANSLATE_NOOP("Presets", "Melting dark chocolate"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"eggs_pasteurized", u"Eggs Pasteurized", QT_TRANSLATE_NOOP("Presets", "Eggs"), 131, QT_TRANSLATE_NOOP("Presets", "Pasteurizing eggs in shell"), Intensity::medHigh, 7200s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"eggs_scrambled_slow", u"Slow Scrambled Eggs", QT_TRANSLATE_NOOP("Presets", "Eggs"), 175, QT_TRANSLATE_NOOP("Presets", "French-style slow scrambled eggs"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"egg_poached", u"Poached Egg", QT_TRANSLATE_NOOP("Presets", "Eggs"), 183, QT_TRANSLATE_NOOP("Presets", "Traditional poached eggs"), Intensity::medLow, 300s, TimerStart::manual, TimerEnd::keepWarm},
    {u"french_omelet", u"French Omelet", QT_TRANSLATE_NOOP("Presets", "Eggs"), 228, QT_TRANSLATE_NOOP("Presets", "Classic French omelet"), Intensity::low, 120s, TimerStart::manual, TimerEnd::off},
    {u"eggs_fried", u"Fried Eggs", QT_TRANSLATE_NOOP("Presets", "Eggs"), 248, QT_TRANSLATE_NOOP("Presets", "Fried eggs"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"tea_green", u"Green Tea", QT_TRANSLATE_NOOP("Presets", "Tea"), 176, QT_TRANSLATE_NOOP("Presets", "Green tea brewing"), Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_white", u"White Tea", QT_TRANSLATE_NOOP("Presets", "Tea"), 185, QT_TRANSLATE_NOOP("Presets", "White tea brewing"), Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_oolong", u"Oolong Tea", QT_TRANSLATE_NOOP("Presets", "Tea"), 194, QT_TRANSLATE_NOOP("Presets", "Oolong tea brewing"), Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_herbal", u"Herbal Tea", QT_TRANSLATE_NOOP("Presets", "Tea"), 203, QT_TRANSLATE_NOOP("Presets", "Herbal tea brewing"), Intensity::medHigh, 180s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_black", u"Black Tea", QT_TRANSLATE_NOOP("Presets", "Tea"), 212, QT_TRANSLATE_NOOP("Presets", "Black tea brewing"), Intensity::medHigh, 180s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"beurre_blanc", u"Beurre Blanc (Hold)", QT_TRANSLATE_NOOP("Presets", "Sauces"), 122, QT_TRANSLATE_NOOP("Presets", "Holding beurre blanc emulsion"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"hollandaise", u"Hollandaise Sauce", QT_TRANSLATE_NOOP("Presets", "Sauces"), 167, QT_TRANSLATE_NOOP("Presets", "Holding hollandaise sauce"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"beurre_monte", u"Beurre Monté", QT_TRANSLATE_NOOP("Presets", "Sauces"), 170, QT_TRANSLATE_NOOP("Presets", "Emulsified butter for basting"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"creme_anglaise", u"Crème Anglaise", QT_TRANSLATE_NOOP("Presets", "Sauces"), 175, QT_TRANSLATE_NOOP("Presets", "Custard sauce / ice cream base"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"pastry_cream", u"Pastry Cream", QT_TRANSLATE_NOOP("Presets", "Sauces"), 170, QT_TRANSLATE_NOOP("Presets", "Pastry cream custard"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"lemon_curd", u"Lemon Curd", QT_TRANSLATE_NOOP("Presets", "Sauces"), 170, QT_TRANSLATE_NOOP("Presets", "Lemon curd"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"cranberry_sauce", u"Cranberry Sauce", QT_TRANSLATE_NOOP("Presets", "Sauces"), 220, QT_TRANSLATE_NOOP("Presets", "Simmering cranberry sauce"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"consomme", u"Consommé", QT_TRANSLATE_NOOP("Presets", "Stocks"), 180, QT_TRANSLATE_NOOP("Presets", "Clear consommé, bare simmer"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"stock_clear", u"Clear Stock", QT_TRANSLATE_NOOP("Presets", "Stocks"), 185, QT_TRANSLATE_NOOP("Presets", "Clear stock, sub-simmer"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"dashi_kombu", u"Dashi - Kombu", QT_TRANSLATE_NOOP("Presets", "Japanese"), 140, QT_TRANSLATE_NOOP("Presets", "Extract kombu, remove at this temp"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"dashi_bonito", u"Dashi - Bonito", QT_TRANSLATE_NOOP("Presets", "Japanese"), 176, QT_TRANSLATE_NOOP("Presets", "Add bonito, steep briefly"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"butter_clarified", u"Clarified Butter", QT_TRANSLATE_NOOP("Presets", "Butter"), 240, QT_TRANSLATE_NOOP("Presets", "Clarifying butter"), Intensity::low, 1200s, TimerStart::atTemp, TimerEnd::off},
    {u"butter_browned", u"Browned Butter", QT_TRANSLATE_NOOP("Presets", "Butter"), 290, QT_TRANSLATE_NOOP("Presets", "Beurre noisette"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"garlic_sweated", u"Garlic Sweated", QT_TRANSLATE_NOOP("Presets", "Vegetables"), 230, QT_TRANSLATE_NOOP("Presets", "Sweating garlic"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"garlic_sauted", u"Garlic Sautéed", QT_TRANSLATE_NOOP("Presets", "Vegetables"), 266, QT_TRANSLATE_NOOP("Presets", "Sautéing garlic"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"onions_caramelized", u"Caramelized Onions", QT_TRANSLATE_NOOP("Presets", "Vegetables"), 275, QT_TRANSLATE_NOOP("Presets", "Low & slow caramelized onions"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"carrots_sauted", u"Carrots Sautéed", QT_TRANSLATE_NOOP("Presets", "Vegetables"), 266, QT_TRANSLATE_NOOP("Presets", "Sautéing carrots"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"carrots_caramelize", u"Carrots Caramelized", QT_TRANSLATE_NOOP("Presets", "Vegetables"), 300, QT_TRANSLATE_NOOP("Presets", "Caramelizing carrots"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"deep_fry_350", u"Deep Fry 350°F", QT_TRANSLATE_NOOP("Presets", "Frying"), 350, QT_TRANSLATE_NOOP("Presets", "Deep frying (general)"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"donuts", u"Donuts", QT_TRANSLATE_NOOP("Presets", "Frying"), 375, QT_TRANSLATE_NOOP("Presets", "Deep frying donuts"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"french_fries", u"French Fries", QT_TRANSLATE_NOOP("Presets", "Frying"), 350, QT_TRANSLATE_NOOP("Presets", "French fries"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"potatoes_deep_fried", u"Potatoes Deep Fried", QT_TRANSLATE_NOOP("Presets", "Frying"), 374, QT_TRANSLATE_NOOP("Presets", "Deep fried potatoes (hot fry)"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"curry_paste_fry", u"Curry Paste Fry", QT_TRANSLATE_NOOP("Presets", "Frying"), 350, QT_TRANSLATE_NOOP("Presets", "Frying curry paste"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"grilled_cheese", u"Grilled Cheese", QT_TRANSLATE_NOOP("Presets", "Griddle"), 285, QT_TRANSLATE_NOOP("Presets", "Low & slow grilled cheese"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"pancakes", u"Pancakes", QT_TRANSLATE_NOOP("Presets", "Griddle"), 375, QT_TRANSLATE_NOOP("Presets", "Pancakes"), Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"crepes", u"Crepes", QT_TRANSLATE_NOOP("Presets", "Griddle"), 400, QT_TRANSLATE_NOOP("Presets", "Crepes"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"stir_fry", u"Stir Fry", QT_TRANSLATE_NOOP("Presets", "Searing"), 375, QT_TRANSLATE_NOOP("Presets", "Stir frying"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"steak_cook", u"Steak Cook", QT_TRANSLATE_NOOP("Presets", "Searing"), 375, QT_TRANSLATE_NOOP("Presets", "Cooking steak"), Intensity::medHigh, 30s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_cook_medrare", u"Burger Med-Rare", QT_TRANSLATE_NOOP("Presets", "Searing"), 385, QT_TRANSLATE_NOOP("Presets", "Cooking burger medium-rare"), Intensity::medLow, 175s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_cook_medium", u"Burger Medium", QT_TRANSLATE_NOOP("Presets", "Searing"), 385, QT_TRANSLATE_NOOP("Presets", "Cooking burger medium"), Intensity::medHigh, 200s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_sear", u"Burger Sear", QT_TRANSLATE_NOOP("Presets", "Searing"), 425, QT_TRANSLATE_NOOP("Presets", "Searing burgers"), Intensity::medHigh, 60s, TimerStart::manual, TimerEnd::repeat},
    {u"steak_sear", u"Steak Sear", QT_TRANSLATE_NOOP("Presets", "Searing"), 425, QT_TRANSLATE_NOOP("Presets", "Searing steak"), Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"scallops", u"Scallops", QT_TRANSLATE_NOOP("Presets", "Searing"), 450, QT_TRANSLATE_NOOP("Presets", "Searing scallops"), Intensity::high, 0s, TimerStart::immediate, TimerEnd::off},
    {u"sear_450", u"Sear 450°F", QT_TRANSLATE_NOOP("Presets", "Searing"), 450, QT_TRANSLATE_NOOP("Presets", "High heat sear"), Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"sear_500", u"Post Sous Vide Sear", QT_TRANSLATE_NOOP("Presets", "Searing"), 450, QT_TRANSLATE_NOOP("Presets", "Max heat sear for sous vide"), Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"lobster_poach", u"Lobster Poach", QT_TRANSLATE_NOOP("Presets", "Proteins"), 140, QT_TRANSLATE_NOOP("Presets", "Poaching lobster in beurre monté"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"fish_poach", u"Fish Poach", QT_TRANSLATE_NOOP("Presets", "Proteins"), 145, QT_TRANSLATE_NOOP("Presets", "Gentle fish poaching"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"shrimp_stir_fry", u"Shrimp Stir Fry", QT_TRANSLATE_NOOP("Presets", "Proteins"), 425, QT_TRANSLATE_NOOP("Presets", "Stir frying shrimp"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chicken_cubed", u"Chicken Cubed", QT_TRANSLATE_NOOP("Presets", "Proteins"), 425, QT_TRANSLATE_NOOP("Presets", "Cooking cubed chicken"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"confit", u"Confit (Duck/Pork)", QT_TRANSLATE_NOOP("Presets", "Proteins"), 190, QT_TRANSLATE_NOOP("Presets", "Low & slow confit in fat"), Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_thread", u"Candy: Thread Stage", QT_TRANSLATE_NOOP("Presets", "Candy"), 230, QT_TRANSLATE_NOOP("Presets", "Thread stage for syrups"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_soft_ball", u"Candy: Soft Ball", QT_TRANSLATE_NOOP("Presets", "Candy"), 235, QT_TRANSLATE_NOOP("Presets", "Soft ball stage for fudge"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_firm_ball", u"Candy: Firm Ball", QT_TRANSLATE_NOOP("Presets", "Candy"), 245, QT_TRANSLATE_NOOP("Presets", "Firm ball stage for caramels"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_hard_ball", u"Candy: Hard Ball", QT_TRANSLATE_NOOP("Presets", "Candy"), 250, QT_TRANSLATE_NOOP("Presets", "Hard ball stage for nougat"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_soft_crack", u"Candy: Soft Crack", QT_TRANSLATE_NOOP("Presets", "Candy"), 270, QT_TRANSLATE_NOOP("Presets", "Soft crack stage for taffy"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_hard_crack", u"Candy: Hard Crack", QT_TRANSLATE_NOOP("Presets", "Candy"), 300, QT_TRANSLATE_NOOP("Presets", "Hard crack stage for brittle"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_caramel", u"Candy: Caramel", QT_TRANSLATE_NOOP("Presets", "Candy"), 320, QT_TRANSLATE_NOOP("Presets", "Caramel stage"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"caramel_sauce", u"Caramel Sauce", QT_TRANSLATE_NOOP("Presets", "Candy"), 340, QT_TRANSLATE_NOOP("Presets", "Dark caramel sauce"), Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"nuts_toasted", u"Nuts Toasted", QT_TRANSLATE_NOOP("Presets", "Misc"), 248, QT_TRANSLATE_NOOP("Presets", "Toasting nuts"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"spices_toasted", u"Spices Toasted", QT_TRANSLATE_NOOP("Presets", "Misc"), 300, QT_TRANSLATE_NOOP("Presets", "Toasting spices"), Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
};
// clang-format on

} // namespace

// Built on the first call and shared from then on. Initialisation of a function-local static is
// thread-safe, so simultaneous first calls still build one list, and if building throws, the next
// call tries again. The vector is const and never resized afterwards, so references and iterators
// into it stay valid until static objects are destroyed at program exit. No translation happens
// here, so the first call may come before a translator is installed without fixing the language.
const std::vector<Preset>& all() {
    static const std::vector<Preset> presets = [] {
        std::vector<Preset> list;
        // The row count is known, so one allocation is enough and no presets are moved while the
        // list grows.
        list.reserve(std::size(kRows));
        for (const Row& r : kRows) {
            // Preset is an aggregate filled by position, in the same field order as Row. A field
            // added or moved in one struct has to be matched in the other and in this list. id,
            // name, category and description all arrive as QString, so exchanging two of them here
            // would not be a compile error. The UTF-16 and UTF-8 conversions read up to the
            // terminating zero of each literal.
            list.push_back(Preset{QString::fromUtf16(r.id), QString::fromUtf16(r.name),
                                  QString::fromUtf8(r.category), r.temperature,
                                  QString::fromUtf8(r.description), r.intensity, r.duration, r.timerStart,
                                  r.timerEnd});
        }
        return list;
    }();
    return presets;
}

// Collects each word at its first appearance, then sorts, so the result does not depend on the
// table order: the rows begin with Chocolate, Eggs, Tea, but the list begins with Butter, Candy,
// Chocolate. Sorting uses the source words, so once they are translated for display the entries
// may no longer look alphabetical. The list is rebuilt on each call, and the caller owns it.
QStringList categories() {
    QStringList names;
    for (const Preset& p : all()) {
        // A linear search is enough for so few words. It compares with case, the same as
        // byCategory, so each word returned selects at least one preset.
        if (!names.contains(p.category)) {
            names << p.category;
        }
    }
    // QString's operator< compares UTF-16 code units: character-code order, case-sensitive.
    std::sort(names.begin(), names.end());
    return names;
}

// Looks the text up in the "Presets" context, the same one the table's QT_TRANSLATE_NOOP marks
// use; if the two differed, no translation would be found. Without a match, translate() returns
// the source text, so an untranslated entry still shows its English wording. The result is for
// display only: passing a translated word to byCategory would normally match nothing.
QString displayText(const QString& text) {
    // The temporary UTF-8 array lives until the end of the full expression, so the pointer is
    // valid for the whole call. Keeping the pointer in a variable for a later statement would
    // leave it dangling.
    return QCoreApplication::translate("Presets", text.toUtf8().constData());
}

// Takes the stored category word, as returned by categories(). "Tea" yields the five teas in table
// order, from Green Tea to Black Tea, while "tea" or an unknown word yields an empty vector rather
// than an error.
std::vector<Preset> byCategory(const QString& category) {
    std::vector<Preset> result;
    // Both calls to all() return the same vector, which is what makes begin and end a valid pair.
    // The matches are copied, so the caller may change them without affecting the shared list.
    std::copy_if(all().begin(), all().end(), std::back_inserter(result),
                 [&](const Preset& p) { return p.category == category; });
    return result;
}

} // namespace Presets

} // namespace corvalen
