// What the bytes of a recipe file hold that the app will not keep.
#include "services/file_check.h"
#include "services/file_service.h"

#include <QTest>

using namespace corvalen;

namespace {

// Names count from 1 but slots from 0, so "Recipe 3" is the record in slot 2, at byte 72. The
// rising temperature makes the records differ in their settings too.
std::vector<Recipe> makeRecipes(int count) {
    std::vector<Recipe> recipes;
    for (int i = 0; i < count; ++i) {
        Recipe r(QStringLiteral("Recipe %1").arg(i + 1));
        r.setTemperature(200 + i);
        recipes.push_back(r);
    }
    return recipes;
}

// Sets the byte and keeps the record's checksum right, so only the named fault is in it.
void setInRecord(QByteArray& image, qsizetype recordOffset, int index, char value) {
    // The byte goes in before the sum is taken, so the checksum covers it. The index must stay
    // below kRecordSize - 1, because the checksum is written over that last byte.
    image[recordOffset + index] = value;
    unsigned sum = 0;
    for (int i = 0; i < kRecordSize - 1; ++i) {
        sum += quint8(image[recordOffset + i]);
    }
    image[recordOffset + kRecordSize - 1] = char(sum & 0xFF);
}

} // namespace

// Feeds damaged copies of well-formed images to checkRecipeImage. One test compares the count and
// summary, then holds the verdict against a real parse and rebuild; the other checks the text that
// points to a single place. Qt Test runs a test once for each row that its _data slot adds.
class TestFileCheck : public QObject {
    Q_OBJECT
private slots:
    void whatASaveWouldLose_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("recipes");
        QTest::addColumn<bool>("losesData");
        QTest::addColumn<QString>("summary");

        const QByteArray twenty = FileService::buildFileData(makeRecipes(20));
        QTest::newRow("clean") << twenty << 20 << false << QString();
        QTest::newRow("empty") << FileService::buildFileData({}) << 0 << false << QString();
        QTest::newRow("full") << FileService::buildFileData(makeRecipes(224)) << 224 << false << QString();

        // Kept byte for byte, though the name field would not take them.
        QTest::newRow("names the app would not take")
            << FileService::buildFileData(
                   {Recipe(QStringLiteral("Tab\there")), Recipe(QStringLiteral("Soft\u00ADhyphen"))})
            << 2 << false << QString();

        // One flipped byte in the first marker: the app shows eight recipes, the last
        // garbled, and a save keeps only those.
        QByteArray flipped = twenty;
        // Seven 36-byte records fill bytes 0 to 251, so 252 begins the marker. With the marker
        // broken, a record is read from 252 itself: four marker bytes and the first 32 bytes of
        // recipe 8, which gives 7 + 1 recipes. The summary counts the records that really follow,
        // 20 - 7 = 13.
        flipped[252] = char(0xFE);
        QTest::newRow("damaged marker")
            << flipped << 8 << true
            << "This file holds data the program cannot keep: 13 records after a damaged block marker "
               "(byte 252). Saving will drop or change it.";

        QByteArray lastBlockEmpty = FileService::buildFileData(makeRecipes(7));
        // Seven recipes fill the block exactly, so no record follows the marker and the summary
        // gives no count. It names byte 252, where the marker starts, although the changed byte is
        // 253. The marker is still read as the start of an eighth recipe.
        lastBlockEmpty[253] = 0;
        QTest::newRow("damaged marker, nothing after it")
            << lastBlockEmpty << 8 << true
            << "This file holds data the program cannot keep: a damaged block marker (byte 252). Saving "
               "will drop or change it.";

        QByteArray checksums = twenty;
        // Adding 1 modulo 256 always gives a different checksum. The two records are the first of
        // block 0 and the first of block 1, and both still load.
        checksums[35] = char(quint8(checksums[35]) + 1);
        checksums[256 + 35] = char(quint8(checksums[256 + 35]) + 1);
        QTest::newRow("wrong checksums")
            << checksums << 20 << true
            << "This file holds data the program cannot keep: 2 records with a wrong checksum. Saving will "
               "drop or change it.";

