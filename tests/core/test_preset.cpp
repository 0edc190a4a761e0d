/*
 * Checks the preset library against a second copy written out as text, then checks what a preset
 * becomes when it is turned into a Recipe. The table is compared row by row and in order, so a
 * change to a preset has to be made in the table too. Later tests look a preset up by id, call
 * toRecipe() and compare its settings bytes or the name bytes of its record. A test with a _data
 * twin runs once for each row the twin adds.
 */
#include "models/preset.h"

#include <QSet>
#include <QTest>

using namespace corvalen;

namespace {

// The library as published: id|name|category|°F|description|intensity|timer s|timer start|timer end.
const char16_t* const kTable =
    uR"(chocolate_white_temper|White Chocolate Temper|Chocolate|86|Tempering white chocolate|low|0|immediate|off
chocolate_milk_temper|Milk Chocolate Temper|Chocolate|88|Tempering milk chocolate|low|0|immediate|off
chocolate_dark_temper|Dark Chocolate Temper|Chocolate|90|Tempering dark chocolate|low|0|immediate|off
chocolate_white_melt|White Chocolate Melt|Chocolate|113|Melting white chocolate|low|0|immediate|off
chocolate_milk_melt|Milk Chocolate Melt|Chocolate|122|Melting milk chocolate|low|0|immediate|off
chocolate_dark_melt|Dark Chocolate Melt|Chocolate|131|Melting dark chocolate|low|0|immediate|off
eggs_pasteurized|Eggs Pasteurized|Eggs|131|Pasteurizing eggs in shell|medHigh|7200|atTemp|keepWarm
eggs_scrambled_slow|Slow Scrambled Eggs|Eggs|175|French-style slow scrambled eggs|low|0|immediate|off
egg_poached|Poached Egg|Eggs|183|Traditional poached eggs|medLow|300|manual|keepWarm
french_omelet|French Omelet|Eggs|228|Classic French omelet|low|120|manual|off
eggs_fried|Fried Eggs|Eggs|248|Fried eggs|medHigh|0|immediate|off
tea_green|Green Tea|Tea|176|Green tea brewing|medHigh|120|atTemp|keepWarm
tea_white|White Tea|Tea|185|White tea brewing|medHigh|120|atTemp|keepWarm
tea_oolong|Oolong Tea|Tea|194|Oolong tea brewing|medHigh|120|atTemp|keepWarm
tea_herbal|Herbal Tea|Tea|203|Herbal tea brewing|medHigh|180|atTemp|keepWarm
tea_black|Black Tea|Tea|212|Black tea brewing|medHigh|180|atTemp|keepWarm
beurre_blanc|Beurre Blanc (Hold)|Sauces|122|Holding beurre blanc emulsion|low|0|immediate|off
hollandaise|Hollandaise Sauce|Sauces|167|Holding hollandaise sauce|medLow|0|immediate|off
beurre_monte|Beurre Monté|Sauces|170|Emulsified butter for basting|low|0|immediate|off
creme_anglaise|Crème Anglaise|Sauces|175|Custard sauce / ice cream base|low|0|immediate|off
pastry_cream|Pastry Cream|Sauces|170|Pastry cream custard|low|0|immediate|off
lemon_curd|Lemon Curd|Sauces|170|Lemon curd|low|0|immediate|off
cranberry_sauce|Cranberry Sauce|Sauces|220|Simmering cranberry sauce|medLow|0|immediate|off
consomme|Consommé|Stocks|180|Clear consommé, bare simmer|low|0|immediate|off
stock_clear|Clear Stock|Stocks|185|Clear stock, sub-simmer|low|0|immediate|off
dashi_kombu|Dashi - Kombu|Japanese|140|Extract kombu, remove at this temp|low|0|immediate|off
dashi_bonito|Dashi - Bonito|Japanese|176|Add bonito, steep briefly|low|0|immediate|off
butter_clarified|Clarified Butter|Butter|240|Clarifying butter|low|1200|atTemp|off
butter_browned|Browned Butter|Butter|290|Beurre noisette|low|0|immediate|off
garlic_sweated|Garlic Sweated|Vegetables|230|Sweating garlic|medLow|0|immediate|off
garlic_sauted|Garlic Sautéed|Vegetables|266|Sautéing garlic|medLow|0|immediate|off
onions_caramelized|Caramelized Onions|Vegetables|275|Low & slow caramelized onions|medLow|0|immediate|off
carrots_sauted|Carrots Sautéed|Vegetables|266|Sautéing carrots|medLow|0|immediate|off
carrots_caramelize|Carrots Caramelized|Vegetables|300|Caramelizing carrots|medLow|0|immediate|off
deep_fry_350|Deep Fry 350°F|Frying|350|Deep frying (general)|medHigh|0|immediate|off
donuts|Donuts|Frying|375|Deep frying donuts|medHigh|0|immediate|off
french_fries|French Fries|Frying|350|French fries|medHigh|0|immediate|off
potatoes_deep_fried|Potatoes Deep Fried|Frying|374|Deep fried potatoes (hot fry)|medHigh|0|immediate|off
curry_paste_fry|Curry Paste Fry|Frying|350|Frying curry paste|medLow|0|immediate|off
grilled_cheese|Grilled Cheese|Griddle|285|Low & slow grilled cheese|medHigh|0|immediate|off
pancakes|Pancakes|Griddle|375|Pancakes|medHigh|120|manual|repeat
crepes|Crepes|Griddle|400|Crepes|medHigh|0|immediate|off
stir_fry|Stir Fry|Searing|375|Stir frying|medHigh|0|immediate|off
steak_cook|Steak Cook|Searing|375|Cooking steak|medHigh|30|manual|repeat
burger_cook_medrare|Burger Med-Rare|Searing|385|Cooking burger medium-rare|medLow|175|manual|repeat
burger_cook_medium|Burger Medium|Searing|385|Cooking burger medium|medHigh|200|manual|repeat
burger_sear|Burger Sear|Searing|425|Searing burgers|medHigh|60|manual|repeat
steak_sear|Steak Sear|Searing|425|Searing steak|medHigh|120|manual|repeat
scallops|Scallops|Searing|450|Searing scallops|high|0|immediate|off
sear_450|Sear 450°F|Searing|450|High heat sear|medHigh|120|manual|repeat
sear_500|Post Sous Vide Sear|Searing|450|Max heat sear for sous vide|medHigh|120|manual|repeat
lobster_poach|Lobster Poach|Proteins|140|Poaching lobster in beurre monté|low|0|immediate|off
fish_poach|Fish Poach|Proteins|145|Gentle fish poaching|low|0|immediate|off
shrimp_stir_fry|Shrimp Stir Fry|Proteins|425|Stir frying shrimp|medHigh|0|immediate|off
chicken_cubed|Chicken Cubed|Proteins|425|Cooking cubed chicken|medHigh|0|immediate|off
confit|Confit (Duck/Pork)|Proteins|190|Low & slow confit in fat|low|0|immediate|off
candy_thread|Candy: Thread Stage|Candy|230|Thread stage for syrups|medHigh|0|immediate|off
candy_soft_ball|Candy: Soft Ball|Candy|235|Soft ball stage for fudge|medHigh|0|immediate|off
candy_firm_ball|Candy: Firm Ball|Candy|245|Firm ball stage for caramels|medHigh|0|immediate|off
candy_hard_ball|Candy: Hard Ball|Candy|250|Hard ball stage for nougat|medHigh|0|immediate|off
candy_soft_crack|Candy: Soft Crack|Candy|270|Soft crack stage for taffy|medHigh|0|immediate|off
candy_hard_crack|Candy: Hard Crack|Candy|300|Hard crack stage for brittle|medHigh|0|immediate|off
candy_caramel|Candy: Caramel|Candy|320|Caramel stage|medHigh|0|immediate|off
caramel_sauce|Caramel Sauce|Candy|340|Dark caramel sauce|medHigh|0|immediate|off
nuts_toasted|Nuts Toasted|Misc|248|Toasting nuts|medLow|0|immediate|off
spices_toasted|Spices Toasted|Misc|300|Toasting spices|medLow|0|immediate|off
)";

