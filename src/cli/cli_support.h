#pragma once

#include "cli.h"
#include "errors.h"
#include "models/recipe.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_check.h"
#include "services/file_fit.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace corvalen::cli {

inline constexpr auto kProgramName = "corvalen-recipes";

// A command line that cannot be run as given; exit code 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A failure about one file, already phrased for the user; exit code 1. It is shown as
// "corvalen-recipes: FILE: message", so a script's log says which file failed.
class Failure : public std::runtime_error {
public:
    Failure(const QString& path, const QString& message)
        : std::runtime_error(message.toStdString()), m_path(path) {}
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Runs `step`; any exception becomes a Failure about `path` with the reason the app gives.
template <typename Step> auto attempt(const QString& path, Step step) -> decltype(step()) {
    try {
        return step();
    } catch (...) {
        throw Failure(path, currentErrorText());
    }
}

// "-" names standard input (or output).
inline bool isStdio(const QString& path) {
    return path == QLatin1String("-");
}

// The start of a message about `path`: "corvalen-recipes: FILE: ", the file as it was given.
QString diagnosticPrefix(const QString& path);

// Reads at most limit + 1 bytes, so a caller can tell "more than the limit" without
// holding more of it.
QByteArray readAtMost(QIODevice& device, qint64 limit);

// The bytes of a recipe file, from a path or standard input; FormatError for any size but
// 8192 (checked before reading a file), FileSystemError when unreadable.
QByteArray readRecipeBytes(const QString& path, QIODevice& in);

// The recipes of a recipe file as the app loads them.
std::vector<Recipe> loadRecipes(const QString& path, QIODevice& in);

// An exchange file as text, bounded and decoded as the app's import does.
QString readExchangeText(const QString& path, QIODevice& in);

void write(QIODevice& device, const QString& text);

// UsageError when `output` names the file `input` names, also through symbolic or hard
// links: writing it would replace what is being read.
void refuseSameFile(const QString& input, const QString& output);

// The --format value, else the extension of `path`; UsageError when neither names one.
ExchangeFormat exchangeFormat(const QCommandLineParser& parser, const QCommandLineOption& option,
                              const QString& path);

// Tells on io.err, in the words of the window's warning before a save, what a save to `path`
// would lose by `fit`; true (refused, nothing to be written) unless `force`.
bool refusedForLoss(const FileFit& fit, const QString& path, bool force, Io& io);

// Writes `recipes` to `outPath`, backing up `backupSource` (when given) first. When no backup
// can be made, nothing is written unless `force`: the reason goes to io.err and the result is
// empty. A backup that failed under `force` is told on io.err; "Saved N recipes to OUT" on io.out,
// N from `fit`, which is fitInFile(recipes).
std::optional<BackupOutcome> saveReplacing(const QString& outPath, const std::optional<QString>& backupSource,
                                           const std::vector<Recipe>& recipes, const FileFit& fit, bool force,
                                           Io& io);

// A list of recipes in any of the files the app opens or imports.
enum class ListFormat { fa1, json, csv };

// The format of `path` by its extension (.FA1, .json, .csv in any letter case); standard input
// is `stdinFormat`. UsageError when the extension names none.
ListFormat listFormat(const QString& path, ListFormat stdinFormat);

// The --format value of a command that reads lists (fa1, json or csv), fa1 when not given;
// UsageError for any other.
ListFormat stdinListFormat(const QCommandLineParser& parser, const QCommandLineOption& option);

// The recipes of a recipe file, or of an exchange file read as "import" reads it: what the
// import skipped or adjusted goes to io.err as its report. Failure about `path` when unreadable.
std::vector<Recipe> loadRecipeList(const QString& path, ListFormat format, Io& io);

// Parses a command's arguments (the command word removed). Returns false when --help was
// asked for and has been printed; UsageError for a bad command line or a wrong number of
// positional arguments.
bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& usage,
                  int positionalCount, Io& io);

} // namespace corvalen::cli
