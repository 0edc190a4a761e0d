#include "services/file_check.h"

#include "models/recipe.h"
#include "services/file_service.h"

#include <QCoreApplication>
#include <algorithm>

namespace corvalen {

namespace {

bool allFF(const char* data, qsizetype length) {
    return std::all_of(data, data + length, [](char c) { return static_cast<quint8>(c) == 0xFF; });
}

quint8 checksumOf(const char* record) {
    unsigned sum = 0;
    for (int i = 0; i < kRecordSize - 1; ++i) {
        sum += static_cast<quint8>(record[i]);
    }
    return static_cast<quint8>(sum & 0xFF);
}

QString hexByte(quint8 b) {
    return QStringLiteral("0x") + QString::number(b, 16).rightJustified(2, QLatin1Char('0')).toUpper();
}

QString refusedCharacters(const QString& name) {
    QStringList codes;
    for (QChar c : name) {
        const QString code = QStringLiteral("U+") +
                             QString::number(c.unicode(), 16).rightJustified(4, QLatin1Char('0')).toUpper();
        if (!isAcceptedNameCharacter(c) && !codes.contains(code)) {
            codes << code;
        }
    }
    return codes.join(QStringLiteral(", "));
}

// A save writes the name and zeros after it: anything else past the name's NUL is gone.
bool hasNameTail(const char* record, qsizetype nameLength) {
    return std::any_of(record + std::min<qsizetype>(nameLength + 1, kNameSize), record + kNameSize,
                       [](char c) { return c != '\0'; });
}

// Record slots of the block layout that lie after `offset` and hold anything but 0xFF.
int slotsWithDataAfter(const QByteArray& image, qsizetype offset) {
    int count = 0;
    for (qsizetype block = 0; block + FileService::kBlockSize <= image.size();
         block += FileService::kBlockSize) {
        for (int slot = 0; slot < FileService::kRecordsPerBlock; ++slot) {
            const qsizetype q = block + slot * kRecordSize;
            if (q > offset && !allFF(image.constData() + q, kRecordSize)) {
                ++count;
            }
        }
    }
    return count;
}

QString counted(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(
        QCoreApplication::translate("FileCheck", count == 1 ? one : many));
}

} // namespace

bool FileCheck::losesData() const {
    return damagedMarkerAt >= 0 || wrongChecksums > 0 || unnamedRecords > 0 || nameTails > 0 ||
           leftBehind > 0;
}

QString FileCheck::summary() const {
    if (!losesData()) {
        return {};
    }
    QStringList parts;
    if (damagedMarkerAt >= 0) {
        parts << (recordsAfterDamage > 0
                      ? QCoreApplication::translate("FileCheck", "%1 after a damaged block marker (byte %2)")
                            .arg(counted(recordsAfterDamage, QT_TRANSLATE_NOOP("FileCheck", "record"),
                                         QT_TRANSLATE_NOOP("FileCheck", "records")))
                            .arg(damagedMarkerAt)
                      : QCoreApplication::translate("FileCheck", "a damaged block marker (byte %1)")
                            .arg(damagedMarkerAt));
    }
    if (wrongChecksums > 0) {
        parts << counted(wrongChecksums, QT_TRANSLATE_NOOP("FileCheck", "record with a wrong checksum"),
                         QT_TRANSLATE_NOOP("FileCheck", "records with a wrong checksum"));
    }
    if (unnamedRecords > 0) {
        parts << counted(unnamedRecords, QT_TRANSLATE_NOOP("FileCheck", "record without a name"),
                         QT_TRANSLATE_NOOP("FileCheck", "records without a name"));
    }
    if (nameTails > 0) {
        parts << counted(nameTails, QT_TRANSLATE_NOOP("FileCheck", "name with bytes after its end"),
                         QT_TRANSLATE_NOOP("FileCheck", "names with bytes after their end"));
    }
    if (leftBehind > 0) {
        parts << counted(leftBehind,
                         QT_TRANSLATE_NOOP("FileCheck", "place with data after the end of the list"),
                         QT_TRANSLATE_NOOP("FileCheck", "places with data after the end of the list"));
    }
    // In the user's language in the window; the command line installs no translation.
    return QCoreApplication::translate(
               "FileCheck",
               "This file holds data the program cannot keep: %1. Saving will drop or change it.")
        .arg(parts.join(QStringLiteral(", ")));
}

bool isAcceptedNameCharacter(QChar c) {
    // The name field refuses anything above Latin-1, and typing never inserts a
    // character that is not printable (control characters, the soft hyphen).
    return isStorableNameCharacter(c) && c.isPrint();
}

QString printableName(const QString& name) {
    QString text = name;
    for (QChar& c : text) {
        if (!c.isPrint()) {
            c = QChar::ReplacementCharacter;
        }
    }
    return text;
}

namespace {

// One record the app reads: its name, its checksum and the characters of its name.
// Once the walk is out of step (`inStep` false) what it finds is counted with the damage.
void checkReadRecord(FileCheck& check, const char* record, qsizetype p, bool inStep) {
    const Recipe recipe = Recipe::fromBytes(QByteArray::fromRawData(record, kRecordSize));
    QString which;
    if (recipe.name().isEmpty()) {
        which = QCoreApplication::translate("FileCheck", "Byte %1").arg(p);
        check.findings << which + QCoreApplication::translate("FileCheck",
                                                              ": a record without a name (the app skips it)");
        check.unnamedRecords += inStep ? 1 : 0;
    } else {
        ++check.recipes;
        which = QCoreApplication::translate("FileCheck", "Recipe %1 \"%2\"")
                    .arg(check.recipes)
                    .arg(printableName(recipe.name()));
        if (inStep && hasNameTail(record, recipe.name().size())) {
            check.findings << which + QCoreApplication::translate(
                                          "FileCheck", ": bytes after the end of the name are not kept");
            ++check.nameTails;
        }
    }
    const quint8 stored = static_cast<quint8>(record[kRecordSize - 1]);
    const quint8 expected = checksumOf(record);
    if (stored != expected) {
        check.findings << which + QCoreApplication::translate("FileCheck",
                                                              ": wrong checksum (stored %1, expected %2)")
                                      .arg(hexByte(stored), hexByte(expected));
        check.wrongChecksums += inStep ? 1 : 0;
    }
    const QString refused = refusedCharacters(recipe.name());
    if (!refused.isEmpty()) {
        check.findings << which + QCoreApplication::translate("FileCheck",
                                                              ": name holds characters the app does not "
                                                              "accept (%1)")
                                      .arg(refused);
    }
}

} // namespace

FileCheck checkRecipeImage(const QByteArray& image) {
    FileCheck check;
    const char* data = image.constData();
    const qsizetype length = image.size();
    qsizetype p = 0;
    int n = 0;          // records read since the last marker, as the app counts them
    bool ended = false; // the app has stopped reading
    // Once out of step every later read is an artefact of the damage, counted with it.
    auto inStep = [&] { return check.damagedMarkerAt < 0; };
    while (p + kRecordSize <= length) {
        // After a missing marker n passes 7 and never comes back: the app, and this walk,
        // read the rest in plain 36-byte steps.
        if (n == FileService::kRecordsPerBlock) {
            if (allFF(data + p, FileService::kMarkerSize)) {
                p += FileService::kMarkerSize;
                n = 0;
                continue;
            }
            if (!ended) {
                check.findings << QCoreApplication::translate(
                                      "FileCheck", "Byte %1: a record stands where a block marker belongs; "
                                                   "from here on the app reads out of step with the blocks")
                                      .arg(p);
                check.damagedMarkerAt = int(p);
            } else {
                // Past the end the layout still holds: a marker full of data is data left behind.
                check.findings << QCoreApplication::translate(
                                      "FileCheck", "Byte %1: the block marker after the end of the list "
                                                   "holds data")
                                      .arg(p);
                ++check.leftBehind;
                p += FileService::kMarkerSize;
                n = 0;
                continue;
            }
        }
        const char* record = data + p;
        if (allFF(record, kRecordSize)) {
            ended = true; // the app stops at the first empty slot; the rest is only looked at
        } else if (ended) {
            check.findings << QCoreApplication::translate(
                                  "FileCheck", "Byte %1: a slot after the first empty one still holds data "
                                               "(never read by the cooktop)")
                                  .arg(p);
            check.leftBehind += inStep() ? 1 : 0;
        } else {
            checkReadRecord(check, record, p, inStep());
        }
        p += kRecordSize;
        ++n;
    }
    // The last block's marker is never reached by a record step; a save writes 0xFF there.
    if (inStep() && p < length && !allFF(data + p, length - p)) {
        check.findings
            << QCoreApplication::translate("FileCheck", "Byte %1: the last block marker holds data").arg(p);
        ++check.leftBehind;
    }
    if (!inStep()) {
        check.recordsAfterDamage = slotsWithDataAfter(image, check.damagedMarkerAt);
    }
    return check;
}

} // namespace corvalen
