/*
 * Checks how two recipe lists are compared and merged, using fixed cases and random lists. The
 * fixed cases flatten a whole RecipeDiff into one line of text, so a row states every difference
 * it expects and anything extra fails it too. The random test uses the comparison as the yardstick
 * for mergeRecipes: it rebuilds the merged list from the added entries, then compares the results
 * again in both directions. Recipes are built from readable settings, with single bytes
 * overwritten where a case needs a value that those settings do not express.
 */
#include "models/recipe.h"
#include "services/recipe_diff.h"

#include <QRandomGenerator>
#include <QTest>

using namespace corvalen;
using namespace std::chrono_literals;

using RecipeList = std::vector<Recipe>;
// Lets a test data column carry a whole list through addColumn and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(RecipeList)

namespace {

// Rows that set only a late argument spell out the earlier ones (350, 0s, medHigh) and count on
// them equalling these defaults. If a default changes, those rows report extra fields.
Recipe recipe(const QString& name, int temperature = 350, std::chrono::seconds timer = 0s,
              Intensity intensity = Intensity::medHigh, TimerStart start = TimerStart::atTemp,
              TimerEnd end = TimerEnd::off) {
    return Recipe(name, composeSettings(temperature, timer, intensity, start, end));
}

// The same recipe with settings byte `index` replaced.
Recipe withByte(const Recipe& r, int index, int value) {
    // A copy, so the recipe passed in keeps its own bytes and can serve as the other side of the
    // comparison.
    QByteArray settings = r.settings();
    settings[index] = static_cast<char>(value);
    return Recipe(r.name(), settings);
}

RecipeList named(const QStringList& names) {
    RecipeList list;
    for (const QString& n : names) {
        list.push_back(recipe(n));
    }
    return list;
}

// One word per entry: "+name@b", "-name@a", "~name@a/b:field,field", ">name@a/b".
QString describe(const RecipeDiff& d) {
    QStringList words;
    for (const auto& e : d.added) {
        words << QStringLiteral("+%1@%2").arg(e.name).arg(e.position);
    }
    for (const auto& e : d.removed) {
        words << QStringLiteral("-%1@%2").arg(e.name).arg(e.position);
    }
    for (const auto& e : d.changed) {
        QStringList keys;
        // Keys keep the order of e.fields, so the expected text also pins the order in which the
        // comparison lists them.
        for (DiffField f : e.fields) {
            keys << diffFieldKey(f);
        }
        words << QStringLiteral("~%1@%2/%3:%4")
                     .arg(e.name)
                     .arg(e.positionA)
                     .arg(e.positionB)
                     .arg(keys.join(','));
    }
    for (const auto& e : d.moved) {
        words << QStringLiteral(">%1@%2/%3").arg(e.name).arg(e.from).arg(e.to);
    }
    return words.join(' ');
}

// Joins the stored bytes of all recipes, so comparing two images checks order, names and settings
// at once.
QByteArray image(const RecipeList& list) {
    QByteArray bytes;
    for (const Recipe& r : list) {
        bytes += r.toBytes();
    }
    return bytes;
}

// A random list: few names (so duplicates are common) and few settings (so equal ones are too).
RecipeList randomList(QRandomGenerator& random) {
    static const QStringList names{"Soup", "soup", "Rice", "Steak", "Tea", "Crème", "Creme"};
    RecipeList list;
    // Gives 0 to 11 recipes, so empty lists occur as well.
    const int size = random.bounded(12);
    for (int i = 0; i < size; ++i) {
        Recipe r = recipe(names.at(random.bounded(int(names.size()))), 300 + 25 * random.bounded(3),
                          std::chrono::minutes(random.bounded(2)));
        // About one recipe in four gets byte 0 set to 0 or 1, so that recipes can also differ in a
        // byte outside temperature and timer.
        list.push_back(random.bounded(4) == 0 ? withByte(r, 0, random.bounded(2)) : r);
    }
    return list;
}

} // namespace

class TestRecipeDiff : public QObject {
    Q_OBJECT
private slots:
    void equalListsGiveNothing() {
        RecipeList list = named({"Soup", "Rice", "Soup", "Tea"});
        // Even an unusual value in byte 1 must not count as a difference when both sides hold it.
        list.push_back(withByte(recipe("Odd"), 1, 0x42));
        QVERIFY(RecipeDiff::compare(list, list).isEmpty());
        QVERIFY(RecipeDiff::compare({}, {}).isEmpty());
    }

