/*
 * Converts between the cooktop's recipe file and a list of recipes. Loading runs readImage, which
 * checks the path and the size and returns raw bytes, then parseRecipes, which steps through
 * records and block markers. Saving builds the whole image in memory before writeFileAtomically
 * gets it. The functions share no state; they agree only through the layout constants.
 */
#include "services/file_service.h"

#include "errors.h"
#include "services/atomic_write.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace corvalen::FileService {

namespace {

bool allFF(const char* data, qsizetype length) {
    return std::all_of(data, data + length, [](char c) { return static_cast<quint8>(c) == 0xFF; });
}

} // namespace

std::vector<Recipe> loadFile(const QString& path) {
    return parseRecipes(readImage(path));
}

QByteArray readImage(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw FileSystemError(QCoreApplication::translate("Errors", "File not found"), path);
    }
    // A folder exists too, but is no file to open.
    if (info.isDir()) {
        throw FileSystemError(QCoreApplication::translate("Errors", "Is a folder"), path);
    }
    // Refuse a wrong size before reading a single byte.
    if (info.size() != kFileSize) {
        throw FormatError(QCoreApplication::translate("Errors", "Invalid file size: expected %1, got %2")
                              .arg(kFileSize)
                              .arg(info.size()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(file.errorString(), path);
    }
    // Asks for one byte more than a valid file holds, so a file that has grown yields 8193 bytes
    // and fails the check below instead of passing as 8192.
    const QByteArray bytes = file.read(kFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemError(file.errorString(), path);
    }
    // The file may have changed between the size check and the read.
    if (bytes.size() != kFileSize) {
        throw FormatError(QCoreApplication::translate("Errors", "Invalid file size: expected %1, got %2")
                              .arg(kFileSize)
                              .arg(bytes.size()));
    }
    return bytes;
}

std::vector<Recipe> parseRecipes(const QByteArray& bytes) {
    std::vector<Recipe> recipes;
    const qsizetype length = bytes.size();
    // The cap limits only this allocation; the loop runs to the end of the bytes.
    recipes.reserve(std::min<qsizetype>(length / kRecordSize, kMaxRecipes));
    const char* data = bytes.constData();
    qsizetype p = 0;
    int n = 0;
    while (p + kRecordSize <= length) {
        // Without a marker after the seventh record, n passes 7 and the rest
        // is read in plain 36-byte steps.
        if (n == kRecordsPerBlock && p + kMarkerSize <= length && allFF(data + p, kMarkerSize)) {
            p += kMarkerSize;
            n = 0;
            continue;
        }
        // An empty slot ends the list, so records after it are not read.
        if (allFF(data + p, kRecordSize)) {
            break;
        }
        try {
            // fromRawData wraps the bytes without copying them, so the wrapper is valid only while
            // `bytes` lives.
            Recipe recipe = Recipe::fromBytes(QByteArray::fromRawData(data + p, kRecordSize));
            if (!recipe.name().isEmpty()) {
                recipes.push_back(std::move(recipe));
            }
        } catch (const CorvalenError&) {
            // A record we cannot read is skipped.
        }
        // Skipped records advance too: n counts slots, not recipes, which keeps the marker check
        // in step.
        p += kRecordSize;
        ++n;
    }
    return recipes;
}

QByteArray buildFileData(const std::vector<Recipe>& recipes) {
    QByteArray image(kFileSize, static_cast<char>(0xFF));
    qsizetype p = 0;
    int n = 0;
    const std::size_t count = std::min<std::size_t>(recipes.size(), kMaxRecipes);
    for (std::size_t i = 0; i < count; ++i) {
        // The marker is stepped over just before the next record: recipe index 7 starts at 7 * 36
        // + 4 = 256. With 224 recipes the last record ends at 31 * 256 + 252 = 8188.
        if (n == kRecordsPerBlock) {
            p += kMarkerSize; // marker bytes already hold 0xFF
            n = 0;
        }
        recipes[i].writeRecord(image.data() + p);
        p += kRecordSize;
        ++n;
    }
    return image;
}

QByteArray saveFile(const QString& path, const std::vector<Recipe>& recipes) {
    const QByteArray image = buildFileData(recipes);
    writeFileAtomically(path, image);
    return image;
}

} // namespace corvalen::FileService
