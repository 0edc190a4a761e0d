/*
 * Pins the exact text ExportService writes for recipes and the recipes, reports and errors it
 * gives back when reading, in JSON and in CSV, then its handling of files on disk. One list of
 * sample recipes has a hand-written JSON form and a hand-written CSV form; exporting the list must
 * give those bytes, and parsing them must give the recipes back, judged by one shared comparison
 * helper. Table-driven tests feed in odd input and state the fallback, the clamped value or the
 * error message expected. The last group writes and reads temporary files, with disk faults played
 * in, and checks that a failed write leaves the earlier file in place.
 */
#include "errors.h"
#include "services/export_service.h"
#include "services/write_faults.h"
#include "support/readonly_folder.h"
#include "utils/clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <system_error>

using namespace corvalen;
using namespace std::chrono_literals;

// Lets these enums travel as columns of the test tables, through addColumn and QFETCH. The macro
// has to stand outside any namespace, which is why the names are fully qualified although the
// namespace is already in use.
Q_DECLARE_METATYPE(corvalen::Intensity)
Q_DECLARE_METATYPE(corvalen::TimerStart)
Q_DECLARE_METATYPE(corvalen::TimerEnd)
Q_DECLARE_METATYPE(corvalen::WriteFault::Stage)

namespace {

// 2025-03-14 09:26:53.589793 local time.
TimePoint exportTime(int micros = 589793) {
    // Built as local time because the stamp in the export carries no zone: the expected text then
    // reads 09:26:53 whatever time zone the test machine is in.
    const QDateTime local(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::LocalTime);
    // QTime goes no finer than milliseconds, so the fraction is added after the conversion.
    return fromDateTime(local) + std::chrono::microseconds(micros);
}

// The order matters as well as the content. The name with a line feed has to stay last:
// csvFixtureImports expects exactly that one to be missing, and formatOfPath removes it with
// pop_back. Any change here must be made in both fixture texts too.
std::vector<Recipe> fixtureRecipes() {
    // Between them the names need JSON escapes, CSV quotes and non-ASCII letters, and the last
    // recipe sits on the upper limits of 510 degrees and 255:59:59.
    return {
        Recipe(QStringLiteral("Sear 450°F"),
               composeSettings(450, 2min, Intensity::medHigh, TimerStart::manual, TimerEnd::repeat)),
        Recipe(QStringLiteral("Say \"Hi\", Tea"),
               composeSettings(180, 1h + 30min + 5s, Intensity::low, TimerStart::atTemp, TimerEnd::keepWarm)),
        // Raw block: bytes 0, 1 and 7 set, the timer stored as 0 h 90 min.
        Recipe(QStringLiteral("Crème"), QByteArray("\x12\x34\x64\x04\x00\x5A\x00\x55", 8)),
        Recipe(QStringLiteral("Tab\there"),
               composeSettings(75, 45s, Intensity::high, TimerStart::immediate, TimerEnd::off)),
        Recipe(QStringLiteral("Two\nLines"), composeSettings(510, 255h + 59min + 59s, Intensity::high,
                                                             TimerStart::manual, TimerEnd::keepWarm)),
    };
}

// A raw string, so \" and \t below are two characters each, as JSON escapes them. Indentation,
// member order and the missing line feed at the end are all part of the comparison. The recipe
// stored with 90 minutes appears as 1 hour 30.
const char kJsonFixture[] = R"({
  "version": "1.0",
  "exported": "2025-03-14T09:26:53.589793",
  "recipes": [
    {
      "name": "Sear 450°F",
      "temperature": 450,
      "timer": {
        "hours": 0,
        "minutes": 2,
        "seconds": 0
      },
      "intensity": "Med-High",
      "timerStart": "Manual",
      "timerEnd": "Repeat"
    },
    {
      "name": "Say \"Hi\", Tea",
      "temperature": 180,
      "timer": {
        "hours": 1,
        "minutes": 30,
        "seconds": 5
      },
      "intensity": "Low",
      "timerStart": "At Temp",
      "timerEnd": "Keep Warm"
    },
    {
      "name": "Crème",
      "temperature": 100,
      "timer": {
        "hours": 1,
        "minutes": 30,
        "seconds": 0
      },
      "intensity": "Med-Low",
      "timerStart": "Immediate",
      "timerEnd": "Off"
    },
    {
      "name": "Tab\there",
      "temperature": 75,
      "timer": {
        "hours": 0,
        "minutes": 0,
        "seconds": 45
      },
      "intensity": "High",
      "timerStart": "Immediate",
      "timerEnd": "Off"
    },
    {
      "name": "Two\nLines",
      "temperature": 510,
      "timer": {
        "hours": 255,
        "minutes": 59,
        "seconds": 59
      },
      "intensity": "High",
      "timerStart": "Manual",
      "timerEnd": "Keep Warm"
    }
  ]
})";

// An ordinary literal, unlike the JSON one: \t and \n are real control characters. A name with a
// comma, a quote or a line feed is put in quotes and its inner quotes are doubled; a tab inside a
// name needs no quotes.
const char kCsvFixture[] =
    "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,Timer Start,Timer End\n"
    "Sear 450°F,450,0,2,0,Med-High,Manual,Repeat\n"
    "\"Say \"\"Hi\"\", Tea\",180,1,30,5,Low,At Temp,Keep Warm\n"
    "Crème,100,1,30,0,Med-Low,Immediate,Off\n"
    "Tab\there,75,0,0,45,High,Immediate,Off\n"
    "\"Two\nLines\",510,255,59,59,High,Manual,Keep Warm\n";

// Reads the file without ExportService, so that a write is not checked by the reader from the same
// class. A file that cannot be opened gives an empty array, which fails the callers' comparisons
// because they all expect some content.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The exchanged facts of a recipe, plus the untransported settings bytes.
void compareRecipe(const Recipe& actual, const Recipe& expected) {
    // By default a failed QCOMPARE leaves just this helper: the test is marked as failed, but the
    // caller's loop goes on to the next recipe.
    QCOMPARE(actual.name(), expected.name());
    QCOMPARE(actual.temperature(), expected.temperature());
    QCOMPARE(actual.timer(), expected.timer());
    QCOMPARE(actual.controlInfo(), expected.controlInfo());
    // Compared with a freshly composed block and not with expected.settings(). The raw-block
    // recipe has extra bytes set and holds its time as 90 minutes; neither format carries that, so
    // it comes back with the block composed from its visible values.
    QCOMPARE(actual.settings(),
             composeSettings(expected.temperature(), expected.timer(), expected.controlInfo().intensity,
                             expected.controlInfo().timerStart, expected.controlInfo().timerEnd));
}

