/*
 * Checks that recipe lists survive the trip into the fixed 8192-byte cooktop image and back, and
 * that a failed load or save is reported without harming what is on disk. Images come from
 * buildFileData, or are put together by hand with putRecord where the parser must meet a layout
 * that the builder does not produce. The expected positions come from offsetOf, which states the
 * layout separately from FileService. The disk tests work in temporary folders, and failing saves
 * are provoked by an injected write fault or, where enabled, by a read-only folder.
 */
#include "errors.h"
#include "services/file_fit.h"
#include "services/file_service.h"
#include "services/write_faults.h"
#include "support/readonly_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <system_error>

using namespace corvalen;

// Lets the enum travel through a QTest data column. The macro specialises a Qt template, so it has
// to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(corvalen::WriteFault::Stage)

namespace {

constexpr int kSize = FileService::kFileSize;

// Name and temperature both depend on the index, so a swapped or repeated record shows up in a
// comparison. The temperature limit of 510 °F caps count at 436; the largest list used here, 300,
// ends at 374 °F. From index 181 (256 °F) on, the recipes also use the rollover bit.
std::vector<Recipe> makeRecipes(int count) {
    std::vector<Recipe> recipes;
    for (int i = 0; i < count; ++i) {
        Recipe r(QStringLiteral("Recipe %1").arg(i));
        r.setTemperature(75 + i);
        recipes.push_back(r);
    }
    return recipes;
}

// Seven 36-byte records fill 252 bytes and a 4-byte marker completes a block of 256. Record 6 is
// therefore at 216, record 7 at 256 and record 8 at 292.
qsizetype offsetOf(int k) {
    return (k / 7) * 256 + (k % 7) * 36;
}

// Writes a record built from `name` at `offset` of an all-0xFF image.
void putRecord(QByteArray& image, qsizetype offset, const QString& name) {
    // The length 8 must be given, since a plain C string would end at the first zero byte. Byte 2
    // is 0x64, which makes the temperature 100 °F.
    const QByteArray record = Recipe(name, QByteArray("\0\0\x64\0\0\0\0\0", 8)).toBytes();
    // There is no bounds check: the caller must leave 36 bytes between offset and the end of the
    // image.
    std::copy(record.cbegin(), record.cend(), image.begin() + offset);
}

QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // A short write counts as a failure too. qFatal ends the whole run, because a test that went
    // on with a damaged fixture would report something misleading.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture");
    }
    // The local QFile closes on return, so its bytes are flushed before the caller opens the path.
    return path;
}

} // namespace

// Qt Test calls the private slots one by one. A slot with a partner named like it plus _data runs
// once per row of that table, with QFETCH picking up the columns by name. The class has no
// members, so no test depends on what another one left behind.
class TestFileService : public QObject {
    Q_OBJECT
private slots:
    // Unused space is filled with 0xFF, and a slot starting with 0xFF means the end of the list,
    // so an empty list must give a full-size image that parses to nothing.
    void emptyListIsAllFF() {
        const QByteArray image = FileService::buildFileData({});
        QCOMPARE(image, QByteArray(kSize, char(0xFF)));
        QVERIFY(FileService::parseRecipes(image).empty());
    }