        // No name, but settings: the app skips it and a save drops it.
        QByteArray unnamed = twenty;
        for (int i = 0; i < kNameSize; ++i) {
            setInRecord(unnamed, 36, i, '\0');
        }
        QTest::newRow("record without a name")
            << unnamed << 19 << true
            << "This file holds data the program cannot keep: 1 record without a name. Saving will drop "
               "or change it.";

        QByteArray tail = twenty;
        setInRecord(tail, 72, 20, 'x'); // "Recipe 3", a NUL, then an x the app never reads
        QTest::newRow("bytes after a name's end")
            << tail << 20 << true
            << "This file holds data the program cannot keep: 1 name with bytes after its end. Saving will "
               "drop or change it.";

        QByteArray afterEnd = FileService::buildFileData(makeRecipes(2));
        afterEnd.replace(3 * 36, 36, makeRecipes(1).front().toBytes());
        // Slot 2 is empty and ends the list after two recipes. The record in slot 3 (byte 108) and
        // the zero in the second block's marker (byte 508) both lie beyond that end, so they count
        // as two places and not as a damaged marker.
        afterEnd[256 + 252] = 0;
        QTest::newRow("data after the end of the list")
            << afterEnd << 2 << true
            << "This file holds data the program cannot keep: 2 places with data after the end of the "
               "list. Saving will drop or change it.";

        QByteArray lastMarker = FileService::buildFileData(makeRecipes(224));
        // All 224 slots are in use and the last marker takes bytes 8188 to 8191. Four bytes cannot
        // hold another record, so the recipe count stays at 224.
        lastMarker[8191] = 0;
        QTest::newRow("last marker holds data")
            << lastMarker << 224 << true
            << "This file holds data the program cannot keep: 1 place with data after the end of the list. "
               "Saving will drop or change it.";

        // Starts from the image with two wrong checksums. setInRecord mends the sum of the record
        // at byte 72 alone, so those two stay wrong while a third record loses its name.
        QByteArray several = checksums;
        for (int i = 0; i < kNameSize; ++i) {
            setInRecord(several, 72, i, '\0');
        }
        QTest::newRow("several kinds")
            << several << 19 << true
            << "This file holds data the program cannot keep: 2 records with a wrong checksum, 1 record "
               "without a name. Saving will drop or change it.";
    }
    void whatASaveWouldLose() {
        QFETCH(QByteArray, image);
        QFETCH(int, recipes);
        QFETCH(bool, losesData);
        QFETCH(QString, summary);
        const FileCheck check = checkRecipeImage(image);
        QCOMPARE(check.recipes, recipes);
        // The check must count as the loader does, garbled and skipped records included.
        QCOMPARE(check.recipes, int(FileService::parseRecipes(image).size()));
        QCOMPARE(check.losesData(), losesData);
        QCOMPARE(check.summary(), summary);
        if (losesData) {
            QVERIFY(!check.findings.isEmpty()); // the user can be shown where
        }
        // The claim itself: a file without loss comes back from a save byte for byte.
        const bool sameAfterSave = FileService::buildFileData(FileService::parseRecipes(image)) == image;
        // Works in both directions: an image reported as lossy must also come back changed, so a
        // false alarm fails here just as a missed loss does.
        QCOMPARE(sameAfterSave, !losesData);
    }

    void eachPlaceHasAFinding() {
        QByteArray tail = FileService::buildFileData(makeRecipes(3));
        setInRecord(tail, 72, 27, 'x');
        // Comparing the whole list also proves that nothing else is reported. The leading number
        // is the position counted from 1, followed by the name in quotes.
        QCOMPARE(checkRecipeImage(tail).findings,
                 QStringList{"Recipe 3 \"Recipe 3\": bytes after the end of the name are not kept"});

        QByteArray lastMarker = FileService::buildFileData(makeRecipes(224));
        lastMarker[8188] = 'x';
        QCOMPARE(checkRecipeImage(lastMarker).findings,
                 QStringList{"Byte 8188: the last block marker holds data"});
    }
};

QTEST_APPLESS_MAIN(TestFileCheck)
#include "test_file_check.moc"
