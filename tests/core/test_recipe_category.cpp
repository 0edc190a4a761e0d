/*
 * Checks how a recipe name is sorted into a category by keyword, and which label, colour and icon
 * belong to each category. Matching ignores case, finds a keyword anywhere in the name and tries
 * the categories in a fixed order, so the first one with a hit decides. Moving a category or
 * adding a short keyword can therefore change the result for names that seem unrelated. Names with
 * competing keywords are tested first, then the keywords of each category one by one.
 */
#include "utils/recipe_category.h"

#include <QSet>
#include <QTest>

using namespace corvalen;

// QTest keeps data columns as meta-types, so the enum has to be known to that system for
// addColumn() and QFETCH.
Q_DECLARE_METATYPE(corvalen::RecipeCategory)

class TestRecipeCategory : public QObject {
    Q_OBJECT
private slots:
    void classify_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RecipeCategory>("expected");
        // An empty name and a name without a keyword both give other, which is an ordinary result
        // and not an error.
        QTest::newRow("empty") << QString() << RecipeCategory::other;
        QTest::newRow("no keyword") << QStringLiteral("Misc 1") << RecipeCategory::other;
        QTest::newRow("accent is no keyword") << QStringLiteral("Crème Anglaise") << RecipeCategory::other;
        QTest::newRow("upper case") << QStringLiteral("BEEF STEW") << RecipeCategory::proteins;
        QTest::newRow("keyword in a non-ASCII name")
            << QStringLiteral("SAUTÉED GARLIC") << RecipeCategory::vegetables;
        QTest::newRow("lower case") << QStringLiteral("beef stew") << RecipeCategory::proteins;
        // The first matching row wins, wherever its keyword sits in the name.
        QTest::newRow("sear before scallop") << QStringLiteral("Seared Scallops") << RecipeCategory::proteins;
        // Keywords also match inside words. Eggs are tried before vegetables, so egg wins although
        // eggplant is itself a vegetables keyword.
        QTest::newRow("egg inside eggplant") << QStringLiteral("Eggplant Parmesan") << RecipeCategory::eggs;
        // The whole name is a beverages keyword, but it contains chocolate, whose category is
        // tried earlier.
        QTest::newRow("chocolate before hot chocolate")
            << QStringLiteral("Hot Chocolate") << RecipeCategory::chocolate;
        QTest::newRow("temper inside tempering") << QStringLiteral("Tempering") << RecipeCategory::chocolate;
        QTest::newRow("tea inside steamed") << QStringLiteral("Steamed Buns") << RecipeCategory::beverages;
        // Peanut begins with pea, and vegetables are tried before candy, where brittle belongs.
        QTest::newRow("pea before brittle") << QStringLiteral("Peanut Brittle") << RecipeCategory::vegetables;
        // All three words hold a keyword: butter for dairy, poach for eggs, lobster for seafood.
        // Seafood is tried first of these, although its word stands last.
        QTest::newRow("lobster before poach and butter")
            << QStringLiteral("Butter Poached Lobster") << RecipeCategory::seafood;
        QTest::newRow("clarified butter") << QStringLiteral("Clarified Butter") << RecipeCategory::dairy;
        QTest::newRow("fried before rice") << QStringLiteral("Fried Rice") << RecipeCategory::frying;
        // poaching liquid is a stocks keyword, but poach is part of it and eggs are tried before
        // stocks, so the longer keyword never decides.
        QTest::newRow("poaching liquid falls to poach")
            << QStringLiteral("Poaching Liquid") << RecipeCategory::eggs;
    }
    void classify() {
        QFETCH(QString, name);
        QFETCH(RecipeCategory, expected);
        QCOMPARE(RecipeCategoryUtils::getCategory(name), expected);
    }

    // Every keyword, alone and inside a longer upper-case name, lands in its own row
    // unless an earlier row's keyword is part of it.
    void everyKeyword_data() {
        // takenEarlier names the keywords that a category lists but an earlier one claims. A new
        // keyword that contains one from an earlier category has to be named there, or
        // everyKeyword() fails for it.
        QTest::addColumn<RecipeCategory>("category");
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("takenEarlier");
        // Nothing is tried before proteins, so its last list is empty. steak even contains tea,
        // but beverages come later and do not get it.
        QTest::newRow("proteins") << RecipeCategory::proteins
                                  << QStringList{"beef",       "pork",  "lamb",  "chicken", "turkey",
                                                 "duck",       "steak", "sear",  "ribeye",  "filet",
                                                 "tenderloin", "chop",  "roast", "brisket", "bacon",
                                                 "sausage",    "veal",  "game",  "venison", "goat"}
                                  << QStringList{};
        // A keyword may contain another from the same category, as shellfish contains fish. That
        // needs no entry in takenEarlier, as both lead to the same result.
        QTest::newRow("seafood") << RecipeCategory::seafood
                                 << QStringList{"fish",  "salmon",  "shrimp",  "scallop", "lobster",
                                                "crab",  "tuna",    "halibut", "cod",     "trout",
                                                "bass",  "tilapia", "clam",    "mussel",  "oyster",
                                                "squid", "octopus", "prawn",   "seafood", "shellfish",
                                                "caviar"}
                                 << QStringList{};
        QTest::newRow("eggs") << RecipeCategory::eggs
                              << QStringList{"egg",      "omelet", "omelette", "poach",      "scramble",
                                             "frittata", "quiche", "custard",  "hollandaise"}
                              << QStringList{};
        QTest::newRow("dairy") << RecipeCategory::dairy
                               << QStringList{"butter",   "cheese", "milk",   "cream", "yogurt",    "beurre",
                                              "bechamel", "mornay", "fondue", "ghee",  "clarified", "scalded"}
                               << QStringList{};
        QTest::newRow("chocolate") << RecipeCategory::chocolate
                                   << QStringList{"chocolate", "cocoa", "ganache", "truffle", "temper"}
                                   << QStringList{};
        // Both exceptions contain egg: v-egg-ie and egg-plant.
        QTest::newRow("vegetables") << RecipeCategory::vegetables
                                    << QStringList{"vegetable", "veggie",  "broccoli", "carrot",   "onion",
                                                   "garlic",    "potato",  "tomato",   "pepper",   "mushroom",
                                                   "asparagus", "spinach", "kale",     "cabbage",  "corn",
                                                   "bean",      "pea",     "squash",   "zucchini", "eggplant",
                                                   "artichoke", "celery",  "leek",     "fennel"}
                                    << QStringList{"veggie", "eggplant"};
        QTest::newRow("stocks") << RecipeCategory::stocks
                                << QStringList{"stock",    "broth",    "soup",   "dashi",
                                               "consomme", "bouillon", "simmer", "poaching liquid"}
                                << QStringList{"poaching liquid"};
        QTest::newRow("beverages") << RecipeCategory::beverages
                                   << QStringList{"tea",    "coffee", "water",  "brew",         "steep",
                                                  "infuse", "cider",  "mulled", "hot chocolate"}
                                   << QStringList{"hot chocolate"};
        QTest::newRow("candy") << RecipeCategory::candy
                               << QStringList{"candy", "sugar",    "caramel",   "syrup",   "toffee",
                                              "fudge", "praline",  "nougat",    "brittle", "jam",
                                              "jelly", "preserve", "marmalade", "compote"}
                               << QStringList{};
        QTest::newRow("frying") << RecipeCategory::frying
                                << QStringList{"fry",      "frying", "donut",   "doughnut", "tempura",
                                               "deep fry", "fried",  "fritter", "beignet",  "churro"}
                                << QStringList{};
        QTest::newRow("grains") << RecipeCategory::grains
                                << QStringList{"rice",    "pasta",    "noodle", "risotto", "polenta",
                                               "oatmeal", "porridge", "grain",  "quinoa",  "couscous",
                                               "pancake", "waffle",   "crepe",  "batter"}
                                << QStringList{};
    }
    // Each keyword is tried alone in lower case and then inside a longer upper-case word, such as
    // beef and My BEEFXY. Both have to give the same category, which covers ignoring case and
    // matching inside words at once.
    void everyKeyword() {
        QFETCH(RecipeCategory, category);
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, takenEarlier);
        for (const QString& keyword : keywords) {
            const RecipeCategory alone = RecipeCategoryUtils::getCategory(keyword);
            const RecipeCategory inside = RecipeCategoryUtils::getCategory(
                QStringLiteral("My ") + keyword.toUpper() + QStringLiteral("XY"));
            QCOMPARE(alone, inside);
            if (takenEarlier.contains(keyword)) {
                // This compares enum order, so the enumerators have to stand in the order in which
                // the categories are tried: veggie gives eggs, which has to be less than
                // vegetables. The message names the keyword because one data row covers a whole
                // list of them.
                QVERIFY2(alone < category, qPrintable(keyword));
            } else {
                QVERIFY2(alone == category, qPrintable(keyword));
            }
        }
    }

    // The colours are 32-bit values with 0xFF in the top byte throughout, and no two categories
    // share one. A new category needs its own row here, since fields() sees only what is listed.
    void fields_data() {
        QTest::addColumn<RecipeCategory>("category");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("color");
        QTest::newRow("proteins") << RecipeCategory::proteins << "Proteins" << 0xFFE57373u;
        QTest::newRow("seafood") << RecipeCategory::seafood << "Seafood" << 0xFF4FC3F7u;
        QTest::newRow("eggs") << RecipeCategory::eggs << "Eggs" << 0xFFFFD54Fu;
        QTest::newRow("dairy") << RecipeCategory::dairy << "Dairy" << 0xFFF5F5F5u;
        QTest::newRow("chocolate") << RecipeCategory::chocolate << "Chocolate" << 0xFF8D6E63u;
        QTest::newRow("vegetables") << RecipeCategory::vegetables << "Vegetables" << 0xFF81C784u;
        QTest::newRow("stocks") << RecipeCategory::stocks << "Stocks" << 0xFFFFB74Du;
        QTest::newRow("beverages") << RecipeCategory::beverages << "Beverages" << 0xFFA1887Fu;
        QTest::newRow("candy") << RecipeCategory::candy << "Candy" << 0xFFF48FB1u;
        QTest::newRow("frying") << RecipeCategory::frying << "Frying" << 0xFFFF8A65u;
        QTest::newRow("grains") << RecipeCategory::grains << "Grains" << 0xFFDCE775u;
        QTest::newRow("other") << RecipeCategory::other << "Other" << 0xFF90A4AEu;
    }
    void fields() {
        QFETCH(RecipeCategory, category);
        QFETCH(QString, label);
        QFETCH(quint32, color);
        // The locals made by QFETCH hide the functions label() and color(), so the calls have to
        // be qualified with the namespace.
        QCOMPARE(corvalen::label(category), label);
        QCOMPARE(corvalen::color(category), color);
    }

    // Walks kRecipeCategories, so a category added there is covered without a new data row.
    void glyphsAreDistinctMaterialIcons() {
        QSet<char16_t> seen;
        for (RecipeCategory c : kRecipeCategories) {
            const char16_t glyph = icon(c);
            // Material Icons live in the private use area.
            QVERIFY(glyph >= 0xE000 && glyph <= 0xF8FF);
            seen.insert(glyph);
        }
        // An icon used twice would be stored once and leave the set smaller than the list. The
        // cast gives both sides the same type, which QCOMPARE expects.
        QCOMPARE(seen.size(), qsizetype(kRecipeCategories.size()));
        // Two swapped icons would still be distinct and in range, so one glyph is pinned by its
        // value.
        QCOMPARE(icon(RecipeCategory::eggs), char16_t(0xeacc)); // egg
    }

    // All is put in front and is not a RecipeCategory. The twelve labels follow in the order used
    // in fields_data(), with Other at the end.
    void categoryNamesStartWithAll() {
        const QStringList names = RecipeCategoryUtils::categoryNames();
        QCOMPARE(names, (QStringList{"All", "Proteins", "Seafood", "Eggs", "Dairy", "Chocolate", "Vegetables",
                                     "Stocks", "Beverages", "Candy", "Frying", "Grains", "Other"}));
    }
};

QTEST_APPLESS_MAIN(TestRecipeCategory)
#include "test_recipe_category.moc"
