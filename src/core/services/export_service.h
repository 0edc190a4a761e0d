#pragma once

#include "models/recipe.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvalen {

// The JSON and CSV exchange formats: the eight readable facts of each recipe.
namespace ExportService {

inline constexpr auto kCsvHeader = "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,"
                                   "Timer Start,Timer End";

// Two-space indented document {"version", "exported", "recipes"}; no line break at the end.
QString toJSON(const std::vector<Recipe>& recipes);
// All or nothing: FormatError describing the first problem (syntax, nesting deeper
// than 32 levels, a member of the wrong type), or the RangeError of the timer; never a
// partial list. No other exception leaves it.
std::vector<Recipe> fromJSON(const QString& text);

// Header line and one line per recipe, each ending with a line feed. A name is quoted
// when it holds a comma, a quote or a line feed, or begins or ends with white space.
QString toCSV(const std::vector<Recipe>& recipes);
// The first line is skipped as the header, short or unusable lines are skipped. Raises
// only FormatError, when the text cannot be held in memory.
std::vector<Recipe> fromCSV(const QString& text);

// The whole file as UTF-8; FileSystemError when unreadable, FormatError when not UTF-8
// or larger than 16 MiB ("file is too large (N MB)", refused before reading).
QString readFile(const QString& path);
// Writes the text as UTF-8, replacing the file atomically; FileSystemError on failure.
void writeFile(const QString& path, const QString& text);

} // namespace ExportService

} // namespace corvalen
