// The command-line program, run as a real process on small recipe and exchange files.
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "services/recipe_diff.h"
#include "support/readonly_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace corvalen;
using namespace std::chrono_literals;

namespace {

// What one run of the program leaves behind. The streams are kept apart and as raw bytes, so a
// test can compare the exact UTF-8 and tell a report from an error.
struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with `home` as HOME, so backups never touch the real one.
// Relative paths resolve in `folder`.
Result runCli(const QStringList& arguments, const QString& folder, const QString& home,
              const QByteArray& input = {}) {
    // Starts from the real environment, so that the program still finds its libraries, and then
    // changes just what must differ.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    // Without these two variables the program cannot lean on an X11 or Wayland session, so the
    // tests show that it works without a display.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(CORVALEN_CLI_PATH), arguments);
    if (!process.waitForStarted(30000)) {
        qFatal("cannot start %s", CORVALEN_CLI_PATH);
    }
    process.write(input);
    // Gives the program its end of input. Without it, a command that reads "-" would wait for more
    // until the time runs out. With no input given, the program sees an empty standard input.
    process.closeWriteChannel();
    // A crash ends the run here too: the exit code means nothing after one, so there would be no
    // result to compare.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qFatal("%s did not finish", CORVALEN_CLI_PATH);
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

Recipe makeRecipe(const QString& name, int temperature, std::chrono::seconds timer, Intensity intensity,
                  TimerStart start, TimerEnd end) {
    return Recipe(name, composeSettings(temperature, timer, intensity, start, end));
}

// A Latin-1 name, 500 °F (the rollover bit), a timer of seconds only, one without a timer.
std::vector<Recipe> quirkyRecipes() {
    // The order matters to the tests: check_data damages the second record, "Sear", by its byte
    // position, and the list tests print the three in this order. The last timer is 9000 s, shown
    // as 2h 30m.
    return {makeRecipe(QStringLiteral("Crème brûlée"), 500, 45s, Intensity::medLow, TimerStart::immediate,
                       TimerEnd::keepWarm),
            makeRecipe(QStringLiteral("Sear"), 510, 0s, Intensity::high, TimerStart::atTemp, TimerEnd::off),
            makeRecipe(QStringLiteral("Slow roast"), 225, 2h + 30min, Intensity::low, TimerStart::manual,
                       TimerEnd::repeat)};
}

std::vector<Recipe> plainRecipes(int count, const QString& prefix = QStringLiteral("Dish")) {
    std::vector<Recipe> recipes;
    for (int i = 0; i < count; ++i) {
        // Neighbours differ in name, temperature and timer, so a lost or swapped record changes
        // the bytes. The first has 100 °F and no timer; number 224 has 323 °F and 223 minutes.
        recipes.push_back(makeRecipe(QStringLiteral("%1 %2").arg(prefix).arg(i + 1), 100 + i, 60s * i,
                                     Intensity::medHigh, TimerStart::atTemp, TimerEnd::off));
    }
    return recipes;
}

// Replaces what the file held. A short write ends the run, since a test on half a fixture would
// fail for the wrong reason.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(f.errorString()));
    }
}

// A file that is not there reads as empty, so tests that must tell the two apart ask QFile::exists
// or compare the list of files.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two exports of the same recipes differ in their time stamp. The JSON has one member per line, so
// dropping that line leaves text that can be compared byte by byte.
QByteArray withoutExportedLine(const QByteArray& json) {
    QList<QByteArray> lines = json.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.trimmed().startsWith("\"exported\":"); });
    return lines.join('\n');
}

// One exchange document with the given names and plain settings.
QByteArray jsonWithNames(const QStringList& names) {
    // The names go into the JSON text as they are, apart from NUL, so a name passed in must not
    // hold a quote or a backslash.
    QStringList items;
    for (const QString& name : names) {
        QString escaped = name;
        // JSON allows no raw control characters in a string, so NUL is written as its
        // six-character escape and becomes a real NUL again when the program parses it.
        escaped.replace(QChar(0), QStringLiteral("\\u0000"));
        items << QString::fromUtf8(R"({"name": "%1", "temperature": 300})").arg(escaped);
    }
    return QString::fromUtf8(R"({"version": "1.0", "recipes": [%1]})")
        .arg(items.join(QLatin1Char(',')))
        .toUtf8();
}

// The line check gives for the record at `offset` of `image` when its checksum is wrong.
QString checksumLine(const QString& which, const QByteArray& image, qsizetype offset) {
    // The checksum is the sum of the first 35 bytes of a record, cut to its low byte, and stands
    // in the 36th. The whole record must lie inside the image.
    unsigned sum = 0;
    for (qsizetype i = offset; i < offset + 35; ++i) {
        sum += quint8(image[i]);
    }
    // Gives two upper-case digits from the low byte: a sum of 300 is 0x12C and comes out as "2C";
    // 5 comes out as "05".
    auto hex = [](unsigned b) {
        return QString::number(b & 0xFF, 16).rightJustified(2, QLatin1Char('0')).toUpper();
    };
    return QStringLiteral("%1: wrong checksum (stored 0x%2, expected 0x%3)")
        .arg(which, hex(quint8(image[offset + 35])), hex(sum));
}

