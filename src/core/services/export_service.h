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
// All or nothing: FormatError describing the first problem (syntax, a member of
// the wrong type), or the RangeError of the timer; never a partial list.
std::vector<Recipe> fromJSON(const QString& text);

// Header line and one line per recipe, each ending with a line feed.
QString toCSV(const std::vector<Recipe>& recipes);
// Never raises: the first line is skipped as the header, short or unusable lines are skipped.
std::vector<Recipe> fromCSV(const QString& text);

// The whole file as UTF-8; FileSystemError when unreadable, FormatError when not UTF-8.
QString readFile(const QString& path);
// Writes the text as UTF-8, replacing the file atomically; FileSystemError on failure.
void writeFile(const QString& path, const QString& text);

} // namespace ExportService

} // namespace corvalen