    void layoutOfSlotsAndMarkers() {
        const QByteArray image = FileService::buildFileData(makeRecipes(8));
        const std::vector<Recipe> recipes = makeRecipes(8);
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(image.mid(offsetOf(k), 36), recipes[k].toBytes());
        }
        // Record 7 is the first one past a marker. Bytes 252 to 255 hold that marker, and the slot
        // after the eighth record, at 292, is still blank.
        QCOMPARE(offsetOf(7), 256);
        QCOMPARE(image.mid(252, 4), QByteArray(4, char(0xFF)));
        QCOMPARE(image.mid(256 + 36, 36), QByteArray(36, char(0xFF)));
    }

    void checksumOfEveryRecord() {
        const QByteArray image = FileService::buildFileData(makeRecipes(10));
        for (int k = 0; k < 10; ++k) {
            const QByteArray rec = image.mid(offsetOf(k), 36);
            unsigned sum = 0;
            for (int i = 0; i < 35; ++i) {
                // The cast matters where char is signed: a byte such as 0xE8 would otherwise be
                // added as a negative number.
                sum += quint8(rec[i]);
            }
            // The last byte of a record is the sum of the 35 bytes before it, modulo 256.
            QCOMPARE(quint8(rec[35]), quint8(sum & 0xFF));
        }
    }

    // The file has 32 blocks of 7 records, so 224 is the limit. The rows cover one full block, the
    // exact limit, one recipe too many and many too many; the surplus is dropped without an error.
    void capacity_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::newRow("7") << 7 << 7;
        QTest::newRow("224") << 224 << 224;
        QTest::newRow("225") << 225 << 224;
        QTest::newRow("300") << 300 << 224;
    }
    void capacity() {
        QFETCH(int, count);
        QFETCH(int, stored);
        const std::vector<Recipe> recipes = makeRecipes(count);
        const QByteArray image = FileService::buildFileData(recipes);
        QCOMPARE(image.size(), kSize);
        QCOMPARE(recipes.size(), std::size_t(count)); // list itself unchanged
        const std::vector<Recipe> back = FileService::parseRecipes(image);
        QCOMPARE(back.size(), std::size_t(stored));
        for (int k = 0; k < stored; ++k) {
            QCOMPARE(back[k].name(), recipes[k].name());
            // Only seven settings bytes are compared, because the eighth comes back as the
            // record's checksum.
            QCOMPARE(back[k].settings().left(7), recipes[k].settings().left(7));
        }
        if (stored == 224) {
            // Record 223 is the seventh in the last block: 31 * 256 + 6 * 36 = 8152. It ends at
            // 8188, which leaves exactly the four marker bytes before 8192.
            QCOMPARE(offsetOf(223), 8152);
            QCOMPARE(image.mid(8152, 36), recipes[223].toBytes());
            QCOMPARE(image.mid(8188, 4), QByteArray(4, char(0xFF)));
        }
    }

    void roundTripKeepsBytesAndChecksumComesBack() {
        // Settings byte 7 is 0x55 here, a value that must not survive. The name bytes add up to
        // 623 and the first seven settings bytes to 289; 912 modulo 256 is 0x90, and that is what
        // comes back in byte 7.
        Recipe r(QStringLiteral("Crème"), QByteArray("\x12\x34\xB4\x21\x01\x02\x03\x55", 8));
        const std::vector<Recipe> back = FileService::parseRecipes(FileService::buildFileData({r}));
        QCOMPARE(back.size(), std::size_t(1));
        QCOMPARE(back[0].name(), QStringLiteral("Crème"));
        QCOMPARE(back[0].settings().left(7), r.settings().left(7));
        QCOMPARE(back[0].settings().at(7), r.toBytes().at(35));
    }

    // A zero first byte and a 0xFF first byte mean different things to the parser: the first skips
    // one record, the second ends the list.
    void emptyNameSkippedNextStillRead() {
        QByteArray image(kSize, char(0xFF));
        putRecord(image, 0, QStringLiteral("First"));
        putRecord(image, 36, QString()); // first name byte 0x00
        putRecord(image, 72, QStringLiteral("Third"));
        const auto recipes = FileService::parseRecipes(image);
        QCOMPARE(recipes.size(), std::size_t(2));
        QCOMPARE(recipes[1].name(), QStringLiteral("Third"));
    }

    // Slots 0 and 1 are filled and slot 2, at offset 72, is blank. Parsing must stop there, so
    // neither the record at 108 nor the one in the next block may be found.
    void emptySlotEndsParsing() {
        QByteArray image(kSize, char(0xFF));
        putRecord(image, 0, QStringLiteral("A"));
        putRecord(image, 36, QStringLiteral("B"));
        putRecord(image, 108, QStringLiteral("After gap")); // slot 2 stays empty
        putRecord(image, 256, QStringLiteral("Next block"));
        QCOMPARE(FileService::parseRecipes(image).size(), std::size_t(2));
    }

    void missingMarkerReadsOnWithoutFurtherMarkers() {
        QByteArray image(kSize, char(0xFF));
        // These seven records fill bytes 0 to 251, right up to the place of the first marker.
        for (int k = 0; k < 7; ++k) {
            putRecord(image, k * 36, QStringLiteral("R%1").arg(k));
        }
        // A record written where the marker belongs, then more in plain steps.
        putRecord(image, 252, QStringLiteral("R7"));
        // 288 is 8 * 36, the position without a marker; with one, the ninth record would be at
        // 292. Reading then ends at 324, where the image is still 0xFF.
        putRecord(image, 288, QStringLiteral("R8"));
        const auto recipes = FileService::parseRecipes(image);
        QCOMPARE(recipes.size(), std::size_t(9));
        QCOMPARE(recipes[7].name(), QStringLiteral("R7"));
        QCOMPARE(recipes[8].name(), QStringLiteral("R8"));
    }

    void shortBufferYieldsCompleteRecordsOnly() {
        QByteArray bytes;
        for (int k = 0; k < 3; ++k) {
            bytes += Recipe(QStringLiteral("R%1").arg(k)).toBytes();
        }
        // The filler is neither 0x00 nor 0xFF, so only the missing length can stop the parser: 108
        // bytes of records plus 20 leave less than one record.
        bytes += QByteArray(20, 'x'); // a partial record
        QCOMPARE(FileService::parseRecipes(bytes).size(), std::size_t(3));
        QVERIFY(FileService::parseRecipes(QByteArray()).empty());
    }

    // The checksum is written but not enforced on reading, so a record with a wrong one is still
    // returned. Adding 1 changes the byte whatever its value, as the cast wraps 0xFF to 0x00.
    void wrongChecksumStillLoads() {
        QByteArray image = FileService::buildFileData(makeRecipes(1));
        image[35] = char(image[35] + 1);
        QCOMPARE(FileService::parseRecipes(image).size(), std::size_t(1));
    }

    // 8191 and 8193 miss the required size by one byte on either side, which shows that the check
    // is for equality and not for a minimum.
    void loadWrongSize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0;
        QTest::newRow("4096") << 4096;
        QTest::newRow("8191") << 8191;
        QTest::newRow("8193") << 8193;
    }
    void loadWrongSize() {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = writeTemp(dir, QStringLiteral("r.FA1"), QByteArray(size, char(0xFF)));
        try {
            FileService::loadFile(path);
            QFAIL("expected a format error");
        } catch (const FormatError& e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid file size: expected 8192, got %1").arg(size));
        }
    }

    // The size is checked before a byte is read: the message names the file's real size,
    // which reading at most 8193 bytes could never tell, and an 8 GB sparse file costs
    // nothing.
    void loadRefusesLargeFilesByTheirSize_data() {
        QTest::addColumn<qint64>("size");
        QTest::newRow("1 MB") << qint64(1024 * 1024);
        // The first factor is widened so that the whole product is computed in 64 bits; 8589934592
        // does not fit in an int.
        QTest::newRow("8 GB sparse") << qint64(8) * 1024 * 1024 * 1024;
    }
    void loadRefusesLargeFilesByTheirSize() {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.FA1"));
        {
            // The inner scope closes the file before loadFile opens it. resize sets the length
            // without writing the content.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY2(f.resize(size), qPrintable(f.errorString()));
        }
        try {
            FileService::loadFile(path);
            QFAIL("expected a format error");
        } catch (const FormatError& e) {
            QCOMPARE(e.message(), QStringLiteral("Invalid file size: expected 8192, got %1").arg(size));
        }
    }

    // What a save keeps: 224 recipes, names as the file stores them; the sentences say the rest,
    // listing only the first changed names when asked to.
    void fitInTheFile() {
        std::vector<Recipe> recipes;
        recipes.emplace_back(QString(30, QLatin1Char('L'))); // cut to 28
        recipes.emplace_back(QString());                     // never read back
        recipes.emplace_back(QStringLiteral("Tea \u2615"));  // a character the file cannot hold
        recipes.emplace_back(QStringLiteral("Plain"));
        // Four recipes are already in the list, so this adds R4 to R225 and brings the total to
        // 226, two over the limit.
        for (int i = int(recipes.size()); i < FileService::kMaxRecipes + 2; ++i) {
            recipes.emplace_back(QStringLiteral("R%1").arg(i));
        }
        const FileFit fit = fitInFile(recipes);
        QCOMPARE(fit.total, 226);
        QCOMPARE(fit.leftOut, 2);
        QCOMPARE(fit.emptyNames, 1);
        // Of the 224 recipes that fit, the one with the empty name is not counted: 224 - 1 = 223.
        // Changed names do count as stored.
        QCOMPARE(fit.stored(), 223);
        QVERIFY(!fit.exact());
        // The 30-letter name and the one with U+2615 are listed, each as a pair of given and
        // stored name. The empty name is counted separately and does not appear here.
        QCOMPARE(fit.changedNames.size(), 2);
        QCOMPARE(fit.changedNames[0].second, QString(28, QLatin1Char('L')));
        // description passes names through this function before showing them; returning them
        // unchanged keeps the expected text literal.
        const auto asGiven = [](const QString& name) { return name; };
        QCOMPARE(
            fit.description(asGiven, 1),
            (QStringList{"The cooktop file holds at most 224 recipes: the last 2 will be left out.",
                         "1 recipe has an empty name and will not be kept.",
                         "These names are too long or hold characters the cooktop cannot store, and will be "
                         "cut or changed:",
                         "  \u2022 " + QString(30, QLatin1Char('L')) + "  \u2192  " +
                             QString(28, QLatin1Char('L')),
                         "  \u2026 and 1 more"}));
        // Two sentences, the heading and two name lines make five.
        QCOMPARE(fit.description(asGiven).size(), 5); // both names, no line for the rest

        const FileFit exact = fitInFile(makeRecipes(2));
        QVERIFY(exact.exact());
        QCOMPARE(exact.stored(), 2);
        QVERIFY(exact.description(asGiven).isEmpty());
    }

    void loadMissingFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "nope.FA1"
                                 << "File not found";
        QTest::newRow("a folder") << "folder.FA1"
                                  << "Is a folder";
    }
    void loadMissingFile() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The folder is made for both rows, though only the second one names it. A path that
        // exists but is a folder must get its own message.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.FA1")));
        try {
            FileService::loadFile(dir.filePath(name));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QCOMPARE(e.message(), message);
            QCOMPARE(e.path(), dir.filePath(name));
        }
    }

    void saveThenLoad() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Recipes.FA1"));
        FileService::saveFile(path, makeRecipes(20));
        {
            // Closed before the next save: Windows does not replace a file that is open.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Compares the raw bytes, so a save must write exactly the image from buildFileData
            // and not just something that loads again.
            QCOMPARE(f.readAll(), FileService::buildFileData(makeRecipes(20)));
        }
        const auto loaded = FileService::loadFile(path);
        QCOMPARE(loaded.size(), std::size_t(20));
        QCOMPARE(loaded.back().name(), QStringLiteral("Recipe 19"));
        // Overwriting replaces the content and leaves nothing else in the folder.
        FileService::saveFile(path, makeRecipes(2));
        QCOMPARE(FileService::loadFile(path).size(), std::size_t(2));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Recipes.FA1")});
    }

    // Full, nearly full and read-only disks through the seam, on every machine.
    void failedSaveLeavesPreviousFile_data() {
        QTest::addColumn<WriteFault::Stage>("stage");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<int>("error");
        QTest::newRow("read-only") << WriteFault::Stage::open << qint64(0) << EROFS;
        // The two write rows differ in how much gets through first: nothing, or 4096 bytes, which
        // is half the image. In neither case may the partial content replace the old file.
        QTest::newRow("full disk") << WriteFault::Stage::write << qint64(0) << ENOSPC;
        QTest::newRow("nearly full disk") << WriteFault::Stage::write << qint64(4096) << ENOSPC;
        QTest::newRow("commit") << WriteFault::Stage::commit << qint64(0) << EROFS;
    }
    void failedSaveLeavesPreviousFile() {
        QFETCH(WriteFault::Stage, stage);
        QFETCH(qint64, afterBytes);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Recipes.FA1"));
        // This save must come before the fault is set up, as it creates the file that has to
        // survive.
        FileService::saveFile(path, makeRecipes(3));
        ScopedWriteFault fault({stage, afterBytes, error, {}});
        try {
            FileService::saveFile(path, makeRecipes(9));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            // The expected text is taken from the C++ library at run time, because the wording for
            // an error code depends on the platform.
            QCOMPARE(e.message(), QString::fromStdString(std::generic_category().message(error)));
            QCOMPARE(e.path(), path);
        }
        // Proves that the injected fault was reached exactly once, so the error did not come from
        // somewhere else.
        QCOMPARE(fault.hits(), 1);
        // The fault is still in place here, but it concerns writing only. Three recipes mean the
        // old file; nine would mean the failed save got through.
        QCOMPARE(FileService::loadFile(path).size(), std::size_t(3));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Recipes.FA1")});
    }