// Skipping empty parts drops the entry that the final line break would make, but also any blank
// line inside the text.
QStringList lines(const QByteArray& text) {
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Runs the commands as a user would and looks at the exit code, both streams and the files left
// behind. Each test has its own working folder and its own HOME, made in init. In the commands
// that read or write recipes, 0 means done, 1 that the data or the files stood in the way, and 2
// that the call was wrong. For diff, 1 means that the lists differ, so a file it cannot read gives
// 2.
class TestCliCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder; // the files of one test
    // HOME for the program. It is separate from the working folder, so backups never turn up in
    // files() and can be looked for by themselves.
    std::unique_ptr<QTemporaryDir> m_homeDir;

    QString path(const QString& name) const { return m_folder->filePath(name); }
    QString home() const { return m_homeDir->path(); }
    // Lists files and links to files by name, but not folders, so "folder" and "sub" in the
    // fixtures do not appear in the comparisons.
    QStringList files() const { return QDir(m_folder->path()).entryList(QDir::Files); }
    // The working folder is the test's own, so a bare name in a data row and path() of that name
    // mean the same file.
    Result run(const QStringList& arguments, const QByteArray& input = {}) const {
        return runCli(arguments, m_folder->path(), home(), input);
    }
    // Returns the full path, so the call can stand directly in an argument list.
    QString writeRecipes(const QString& name, const std::vector<Recipe>& recipes) const {
        writeBytes(path(name), FileService::buildFileData(recipes));
        return path(name);
    }

private slots:
    void init() {
        // Assigning a new object deletes the folder of the test before, if cleanup has left it.
        m_folder = std::make_unique<QTemporaryDir>();
        m_homeDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(m_homeDir->isValid());
    }
    void cleanup() {
        // On Windows a program that has just ended may hold its working folder a moment longer.
        for (int i = 0; i < 100 && QDir(m_folder->path()).exists() && !m_folder->remove(); ++i) {
            // Up to 100 tries with 20 ms between them, so about two seconds before it gives up.
            // The loop ends at once when the folder is gone.
            QTest::qSleep(20);
        }
    }

    // ---- Program and usage

    void versionAndHelp() {
        Result r = run({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        // The version is a string literal from the build and is joined to the name here, so the
        // whole output is compared, line break included.
        QCOMPARE(r.out, QByteArray("corvalen-recipes " CORVALEN_VERSION "\n"));

        r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        for (const char* command : {"list", "check", "export", "import", "diff", "merge"}) {
            // The two spaces before and the one after find the command's own entry in the list;
            // the bare word could also stand inside a sentence.
            QVERIFY2(r.out.contains(QByteArray("  ") + command + ' '), command);
        }
        for (const char* command : {"list", "check", "export", "import", "diff", "merge"}) {
            r = run({QString::fromLatin1(command), QStringLiteral("--help")});
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(r.out.startsWith(QByteArray("Usage: corvalen-recipes ") + command + ' '), r.out);
            // Help that was asked for is a result and goes to standard output, with the error
            // stream empty.
            QVERIFY(r.err.isEmpty());
        }
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // This file is never made, nor is in.json. The rows therefore also show that the arguments
        // are judged before a file is opened: a load error would give exit code 1.
        const QString fa1 = QStringLiteral("some.FA1");
        QTest::newRow("no command") << QStringList{} << "Missing command";
        QTest::newRow("unknown command") << QStringList{"lst", fa1} << "Unknown command \"lst\"";
        QTest::newRow("list without file") << QStringList{"list"} << "Missing argument";
        QTest::newRow("list with two files") << QStringList{"list", fa1, fa1} << "Unexpected argument";
        QTest::newRow("unknown option") << QStringList{"check", "--fast", fa1} << "Unknown option 'fast'";
        QTest::newRow("option without value") << QStringList{"export", fa1, "--format"} << "Missing value";
        QTest::newRow("bad format") << QStringList{"export", fa1, "--format", "xml"}
                                    << "Unknown format \"xml\"";
        // Standard output has no file name to take the format from, so --format has to be given.
        // The row asks just that the message names the option.
        QTest::newRow("export to stdout needs a format") << QStringList{"export", fa1} << "--format";
        QTest::newRow("export format not in name")
            << QStringList{"export", fa1, "-o", "out.txt"} << "Cannot tell the format";
        QTest::newRow("import without output") << QStringList{"import", "in.json"} << "Missing -o";
        QTest::newRow("import from stdin needs a format")
            << QStringList{"import", "-", "-o", "out.FA1"} << "Cannot tell the format";
        QTest::newRow("import to stdout") << QStringList{"import", "in.json", "-o", "-"} << "standard output";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Result r = run(arguments);
        // Exit code 2 keeps a wrong call apart from a failure on the data, which gives 1.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err);
        // The folder starts empty and must stay so: an output named in the arguments is not
        // created before they have been accepted.
        QVERIFY(files().isEmpty());
    }

    // Errors name the program and the file, as given (standard input by name), then the reason
    // the app gives.
    void loadErrorsNameProgramAndFile_data() {
        QTest::addColumn<QStringList>("arguments");
        // The bytes given on standard input. They are empty in the rows that read from a named
        // file.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("short file")
            << QStringList{"list", "short.FA1"} << QByteArray()
            << "corvalen-recipes: short.FA1: Invalid file size: expected 8192, got 4096\n";
        // Refused by its size before reading, as the app does: 8 GB, sparse.
        QTest::newRow("huge file")
            << QStringList{"list", "huge.FA1"} << QByteArray()
            << "corvalen-recipes: huge.FA1: Invalid file size: expected 8192, got 8589934592\n";
        QTest::newRow("missing file") << QStringList{"list", "Recipes.FA1"} << QByteArray()
                                      << "corvalen-recipes: Recipes.FA1: File not found\n";
        QTest::newRow("missing file to export")
            << QStringList{"export", "missing.FA1", "--format", "csv"} << QByteArray()
            << "corvalen-recipes: missing.FA1: File not found\n";
        QTest::newRow("missing file to check") << QStringList{"check", "sub/missing.FA1"} << QByteArray()
                                               << "corvalen-recipes: sub/missing.FA1: File not found\n";
        QTest::newRow("a folder") << QStringList{"list", "folder"} << QByteArray()
                                  << "corvalen-recipes: folder: Is a folder\n";
        // One byte more than the file size. A file's length is printed in full, as the 8 GB row
        // shows, but for a stream the message says just that there was more than 8192.
        QTest::newRow("stdin too long")
            << QStringList{"list", "-"} << QByteArray(8193, char(0xFF))
            << "corvalen-recipes: standard input: Invalid file size: expected 8192, got more than 8192\n";
        QTest::newRow("stdin too short")
            << QStringList{"list", "-"} << QByteArray(100, char(0xFF))
            << "corvalen-recipes: standard input: Invalid file size: expected 8192, got 100\n";
        // The expected text stops before the reason, which comes from the JSON parser. The test
        // then asks that something follows it.
        QTest::newRow("broken JSON") << QStringList{"import", "broken.json", "-o", "out.FA1"} << QByteArray()
                                     << "corvalen-recipes: broken.json: ";
        // The bytes FF and FE never occur in UTF-8, so the text is refused as a whole and not read
        // with replacement characters.
        QTest::newRow("exchange text not UTF-8")
            << QStringList{"import", "-", "--format", "csv", "-o", "out.FA1"} << QByteArray("a,b\n\xff\xfe\n")
            << "corvalen-recipes: standard input: File is not valid UTF-8\n";
        // The limit of 16 MB is 16,777,216 bytes; this input is one byte longer.
        QTest::newRow("exchange text too large")
            << QStringList{"import", "-", "--format", "csv", "-o", "out.FA1"}
            << QByteArray(16 * 1024 * 1024 + 1, 'a')
            << "corvalen-recipes: standard input: file is too large (more than 16 MB)\n";
        QTest::newRow("nothing to import")
            << QStringList{"import", "empty.csv", "-o", "out.FA1"} << QByteArray()
            << "corvalen-recipes: empty.csv: No recipes found in file\n";
        QTest::newRow("nothing to export")
            << QStringList{"export", "empty.FA1", "--format", "json"} << QByteArray()
            << "corvalen-recipes: empty.FA1: No recipes to export\n";
    }
    void loadErrorsNameProgramAndFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, message);
        // All the fixtures are made for each row, whichever it uses, so the list of files taken
        // further down is a fair base for the comparison after the run.
        writeBytes(path("short.FA1"), QByteArray(4096, char(0xFF)));
        QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("folder")));
        writeBytes(path("broken.json"), "{\"recipes\": [");
        writeBytes(path("empty.csv"), QByteArray(ExportService::kCsvHeader) + "\n");
        writeRecipes("empty.FA1", {});
        {
            QFile huge(path("huge.FA1"));
            // resize sets the length without writing the contents. 8 << 30 is 8,589,934,592, the
            // number in the expected message, and needs the 64-bit type because it overflows an
            // int. The block around it closes the file before the program starts.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(8) << 30));
        }
        const QStringList before = files();
        const Result r = run(arguments, input);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.out.isEmpty());
        // Compares just the beginning, since the broken JSON row gives no full line. In the next
        // check the extra 1 stands for the line break, which alone would not be a reason.
        QVERIFY2(QString::fromUtf8(r.err).startsWith(message), r.err);
        // A message that ends in ": " must be followed by a reason.
        QVERIFY2(message.endsWith(QLatin1Char('\n')) || r.err.size() > message.toUtf8().size() + 1, r.err);
        QCOMPARE(files(), before); // nothing written
    }

    // ---- list

    void listText() {
        const Result r = run({QStringLiteral("list"), writeRecipes("quirky.FA1", quirkyRecipes())});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.err.isEmpty());
        // The columns are padded by characters and not by bytes: "Crème brûlée" is 12 characters
        // but 15 bytes in UTF-8, and the numbers still line up. A recipe without a timer shows
        // "-".
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("#  Name          Temp °F  Intensity  Timer   Start      End\n"
                                "1  Crème brûlée      500  Med-Low    45s     Immediate  Keep Warm\n"
                                "2  Sear              510  High       -       At Temp    Off\n"
                                "3  Slow roast        225  Low        2h 30m  Manual     Repeat\n"));
    }

    // °C in whole degrees, the nearest one; the file and the JSON keep °F.
    void listCelsius() {
        const QString file = writeRecipes("quirky.FA1", quirkyRecipes());
        const Result text = run({QStringLiteral("list"), QStringLiteral("--celsius"), file});
        QCOMPARE(text.exitCode, 0);
        QCOMPARE(QString::fromUtf8(text.out),
                 QStringLiteral("#  Name          Temp °C  Intensity  Timer   Start      End\n"
                                "1  Crème brûlée      260  Med-Low    45s     Immediate  Keep Warm\n"
                                "2  Sear              266  High       -       At Temp    Off\n"
                                "3  Slow roast        107  Low        2h 30m  Manual     Repeat\n"));
        // In JSON the option adds a member and changes none: "temperature" stays in °F and
        // "celsius" stands beside it.
        const Result json =
            run({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--celsius"), file});
        QCOMPARE(json.exitCode, 0);
        const QJsonArray list = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(list.size(), 3);
        const int fahrenheit[] = {500, 510, 225};
        // 510 °F is 265.6 °C and rounds up to 266; 225 °F is 107.2 °C and rounds down to 107.
        // Cutting off the fraction would give 265 for the first.
        const int celsius[] = {260, 266, 107};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject item = list.at(i).toObject();
            QCOMPARE(item.value("temperature").toInt(), fahrenheit[i]);
            QCOMPARE(item.value("celsius").toInt(), celsius[i]);
            // The seven members of the plain JSON list and "celsius".
            QCOMPARE(item.keys().size(), 8);
        }
    }

    void listJson() {
        const QString file = writeRecipes("quirky.FA1", quirkyRecipes());
        const QByteArray image = readBytes(file);
        // The same from the file and from standard input.
        for (const QStringList& arguments :
             {QStringList{"list", "--json", file}, QStringList{"list", "-", "--json"}}) {
            // The image is passed in both runs. The first names a file and must not be disturbed
            // by it; the second reads it because of "-". The two also put the option before and
            // after the file.
            const Result r = run(arguments, image);
            QCOMPARE(r.exitCode, 0);
            // Compared as text and not as parsed JSON, so the order of the members, the
            // indentation and the final line break count too. Here a recipe without a timer has an
            // empty string, unlike the "-" of the table.
            QCOMPARE(QString::fromUtf8(r.out), QString::fromUtf8(R"([
  {
    "position": 1,
    "name": "Crème brûlée",
    "temperature": 500,
    "intensity": "Med-Low",
    "timer": "45s",
    "timerStart": "Immediate",
    "timerEnd": "Keep Warm"
  },
  {
    "position": 2,
    "name": "Sear",
    "temperature": 510,
    "intensity": "High",
    "timer": "",
    "timerStart": "At Temp",
    "timerEnd": "Off"
  },
  {
    "position": 3,
    "name": "Slow roast",
    "temperature": 225,
    "intensity": "Low",
    "timer": "2h 30m",
    "timerStart": "Manual",
    "timerEnd": "Repeat"
  }
]
)"));
        }
    }

    void listShowsControlCharactersAsReplacement() {
        QByteArray image = FileService::buildFileData({makeRecipe(
            QStringLiteral("A\x1b[2JB"), 300, 0s, Intensity::high, TimerStart::atTemp, TimerEnd::off)});
        writeBytes(path("escape.FA1"), image);
        const Result r = run({QStringLiteral("list"), path("escape.FA1")});
        QCOMPARE(r.exitCode, 0);
        // A raw escape byte from a name would be carried out by the terminal. The byte becomes
        // U+FFFD, and the printable rest of the sequence stays visible as harmless text.
        QVERIFY(!r.out.contains('\x1b'));
        QVERIFY(QString::fromUtf8(r.out).contains(QStringLiteral("A\uFFFD[2JB")));
    }

    // ---- check

    void check_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("exitCode");

        // The base that some rows copy and damage. The file is 32 blocks of 256 bytes, each with
        // seven records of 36 bytes (252) and a marker of four FF bytes, which makes 224 records
        // in 8192 bytes. Record 1 is at byte 0, record 7 at 216 and record 8 at 256.
        const QByteArray clean = FileService::buildFileData(quirkyRecipes());
        QTest::newRow("clean") << clean << QStringList{"3 recipes, 0 warnings"} << 0;
        // A count of one has its own wording, "1 recipe".
        QTest::newRow("one recipe") << FileService::buildFileData(plainRecipes(1))
                                    << QStringList{"1 recipe, 0 warnings"} << 0;
        // A file with no recipes is valid: it gives no warning and exit code 0.
        QTest::newRow("empty") << FileService::buildFileData({}) << QStringList{"0 recipes, 0 warnings"} << 0;
        // Markers are all in place for the full 224.
        QTest::newRow("full") << FileService::buildFileData(plainRecipes(224))
                              << QStringList{"224 recipes, 0 warnings"} << 0;

        QByteArray badChecksum = clean;
        // Byte 71 is the checksum of the second record. Adding 1 makes it wrong whatever its
        // value, and the cast lets FF wrap round to 00.
        badChecksum[36 + 35] = char(quint8(badChecksum[36 + 35]) + 1);
        const quint8 good = quint8(clean[36 + 35]);
        QTest::newRow("bad checksum")
            << badChecksum
            << QStringList{QStringLiteral("Recipe 2 \"Sear\": wrong checksum (stored 0x%1, expected 0x%2)")
                               .arg(QString::number(quint8(good + 1), 16).rightJustified(2, '0').toUpper(),
                                    QString::number(good, 16).rightJustified(2, '0').toUpper()),
                           "3 recipes, 1 warning"}
            << 1;

        // Seven records, then an eighth where the first block's marker belongs.
        QByteArray misplaced = FileService::buildFileData(plainRecipes(7));
        // The record covers bytes 252 to 287: the marker and the first 32 bytes of the second
        // block. Its own checksum is right, so the place is the one thing to warn about, and it
        // still counts as the eighth recipe.
        misplaced.replace(252, 36, plainRecipes(8).back().toBytes());
        QTest::newRow("record in the marker") << misplaced
                                              << QStringList{"Byte 252: a record stands where a block marker "
                                                             "belongs; from here on the app reads out "
                                                             "of step with the blocks",
                                                             "8 recipes, 1 warning"}
                                              << 1;

        // Both faults at once, each on its own line.
        QByteArray both = misplaced;
        // Byte 35 is the checksum of the first record. The untouched value in "misplaced" is
        // therefore the expected one in the message and this one the stored one.
        both[35] = char(quint8(both[35]) ^ 0x01);
        QTest::newRow("bad checksum and misplaced marker")
            << both
            << QStringList{QStringLiteral("Recipe 1 \"Dish 1\": wrong checksum (stored 0x%1, expected 0x%2)")
                               .arg(QString::number(quint8(both[35]), 16).rightJustified(2, '0').toUpper(),
                                    QString::number(quint8(misplaced[35]), 16)
                                        .rightJustified(2, '0')
                                        .toUpper()),
                           "Byte 252: a record stands where a block marker belongs; from here on the app "
                           "reads out "
                           "of step with the blocks",
                           "8 recipes, 2 warnings"}
            << 1;

        // One marker byte off is enough: the app reads the marker and what follows as a record
        // ("\xFF\xFF\xFF" is its name), then the rest out of step.
        QByteArray markerByte = FileService::buildFileData(plainRecipes(8));
        // The slot at 252 now holds FF FF FF 00 and the start of the recipe at 256, so its name
        // ends after three characters. The next slot, at 288, begins on the last four bytes of
        // that same recipe and has no name. Seven good recipes and the misread one make 8; the
        // nameless one is not counted.
        markerByte[255] = 0;
        QTest::newRow("last marker byte wrong")
            << markerByte
            << QStringList{"Byte 252: a record stands where a block marker belongs; from here on the app "
                           "reads out "
                           "of step with the blocks",
                           checksumLine(QStringLiteral("Recipe 8 \"\u00FF\u00FF\u00FF\""), markerByte, 252),
                           "Byte 288: a record without a name (the app skips it)",
                           checksumLine(QStringLiteral("Byte 288"), markerByte, 288), "8 recipes, 4 warnings"}
            << 1;

        // A recipe in the fourth slot after an empty third: the app never sees it.
        QByteArray afterEnd = FileService::buildFileData(plainRecipes(2));
        // Byte 108 is the fourth slot, and the third, at 72, is empty. Reading ends there, so the
        // count stays at 2 although the record itself is whole.
        afterEnd.replace(3 * 36, 36, plainRecipes(1).front().toBytes());
        QTest::newRow("data after the first empty slot")
            << afterEnd
            << QStringList{"Byte 108: a slot after the first empty one still holds data (never read by the "
                           "cooktop)",
                           "2 recipes, 1 warning"}
            << 1;

        QByteArray markerAfterEnd = FileService::buildFileData(plainRecipes(2));
        // Byte 508 is the marker of the second block (256 + 252). The list ends in the first
        // block, so this marker no longer puts the reading out of step and gets a message of its
        // own.
        markerAfterEnd[256 + 252] = 0;
        QTest::newRow("marker after the end holds data")
            << markerAfterEnd
            << QStringList{"Byte 508: the block marker after the end of the list holds data",
                           "2 recipes, 1 warning"}
            << 1;

        // The report shows a refused character as U+FFFD and gives its code in brackets. The third
        // name has accented Latin-1 letters and gives no warning, so three recipes make two
        // warnings.
        QTest::newRow("names the app would not take")
            << FileService::buildFileData({makeRecipe(QStringLiteral("Tab\there"), 300, 0s, Intensity::high,
                                                      TimerStart::atTemp, TimerEnd::off),
                                           makeRecipe(QStringLiteral("Soft\u00ADhyphen\u0085"), 300, 0s,
                                                      Intensity::high, TimerStart::atTemp, TimerEnd::off),
                                           makeRecipe(QStringLiteral("Ünïcödé ÿ ok"), 300, 0s,
                                                      Intensity::high, TimerStart::atTemp, TimerEnd::off)})
            << QStringList{"Recipe 1 \"Tab\uFFFDhere\": name holds characters the app does not accept "
                           "(U+0009)",
                           "Recipe 2 \"Soft\uFFFDhyphen\uFFFD\": name holds characters the app does not "
                           "accept "
                           "(U+00AD, U+0085)",
                           "3 recipes, 2 warnings"}
            << 1;

        QByteArray unnamed = FileService::buildFileData(plainRecipes(2));
        unnamed[36] = 0; // the second name starts with NUL; its checksum now is wrong too
        // The name was "Dish 2", so the zero takes the value of "D" (0x44) out of the sum. The
        // expected checksum is the stored one less 0x44, with the outer cast wrapping it back into
        // one byte.
        QTest::newRow("record without a name")
            << unnamed
            << QStringList{"Byte 36: a record without a name (the app skips it)",
                           QStringLiteral("Byte 36: wrong checksum (stored 0x%1, expected 0x%2)")
                               .arg(QString::number(quint8(unnamed[71]), 16).rightJustified(2, '0').toUpper(),
                                    QString::number(quint8(quint8(unnamed[71]) - quint8('D')), 16)
                                        .rightJustified(2, '0')
                                        .toUpper()),
                           "1 recipe, 2 warnings"}
            << 1;

        // With a wrong size no record is read at all, so the count is 0 and the size is the single
        // warning.
        QTest::newRow("wrong size")
            << QByteArray(8000, char(0xFF))
            << QStringList{"Invalid file size: expected 8192, got 8000 (the app refuses the "
                           "file)",
                           "0 recipes, 1 warning"}
            << 1;
    }
    void check() {
        QFETCH(QByteArray, image);
        QFETCH(QStringList, expected);
        QFETCH(int, exitCode);
        writeBytes(path("check.FA1"), image);
        const Result r = run({QStringLiteral("check"), path("check.FA1")});
        // The report is compared before the exit code, so that a failure shows the differing
        // lines. A finding is the result of this command, so it goes to standard output and the
        // error stream stays empty.
        QCOMPARE(lines(r.out), expected);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.err.isEmpty());
        // Standard input gives the same report.
        const Result piped = run({QStringLiteral("check"), QStringLiteral("-")}, image);
        // The row with the wrong size is left out of this comparison; it holds for images of the
        // full 8192 bytes.
        if (image.size() == FileService::kFileSize) {
            QCOMPARE(piped.out, r.out);
            QCOMPARE(piped.exitCode, exitCode);
        }
    }

    // ---- export

    void exportMatchesTheApp_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("json") << "json";
        QTest::newRow("csv") << "csv";
    }
    void exportMatchesTheApp() {
        QFETCH(QString, format);
        const std::vector<Recipe> recipes = quirkyRecipes();
        const QString file = writeRecipes("quirky.FA1", recipes);
        const bool json = format == QLatin1String("json");
        // The expected text comes from the service itself, so the test pins the program to that
        // service and not to a copy of the format.
        const QByteArray expected =
            (json ? ExportService::toJSON(recipes) : ExportService::toCSV(recipes)).toUtf8();
        // Just the JSON has a time stamp to take out; the CSV must match to the byte.
        auto comparable = [json](const QByteArray& bytes) {
            return json ? withoutExportedLine(bytes) : bytes;
        };

        const Result toStdout = run({QStringLiteral("export"), file, QStringLiteral("--format"), format});
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(comparable(toStdout.out), comparable(expected));

        const QString out = path(QStringLiteral("out.") + format);
        // The other way round from the run above: the recipes come from standard input, and the
        // format is taken from the extension of the output.
        const Result toFile =
            run({QStringLiteral("export"), QStringLiteral("-"), QStringLiteral("-o"), out}, readBytes(file));
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(comparable(readBytes(out)), comparable(expected));
        // The message can go to standard output because the recipes went to a file. In the run
        // before, that stream held the export alone.
        QCOMPARE(toFile.out, QByteArray("Exported 3 recipes to ") + format.toUpper().toLatin1() + "\n");
        if (json) {
            // Only the time stamp may differ, and it has the app's form.
            QVERIFY(QRegularExpression(
                        QString::fromUtf8(R"(\n  "exported": "\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3,6}",\n)"))
                        .match(QString::fromUtf8(readBytes(out)))
                        .hasMatch());
        }
    }

    // ---- import

    void roundTripIsByteIdentical_data() {
        QTest::addColumn<QString>("format");
        QTest::newRow("json") << "json";
        QTest::newRow("csv") << "csv";
    }
    void roundTripIsByteIdentical() {
        QFETCH(QString, format);
        std::vector<Recipe> recipes = quirkyRecipes();
        // The names hold a comma and quotes, which CSV has to quote and JSON to escape. With these
        // nine there are 12 recipes, more than the seven of one block.
        const std::vector<Recipe> more = plainRecipes(9, QStringLiteral("Pan, \"hot\""));
        recipes.insert(recipes.end(), more.begin(), more.end()); // past the first marker
        const QString original = writeRecipes("original.FA1", recipes);
        const QString exchange = path(QStringLiteral("recipes.") + format);
        QCOMPARE(run({QStringLiteral("export"), original, QStringLiteral("-o"), exchange}).exitCode, 0);
        // No --format is needed: the extension of the exchange file names it.
        const Result r = run({QStringLiteral("import"), exchange, QStringLiteral("-o"), path("back.FA1")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QCOMPARE(r.out, QByteArray("Saved 12 recipes to ") + path("back.FA1").toUtf8() + "\n");
        // Comparing bytes covers more than comparing recipes would: checksums, markers and the
        // empty rest of the file must come back too.
        QCOMPARE(readBytes(path("back.FA1")), readBytes(original));

        // From standard input, with the format named.
        const Result piped = run({QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("--format"),
                                  format, QStringLiteral("-o"), path("piped.FA1")},
                                 readBytes(exchange));
        QCOMPARE(piped.exitCode, 0);
        QCOMPARE(readBytes(path("piped.FA1")), readBytes(original));
    }

    void appendAddsAfterTheExisting() {
        // Six recipes fill all but one slot of the first block, so the two new ones land on either
        // side of its marker.
        const QString out = writeRecipes("out.FA1", plainRecipes(6, QStringLiteral("Old")));
        writeBytes(path("new.csv"),
                   QByteArray(ExportService::kCsvHeader) +
                       "\nNew A,400,0,1,30,Low,Manual,Repeat\nNew B,80,0,0,0,High,At Temp,Off\n");
        const Result r = run({QStringLiteral("import"), path("new.csv"), QStringLiteral("-o"), out,
                              QStringLiteral("--append"), QStringLiteral("--no-backup")});
        QCOMPARE(r.exitCode, 0);
        std::vector<Recipe> expected = plainRecipes(6, QStringLiteral("Old"));
        // The CSV row gives 0 hours, 1 minute and 30 seconds, which is 90 s.
        expected.push_back(makeRecipe(QStringLiteral("New A"), 400, 90s, Intensity::low, TimerStart::manual,
                                      TimerEnd::repeat));
        expected.push_back(
            makeRecipe(QStringLiteral("New B"), 80, 0s, Intensity::high, TimerStart::atTemp, TimerEnd::off));
        QCOMPARE(readBytes(out), FileService::buildFileData(expected));

        // Without --append the file is replaced.
        QCOMPARE(run({QStringLiteral("import"), path("new.csv"), QStringLiteral("-o"), out}).exitCode, 0);
        // The two iterators in braces build a list of the last two recipes: the imported ones
        // without the six old ones.
        QCOMPARE(readBytes(out), FileService::buildFileData({expected.end() - 2, expected.end()}));

        // Appending to a file that is not there is a load error, not a new file.
        const Result missing = run({QStringLiteral("import"), path("new.csv"), QStringLiteral("-o"),
                                    path("missing.FA1"), QStringLiteral("--append")});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(QString::fromUtf8(missing.err),
                 QStringLiteral("corvalen-recipes: %1: File not found\n").arg(path("missing.FA1")));
        // The failed run must not have made the file either.
        QVERIFY(!QFile::exists(path("missing.FA1")));
    }

    void importReportsSkippedAndAdjusted_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        const QByteArray header = QByteArray(ExportService::kCsvHeader) + "\n";
        QTest::newRow("csv")
            << header + "A,35O,0,0,0,Low,Manual,Off\nB,350\nC,600,0,0,0,Low,Manual,Off\n"
            << "csv" << 0
            << QByteArray("corvalen-recipes: standard input: 1 row was skipped (line 3); 2 values were "
                          "adjusted (lines 2, 4).\n");
        // Turns the temperature of 300 into 20, which is too low and is adjusted. JSON has no
        // rows, so the report counts entries, from 1.
        QTest::newRow("json") << jsonWithNames({"A"}).replace("300", "20") << "json" << 0
                              << QByteArray(
                                     "corvalen-recipes: standard input: 1 value was adjusted (entry 1).\n");
        // Nothing left to import: the report says why before the failure.
        QTest::newRow("nothing left")
            << header + "A,350,0,0\n"
            << "csv" << 1
            << QByteArray("corvalen-recipes: standard input: 1 row was skipped (line 2).\n"
                          "corvalen-recipes: standard input: No recipes found in file\n");
    }
    void importReportsSkippedAndAdjusted() {
        QFETCH(QByteArray, text);
        QFETCH(QString, format);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        const Result r = run({QStringLiteral("import"), QStringLiteral("-"), QStringLiteral("--format"),
                              format, QStringLiteral("-o"), path("out.FA1")},
                             text);
        QCOMPARE(r.exitCode, exitCode);
        // The report of skipped and adjusted values goes to the error stream even when the import
        // succeeds, and it is compared whole.
        QCOMPARE(r.err, err);
        // The output exists exactly when the run succeeded.
        QCOMPARE(QFile::exists(path("out.FA1")), exitCode == 0);
    }

    void refusesLossUnlessForced_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("survivors");
        // This is 28 characters, the longest name that fits. The row below adds "!" as the 29th,
        // which is cut off again.
        const QString longName = QStringLiteral("A name of twenty-nine chars.");
        QTest::newRow("too long") << QStringList{longName + "!"} << 0
                                  << "  • " + longName + "!  →  " + longName << QStringList{longName};
        QTest::newRow("outside Latin-1") << QStringList{"Pho \u1EDF"} << 0 << "  • Pho \u1EDF  →  Pho \u00DF"
                                         << QStringList{"Pho \u00DF"}; // the low byte of U+1EDF
        // The name ends at the NUL, so just "Stew" is left. The message shows the NUL as U+FFFD,
        // since it could not be seen otherwise.
        QTest::newRow("embedded NUL") << QStringList{QStringLiteral("Stew") + QChar(0) + "Pot"} << 0
                                      << "  • Stew\uFFFDPot  →  Stew" << QStringList{"Stew"};
        QTest::newRow("empty name") << QStringList{"", "Kept"} << 0
                                    << "1 recipe has an empty name and will not be kept."
                                    << QStringList{"Kept"};
        // A NUL in front leaves nothing of the name, so the recipe counts as one with an empty
        // name and is dropped.
        QTest::newRow("leading NUL") << QStringList{QString(QChar(0)) + "x", "Kept"} << 0
                                     << "1 recipe has an empty name and will not be kept."
                                     << QStringList{"Kept"};
        // 223 existing recipes and two new ones make 225. One fits, and the last in order is the
        // one left out.
        QTest::newRow("more than 224")
            << QStringList{"One", "Two"} << 223
            << "The cooktop file holds at most 224 recipes: the last 1 will be left out."
            << QStringList{"One"};
    }
    void refusesLossUnlessForced() {
        QFETCH(QStringList, names);
        QFETCH(int, existing);
        QFETCH(QString, reason);
        QFETCH(QStringList, survivors);
        const std::vector<Recipe> before = plainRecipes(existing);
        const QString out = writeRecipes("out.FA1", before);
        const QByteArray original = readBytes(out);
        writeBytes(path("in.json"), jsonWithNames(names));
        // Appending is what makes the existing recipes count towards the limit of 224.
        const QStringList arguments{QStringLiteral("import"), path("in.json"), QStringLiteral("-o"), out,
                                    QStringLiteral("--append")};

        const Result refused = run(arguments);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.out.isEmpty());
        const QStringList errLines = QString::fromUtf8(refused.err).split(QLatin1Char('\n'));
        // The error names the output and not the JSON file, because it is the output that cannot
        // hold the data.
        QCOMPARE(errLines.first(),
                 QStringLiteral("corvalen-recipes: %1: Not everything fits in the cooktop file.").arg(out));
        QVERIFY2(errLines.contains(reason), refused.err);
        QVERIFY(errLines.contains(QStringLiteral("Nothing was written; --force writes it anyway.")));
        QCOMPARE(readBytes(out), original);
        QVERIFY(!QDir(m_homeDir->filePath(".corvalen/backups")).exists()); // no backup either

        // The same call with --force. It still prints the reason, so the loss is told even when it
        // was accepted.
        const Result forced = run(arguments + QStringList{QStringLiteral("--force")});
        QCOMPARE(forced.exitCode, 0);
        QVERIFY(QString::fromUtf8(forced.err).split(QLatin1Char('\n')).contains(reason));
        const std::vector<Recipe> written = FileService::loadFile(out);
        QStringList writtenNames;
        // Skips the recipes that were there before and collects the imported names as the file
        // kept them.
        for (auto it = written.begin() + existing; it != written.end(); ++it) {
            writtenNames << it->name();
        }
        QCOMPARE(writtenNames, survivors);
    }

    // Appending rewrites the target from what the app reads of it; what it cannot read
    // would be gone, so that is refused too unless forced.
    void appendRefusesATargetThatLosesData() {
        QByteArray image = FileService::buildFileData(plainRecipes(20));
        // Of the 20 recipes seven stand before this marker, seven in the second block and six in
        // the third: 13 behind it. A byte other than FF makes the reader take the marker for a
        // record, and it stays out of step from there.
        image[252] = char(0xFE); // a damaged block marker hides 13 recipes
        writeBytes(path("out.FA1"), image);
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("New")}));
        const QStringList arguments{QStringLiteral("import"), path("in.json"), QStringLiteral("-o"),
                                    path("out.FA1"), QStringLiteral("--append")};

        const Result refused = run(arguments);
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.out.isEmpty());
        const QStringList errLines = QString::fromUtf8(refused.err).split(QLatin1Char('\n'));
        // The error is about the target, whose data would be lost, and not about the JSON file,
        // which is in order.
        QCOMPARE(errLines.first(),
                 QStringLiteral("corvalen-recipes: %1: This file holds data the program cannot "
                                "keep: 13 records after a damaged block marker (byte 252). "
                                "Saving will drop or change it.")
                     .arg(path("out.FA1")));
        QVERIFY2(errLines.contains(QStringLiteral("  Byte 252: a record stands where a block marker belongs; "
                                                  "from here on the app reads out of step with the blocks")),
                 refused.err);
        QVERIFY(errLines.contains(QStringLiteral("Nothing was written; --force writes it anyway.")));
        QCOMPARE(readBytes(path("out.FA1")), image);
        QVERIFY(!QDir(m_homeDir->filePath(".corvalen/backups")).exists());

        // Replacing the whole file keeps nothing of it anyway, and backs it up first.
        const Result replaced = run(arguments.first(4));
        // The first four arguments leave out --append. The old contents are then not read for the
        // result, so the damage is no reason to refuse.
        QCOMPARE(replaced.exitCode, 0);
        QVERIFY2(replaced.err.isEmpty(), replaced.err);
        // The run above has replaced the file, so the damaged image is put back for the last one.
        writeBytes(path("out.FA1"), image);

        const Result forced = run(arguments + QStringList{QStringLiteral("--force")});
        QCOMPARE(forced.exitCode, 0);
        QVERIFY(QString::fromUtf8(forced.err)
                    .startsWith(
                        QStringLiteral("corvalen-recipes: %1: This file holds data the program cannot keep: ")
                            .arg(path("out.FA1"))));
        const std::vector<Recipe> written = FileService::loadFile(path("out.FA1"));
        // Seven recipes before the marker, the one misread at byte 252 and the new one.
        QCOMPARE(written.size(), std::size_t(9));
        QCOMPARE(written.back().name(), QStringLiteral("New"));
    }

    // ---- output onto the input

    void outputCannotBeTheInput_data() {
        QTest::addColumn<QStringList>("arguments");
        // Made as a symbolic link to Recipes.FA1 first; "hard:" makes a hard link (the same file
        // under a second name, which no resolving of paths finds).
        QTest::addColumn<QString>("link");
        QTest::newRow("export onto itself")
            << QStringList{"export", "Recipes.FA1", "--format", "json", "-o", "Recipes.FA1"} << QString();
        // The path leads to the same file by a detour, so comparing the texts of the two paths
        // would not find it.
        QTest::newRow("export, another spelling")
            << QStringList{"export", "Recipes.FA1", "--format", "csv", "-o", "./sub/../Recipes.FA1"}
            << QString();
#ifndef Q_OS_WIN // QFile::link makes shell shortcuts there, which no file API follows
        QTest::newRow("export through a link")
            << QStringList{"export", "Recipes.FA1", "--format", "json", "-o", "link.json"} << "link.json";
        // The link is the input here, and the output is the file it points to. The test renames
        // the fixture for this row so that the two meet.
        QTest::newRow("export from a link")
            << QStringList{"export", "link.FA1", "-o", "Recipes.FA1.csv"} << "link.FA1";
#endif
        QTest::newRow("import onto itself")
            << QStringList{"import", "Recipes.FA1", "--format", "csv", "-o", "Recipes.FA1"} << QString();
#ifndef Q_OS_WIN
        // --force does not help: it accepts a loss of data, but not an output that is also the
        // input.
        QTest::newRow("import through a link")
            << QStringList{"import", "link.csv", "-o", "Recipes.FA1", "--append", "--force"} << "link.csv";
        QTest::newRow("export through a hard link")
            << QStringList{"export", "Recipes.FA1", "--format", "json", "-o", "hard.json"}
            << "hard:hard.json";
        QTest::newRow("import through a hard link")
            << QStringList{"import", "hard.csv", "-o", "Recipes.FA1", "--append", "--force"}
            << "hard:hard.csv";
#endif
    }
    void outputCannotBeTheInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        const QString file = writeRecipes("Recipes.FA1", quirkyRecipes());
        const QByteArray before = readBytes(file);
        // The detour "./sub/.." resolves only if the folder exists.
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("sub")));
        const bool hard = link.startsWith(QLatin1String("hard:"));
        if (hard) {
            // Takes off the five characters of "hard:" and leaves the file name.
            link = link.mid(5);
#ifndef Q_OS_WIN
            // The leading colons are needed: the local variable "link" hides the system call of
            // that name.
            QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(link)).constData()),
                     0);
