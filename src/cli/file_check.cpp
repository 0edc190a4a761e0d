#include "file_check.h"

#include "cli_support.h"
#include "models/recipe.h"
#include "services/file_service.h"

#include <algorithm>

namespace corvalen::cli {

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

} // namespace

bool isAcceptedNameCharacter(QChar c) {
    // The name field refuses anything above Latin-1, and typing never inserts a
    // character that is not printable (control characters, the soft hyphen).
    return c.unicode() <= 0xFF && c.isPrint();
}

FileCheck checkRecipeImage(const QByteArray& image) {
    FileCheck check;
    const char* data = image.constData();
    const qsizetype length = image.size();
    qsizetype p = 0;
    int n = 0;          // records read since the last marker, as the app counts them
    bool ended = false; // the app has stopped reading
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
                check.findings << QStringLiteral("Byte %1: a record stands where a block marker belongs; "
                                                 "from here on the app reads out of step with the blocks")
                                      .arg(p);
            } else {
                // Past the end the layout still holds: a marker full of data is data left behind.
                check.findings << QStringLiteral("Byte %1: the block marker after the end of the list "
                                                 "holds data")
                                      .arg(p);
                p += FileService::kMarkerSize;
                n = 0;
                continue;
            }
        }
        const char* record = data + p;
        if (allFF(record, kRecordSize)) {
            ended = true; // the app stops at the first empty slot; the rest is only looked at
        } else if (ended) {
            check.findings << QStringLiteral("Byte %1: a slot after the first empty one still holds data "
                                             "(never read by the cooktop)")
                                  .arg(p);
        } else {
            const Recipe recipe = Recipe::fromBytes(QByteArray::fromRawData(record, kRecordSize));
            QString which;
            if (recipe.name().isEmpty()) {
                which = QStringLiteral("Byte %1").arg(p);
                check.findings << which + QStringLiteral(": a record without a name (the app skips it)");
            } else {
                ++check.recipes;
                which =
                    QStringLiteral("Recipe %1 \"%2\"").arg(check.recipes).arg(printableName(recipe.name()));
            }
            const quint8 stored = static_cast<quint8>(record[kRecordSize - 1]);
            const quint8 expected = checksumOf(record);
            if (stored != expected) {
                check.findings << which + QStringLiteral(": wrong checksum (stored %1, expected %2)")
                                              .arg(hexByte(stored), hexByte(expected));
            }
            const QString refused = refusedCharacters(recipe.name());
            if (!refused.isEmpty()) {
                check.findings << which + QStringLiteral(": name holds characters the app does not "
                                                         "accept (%1)")
                                              .arg(refused);
            }
        }
        p += kRecordSize;
        ++n;
    }
    return check;
}

} // namespace corvalen::cli
