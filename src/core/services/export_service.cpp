/*
 * Joins the two exchange formats to the disk and to the user. The format helpers choose between
 * JSON and CSV, and toText and fromText pass on to the matching writer or parser, so callers need
 * not branch. Reading and parsing are separate steps: readFile turns a path into checked text,
 * which then goes to fromText. The report that parsing fills in is worded by
 * ImportReport::summary.
 */
#include "services/export_service.h"

#include "errors.h"
#include "services/atomic_write.h"
#include "services/bounded_read.h"
#include "services/import_fields.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

namespace corvalen::ExportService {

namespace {

// Exchange files of 224 recipes are some 60 KB.
constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

QString readText(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBounded(path, kMaxImportBytes);
    if (!bytes) {
        // Whole megabytes rounded up; a file that grew while read is just over the bound.
        const qint64 size = std::max(QFileInfo(path).size(), kMaxImportBytes + 1);
        // Rounding up keeps the message from naming the limit itself: 16 MiB plus one byte gives
        // 17, not 16.
        constexpr qint64 mb = 1024 * 1024;
        throw FormatError(
            QCoreApplication::translate("Errors", "file is too large (%1 MB)").arg((size + mb - 1) / mb));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(*bytes);
    // The decoder knows of bad bytes only once the conversion above has run, so this test has to
    // follow it. Without it, damaged text would go on to the parser with replacement characters in
    // it.
    if (decoder.hasError()) {
        throw FormatError(QCoreApplication::translate("Errors", "File is not valid UTF-8"));
    }
    return text;
}

} // namespace

QString formatName(ExchangeFormat format) {
    return format == ExchangeFormat::json ? QStringLiteral("JSON") : QStringLiteral("CSV");
}

QString formatExtension(ExchangeFormat format) {
    return format == ExchangeFormat::json ? QStringLiteral("json") : QStringLiteral("csv");
}

// Only the part after the last point counts: "list.CSV" gives csv, while "list.csv.bak" gives
// nothing.
std::optional<ExchangeFormat> formatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExchangeFormat format : {ExchangeFormat::json, ExchangeFormat::csv}) {
        if (suffix == formatExtension(format)) {
            return format;
        }
    }
    return std::nullopt;
}

QString toText(ExchangeFormat format, const std::vector<Recipe>& recipes) {
    return format == ExchangeFormat::json ? toJSON(recipes) : toCSV(recipes);
}

std::vector<Recipe> fromText(ExchangeFormat format, const QString& text, ImportReport* report) {
    return format == ExchangeFormat::json ? fromJSON(text, report) : fromCSV(text, report);
}

QString readFile(const QString& path) {
    return detail::guarded([&] { return readText(path); });
}

void writeFile(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    writeFileAtomically(path, bytes);
}

} // namespace corvalen::ExportService

namespace corvalen {

// In the user's language in the window; the command line installs no translation.
QString ImportReport::summary() const {
    if (isClean()) {
        return {};
    }
    auto where = [this](const QList<int>& numbers, int count) {
        QStringList texts;
        for (int n : numbers) {
            texts << QString::number(n);
        }
        if (count > numbers.size()) {
            texts << QStringLiteral("…");
        }
        const bool one = numbers.size() == 1 && count == 1;
        const QString word = entries ? (one ? QCoreApplication::translate("ImportReport", "entry")
                                            : QCoreApplication::translate("ImportReport", "entries"))
                                     : (one ? QCoreApplication::translate("ImportReport", "line")
                                            : QCoreApplication::translate("ImportReport", "lines"));
        return QStringLiteral(" (%1 %2)").arg(word, texts.join(QStringLiteral(", ")));
    };
    QStringList parts;
    if (skippedRows > 0) {
        parts
            << (skippedRows == 1
                    ? QCoreApplication::translate("ImportReport", "1 row was skipped")
                    : QCoreApplication::translate("ImportReport", "%1 rows were skipped").arg(skippedRows)) +
                   where(skippedLines, skippedRows);
    }
    if (adjustedValues > 0) {
        parts << (adjustedValues == 1 ? QCoreApplication::translate("ImportReport", "1 value was adjusted")
                                      : QCoreApplication::translate("ImportReport", "%1 values were adjusted")
                                            .arg(adjustedValues)) +
                     where(adjustedLines, adjustedRows);
    }
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace corvalen