// Joins the fields in the same order as a kTable line, so a preset is compared as one string and a
// mismatch shows the whole row. toString() on an enum gives a qualified name such as
// Intensity.medHigh; section(u'.', 1) keeps what follows the first dot, here medHigh.
QString describe(const Preset& p) {
    return QStringList{p.id,
                       p.name,
                       p.category,
                       QString::number(p.temperature),
                       p.description,
                       toString(p.intensity).section(u'.', 1),
                       QString::number(p.duration.count()),
                       toString(p.timerStart).section(u'.', 1),
                       toString(p.timerEnd).section(u'.', 1)}
        .join(u'|');
}

// Searches by exact id and returns a reference into the library, so the container behind
// Presets::all() has to outlive the call.
const Preset& byId(const QString& id) {
    for (const Preset& p : Presets::all()) {
        if (p.id == id) {
            return p;
        }
    }
    // qFatal() ends the process, so a mistyped id in a data row stops the whole run instead of
    // failing that one row.
    qFatal("no preset %s", qPrintable(id));
}

// Takes ints so that values above 127, such as 0xC3, can be written in braces; in a list of char
// they would be a narrowing error where char is signed.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) {
        b.append(static_cast<char>(v));
    }
    return b;
}

} // namespace

class TestPreset : public QObject {
    Q_OBJECT
private slots:
    // Order counts as well as content: preset i has to equal line i of kTable. A new preset needs
    // its line at the same position and both counts of 66 raised.
    void tableMatchesLibrary() {
        // The text ends with a line break, after which split() would return one more, empty
        // string; SkipEmptyParts drops it.
        const QStringList expected = QString::fromUtf16(kTable).split(u'\n', Qt::SkipEmptyParts);
        QStringList actual;
        QSet<QString> ids;
        for (const Preset& p : Presets::all()) {
            actual << describe(p);
            ids.insert(p.id);
            // White Chocolate Temper is exactly 22 characters long and so sits on the limit.
            QVERIFY(p.name.size() <= 22);
        }
        // Has to come before the loop. QCOMPARE leaves the function on failure, so a library that
        // has grown cannot make the loop index past the 66 lines of the table.
        QCOMPARE(actual.size(), 66);
        // A set drops duplicates, so 66 here means that no two presets share an id. byId() relies
        // on that, as it returns the first hit.
        QCOMPARE(ids.size(), 66);
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i], expected[i]);
        }
    }

    void categoriesSortedAndDistinct() {
        QCOMPARE(Presets::categories(),
                 (QStringList{"Butter", "Candy", "Chocolate", "Eggs", "Frying", "Griddle", "Japanese", "Misc",
                              "Proteins", "Sauces", "Searing", "Stocks", "Tea", "Vegetables"}));
        // The groups have to add up to the library: a preset missing from its group would bring
        // the sum below 66, and one returned in two groups would raise it.
        qsizetype total = 0;
        for (const QString& category : Presets::categories()) {
            total += qsizetype(Presets::byCategory(category).size());
        }
        QCOMPARE(total, 66);
    }

    void byCategory_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("ids");
        // Ids are expected in library order, not sorted. shrimp_stir_fry is absent because its
        // category is Proteins; the id plays no part in the choice.
        QTest::newRow("Searing") << "Searing"
                                 << QStringList{"stir_fry",           "steak_cook",  "burger_cook_medrare",
                                                "burger_cook_medium", "burger_sear", "steak_sear",
                                                "scallops",           "sear_450",    "sear_500"};
        QTest::newRow("Tea") << "Tea"
                             << QStringList{"tea_green", "tea_white", "tea_oolong", "tea_herbal",
                                            "tea_black"};
        // A name that matches no category gives an empty list, not an error.
        QTest::newRow("exact case only") << "searing" << QStringList{};
        QTest::newRow("All is no category") << "All" << QStringList{};
    }
    void byCategory() {
        QFETCH(QString, category);
        QFETCH(QStringList, ids);
        QStringList actual;
        for (const Preset& p : Presets::byCategory(category)) {
            actual << p.id;
        }
        QCOMPARE(actual, ids);
    }

    // Byte 2 holds the temperature, byte 3 the packed control fields, bytes 4 to 6 hours, minutes
    // and seconds. In byte 3, bit 7 means that 255 is added to byte 2, bits 5-6 hold the timer
    // end, bits 2-3 the intensity and bits 0-1 the timer start.
    void settingsBytes_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("settings");
        // 450 - 255 = 195 = 0xC3. Byte 3 is 0x80 rollover + 0x40 repeat + 0x08 medHigh + 0x02
        // manual = 0xCA, and 120 s becomes 2 minutes.
        QTest::newRow("sear_450") << "sear_450" << bytes({0, 0, 0xC3, 0xCA, 0, 2, 0, 0});
        QTest::newRow("above 255 rolls over") << "deep_fry_350" << bytes({0, 0, 95, 0x88, 0, 0, 0, 0});
        QTest::newRow("below 255 no rollover") << "candy_firm_ball" << bytes({0, 0, 245, 0x08, 0, 0, 0, 0});
        // High intensity is 3 << 2 = 0x0C, and 0x80 for 450 °F makes it 0x8C. Immediate and off
        // are both 0 and add nothing.
        QTest::newRow("no timer") << "scallops" << bytes({0, 0, 195, 0x8C, 0, 0, 0, 0});
        // 7200 s is stored as 2 hours. keepWarm 0x20 + medHigh 0x08 + atTemp 0x01 = 0x29.
        QTest::newRow("two hours") << "eggs_pasteurized" << bytes({0, 0, 131, 0x29, 2, 0, 0, 0});
        // 385 - 255 = 130. 0x80 + 0x40 repeat + 0x04 medLow + 0x02 manual = 0xC6, and 175 s splits
        // into 2 minutes and 55 seconds.
        QTest::newRow("175 s") << "burger_cook_medrare" << bytes({0, 0, 130, 0xC6, 0, 2, 55, 0});
    }
    void settingsBytes() {
        QFETCH(QString, id);
        QFETCH(QByteArray, settings);
        const Recipe recipe = byId(id).toRecipe();
        QCOMPARE(recipe.name(), byId(id).name);
        QCOMPARE(recipe.settings(), settings);
        // A name passed in replaces the preset's own name, which is used when there is no
        // argument.
        QCOMPARE(byId(id).toRecipe(QStringLiteral("Mine")).name(), QStringLiteral("Mine"));
    }

    // The record keeps accented letters and the degree sign as one Latin-1 byte each.
    void nonAsciiNamesInTheRecord_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::newRow("Beurre Monté") << "beurre_monte" << QByteArray("Beurre Mont\xE9");
        QTest::newRow("Crème Anglaise") << "creme_anglaise" << QByteArray("Cr\xE8me Anglaise");
        QTest::newRow("Consommé") << "consomme" << QByteArray("Consomm\xE9");
        // A hex escape takes in every hex digit that follows it, so the e and d are written as
        // escapes too; plain letters there would be read as part of the same number. The F after
        // the degree sign below has the same problem.
        QTest::newRow("Garlic Sautéed") << "garlic_sauted" << QByteArray("Garlic Saut\xE9\x65\x64");
        QTest::newRow("Carrots Sautéed") << "carrots_sauted" << QByteArray("Carrots Saut\xE9\x65\x64");
        QTest::newRow("Sear 450°F") << "sear_450" << QByteArray("Sear 450\xB0\x46");
        QTest::newRow("Deep Fry 350°F") << "deep_fry_350" << QByteArray("Deep Fry 350\xB0\x46");
    }
    void nonAsciiNamesInTheRecord() {
        QFETCH(QString, id);
        QFETCH(QByteArray, nameBytes);
        const QByteArray record = byId(id).toRecipe().toBytes();
        QCOMPARE(record.left(nameBytes.size()), nameBytes);
        // These names are shorter than the 28-byte field, so a zero has to follow the last letter.
        // Without this check, stray bytes after the name would pass the comparison above.
        QCOMPARE(record.at(nameBytes.size()), '\0');
        QCOMPARE(Recipe::fromBytes(record).name(), byId(id).name);
    }
};

// The generated main() creates no application object, so a test that needs an event loop does not
// fit here. The moc output is included below because the Q_OBJECT class is defined in this source
// file, not in a header.
QTEST_APPLESS_MAIN(TestPreset)
#include "test_preset.moc"
