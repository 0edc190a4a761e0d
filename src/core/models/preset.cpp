#include "models/preset.h"

#include <algorithm>

namespace corvalen {

using namespace std::chrono_literals;

Recipe Preset::toRecipe() const {
    return toRecipe(name);
}

Recipe Preset::toRecipe(const QString& recipeName) const {
    return Recipe(recipeName, composeSettings(temperature, duration, intensity, timerStart, timerEnd));
}

namespace Presets {

namespace {

struct Row {
    const char16_t* id;
    const char16_t* name;
    const char16_t* category;
    int temperature;
    const char16_t* description;
    Intensity intensity;
    std::chrono::seconds duration;
    TimerStart timerStart;
    TimerEnd timerEnd;
};

// clang-format off
constexpr Row kRows[] = {
    {u"chocolate_white_temper", u"White Chocolate Temper", u"Chocolate", 86, u"Tempering white chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_milk_temper", u"Milk Chocolate Temper", u"Chocolate", 88, u"Tempering milk chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_dark_temper", u"Dark Chocolate Temper", u"Chocolate", 90, u"Tempering dark chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_white_melt", u"White Chocolate Melt", u"Chocolate", 113, u"Melting white chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_milk_melt", u"Milk Chocolate Melt", u"Chocolate", 122, u"Melting milk chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chocolate_dark_melt", u"Dark Chocolate Melt", u"Chocolate", 131, u"Melting dark chocolate", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"eggs_pasteurized", u"Eggs Pasteurized", u"Eggs", 131, u"Pasteurizing eggs in shell", Intensity::medHigh, 7200s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"eggs_scrambled_slow", u"Slow Scrambled Eggs", u"Eggs", 175, u"French-style slow scrambled eggs", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"egg_poached", u"Poached Egg", u"Eggs", 183, u"Traditional poached eggs", Intensity::medLow, 300s, TimerStart::manual, TimerEnd::keepWarm},
    {u"french_omelet", u"French Omelet", u"Eggs", 228, u"Classic French omelet", Intensity::low, 120s, TimerStart::manual, TimerEnd::off},
    {u"eggs_fried", u"Fried Eggs", u"Eggs", 248, u"Fried eggs", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"tea_green", u"Green Tea", u"Tea", 176, u"Green tea brewing", Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_white", u"White Tea", u"Tea", 185, u"White tea brewing", Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_oolong", u"Oolong Tea", u"Tea", 194, u"Oolong tea brewing", Intensity::medHigh, 120s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_herbal", u"Herbal Tea", u"Tea", 203, u"Herbal tea brewing", Intensity::medHigh, 180s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"tea_black", u"Black Tea", u"Tea", 212, u"Black tea brewing", Intensity::medHigh, 180s, TimerStart::atTemp, TimerEnd::keepWarm},
    {u"beurre_blanc", u"Beurre Blanc (Hold)", u"Sauces", 122, u"Holding beurre blanc emulsion", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"hollandaise", u"Hollandaise Sauce", u"Sauces", 167, u"Holding hollandaise sauce", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"beurre_monte", u"Beurre Monté", u"Sauces", 170, u"Emulsified butter for basting", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"creme_anglaise", u"Crème Anglaise", u"Sauces", 175, u"Custard sauce / ice cream base", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"pastry_cream", u"Pastry Cream", u"Sauces", 170, u"Pastry cream custard", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"lemon_curd", u"Lemon Curd", u"Sauces", 170, u"Lemon curd", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"cranberry_sauce", u"Cranberry Sauce", u"Sauces", 220, u"Simmering cranberry sauce", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"consomme", u"Consommé", u"Stocks", 180, u"Clear consommé, bare simmer", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"stock_clear", u"Clear Stock", u"Stocks", 185, u"Clear stock, sub-simmer", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"dashi_kombu", u"Dashi - Kombu", u"Japanese", 140, u"Extract kombu, remove at this temp", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"dashi_bonito", u"Dashi - Bonito", u"Japanese", 176, u"Add bonito, steep briefly", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"butter_clarified", u"Clarified Butter", u"Butter", 240, u"Clarifying butter", Intensity::low, 1200s, TimerStart::atTemp, TimerEnd::off},
    {u"butter_browned", u"Browned Butter", u"Butter", 290, u"Beurre noisette", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"garlic_sweated", u"Garlic Sweated", u"Vegetables", 230, u"Sweating garlic", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"garlic_sauted", u"Garlic Sautéed", u"Vegetables", 266, u"Sautéing garlic", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"onions_caramelized", u"Caramelized Onions", u"Vegetables", 275, u"Low & slow caramelized onions", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"carrots_sauted", u"Carrots Sautéed", u"Vegetables", 266, u"Sautéing carrots", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"carrots_caramelize", u"Carrots Caramelized", u"Vegetables", 300, u"Caramelizing carrots", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"deep_fry_350", u"Deep Fry 350°F", u"Frying", 350, u"Deep frying (general)", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"donuts", u"Donuts", u"Frying", 375, u"Deep frying donuts", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"french_fries", u"French Fries", u"Frying", 350, u"French fries", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"potatoes_deep_fried", u"Potatoes Deep Fried", u"Frying", 374, u"Deep fried potatoes (hot fry)", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"curry_paste_fry", u"Curry Paste Fry", u"Frying", 350, u"Frying curry paste", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"grilled_cheese", u"Grilled Cheese", u"Griddle", 285, u"Low & slow grilled cheese", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"pancakes", u"Pancakes", u"Griddle", 375, u"Pancakes", Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"crepes", u"Crepes", u"Griddle", 400, u"Crepes", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"stir_fry", u"Stir Fry", u"Searing", 375, u"Stir frying", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"steak_cook", u"Steak Cook", u"Searing", 375, u"Cooking steak", Intensity::medHigh, 30s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_cook_medrare", u"Burger Med-Rare", u"Searing", 385, u"Cooking burger medium-rare", Intensity::medLow, 175s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_cook_medium", u"Burger Medium", u"Searing", 385, u"Cooking burger medium", Intensity::medHigh, 200s, TimerStart::manual, TimerEnd::repeat},
    {u"burger_sear", u"Burger Sear", u"Searing", 425, u"Searing burgers", Intensity::medHigh, 60s, TimerStart::manual, TimerEnd::repeat},
    {u"steak_sear", u"Steak Sear", u"Searing", 425, u"Searing steak", Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"scallops", u"Scallops", u"Searing", 450, u"Searing scallops", Intensity::high, 0s, TimerStart::immediate, TimerEnd::off},
    {u"sear_450", u"Sear 450°F", u"Searing", 450, u"High heat sear", Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"sear_500", u"Post Sous Vide Sear", u"Searing", 450, u"Max heat sear for sous vide", Intensity::medHigh, 120s, TimerStart::manual, TimerEnd::repeat},
    {u"lobster_poach", u"Lobster Poach", u"Proteins", 140, u"Poaching lobster in beurre monté", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"fish_poach", u"Fish Poach", u"Proteins", 145, u"Gentle fish poaching", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"shrimp_stir_fry", u"Shrimp Stir Fry", u"Proteins", 425, u"Stir frying shrimp", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"chicken_cubed", u"Chicken Cubed", u"Proteins", 425, u"Cooking cubed chicken", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"confit", u"Confit (Duck/Pork)", u"Proteins", 190, u"Low & slow confit in fat", Intensity::low, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_thread", u"Candy: Thread Stage", u"Candy", 230, u"Thread stage for syrups", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_soft_ball", u"Candy: Soft Ball", u"Candy", 235, u"Soft ball stage for fudge", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_firm_ball", u"Candy: Firm Ball", u"Candy", 245, u"Firm ball stage for caramels", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_hard_ball", u"Candy: Hard Ball", u"Candy", 250, u"Hard ball stage for nougat", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_soft_crack", u"Candy: Soft Crack", u"Candy", 270, u"Soft crack stage for taffy", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_hard_crack", u"Candy: Hard Crack", u"Candy", 300, u"Hard crack stage for brittle", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"candy_caramel", u"Candy: Caramel", u"Candy", 320, u"Caramel stage", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"caramel_sauce", u"Caramel Sauce", u"Candy", 340, u"Dark caramel sauce", Intensity::medHigh, 0s, TimerStart::immediate, TimerEnd::off},
    {u"nuts_toasted", u"Nuts Toasted", u"Misc", 248, u"Toasting nuts", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
    {u"spices_toasted", u"Spices Toasted", u"Misc", 300, u"Toasting spices", Intensity::medLow, 0s, TimerStart::immediate, TimerEnd::off},
};
// clang-format on

} // namespace

const std::vector<Preset>& all() {
    static const std::vector<Preset> presets = [] {
        std::vector<Preset> list;
        list.reserve(std::size(kRows));
        for (const Row& r : kRows) {
            list.push_back(Preset{QString::fromUtf16(r.id), QString::fromUtf16(r.name),
                                  QString::fromUtf16(r.category), r.temperature,
                                  QString::fromUtf16(r.description), r.intensity, r.duration, r.timerStart,
                                  r.timerEnd});
        }
        return list;
    }();
    return presets;
}

QStringList categories() {
    QStringList names;
    for (const Preset& p : all()) {
        if (!names.contains(p.category)) {
            names << p.category;
        }
    }
    // QString's operator< compares UTF-16 code units: character-code order, case-sensitive.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<Preset> byCategory(const QString& category) {
    std::vector<Preset> result;
    std::copy_if(all().begin(), all().end(), std::back_inserter(result),
                 [&](const Preset& p) { return p.category == category; });
    return result;
}

} // namespace Presets

} // namespace corvalen