// Turns the outcome of an import into a string that a table can hold. The marker for success lets
// one table mix accepted and refused input, as jsonNesting does. An exception outside the
// CorvalenError family is not caught here and fails the test.
QString errorOf(const QString& json) {
    try {
        ExportService::fromJSON(json);
    } catch (const CorvalenError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// The importer skips the first line whatever it says, so a row under test needs some line before
// it.
QString csvLine(const QString& fields) {
    return QStringLiteral("header\n") + fields + QLatin1Char('\n');
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot whose name ends in
// _data first fills the table for the slot without that ending. There is no init or cleanup slot:
// a test that needs a fixed clock, a folder or a disk fault sets up its own.
class TestExportService : public QObject {
    Q_OBJECT
private slots:
    // ---- JSON

    void jsonExportMatchesFixture() {
        // Has to be in place before toJSON is called, since the "exported" member is taken from
        // the clock during the export.
        Clock::Override clock([] { return exportTime(); });
        const QString json = ExportService::toJSON(fixtureRecipes());
        // Compared as UTF-8 bytes, the form in which the fixture literal holds its degree sign and
        // accents.
        QCOMPARE(json.toUtf8(), QByteArray(kJsonFixture));
    }

    // The fraction has three digits when the time falls on a whole millisecond and six otherwise:
    // 589000 gives .589 and 0 gives .000, but 1 gives .000001.
    void exportedStamp_data() {
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("microseconds") << 589793 << "2025-03-14T09:26:53.589793";
        QTest::newRow("whole milliseconds") << 589000 << "2025-03-14T09:26:53.589";
        QTest::newRow("whole second") << 0 << "2025-03-14T09:26:53.000";
        QTest::newRow("one microsecond") << 1 << "2025-03-14T09:26:53.000001";
    }
    void exportedStamp() {
        QFETCH(int, micros);
        QFETCH(QString, stamp);
        Clock::Override clock([micros] { return exportTime(micros); });
        const QString json = ExportService::toJSON({});
        // Exporting no recipes also pins the short form of an empty array, written as [] on one
        // line.
        QCOMPARE(json,
                 QStringLiteral("{\n  \"version\": \"1.0\",\n  \"exported\": \"%1\",\n  \"recipes\": []\n}")
                     .arg(stamp));
    }

    void jsonFixtureImports() {
        const std::vector<Recipe> back = ExportService::fromJSON(QString::fromUtf8(kJsonFixture));
        const std::vector<Recipe> expected = fixtureRecipes();
        // A wrong count ends the test here, so the loop below cannot index past the end of the
        // expected list.
        QCOMPARE(back.size(), expected.size());
        for (std::size_t i = 0; i < back.size(); ++i) {
            compareRecipe(back[i], expected[i]);
        }
    }

    // Each row is one element of the "recipes" array and the recipe it must become. What is
    // missing, null or an unknown word falls back to Untitled, 350, no timer, High, At Temp and
    // Off. A value of the wrong type is an error instead and belongs in jsonFailures_data.
    void jsonDefaults_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<Intensity>("intensity");
        QTest::addColumn<TimerStart>("timerStart");
        QTest::addColumn<TimerEnd>("timerEnd");
        // Streams its arguments in the order of the addColumn calls above; the two have to be
        // changed together.
        const auto row = [](const char* tag, const char* element, const char* name, int temperature,
                            int seconds, Intensity i, TimerStart s, TimerEnd e) {
            QTest::newRow(tag) << QString::fromUtf8(element) << QString::fromUtf8(name) << temperature
                               << seconds << i << s << e;
        };
        row("empty object", "{}", "Untitled", 350, 0, Intensity::high, TimerStart::atTemp, TimerEnd::off);
        row("all null",
            R"({"name":null,"temperature":null,"timer":{"hours":null,"minutes":null,"seconds":null},)"
            R"("intensity":null,"timerStart":null,"timerEnd":null})",
            "Untitled", 350, 0, Intensity::high, TimerStart::atTemp, TimerEnd::off);
        row("timer null", R"({"timer":null})", "Untitled", 350, 0, Intensity::high, TimerStart::atTemp,
            TimerEnd::off);
        row("unknown members ignored", R"({"name":"x","colour":[1,2],"version":7})", "x", 350, 0,
            Intensity::high, TimerStart::atTemp, TimerEnd::off);
        // A temperature outside 75 to 510 is moved to the nearer limit and the import goes on,
        // whereas a timer out of range is refused.
        row("temperature 40 clamps", R"({"temperature":40})", "Untitled", 75, 0, Intensity::high,
            TimerStart::atTemp, TimerEnd::off);
        row("temperature 600 clamps", R"({"temperature":600})", "Untitled", 510, 0, Intensity::high,
            TimerStart::atTemp, TimerEnd::off);
        // This is 2^64 - 1, the largest unsigned 64-bit value. Squeezed into a signed number it
        // would turn into -1 and clamp to 75, so the expected 510 shows that the sign is handled.
        row("largest integer clamps", R"({"temperature":18446744073709551615})", "Untitled", 510, 0,
            Intensity::high, TimerStart::atTemp, TimerEnd::off);
        row("smallest integer clamps", R"({"temperature":-9223372036854775808})", "Untitled", 75, 0,
            Intensity::high, TimerStart::atTemp, TimerEnd::off);
        // The parts of a timer are added up, with no limit of 59 on minutes: 150 x 60 = 9000
        // seconds.
        row("minutes carry", R"({"timer":{"minutes":150}})", "Untitled", 350, 9000, Intensity::high,
            TimerStart::atTemp, TimerEnd::off);
        // Just the total has to be zero or more: 3600 - 1800 = 1800 seconds.
        row("negative part, positive total", R"({"timer":{"hours":1,"minutes":-30}})", "Untitled", 350, 1800,
            Intensity::high, TimerStart::atTemp, TimerEnd::off);
        // 255 x 3600 + 59 x 60 + 59 = 921599 seconds, the longest timer accepted. The rows "256
        // hours" and "one second over" in jsonFailures_data cover the other side of the limit.
        row("largest timer", R"({"timer":{"hours":255,"minutes":59,"seconds":59}})", "Untitled", 350, 921599,
            Intensity::high, TimerStart::atTemp, TimerEnd::off);
        // Words match in any letter case, and the hyphen of Med-High may be left out.
        row("words any case", R"({"intensity":"MEDHIGH","timerStart":"MANUAL","timerEnd":"Keep warm"})",
            "Untitled", 350, 0, Intensity::medHigh, TimerStart::manual, TimerEnd::keepWarm);
        row("short forms", R"({"intensity":"medlow","timerStart":"immediate","timerEnd":"keepwarm"})",
            "Untitled", 350, 0, Intensity::medLow, TimerStart::immediate, TimerEnd::keepWarm);
        // A blank in place of the hyphen, or one after the word, makes it unknown. Words are not
        // trimmed, and an unknown one gives the default without an error.
        row("unknown words", R"({"intensity":"Med Low","timerStart":"later","timerEnd":"Repeat "})",
            "Untitled", 350, 0, Intensity::high, TimerStart::atTemp, TimerEnd::off);
        row("name kept as is", R"({"name":"  A very long name that the file will cut  "})",
            "  A very long name that the file will cut  ", 350, 0, Intensity::high, TimerStart::atTemp,
            TimerEnd::off);
    }
    void jsonDefaults() {
        QFETCH(QString, element);
        QFETCH(QString, name);
        QFETCH(int, temperature);
        QFETCH(int, seconds);
        QFETCH(Intensity, intensity);
        QFETCH(TimerStart, timerStart);
        QFETCH(TimerEnd, timerEnd);
        // The element is set into a document with a single recipe, so a row has to spell out just
        // the part it is about.
        const auto recipes = ExportService::fromJSON(QStringLiteral("{\"recipes\":[%1]}").arg(element));
        QCOMPARE(recipes.size(), std::size_t(1));
        compareRecipe(recipes[0], Recipe(name, composeSettings(temperature, std::chrono::seconds(seconds),
                                                               intensity, timerStart, timerEnd)));
    }

    // A missing or null "recipes" counts as an empty list. Another type there, such as an object,
    // is an error, as jsonFailures_data shows.
    void jsonWithoutRecipesIsEmpty_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("no member") << R"({"version":"1.0"})";
        QTest::newRow("null") << R"({"recipes":null})";
        QTest::newRow("empty array") << R"({"recipes":[]})";
    }
    void jsonWithoutRecipesIsEmpty() {
        QFETCH(QString, json);
        QVERIFY(ExportService::fromJSON(json).empty());
    }

    // Two kinds of fault share this table. Where the decoder finds the text itself broken, a
    // fragment of its message is enough; where the text is sound JSON of the wrong shape or range,
    // the message must match in full.
    void jsonFailures_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("exact"); // else the decoder's text contains it
        // Decoder faults carry the decoder's description.
        QTest::newRow("not json") << "Name,Temperature"
                                  << "parse error at line 1, column 1" << false;
        QTest::newRow("empty text") << ""
                                    << "parse error at line 1, column 1" << false;
        // The text is 15 characters long, so the fault is reported at column 16, where the closing
        // brace is missing.
        QTest::newRow("truncated") << R"({"recipes":[{}])"
                                   << "parse error at line 1, column 16" << false;
        QTest::newRow("number too large") << R"({"recipes":[{"temperature":1e999}]})"
                                          << "number overflow" << false;
        QTest::newRow("lone surrogate") << R"({"recipes":[{"name":"\ud800"}]})"
                                        << "surrogate" << false;
        QTest::newRow("top level array") << "[]"
                                         << "Expected a JSON object at the top level" << true;
        QTest::newRow("recipes object") << R"({"recipes":{}})"
                                        << "\"recipes\" must be an array" << true;
        // Recipes are counted from 1 in messages: the first element here is a good empty object
        // and the second is at fault.
        QTest::newRow("element not object") << R"({"recipes":[{},1]})"
                                            << "Recipe 2: expected an object" << true;
        // The value is whole, but it is written with a fraction and so is not taken as an integer.
        QTest::newRow("fraction") << R"({"recipes":[{"temperature":350.0}]})"
                                  << "Recipe 1: \"temperature\" must be an integer" << true;
        // One more than the largest integer that clamps in jsonDefaults_data. It no longer fits 64
        // bits and gets the same message as a fraction.
        QTest::newRow("beyond 64 bits") << R"({"recipes":[{"temperature":18446744073709551616}]})"
                                        << "Recipe 1: \"temperature\" must be an integer" << true;
        QTest::newRow("temperature text") << R"({"recipes":[{"temperature":"350"}]})"
                                          << "Recipe 1: \"temperature\" must be an integer" << true;
        QTest::newRow("name number") << R"({"recipes":[{"name":5}]})"
                                     << "Recipe 1: \"name\" must be a string" << true;
        QTest::newRow("intensity bool") << R"({"recipes":[{"intensity":true}]})"
                                        << "Recipe 1: \"intensity\" must be a string" << true;
        QTest::newRow("timer array") << R"({"recipes":[{"timer":[]}]})"
                                     << "Recipe 1: \"timer\" must be an object" << true;
        QTest::newRow("hours fraction") << R"({"recipes":[{"timer":{"hours":1.5}}]})"
                                        << "Recipe 1: \"hours\" must be an integer" << true;
        QTest::newRow("seconds text") << R"({"recipes":[{},{"timer":{"seconds":"5"}}]})"
                                      << "Recipe 2: \"seconds\" must be an integer" << true;
        // The record's own range check names the timer fault.
        QTest::newRow("256 hours") << R"({"recipes":[{"timer":{"hours":256}}]})"
                                   << "Timer hours cannot exceed 255" << true;
        // 255 hours and 60 minutes make 256 hours, or 921600 seconds, one more than the longest
        // timer, although neither part is over the limit by itself.
        QTest::newRow("one second over") << R"({"recipes":[{"timer":{"hours":255,"minutes":60}}]})"
                                         << "Timer hours cannot exceed 255" << true;
        // These hours times 3600 do not fit 64 bits. A product that wrapped round could land on a
        // negative or even an allowed value, so the row insists on the message for a timer that is
        // too long.
        QTest::newRow("huge hours") << R"({"recipes":[{"timer":{"hours":9223372036854775807}}]})"
                                    << "Timer hours cannot exceed 255" << true;
        QTest::newRow("huge unsigned minutes")
            << R"({"recipes":[{"timer":{"minutes":18446744073709551615}}]})"
            << "Timer hours cannot exceed 255" << true;
        QTest::newRow("negative seconds") << R"({"recipes":[{"timer":{"seconds":-1}}]})"
                                          << "Timer cannot be negative" << true;
        // The same at the other end: the sum must be seen as negative and must not wrap into a
        // positive one.
        QTest::newRow("hugely negative") << R"({"recipes":[{"timer":{"hours":-9223372036854775808}}]})"
                                         << "Timer cannot be negative" << true;
    }
    void jsonFailures() {
        QFETCH(QString, json);
        QFETCH(QString, message);
        QFETCH(bool, exact);
        const QString error = errorOf(json);
        if (exact) {
            QCOMPARE(error, message);
        } else {
            QVERIFY2(error.contains(message), qPrintable(error));
            QVERIFY2(!error.startsWith(u'['), qPrintable(error)); // no library tag in front
        }
    }

    // Checks the type of the exception, which errorOf cannot tell, since it catches the common
    // base class and keeps just the message.
    void jsonTimerErrorsAreRangeErrors() {
        // One good recipe before the bad one: still no partial list, just the error.
        try {
            ExportService::fromJSON(R"({"recipes":[{"name":"ok"},{"timer":{"minutes":-1}}]})");
            // QFAIL records the failure and returns from the slot, so reaching it does not run the
            // handler below.
            QFAIL("expected a range error");
        } catch (const RangeError& e) {
            QCOMPARE(e.message(), QStringLiteral("Timer cannot be negative"));
        }
    }

    // Nesting is refused before the document is built: 16 MiB of "[" would cost
    // gigabytes. Brackets inside strings do not count.
    void jsonNesting_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        const QString tooDeep = QStringLiteral("JSON nesting is too deep (more than 32 levels)");
        // The outer object and the "recipes" array are the first two levels, so levels - 2 bracket
        // pairs go inside them. The argument must be at least 2.
        const auto nested = [](int levels) {
            return QStringLiteral("{\"recipes\":[") + QString(levels - 2, u'[') + QString(levels - 2, u']') +
                   QStringLiteral("]}");
        };
        // Exactly 32 levels pass the depth check, and the import then fails for the ordinary
        // reason that the first element is an array. One level more gives the depth message.
        QTest::newRow("32 levels") << nested(32) << "Recipe 1: expected an object";
        QTest::newRow("33 levels") << nested(33) << tooDeep;
        QTest::newRow("100000 levels") << nested(100000) << tooDeep;
        // Braces count towards the depth just as square brackets do.
        QTest::newRow("objects") << QStringLiteral("{\"a\":").repeated(33) + QStringLiteral("1") +
                                        QString(33, u'}')
                                 << tooDeep;
        // These brackets are never closed, so a parser would report broken JSON. Expecting the
        // depth message proves that the depth is looked at first.
        QTest::newRow("16 MiB of [") << QString(16 * 1024 * 1024 - 64, u'[') << tooDeep;
        // Balanced, but with an array at the top level. The depth message has to win over the
        // complaint about a missing top-level object.
        QTest::newRow("unclosed, then closed") << QString(33, u'[') + QString(33, u']') << tooDeep;
        QTest::newRow("brackets in a name")
            << QStringLiteral("{\"recipes\":[{\"name\":\"") + QString(40, u'[') + QString(40, u'{') +
                   QStringLiteral("\"}]}")
            << "<no error>";
        // The name in the JSON starts with \" and ends with \\. A scan that took the first for the
        // end of the string would count the 40 brackets; one that let the second backslash escape
        // the closing quote would miss the end of the name.
        QTest::newRow("escaped quote in a name") << QStringLiteral("{\"recipes\":[{\"name\":\"\\\"") +
                                                        QString(40, u'[') + QStringLiteral("\\\\\"}]}")
                                                 << "<no error>";
        // A thousand arrays side by side, each closed before the next opens, stay at three levels.
        // Counting opening brackets without taking off the closing ones would refuse this text.
        QTest::newRow("many shallow") << QStringLiteral("{\"recipes\":[") +
                                             QStringLiteral("[],").repeated(1000) + QStringLiteral("{}]}")
                                      << "Recipe 1: expected an object";
    }
    void jsonNesting() {
        QFETCH(QString, json);
        QFETCH(QString, message);
        QCOMPARE(errorOf(json), message);
    }

    // ---- CSV

    void csvExportMatchesFixture() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("recipes.csv"));
        ExportService::writeFile(path, ExportService::toCSV(fixtureRecipes()));
        // Comparing the bytes on disk also rules out a byte order mark and line feeds turned into
        // CRLF.
        QCOMPARE(readBytes(path), QByteArray(kCsvFixture));
        // With no recipes the header line is still written, line feed included.
        QCOMPARE(ExportService::toCSV({}), QStringLiteral("Name,Temperature,Timer Hours,Timer Minutes,"
                                                          "Timer Seconds,Intensity,Timer Start,Timer End\n"));
    }

    void csvFixtureImports() {
        const std::vector<Recipe> back = ExportService::fromCSV(QString::fromUtf8(kCsvFixture));
        const std::vector<Recipe> expected = fixtureRecipes();
        // Lines are split before quotes count, so the name with a line feed is lost.
        QCOMPARE(back.size(), expected.size() - 1);
        // The lost recipe is the last of the list, so the four that remain keep the same indexes
        // on both sides.
        for (std::size_t i = 0; i < back.size(); ++i) {
            compareRecipe(back[i], expected[i]);
        }
    }

    // Each row lists the names that must survive, which shows both which lines became recipes and
    // how the first field was cut out.
    void csvLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        // Seven fields behind a leading comma: a name put in front makes the eight that a row
        // needs. There is no line feed at the end, so rows can be joined with any line ending.
        const QString row = QStringLiteral(",350,0,0,0,Low,Immediate,Off");
        QTest::newRow("empty text") << "" << QStringList{};
        QTest::newRow("header only") << "Name,Temperature" << QStringList{};
        QTest::newRow("header and blank lines") << "Name\n\n   \n\t\n" << QStringList{};
        // The first line is dropped even when it would be a good row itself.
        QTest::newRow("first line always skipped") << "A" + row + "\nB" + row << QStringList{"B"};
        QTest::newRow("crlf") << "h\r\nA" + row + "\r\nB" + row + "\r\n" << QStringList{"A", "B"};
        QTest::newRow("lone cr") << "h\rA" + row + "\rB" + row << QStringList{"A", "B"};
        // Line feeds, carriage returns and pairs of them may be mixed in one text; the empty lines
        // between them are passed over.
        QTest::newRow("mixed, blank between")
            << "h\nA" + row + "\r\r\n\nB" + row + "\r" << QStringList{"A", "B"};
        QTest::newRow("seven fields skipped") << "h\nA,350,0,0,0,Low,Immediate\nB" + row << QStringList{"B"};
        QTest::newRow("ten fields use eight") << "h\nA" + row + ",x,y" << QStringList{"A"};
        // The blanks at the two ends of the line go, but the one between the name and its comma
        // stays, so the name is "A B " with its last blank.
        QTest::newRow("line trimmed, fields not") << "h\n  A B " + row + "  " << QStringList{"A B "};
        QTest::newRow("quoted comma and quotes")
            << "h\n\"Say \"\"Hi\"\", Tea\"" + row << QStringList{"Say \"Hi\", Tea"};
        // A quote switches quoting on or off in the middle of a field too: the comma between the
        // two quotes belongs to the name, and the quotes themselves are dropped.
        QTest::newRow("quote mid-field") << "h\nA\"b,c\"d" + row << QStringList{"Ab,cd"};
        // Everything up to the end of that line becomes one field, which leaves too few for a row.
        // The damage stops there, and the next line is read as usual.
        QTest::newRow("unclosed quote eats the line") << "h\n\"A" + row + "\nB" + row << QStringList{"B"};
        QTest::newRow("empty name kept") << "h\n" + row << QStringList{""};
        QTest::newRow("256 hours skipped")
            << "h\nA,350,256,0,0,Low,Immediate,Off\nB" + row << QStringList{"B"};
        QTest::newRow("negative timer skipped")
            << "h\nA,350,0,0,-1,Low,Immediate,Off\nB" + row << QStringList{"B"};
        // 15360 minutes are exactly 256 hours. The limit applies to the total, however it is split
        // over the fields.
        QTest::newRow("minutes over 255 hours skipped")
            << "h\nA,350,0,15360,0,Low,Immediate,Off\nB" + row << QStringList{"B"};
    }
    void csvLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QStringList actual;
        for (const Recipe& r : ExportService::fromCSV(text)) {
            actual << r.name();
        }
        QCOMPARE(actual, names);
    }

    // The importer trims each line, so a name with white space at either end is quoted; a name
    // a spreadsheet would run as a formula gets a leading ', which the importer takes off again;
    // other names are written as they are. Each comes back exactly.
    void csvEdgeSpaces_data() {
        // The second column is the name field exactly as it must stand in the file.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("leading space") << " Tea"
                                       << "\" Tea\"";
        QTest::newRow("trailing space") << "Tea "
                                        << "\"Tea \"";
        // The tab gets the leading ' and not quotes. With the ' in front the tab is no longer at
        // the end of the line, so trimming cannot reach it.
        QTest::newRow("leading tab") << "\tTea"
                                     << "'\tTea";
        // Trimming would take a no-break space as well, so it has to be quoted like an ordinary
        // one.
        QTest::newRow("no-break space") << "\u00A0Tea"
                                        << "\"\u00A0Tea\"";
        QTest::newRow("only spaces") << "  "
                                     << "\"  \"";
        QTest::newRow("space and quote") << " \"Tea\""
                                         << "\" \"\"Tea\"\"\"";
        QTest::newRow("plain") << "Tea"
                               << "Tea";
        QTest::newRow("inner space") << "Green Tea"
                                     << "Green Tea";
        QTest::newRow("inner tab") << "Tab\there"
                                   << "Tab\there";
        QTest::newRow("formula =") << "=cmd|' /C calc'!A0"
                                   << "'=cmd|' /C calc'!A0";
        QTest::newRow("formula +") << "+SUM(1+1)"
                                   << "'+SUM(1+1)";
        QTest::newRow("formula -") << "-2+3"
                                   << "'-2+3";
        QTest::newRow("formula @") << "@SUM(A1)"
                                   << "'@SUM(A1)";
        // The ' goes on first and the quotes around the result, so it ends up inside them, where
        // the importer finds it after removing the quotes.
        QTest::newRow("formula with a comma") << "=A1,B1"
                                              << "\"'=A1,B1\"";
        // A name that already looks guarded gets a second '. The importer takes one off, and
        // without the extra one the name would come back as =A1.
        QTest::newRow("already guarded") << "'=A1"
                                         << "''=A1";
        // No formula character follows the ', so nothing is added, and the importer must leave the
        // ' alone for the name to come back whole.
        QTest::newRow("quote, no formula") << "'Tis the season"
                                           << "'Tis the season";
        QTest::newRow("minus inside") << "Tea - Green"
                                      << "Tea - Green";
    }
    void csvEdgeSpaces() {
        QFETCH(QString, name);
        QFETCH(QString, field);
        const Recipe recipe(name,
                            composeSettings(180, 90s, Intensity::low, TimerStart::atTemp, TimerEnd::off));
        const QString csv = ExportService::toCSV({recipe});
        // The whole text is compared, so the guard or the quotes must not spill into the other
        // fields. The 90 seconds are written as 0, 1 and 30.
        QCOMPARE(csv, QLatin1StringView(ExportService::kCsvHeader) + QLatin1Char('\n') + field +
                          QStringLiteral(",180,0,1,30,Low,At Temp,Off\n"));
        const auto back = ExportService::fromCSV(csv);
        QCOMPARE(back.size(), std::size_t(1));
        compareRecipe(back[0], recipe);
    }

    // A field that cannot be read as a number falls back to 350 for the temperature and to 0 for
    // the minutes. A readable one outside the temperature range is clamped, so 75 or 510 in the
    // third column means that the number was understood.
    void csvNumbers_data() {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("expectedTemperature");
        QTest::addColumn<int>("expectedSeconds");
        QTest::newRow("plain") << "350"
                               << "5" << 350 << 300;
        // White space around a number and a plus sign are accepted; 7 minutes give 420 seconds.
        QTest::newRow("white space and sign") << " +200 "
                                              << "\t7 " << 200 << 420;
        // 0x1F4 is 500, and 0x0a is 10 minutes or 600 seconds.
        QTest::newRow("hexadecimal") << "0x1F4"
                                     << "0x0a" << 500 << 600;
        // The sign goes before the prefix. The value is -16, a number below the range, and so
        // becomes 75 and not the default 350.
        QTest::newRow("negative hexadecimal clamps") << "-0x10"
                                                     << "0" << 75 << 0;
        QTest::newRow("letters") << "hot"
                                 << "" << 350 << 0;
        QTest::newRow("empty") << ""
                               << "x" << 350 << 0;
        // A field counts as a number as a whole or not at all: neither the 12 nor the 1 in front
        // is used.
        QTest::newRow("trailing letters") << "12abc"
                                          << "1.5" << 350 << 0;
        QTest::newRow("bare prefix") << "0x"
                                     << "+" << 350 << 0;
        QTest::newRow("upper-case prefix is no prefix") << "0X10"
                                                        << "0x" << 350 << 0;
        QTest::newRow("inner blank") << "3 50"
                                     << "- 1" << 350 << 0;
        // The largest signed 64-bit value is still read and then clamped to 510. The next row is
        // one higher, is no longer a number here and gives 350.
        QTest::newRow("above 510 clamps") << "9223372036854775807"
                                          << "0" << 510 << 0;
        QTest::newRow("beyond 64 bits") << "9223372036854775808"
                                        << "0" << 350 << 0;
        QTest::newRow("lowest 64-bit") << "-9223372036854775808"
                                       << "0" << 75 << 0;
        // Digits of other scripts are not read, though Unicode classes them as digits.
        QTest::newRow("non-ASCII digits") << "٣٥٠"
                                          << "٥" << 350 << 0;
    }
    void csvNumbers() {
        QFETCH(QString, temperature);
        QFETCH(QString, minutes);
        QFETCH(int, expectedTemperature);
        QFETCH(int, expectedSeconds);
        // Passing both values to one arg call fills the two places in a single pass.
        const auto recipes = ExportService::fromCSV(
            csvLine(QStringLiteral("A,%1,0,%2,0,Low,Immediate,Off").arg(temperature, minutes)));
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes[0].temperature(), expectedTemperature);
        QCOMPARE(recipes[0].timer().count(), expectedSeconds);
    }

    // Each row gives the last three fields of a line, quotes included, as they would stand in the
    // file.
    void csvWords_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<Intensity>("intensity");
        QTest::addColumn<TimerStart>("timerStart");
        QTest::addColumn<TimerEnd>("timerEnd");
        QTest::newRow("exported texts")
            << "Med-Low,Manual,Keep Warm" << Intensity::medLow << TimerStart::manual << TimerEnd::keepWarm;
        QTest::newRow("any case") << "MEDHIGH,IMMEDIATE,REPEAT" << Intensity::medHigh << TimerStart::immediate
                                  << TimerEnd::repeat;
        // The whole field is lower-cased first: the Kelvin sign becomes a plain k.
        QTest::newRow("non-ASCII lower-cased") << QStringLiteral("LOW,Manual,\u212Aeep warm")
                                               << Intensity::low << TimerStart::manual << TimerEnd::keepWarm;
        // The quotes around a word are removed before it is looked up. The empty word gives the
        // default At Temp, and the doubled quote leaves a word with a quote inside it, which is
        // unknown and gives Off.
        QTest::newRow("quoted words") << "\"Med-High\",\"\",\"Re\"\"peat\"" << Intensity::medHigh
                                      << TimerStart::atTemp << TimerEnd::off;
        QTest::newRow("unknown") << "Medium,soon,stop" << Intensity::high << TimerStart::atTemp
                                 << TimerEnd::off;
        // Words keep their blanks, unlike numbers: " Low" and "Manual " are unknown and fall back,
        // while "Keep warm" differs in case alone and matches.
        QTest::newRow("not trimmed") << " Low,Manual ,Keep warm" << Intensity::high << TimerStart::atTemp
                                     << TimerEnd::keepWarm;
    }
    void csvWords() {
        QFETCH(QString, words);
        QFETCH(Intensity, intensity);
        QFETCH(TimerStart, timerStart);
        QFETCH(TimerEnd, timerEnd);
        const auto recipes = ExportService::fromCSV(csvLine(QStringLiteral("A,350,0,1,0,") + words));
        QCOMPARE(recipes.size(), std::size_t(1));
        QCOMPARE(recipes[0].controlInfo(), (ControlInfo{true, timerEnd, intensity, timerStart}));
    }

    // What an import left out or changed is counted, with the first few line numbers.
    void csvReport_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("imported");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QList<int>>("skippedLines");
        QTest::addColumn<int>("adjusted");
        QTest::addColumn<QList<int>>("adjustedLines");
        QTest::addColumn<QString>("summary");
        const QString h = QStringLiteral("header\n");
        // Unlike the tail of the same name in csvLines_data, this one ends with a line feed, so a
        // name in front of it makes a complete line.
        const QString row = QStringLiteral(",350,0,1,0,Low,Immediate,Off\n");

        // Values lying on a limit, here 75 degrees and 255:59:59, are not reported as adjusted.
        QTest::newRow("clean") << h + "A" + row + "B,75,255,59,59,Med-High,At Temp,Keep Warm\n"
                               << 2 << 0 << QList<int>{} << 0 << QList<int>{} << QString();
        // Defaults for fields left empty, aliases and a timer given in minutes change nothing.
        QTest::newRow("empty fields and aliases") << h + "A,,,150,,medhigh,attemp,keepwarm\n"
                                                  << 1 << 0 << QList<int>{} << 0 << QList<int>{} << QString();
        // Blank lines are neither imported nor counted as skipped.
        QTest::newRow("blank lines are no rows") << h + "\n   \nA" + row + "\n"
                                                 << 1 << 0 << QList<int>{} << 0 << QList<int>{} << QString();

        // The hand-edited file: ten rows, three dropped, three values changed to fit.
        QTest::newRow("ten hand-edited rows")
            << h +
                   "Sear,35O,0,1,0,High,At Temp,Off\n" // 2: unreadable digits, 350
                   "Roast,600,1,0,0,Low,Manual,Off\n"  // 3: 510
                   "Short,350,0,1\n"                   // 4: skipped
                   "Warm,20,0,0,0,Low,Immediate,Off\n" // 5: 75
                   "Tea" +
                   row +                                  // 6
                   "Long,350,256,0,0,Low,Immediate,Off\n" // 7: skipped, 256 hours
                   "Rice" +
                   row +                                 // 8
                   "Stew,350,0,0,-5,Low,Immediate,Off\n" // 9: skipped, negative timer
                   "Soup" +
                   row +        // 10
                   "Eggs" + row // 11
            << 7 << 3 << QList<int>{4, 7, 9} << 3 << QList<int>{2, 3, 5}
            << "3 rows were skipped (lines 4, 7, 9); 3 values were adjusted (lines 2, 3, 5).";

        // A quote inside a field that is not quoted is dropped, and said.
        QTest::newRow("stray quotes")
            << h + "Mo\"m\"s" + row + "B,3\"5\"0,0,1,0,Low,Immediate,Off\n" + "\"Fine\"" + row << 3 << 0
            << QList<int>{} << 2 << QList<int>{2, 3} << "2 values were adjusted (lines 2, 3).";
        QTest::newRow("several values of one line")
            << h + "A,9x,0,x,y,Medium,soon,stop\n"
            << 1 << 0 << QList<int>{} << 6 << QList<int>{2} << "6 values were adjusted (line 2).";
        // 0x1F4 is a readable 500 and needs no adjusting; -4 is readable too but is raised to 75,
        // which counts. The summary uses the singular for one row and one value.
        QTest::newRow("one of each")
            << h + "A,0x1F4,0,0,0,Low,Immediate,Off\nB\nC,-4,0,0,0,Low,Immediate,Off\n"
            << 2 << 1 << QList<int>{3} << 1 << QList<int>{4}
            << "1 row was skipped (line 3); 1 value was adjusted (line 4).";
        // Lines count as the file has them, whatever ends them; a name with a line feed
        // splits its row in two.
        QTest::newRow("line endings")
            << h + "A" + row.chopped(1) + "\r\n\r\nB\r\"Two\nLines\"" + row << 1 << 3 << QList<int>{4, 5, 6}
            << 0 << QList<int>{} << "3 rows were skipped (lines 4, 5, 6).";
        QString many = h;
        for (int i = 0; i < 7; ++i) {
            many += QStringLiteral("bad\nA,999,0,0,0,Low,Immediate,Off\n");
        }
        QTest::newRow("only the first five listed")
            << many << 7 << 7 << QList<int>{2, 4, 6, 8, 10} << 7 << QList<int>{3, 5, 7, 9, 11}
            << "7 rows were skipped (lines 2, 4, 6, 8, 10, …); 7 values were adjusted (lines 3, 5, 7, 9, 11, "
               "…).";
    }
    void csvReport() {
        QFETCH(QString, text);
        QFETCH(int, imported);
        QFETCH(int, skipped);
        QFETCH(QList<int>, skippedLines);
        QFETCH(int, adjusted);
        QFETCH(QList<int>, adjustedLines);
        QFETCH(QString, summary);
        ImportReport report;
        const std::vector<Recipe> recipes = ExportService::fromCSV(text, &report);
        QCOMPARE(int(recipes.size()), imported);
        QCOMPARE(report.skippedRows, skipped);
        QCOMPARE(report.skippedLines, skippedLines);
        QCOMPARE(report.adjustedValues, adjusted);
        QCOMPARE(report.adjustedLines, adjustedLines);
        QCOMPARE(report.summary(), summary);
        // A report is clean exactly when it has nothing to say.
        QCOMPARE(report.isClean(), summary.isEmpty());
        // Reporting changes nothing of what is imported.
        const std::vector<Recipe> plain = ExportService::fromCSV(text);
        // The same text is imported again without a report, to show that the optional argument
        // affects just what is recorded.
        QCOMPARE(plain.size(), recipes.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            compareRecipe(recipes[i], plain[i]);
        }
    }

    void jsonReport() {
        ImportReport report;
        const auto recipes = ExportService::fromJSON(QStringLiteral(R"({"recipes": [
            {"name": "Clean", "temperature": 350, "intensity": "Low"},
            {"name": "Defaults"},
            {"name": "Hot", "temperature": 600},
            {"name": "Odd words", "temperature": 20, "intensity": "Medium", "timerEnd": "stop"},
            {"name": "Aliases", "intensity": "MEDLOW", "timerStart": "at temp", "timerEnd": "Keep warm"}
        ]})"),
                                                     &report);
        QCOMPARE(recipes.size(), std::size_t(5));
        QCOMPARE(report.skippedRows, 0);
        // One value from the third entry, its 600 degrees, and three from the fourth: 20 degrees,
        // "Medium" and "stop". Missing members and other spellings of known words do not count.
        QCOMPARE(report.adjustedValues, 4);
        // JSON has no useful line numbers, so the same list holds the positions of the recipes,
        // counted from 1, and the summary says entries where CSV says lines.
        QCOMPARE(report.adjustedLines, (QList<int>{3, 4}));
        QCOMPARE(report.summary(), QStringLiteral("4 values were adjusted (entries 3, 4)."));

        // A fresh report, so that nothing from the import above can be left in it.
        ImportReport clean;
        ExportService::fromJSON(QString::fromUtf8(kJsonFixture), &clean);
        QVERIFY(clean.isClean());
        QCOMPARE(clean.summary(), QString());
    }

    // ---- Both formats

    // A file's extension names its format in any letter case; others name none.
    void formatOfPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("json") << "/a/recipes.json" << int(ExchangeFormat::json);
        QTest::newRow("CSV") << "C:/Recipes.CSV" << int(ExchangeFormat::csv);
        QTest::newRow("cooktop file") << "Recipes.FA1" << -1;
        QTest::newRow("none") << "recipes" << -1;
        // The extension is taken from the file name itself, not from a folder earlier in the path.
        QTest::newRow("json in the folder only") << "/a.json/recipes.txt" << -1;
    }
    void formatOfPath() {
        QFETCH(QString, path);
        QFETCH(int, format);
        const std::optional<ExchangeFormat> found = ExportService::formatOfPath(path);
        QCOMPARE(found ? int(*found) : -1, format);
        if (found) {
            // Written and read back in that format (a name with a line break splits a CSV row).
            std::vector<Recipe> recipes = fixtureRecipes();
            recipes.pop_back();
            const QString text = ExportService::toText(*found, recipes);
            // One comparison covers both formats: JSON text must start with a brace, and CSV text
            // must not.
            QCOMPARE(text.startsWith(QLatin1Char('{')), *found == ExchangeFormat::json);
            const std::vector<Recipe> back = ExportService::fromText(*found, text);
            QCOMPARE(back.size(), recipes.size());
            for (std::size_t i = 0; i < back.size(); ++i) {
                compareRecipe(back[i], recipes[i]);
            }
        }
    }

    void roundTrip() {
        std::vector<Recipe> recipes;
        // The index is added to each name below, so even the empty one becomes a number and all
        // sixty differ.
        const QStringList names{"Plain", "With, comma", "\"Quoted\"", "", "Café au lait", "spaced  out "};
        for (int i = 0; i < 60; ++i) {
            // The remainder runs from 0 to 435, which keeps the temperature within 75 to 510,
            // where nothing is clamped.
            const int temperature = 75 + (i * 37) % 436;
            // The remainder keeps the timer at or below 921599 seconds, the longest one allowed.
            const auto timer = std::chrono::seconds((i * 7919) % 921600);
            // The index is divided by 3 for the timer end, so that it does not move in step with
            // the timer start. The first 36 recipes thereby go through all 4 x 3 x 3 combinations
            // of the three settings.
            recipes.emplace_back(names[i % names.size()] + QString::number(i),
                                 composeSettings(temperature, timer, fromValue<Intensity>(i % 4),
                                                 fromValue<TimerStart>(i % 3),
                                                 fromValue<TimerEnd>((i / 3) % 3)));
        }
        const auto fromJson = ExportService::fromJSON(ExportService::toJSON(recipes));
        const auto fromCsv = ExportService::fromCSV(ExportService::toCSV(recipes));
        QCOMPARE(fromJson.size(), recipes.size());
        QCOMPARE(fromCsv.size(), recipes.size());
        for (std::size_t i = 0; i < recipes.size(); ++i) {
            compareRecipe(fromJson[i], recipes[i]);
            compareRecipe(fromCsv[i], recipes[i]);
        }
    }

    // ---- Files

    void fileRoundTripKeepsUtf8() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.json"));
        const QString text = QStringLiteral("Crème brûlée 450°F\n");
        ExportService::writeFile(path, text);
        QCOMPARE(readBytes(path), text.toUtf8());
        QCOMPARE(ExportService::readFile(path), text);
        // The second text is shorter than the first, so any remains of the old content would show
        // up after it.
        ExportService::writeFile(path, QStringLiteral("short"));
        QCOMPARE(ExportService::readFile(path), QStringLiteral("short"));
    }

    void readFailures() {
        QTemporaryDir dir;
        try {
            ExportService::readFile(dir.filePath(QStringLiteral("missing.json")));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            // The wording comes from the system and differs between platforms, so just its
            // presence is checked.
            QVERIFY(!e.message().isEmpty());
        }
        const QString path = dir.filePath(QStringLiteral("latin1.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The byte E8 is an accented e in Latin-1. In UTF-8 it would open a sequence of three
        // bytes, which the plain m after it cannot continue.
        f.write("h\nCr\xE8me,350,0,0,0,Low,Immediate,Off\n");
        // Closing the file flushes the buffered bytes before readFile opens the same path.
        f.close();
        try {
            ExportService::readFile(path);
            QFAIL("expected a format error");
        } catch (const FormatError& e) {
            QCOMPARE(e.message(), QStringLiteral("File is not valid UTF-8"));
        }
    }

    // Refused by its size before a byte is read (sparse files take no disk space).
    void readFileSizeBound_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        // An empty message means that the read must succeed: exactly 16 MiB is still allowed.
        QTest::newRow("16 MiB") << qint64(16) * 1024 * 1024 << QString();
        // Sizes in the message are rounded up to whole units of 1024 x 1024 bytes, so a single
        // byte over 16 MiB is shown as 17 MB.
        QTest::newRow("a byte more") << qint64(16) * 1024 * 1024 + 1 << "file is too large (17 MB)";
        // A size cut down to 32 bits would be 0 here and would pass the check.
        QTest::newRow("4 GiB") << qint64(4) * 1024 * 1024 * 1024 << "file is too large (4096 MB)";
        // 4000000000 / 1048576 is about 3814.7, shown as 3815. With units of a million bytes it
        // would be 4000.
        QTest::newRow("4 GB") << qint64(4) * 1000 * 1000 * 1000 << "file is too large (3815 MB)";
    }
    void readFileSizeBound() {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing the file through resize fills it with zero bytes, without the test having to
        // write gigabytes.
        QVERIFY(f.resize(size));
        f.close();
        try {
            const QString text = ExportService::readFile(path);
            // Reached when nothing was thrown. If the row expected an error, this comparison fails
            // and prints the message that should have come.
            QCOMPARE(QString(), message);
            QCOMPARE(text.size(), size); // zero bytes are valid UTF-8
        } catch (const FormatError& e) {
            QCOMPARE(e.message(), message);
        }
    }

    // The seam plays the disk faults everywhere; the previous file stays.
    void failedWriteLeavesPreviousFile_data() {
        QTest::addColumn<WriteFault::Stage>("stage");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<int>("error");
        QTest::newRow("read-only") << WriteFault::Stage::open << qint64(0) << EROFS;
        // The new content has 11 bytes, so the limit of 4 lies inside it and the fault falls in
        // the middle of the write.
        QTest::newRow("nearly full disk") << WriteFault::Stage::write << qint64(4) << ENOSPC;
        QTest::newRow("commit") << WriteFault::Stage::commit << qint64(0) << EIO;
    }
    void failedWriteLeavesPreviousFile() {
        QFETCH(WriteFault::Stage, stage);
        QFETCH(qint64, afterBytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        ExportService::writeFile(path, QStringLiteral("previous"));
        // Set up after the first write, which has to succeed so that there is a previous file to
        // keep.
        ScopedWriteFault fault({stage, afterBytes, error, {}});
        try {
            ExportService::writeFile(path, QStringLiteral("new content"));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QCOMPARE(e.path(), path);
            // The message has to be the system's own text for the error number, whichever stage
            // the fault came from.
            QCOMPARE(e.message(), QString::fromStdString(std::generic_category().message(error)));
        }
        // Makes sure that the fault really struck. Without this, a write that never met it could
        // not be told from one that handled it.
        QCOMPARE(fault.hits(), 1);
        QCOMPARE(readBytes(path), QByteArray("previous"));
        // Hidden files are listed too, so that a temporary file left behind by the failed write
        // would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("export.csv")});
    }

#if CORVALEN_MOUNT_TESTS
    // The same on a real read-only disk; fails when that cannot be set up.
    void failedWriteOnReadOnlyDisk() {
        // The file and its content have to be given up front, because nothing can be written to
        // the folder once it is read-only.
        ReadOnlyFolder folder(QStringLiteral("export.csv"), QByteArray("previous"));
        QVERIFY2(folder.ready(), "cannot make a read-only folder here");
        try {
            ExportService::writeFile(folder.filePath(), QStringLiteral("new content"));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            // The path alone is checked here; the text of the error is pinned by the simulated
            // faults above.
            QCOMPARE(e.path(), folder.filePath());
        }
        QCOMPARE(readBytes(folder.filePath()), QByteArray("previous"));
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("export.csv")});
    }
#endif
};

// Runs the tests without creating an application object, so nothing in them may depend on one or
// on its event loop.
QTEST_APPLESS_MAIN(TestExportService)
#include "test_export_service.moc"