#endif
        } else if (!link.isEmpty()) {
            QVERIFY(QFile::link(file, path(link)));
        }
        if (arguments.contains(QStringLiteral("link.FA1"))) {
            // The link is the input; the output is its target under another name.
            QVERIFY(QFile::remove(path(link)));
            // The target gets a name that ends in .csv, so that export can take the format from
            // the output. The link is then made anew to point to it.
            QVERIFY(QFile::rename(file, path("Recipes.FA1.csv")));
            QVERIFY(QFile::link(path("Recipes.FA1.csv"), path(link)));
        }
        const QStringList filesBefore = files();
        const Result r = run(arguments);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains("is the input file") && r.err.contains("Nothing was written"), r.err);
        QCOMPARE(files(), filesBefore);
        // The symbolic links are checked further down. A hard link is read here like any other
        // file, since it shares the bytes of the original.
        for (const QString& name : filesBefore) {
            if (name != QLatin1String("link.json") && name != QLatin1String("link.csv") &&
                name != QLatin1String("link.FA1")) {
                QCOMPARE(readBytes(path(name)), before);
            }
        }
        // A save that puts a new file in place of the name would turn a symbolic link into a plain
        // file, so the link must still be one.
        QVERIFY(QFileInfo(path(link)).isSymLink() || link.isEmpty() || hard);
        QVERIFY(!QDir(m_homeDir->filePath(".corvalen/backups")).exists());
    }

    // ---- backups

    void overwriteIsBackedUpForTheApp() {
        const QString out = writeRecipes("Recipes.FA1", plainRecipes(3, QStringLiteral("Before")));
        // Kept to compare with the backup, which has to hold the bytes from before the import.
        const QByteArray before = readBytes(out);
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("After")}));

        const Result r = run({QStringLiteral("import"), path("in.json"), QStringLiteral("-o"), out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err);
        QCOMPARE(FileService::loadFile(out).size(), std::size_t(1));

        // The app, with the same HOME, lists the backup in its history.
        qputenv("HOME", home().toLocal8Bit());
        // BackupService runs in the test's own process here. It finds the program's backups
        // because HOME has just been set to the same folder.
        const std::vector<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), std::size_t(1));
        QCOMPARE(backups.front().originalName, QStringLiteral("Recipes.FA1"));
        QCOMPARE(backups.front().size, qint64(FileService::kFileSize));
        QCOMPARE(readBytes(backups.front().path), before);
        QVERIFY(QDir::cleanPath(backups.front().path)
                    .startsWith(QDir::cleanPath(home() + "/.corvalen/backups/")));
        // The program prints the full path of the copy, so a user can find it without opening the
        // app.
        QVERIFY(r.out.contains("Backup: " + backups.front().path.toUtf8() + "\n"));

        // --no-backup takes none; a new file has nothing to back up.
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("Again")}));
        QCOMPARE(run({QStringLiteral("import"), path("in.json"), QStringLiteral("-o"), out,
                      QStringLiteral("--no-backup")})
                     .exitCode,
                 0);
        QCOMPARE(
            run({QStringLiteral("import"), path("in.json"), QStringLiteral("-o"), path("new.FA1")}).exitCode,
            0);
        // Still the one from the first run: neither the run with --no-backup nor the one that made
        // a new file added another.
        QCOMPARE(BackupService::getBackups().size(), std::size_t(1));
    }

    // A file that cannot be backed up is not replaced, unless --force: then it is written and
    // the reason told. The backup folder is a plain file, or (where mounting is allowed) HOME is
    // read-only.
    void noBackupRefusedUnlessForced_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("readOnlyHome");
        QTest::addColumn<bool>("force");
        for (const char* command : {"import", "merge"}) {
            const QByteArray c(command);
            const QString name = QString::fromLatin1(c);
            QTest::newRow(c + ", file in the folder's place") << name << false << false;
            QTest::newRow(c + ", file in the folder's place, --force") << name << false << true;
#if CORVALEN_MOUNT_TESTS
            QTest::newRow(c + ", read-only home") << name << true << false;
            QTest::newRow(c + ", read-only home, --force") << name << true << true;
#endif
        }
    }
    void noBackupRefusedUnlessForced() {
        QFETCH(QString, command);
        QFETCH(bool, readOnlyHome);
        QFETCH(bool, force);
        const QString out = writeRecipes("Recipes.FA1", plainRecipes(2));
        const QByteArray before = readBytes(out);
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("After")}));
        // Declared out here because the folder has to stay in place until the program has run; it
        // is released at the end of the test.
        std::optional<ReadOnlyFolder> readOnly;
        QString runHome = home();
        if (readOnlyHome) {
            readOnly.emplace(QStringLiteral("placeholder"), QByteArray());
            QVERIFY2(readOnly->ready(), "cannot make a read-only folder here");
            // HOME is the folder that holds the placeholder file, so no backup folder can be made
            // in it.
            runHome = QFileInfo(readOnly->filePath()).path();
        } else {
            QVERIFY(QDir().mkpath(m_homeDir->filePath(".corvalen")));
            // A plain file under the name of the folder: the folder can then be neither created
            // nor written to.
            writeBytes(m_homeDir->filePath(".corvalen/backups"), "not a folder");
        }
        QStringList arguments{command, path("in.json"), QStringLiteral("-o"), out};
        if (command == QLatin1String("merge")) {
            // merge takes two inputs, so the same file is given twice. The result is its one
            // recipe, just as with import.
            arguments.insert(2, path("in.json"));
        }
        if (force) {
            arguments << QStringLiteral("--force");
        }
        // Calls runCli directly, because run() would use the writable HOME.
        const Result r = runCli(arguments, m_folder->path(), runHome);
        const QStringList err = lines(r.err);
        // With --force there is just the reason. Without it, a second line says that nothing was
        // written.
        QCOMPARE(err.size(), force ? 1 : 2);
        // The wording follows the outcome: "can" before anything is written, "could" once the file
        // has been saved without a backup.
        const QString prefix = QStringLiteral("corvalen-recipes: %1: No backup %2 be made: ")
                                   .arg(out, force ? QStringLiteral("could") : QStringLiteral("can"));
        QVERIFY2(err[0].startsWith(prefix) && err[0].size() > prefix.size(), r.err);
        QVERIFY2(!err[0].contains(QLatin1String("Unknown error")), r.err);
        QVERIFY(!r.out.contains("Backup:"));
        if (force) {
            QCOMPARE(r.exitCode, 0);
            // The name of the first recipe shows that the file was replaced in spite of the failed
            // backup.
            QCOMPARE(FileService::loadFile(out).front().name(), QStringLiteral("After"));
        } else {
            QCOMPARE(r.exitCode, 1);
            QCOMPARE(err[1], QStringLiteral("Nothing was written; --force writes it anyway."));
            QVERIFY(r.out.isEmpty());
            QCOMPARE(readBytes(out), before);
            QCOMPARE(files(), (QStringList{"in.json", "Recipes.FA1"}));
        }
    }

    // A relative -o is recorded as the full path: it is what tells two Recipes.FA1 apart.
    void relativeOutputRecordedAbsolute() {
        const QString out = writeRecipes("Recipes.FA1", plainRecipes(2));
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("After")}));
        // Both names are relative and resolve in the working folder of the process.
        QCOMPARE(run({QStringLiteral("import"), QStringLiteral("in.json"), QStringLiteral("-o"),
                      QStringLiteral("Recipes.FA1")})
                     .exitCode,
                 0);
        qputenv("HOME", home().toLocal8Bit());
        const std::vector<BackupInfo> backups = BackupService::getBackups();
        QCOMPARE(backups.size(), std::size_t(1));
        const QString recorded = backups.front().originalPath;
        QVERIFY2(QDir::isAbsolutePath(recorded), qPrintable(recorded));
        // Compares canonical paths, since the temporary folder may itself be reached through a
        // link and the two spellings would then differ.
        QCOMPARE(QFileInfo(recorded).canonicalFilePath(), QFileInfo(out).canonicalFilePath());
    }

    void failedSaveWritesNothing() {
        writeBytes(path("in.json"), jsonWithNames({QStringLiteral("After")}));
        const Result r = run({QStringLiteral("import"), path("in.json"), QStringLiteral("-o"),
                              path("no/such/folder/out.FA1")});
        QCOMPARE(r.exitCode, 1);
        const QString prefix = QStringLiteral("corvalen-recipes: %1: ").arg(path("no/such/folder/out.FA1"));
        QVERIFY2(QString::fromUtf8(r.err).startsWith(prefix) && r.err.size() > prefix.size() + 1, r.err);
        // The folders on the way to the output are not created for it.
        QVERIFY(!QDir(path("no")).exists());
    }

    // ---- diff and merge

    // Exit codes and refusals. Fixtures: a.FA1 and a.json (the same three recipes), b.FA1 (one of
    // them changed, one new), full.FA1 (224 others), short.FA1 (unreadable), long.json (a name
    // the file would cut), and out.FA1 beforehand when `existing`.
    void diffAndMergeExitCodes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input"); // the fixture given as standard input
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message"); // in the output or the errors
        QTest::addColumn<bool>("written");    // out.FA1 replaced (or made)

        // An empty message stands for no output at all: diff is silent when the lists agree. The
        // recipes are what is compared, so it does not matter that one side is JSON.
        QTest::newRow("same") << QStringList{"diff", "a.FA1", "a.json"} << "" << false << 0 << "" << false;
        QTest::newRow("different") << QStringList{"diff", "a.FA1", "b.FA1"} << "" << false << 1 << "+ New"
                                   << false;
        QTest::newRow("different, from standard input")
            << QStringList{"diff", "-", "b.FA1"} << "a.FA1" << false << 1 << "+ New" << false;
        QTest::newRow("standard input as JSON")
            << QStringList{"diff", "a.FA1", "-", "--format", "json"} << "a.json" << false << 0 << "" << false;
        // diff gives 2 here because 1 already means that the lists differ. merge, further down,
        // gives 1 for the same unreadable file.
        QTest::newRow("unreadable") << QStringList{"diff", "a.FA1", "short.FA1"} << "" << false << 2
                                    << "corvalen-recipes: short.FA1: Invalid file size" << false;
        QTest::newRow("missing") << QStringList{"diff", "missing.FA1", "a.FA1"} << "" << false << 2
                                 << "corvalen-recipes: missing.FA1: File not found" << false;
        QTest::newRow("unknown extension")
            << QStringList{"diff", "a.FA1", "a.txt"} << "" << false << 2 << "Cannot tell the format" << false;
        QTest::newRow("standard input twice")
            << QStringList{"diff", "-", "-"} << "a.FA1" << false << 2 << "Only one of A and B" << false;

        // A has three recipes, and of B just "New" has a name that A lacks, which makes four.
        // "Sear" is in both and stays once, with the settings of A.
        QTest::newRow("merge") << QStringList{"merge", "a.FA1", "b.FA1", "-o", "out.FA1"} << "" << true << 0
                               << "Saved 4 recipes to out.FA1" << true;
        // With --theirs the changed "Sear" takes its settings from B, and that is the one counted
        // beside the added recipe.
        QTest::newRow("merge, theirs") << QStringList{"merge", "a.FA1", "b.FA1", "-o", "out.FA1", "--theirs"}
                                       << "" << false << 0 << "1 added, 1 with its settings" << true;
        // None of the 224 names is in B, so its four recipes would all be added: 228.
        QTest::newRow("merge over 224") << QStringList{"merge", "full.FA1", "b.FA1", "-o", "out.FA1"} << ""
                                        << true << 1 << "would hold 228 recipes" << false;
        QTest::newRow("merge over 224, dry run")
            << QStringList{"merge", "full.FA1", "b.FA1", "-o", "out.FA1", "--dry-run"} << "" << true << 1
            << "so 4 would not fit" << false;
        QTest::newRow("merge onto A") << QStringList{"merge", "a.FA1", "b.FA1", "-o", "./a.FA1"} << ""
                                      << false << 2 << "is the input file" << false;
        QTest::newRow("merge onto B") << QStringList{"merge", "a.FA1", "b.FA1", "-o", "b.FA1"} << "" << false
                                      << 2 << "is the input file" << false;