    // Qt Test calls this before cases() and then runs cases() once for each row.
    void cases_data() {
        QTest::addColumn<RecipeList>("a");
        QTest::addColumn<RecipeList>("b");
        QTest::addColumn<QString>("expected");

        const Recipe soup = recipe("Soup");
        QTest::newRow("added at the end") << named({"Soup"}) << named({"Soup", "Tea"}) << "+Tea@1";
        QTest::newRow("removed") << named({"Soup", "Tea", "Rice"}) << named({"Soup", "Rice"}) << "-Tea@1";
        QTest::newRow("from empty") << RecipeList{} << named({"Soup", "Tea"}) << "+Soup@0 +Tea@1";
        QTest::newRow("temperature") << RecipeList{soup} << RecipeList{recipe("Soup", 375)}
                                     << "~Soup@0/0:temperature";
        QTest::newRow("intensity") << RecipeList{soup} << RecipeList{recipe("Soup", 350, 0s, Intensity::low)}
                                   << "~Soup@0/0:intensity";
        QTest::newRow("timer start") << RecipeList{soup}
                                     << RecipeList{recipe("Soup", 350, 0s, Intensity::medHigh,
                                                          TimerStart::manual)}
                                     << "~Soup@0/0:timerStart";
        QTest::newRow("timer end") << RecipeList{soup}
                                   << RecipeList{recipe("Soup", 350, 0s, Intensity::medHigh,
                                                        TimerStart::atTemp, TimerEnd::repeat)}
                                   << "~Soup@0/0:timerEnd";
        QTest::newRow("timer") << RecipeList{soup} << RecipeList{recipe("Soup", 350, 45min)}
                               << "~Soup@0/0:timer";
        QTest::newRow("carried byte 0")
            << RecipeList{soup} << RecipeList{withByte(soup, 0, 7)} << "~Soup@0/0:otherBytes";
        // The OR keeps the other bits of byte 3, so only 0x10 can differ. The quint8 cast stops a
        // negative char from being sign-extended.
        QTest::newRow("unused control bit")
            << RecipeList{soup} << RecipeList{withByte(soup, 3, quint8(soup.settings().at(3)) | 0x10)}
            << "~Soup@0/0:otherBytes";
        QTest::newRow("several fields, in field order")
            << RecipeList{soup} << RecipeList{withByte(recipe("Soup", 290, 1h, Intensity::low), 1, 1)}
            << "~Soup@0/0:temperature,intensity,timer,otherBytes";
        // Bytes that differ but read the same are still a difference the file would keep.
        QTest::newRow("255 written two ways")
            << RecipeList{Recipe("Soup", QByteArray::fromHex("0000ff0000000000"))}
            << RecipeList{Recipe("Soup", QByteArray::fromHex("0000008000000000"))} << "~Soup@0/0:otherBytes";
        QTest::newRow("60m against 1h 0m")
            << RecipeList{Recipe("Soup", QByteArray::fromHex("00005000003c0000"))}
            << RecipeList{Recipe("Soup", QByteArray::fromHex("0000500001000000"))} << "~Soup@0/0:otherBytes";
        QTest::newRow("checksum position is not stored")
            << RecipeList{soup} << RecipeList{withByte(soup, 7, 9)} << "";
        // B, C and D each shift up by one but keep their order among themselves, so only A is
        // reported, from 0 to 3.
        QTest::newRow("one moved to the end")
            << named({"A", "B", "C", "D"}) << named({"B", "C", "D", "A"}) << ">A@0/3";
        QTest::newRow("one inserted at the top moves nothing")
            << named({"A", "B", "C"}) << named({"New", "A", "B", "C"}) << "+New@0";
        QTest::newRow("one removed from the top moves nothing")
            << named({"A", "B", "C"}) << named({"B", "C"}) << "-A@0";
        // A goes from 0 to 1 and also gets a new temperature. It appears once, with both positions
        // in the changed entry and no separate moved entry.
        QTest::newRow("changed and moved is told as changed")
            << RecipeList{recipe("A"), recipe("B")} << RecipeList{recipe("B"), recipe("A", 400)}
            << "~A@0/1:temperature";
        // The first Soups are equal. The second ones, at 2 in the old list and 1 in the new, are
        // paired and differ by 400 against 410. Tea has no partner, so it is removed.
        QTest::newRow("n-th occurrence matches the n-th")
            << RecipeList{recipe("Soup"), recipe("Tea"), recipe("Soup", 400)}
            << RecipeList{recipe("Soup"), recipe("Soup", 410)} << "-Tea@1 ~Soup@2/1:temperature";
        QTest::newRow("extra occurrence removed")
            << named({"Soup", "Soup", "Soup"}) << named({"Soup", "Soup"}) << "-Soup@2";
        // The only old Soup pairs with the first new one, at 1, so the one at 2 is the addition.
        QTest::newRow("extra occurrence added")
            << named({"Soup"}) << named({"Tea", "Soup", "Soup"}) << "+Tea@0 +Soup@2";
        // Recipes are matched by name, so a changed name is an addition and a removal, not a
        // changed entry.
        QTest::newRow("case counts") << named({"Soup"}) << named({"soup"}) << "+soup@0 -Soup@0";
        QTest::newRow("accents count") << named({"Crème"}) << named({"Creme"}) << "+Creme@0 -Crème@0";
        // The file keeps 28 characters, one byte each, up to the first NUL.
        QTest::newRow("long names compared as stored")
            << named({"Slow Braised Short Ribs With Red Wine"})
            << named({"Slow Braised Short Ribs With Onions"}) << "";
        QTest::newRow("28th character counts")
            << named({"Slow Braised Short Ribs Wit1"}) << named({"Slow Braised Short Ribs Wit2"})
            << "+Slow Braised Short Ribs Wit2@0 -Slow Braised Short Ribs Wit1@0";
        // U+0100 does not fit in one byte. The row expects the name to end before it, so the "o"
        // after it is lost too.
        QTest::newRow("character outside one byte")
            << named({QStringLiteral("Ph\u0100o")}) << named({"Ph"}) << "";
    }
    void cases() {
        QFETCH(RecipeList, a);
        QFETCH(RecipeList, b);
        QFETCH(QString, expected);
        QCOMPARE(describe(RecipeDiff::compare(a, b)), expected);
    }

