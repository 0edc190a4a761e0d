#pragma once

#include "models/recipe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace corvalen {

// What an import left out or changed to fit, so the user can be told.
struct ImportReport {
    static constexpr int kListedLines = 5;

    int skippedRows = 0;      // lines (CSV) or entries (JSON) not imported
    int adjustedValues = 0;   // values changed to fit: out of range, unreadable digits, unknown words
    QList<int> skippedLines;  // the first few 1-based line (CSV) or entry (JSON) numbers
    QList<int> adjustedLines; // the same for the lines that hold adjusted values, each once
    int adjustedRows = 0;     // lines (entries) that hold adjusted values
    bool entries = false;     // the numbers count JSON entries, not lines

    bool isClean() const { return skippedRows == 0 && adjustedValues == 0; }
    // "3 rows were skipped (lines 4, 7, 9); 2 values were adjusted (lines 2, 5)."; empty when clean.
    QString summary() const;
};

// The exchange formats: the eight readable facts of each recipe, as JSON or as CSV.
enum class ExchangeFormat { json, csv };

// The JSON and CSV exchange formats: the eight readable facts of each recipe.
namespace ExportService {

// "JSON" and "CSV", as menus and messages name them.
QString formatName(ExchangeFormat format);
// "json" and "csv", the file name extension without its point.
QString formatExtension(ExchangeFormat format);
// The format a file name's extension names (in any letter case); nothing for any other.
std::optional<ExchangeFormat> formatOfPath(const QString& path);
// toJSON or toCSV.
QString toText(ExchangeFormat format, const std::vector<Recipe>& recipes);
// fromJSON or fromCSV, with their errors.
std::vector<Recipe> fromText(ExchangeFormat format, const QString& text, ImportReport* report = nullptr);

inline constexpr auto kCsvHeader = "Name,Temperature,Timer Hours,Timer Minutes,Timer Seconds,Intensity,"
                                   "Timer Start,Timer End";

// Two-space indented document {"version", "exported", "recipes"}; no line break at the end.
QString toJSON(const std::vector<Recipe>& recipes);
// All or nothing: FormatError describing the first problem (syntax, nesting deeper
// than 32 levels, a member of the wrong type), or the RangeError of the timer; never a
// partial list. No other exception leaves it.
std::vector<Recipe> fromJSON(const QString& text);
// The same, telling `report` (when given) what was adjusted to fit.
std::vector<Recipe> fromJSON(const QString& text, ImportReport* report);

// Header line and one line per recipe, each ending with a line feed. A name is quoted
// when it holds a comma, a quote or a line feed, or begins or ends with white space.
QString toCSV(const std::vector<Recipe>& recipes);
// The first line is skipped as the header, short or unusable lines are skipped. Raises
// only FormatError, when the text cannot be held in memory.
std::vector<Recipe> fromCSV(const QString& text);
// The same, telling `report` (when given) which lines were skipped and what was adjusted.
// A value counts as adjusted when it was given but taken otherwise: a number outside the
// record's range or not readable as one, a word the format does not know. An empty
// field takes its default and counts as nothing.
std::vector<Recipe> fromCSV(const QString& text, ImportReport* report);

// The whole file as UTF-8; FileSystemError when unreadable, FormatError when not UTF-8
// or larger than 16 MiB ("file is too large (N MB)", refused before reading).
QString readFile(const QString& path);
// Writes the text as UTF-8, replacing the file atomically; FileSystemError on failure.
void writeFile(const QString& path, const QString& text);

} // namespace ExportService

} // namespace corvalen