#ifndef Q_OS_WIN // QFile::link makes shell shortcuts there, which no file API follows
        QTest::newRow("merge onto a link to B") << QStringList{"merge", "a.FA1", "b.FA1", "-o", "link.FA1"}
                                                << "" << false << 2 << "is the input file" << false;
#endif
        QTest::newRow("merge, dry run")
            << QStringList{"merge", "a.FA1", "b.FA1", "-o", "out.FA1", "--dry-run"} << "" << true << 0
            << "+ New" << false;
        // A dry run needs no -o. "Sear" differs between the two files, but without --theirs a
        // recipe that is in both by name leaves nothing to do.
        QTest::newRow("merge, dry run, nothing to merge")
            << QStringList{"merge", "b.FA1", "a.FA1", "--dry-run"} << "" << false << 0
            << "Nothing to merge: every recipe in a.FA1 is already in b.FA1." << false;
        QTest::newRow("merge unreadable") << QStringList{"merge", "a.FA1", "short.FA1", "-o", "out.FA1"} << ""
                                          << true << 1 << "corvalen-recipes: short.FA1: " << false;
        QTest::newRow("merge a name the file would cut")
            << QStringList{"merge", "a.FA1", "long.json", "-o", "out.FA1"} << "" << true << 1
            << "Nothing was written; --force writes it anyway." << false;
        QTest::newRow("merge a name the file would cut, forced")
            << QStringList{"merge", "a.FA1", "long.json", "-o", "out.FA1", "--force"} << "" << true << 0
            << "will be cut or changed" << true;
        QTest::newRow("merge without output")
            << QStringList{"merge", "a.FA1", "b.FA1"} << "" << false << 2 << "Missing -o OUT.FA1" << false;
    }
    void diffAndMergeExitCodes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        QFETCH(bool, existing);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QFETCH(bool, written);
        const std::vector<Recipe> a = quirkyRecipes();
        std::vector<Recipe> b = a;
        // "Sear" goes from 510 to 300 °F; together with "New" below, this is the whole difference
        // between the two lists.
        b[1].setTemperature(300);
        b.push_back(Recipe(QStringLiteral("New")));
        writeRecipes("a.FA1", a);
        writeBytes(path("a.json"), ExportService::toJSON(a).toUtf8());
        writeBytes(path("a.txt"), "Sear");
        writeRecipes("b.FA1", b);
        writeRecipes("full.FA1", plainRecipes(FileService::kMaxRecipes, QStringLiteral("Full")));
        writeBytes(path("short.FA1"), QByteArray(100, char(0xFF)));
        // 29 characters, one more than a name can keep.
        writeBytes(path("long.json"), jsonWithNames({QStringLiteral("A name of twenty-nine chars.!")}));
        if (existing) {
            writeRecipes("out.FA1", plainRecipes(1, QStringLiteral("Before")));
        }