    // merge(A, B) keeps A as it is, then adds exactly what the comparison calls added; with
    // `theirs` the matched recipes take B's settings. Checked on random lists.
    void mergeAgreesWithTheComparison() {
        // A fixed seed, so a failing round comes back on the next run.
        QRandomGenerator random(31);
        for (int round = 0; round < 400; ++round) {
            const RecipeList a = randomList(random);
            const RecipeList b = randomList(random);
            const RecipeDiff diff = RecipeDiff::compare(a, b);
            QVERIFY(RecipeDiff::compare(a, a).isEmpty());

            const RecipeList merged = mergeRecipes(a, b, false);
            RecipeList expected = a;
            // Appending in the order of diff.added also requires the merge to add recipes in that
            // order. Each position is an index into b.
            for (const auto& added : diff.added) {
                expected.push_back(b[std::size_t(added.position)]);
            }
            QCOMPARE(image(merged), image(expected));
            const RecipeDiff grown = RecipeDiff::compare(a, merged);
            // A's recipes keep their places at the front, so an appended duplicate is a later
            // occurrence and cannot take the partner of an earlier one.
            QVERIFY(grown.removed.isEmpty() && grown.changed.isEmpty() && grown.moved.isEmpty());
            QCOMPARE(grown.added.size(), diff.added.size());

            const RecipeList theirs = mergeRecipes(a, b, true);
            QCOMPARE(theirs.size(), merged.size());
            const RecipeDiff taken = RecipeDiff::compare(a, theirs);
            QCOMPARE(taken.changed.size(), diff.changed.size());
            // Taking B's settings must not drop or reorder A's recipes.
            QVERIFY(taken.removed.isEmpty() && taken.moved.isEmpty());
            const RecipeDiff rest = RecipeDiff::compare(theirs, b);
            // Removed and moved are left out here on purpose: recipes found only in A stay in the
            // merged list, and A's order may differ from B's.
            QVERIFY(rest.changed.isEmpty() && rest.added.isEmpty());
        }
    }
};

// Runs without a GUI application. The moc include below is needed because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeDiff)
#include "test_recipe_diff.moc"
