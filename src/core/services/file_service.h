#pragma once

#include "models/recipe.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace corvalen {

// The cooktop's recipe file: 32 blocks of 256 bytes, each seven 36-byte record
// slots and a 4-byte 0xFF marker. Empty slots are all 0xFF.
namespace FileService {

inline constexpr int kFileSize = 8192;
inline constexpr int kBlockSize = 256;
inline constexpr int kRecordsPerBlock = 7;
inline constexpr int kMarkerSize = 4;
inline constexpr int kMaxRecipes = 224;

// Reads and parses a recipe file. FileSystemError "File not found", "Is a folder" / read failures,
// FormatError "Invalid file size: expected 8192, got N" (checked before reading).
std::vector<Recipe> loadFile(const QString& path);

// The file's 8192 bytes, with the checks and errors of loadFile, unparsed.
QByteArray readImage(const QString& path);

// Parses any byte array; records that fail or have an empty name are skipped.
std::vector<Recipe> parseRecipes(const QByteArray& bytes);

// Builds the image and replaces the file atomically, returning the image written; on failure the
// previous file is untouched and a FileSystemError carries the system's text.
QByteArray saveFile(const QString& path, const std::vector<Recipe>& recipes);

// The 8192-byte image of the first 224 recipes.
QByteArray buildFileData(const std::vector<Recipe>& recipes);

} // namespace FileService

} // namespace corvalen