#if CORVALEN_MOUNT_TESTS
    // The same on a real read-only disk; fails when that cannot be set up.
    void failedSaveOnReadOnlyDisk() {
        const QByteArray previous = FileService::buildFileData(makeRecipes(3));
        ReadOnlyFolder folder(QStringLiteral("Recipes.FA1"), previous);
        QVERIFY2(folder.ready(), "cannot make a read-only folder here");
        try {
            FileService::saveFile(folder.filePath(), makeRecipes(9));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            // The exact wording is left open, since here the error comes from the system and not
            // from a chosen code.
            QVERIFY(!e.message().isEmpty());
        }
        QFile f(folder.filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Compares the bytes directly, without going through loadFile, so the check does not
        // depend on the parser.
        QCOMPARE(f.readAll(), previous);
        QCOMPARE(folder.entries(), QStringList{QStringLiteral("Recipes.FA1")});
    }
#endif

    // saveFile does not create missing parent folders; it reports the full target path and leaves
    // nothing there.
    void saveIntoMissingFolderFails() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("no/such/folder/Recipes.FA1"));
        try {
            FileService::saveFile(path, makeRecipes(1));
            QFAIL("expected a file-system error");
        } catch (const FileSystemError& e) {
            QVERIFY(!e.message().isEmpty());
            QCOMPARE(e.path(), path);
        }
        QVERIFY(!QFile::exists(path));
    }
};

// Runs the tests without an application object, so code under test cannot count on an event loop.
// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestFileService)
#include "test_file_service.moc"