#ifndef Q_OS_WIN
        QVERIFY(QFile::link(path("b.FA1"), path("link.FA1")));
#endif
        // A QMap keeps its keys sorted, so they can be compared directly with the sorted list of
        // files after the run.
        QMap<QString, QByteArray> before;
        for (const QString& name : files()) {
            before[name] = readBytes(path(name));
        }

        const Result r = run(arguments, input.isEmpty() ? QByteArray() : readBytes(path(input)));
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(r.out + r.err).contains(message), r.out + r.err);
        // Both streams are empty exactly when the row expects no message.
        QCOMPARE(r.out.isEmpty() && r.err.isEmpty(), message.isEmpty());

        QStringList after = files();
        after.sort();
        const QDir backups(m_homeDir->filePath(".corvalen/backups"));
        for (const QString& name : after) {
            if (name != QLatin1String("out.FA1") || !written) {
                // For a file that was not there before, before.value gives empty bytes, so a stray
                // new file with contents fails here.
                QVERIFY2(before.value(name) == readBytes(path(name)), qPrintable(name));
            }
        }
        if (!written) {
            // Without a result nothing may change, the list of files included, and no backup may
            // have been taken for a save that did not happen.
            QCOMPARE(after, before.keys());
            QVERIFY(!backups.exists());
            return;
        }
        QVERIFY(after.contains(QStringLiteral("out.FA1")));
        const bool theirs = arguments.contains(QStringLiteral("--theirs"));
        const std::vector<Recipe> other =
            arguments.contains(QStringLiteral("long.json"))
                ? ExportService::fromJSON(QString::fromUtf8(readBytes(path("long.json"))))
                : b;
        // The expected file is built with the same merge function and writer that the app's code
        // offers, including the cut of the long name.
        QCOMPARE(readBytes(path("out.FA1")), FileService::buildFileData(mergeRecipes(a, other, theirs)));
        // The file it replaced is in the app's backup history.
        const QStringList copies = backups.entryList({QStringLiteral("*.backup")}, QDir::Files);
        // A copy is made just when there was a file to replace.
        QCOMPARE(copies.size(), existing ? 1 : 0);
        if (existing) {
            QCOMPARE(readBytes(backups.filePath(copies.front())), before.value(QStringLiteral("out.FA1")));
        }
    }

    // The lines name each difference; --json gives the same as one object.
    void diffLinesAndJson() {
        Recipe soup = makeRecipe(QStringLiteral("Soup"), 350, 1h, Intensity::medHigh, TimerStart::atTemp,
                                 TimerEnd::off);
        const Recipe tea =
            makeRecipe(QStringLiteral("Tea"), 200, 0s, Intensity::low, TimerStart::immediate, TimerEnd::off);
        const Recipe rice =
            makeRecipe(QStringLiteral("Rice"), 300, 0s, Intensity::low, TimerStart::immediate, TimerEnd::off);
        const Recipe stew = makeRecipe(QStringLiteral("Stew"), 250, 2h, Intensity::low, TimerStart::manual,
                                       TimerEnd::keepWarm);
        const QString a = writeRecipes("a.FA1", {soup, tea, rice, stew});
        const Recipe changed = makeRecipe(QStringLiteral("Soup"), 375, 45min, Intensity::medHigh,
                                          TimerStart::atTemp, TimerEnd::off);
        // Stew goes from last to first, Tea is gone, New stands second, and Soup has a new
        // temperature and timer. Rice moves from 3 to 4 just because of the others.
        const QString b = writeRecipes("b.FA1", {stew, Recipe(QStringLiteral("New")), changed, rice});

        Result r = run({QStringLiteral("diff"), a, b});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.isEmpty(), r.err);
        // The groups come as added, removed, changed and moved. Without Tea and New the order goes
        // from Soup, Rice, Stew to Stew, Soup, Rice, so moving Stew alone explains it, and the new
        // places of Soup and Rice are not reported.
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("+ New\n"
                                "- Tea\n"
                                "~ Soup: temperature 350°F → 375°F, timer 1h 0m → 45m\n"
                                "> Stew: position 4 → 1\n"));
        r = run({QStringLiteral("diff"), a, b, QStringLiteral("--celsius")});
        // 350 °F is 176.7 °C and 375 °F is 190.6 °C, both rounded to the nearest degree.
        QVERIFY2(r.out.contains("~ Soup: temperature 177°C → 191°C, timer 1h 0m → 45m\n"), r.out);

        r = run({QStringLiteral("diff"), a, b, QStringLiteral("--json")});
        QCOMPARE(r.exitCode, 1);
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(r.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Members in this order (QJsonObject sorts them, so look at the text).
        const qsizetype at[] = {r.out.indexOf("\"added\""), r.out.indexOf("\"removed\""),
                                r.out.indexOf("\"changed\""), r.out.indexOf("\"moved\"")};
        // An index of -1 would mean that a member is absent; the first test rules that out for
        // "added", and the rising order for the rest.
        QVERIFY(at[0] >= 0 && at[0] < at[1] && at[1] < at[2] && at[2] < at[3]);
        QCOMPARE(object.value("added").toArray(),
                 QJsonArray({QJsonObject{{"name", "New"}, {"position", 2}}}));
        QCOMPARE(object.value("removed").toArray(),
                 QJsonArray({QJsonObject{{"name", "Tea"}, {"position", 2}}}));
        // The JSON gives plain numbers, old value first: °F, and the timers in seconds, 3600 for
        // one hour and 2700 for 45 minutes.
        const QJsonObject fields{{"temperature", QJsonArray{350, 375}}, {"timer", QJsonArray{3600, 2700}}};
        // A changed recipe carries both positions, counted from 1, even when it is not listed as
        // moved.
        QCOMPARE(object.value("changed").toArray(),
                 QJsonArray({QJsonObject{{"name", "Soup"}, {"from", 1}, {"to", 3}, {"fields", fields}}}));
        QCOMPARE(object.value("moved").toArray(),
                 QJsonArray({QJsonObject{{"name", "Stew"}, {"from", 4}, {"to", 1}}}));
    }
};

// Just a core application is created, so these tests need no display, like the program they run.
QTEST_GUILESS_MAIN(TestCliCommands)
#include "test_commands.moc"
