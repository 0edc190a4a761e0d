/*
 * Builds a recipe file from an exchange file, optionally after the recipes already in the target.
 * The options are checked first, then the input is read and its report told, then existing recipes
 * are put in front, and the combined list is tested for fit before it is saved with a backup.
 * Steps that may refuse come before the save, so a refusal leaves the target as it was. Refusals
 * that --force can lift end with kDataProblem after their reason was written to io.err; other
 * failures are thrown.
 */
#include "cli_support.h"
#include "commands.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace corvalen::cli {

namespace {

// The options of "import".
struct ImportOptions {
    // Required, but the parser does not enforce that; importCommand tests for an empty value.
    QCommandLineOption output;
    QCommandLineOption format;
    // The target must then exist and be a readable recipe file of the right size, since it is
    // loaded first.
    QCommandLineOption append;
    // Lifts three refusals: unreadable data in the file appended to, a list that does not fit, and
    // a backup that cannot be made. Usage errors, unreadable files and an empty import still stop
    // the command.
    QCommandLineOption force;
    QCommandLineOption noBackup;
};

// Gives the parser the description, options and argument of "import".
ImportOptions addImportOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Builds a recipe file from a JSON or CSV exchange file with the app's import rules.\n"
        "Without --append OUT.FA1 is replaced (the app's \"Replace All\"); with it the imported\n"
        "recipes follow those already in OUT.FA1 (\"Add to Existing\").\n\n"
        "Nothing is written when more than 224 recipes would result, when names would be\n"
        "cut, changed or dropped (longer than 28 characters, characters outside Latin-1, empty\n"
        "or holding NUL), or when --append is given and OUT.FA1 holds data the app cannot keep\n"
        "(what \"check\" reports as lost), unless --force is given. OUT.FA1 is replaced only once the new "
        "file\n"
        "was written completely. An existing OUT.FA1 is first backed up to the app's backup\n"
        "history (~/.corvalen/backups) unless --no-backup is given; when no backup can be made,\n"
        "nothing is written and the reason is on standard error, unless --force is given.\n"
        "OUT.FA1 may not be IN itself, nor a link to it: that is refused with exit status 2.\n\n"
        "Rows that cannot be read (fewer than eight fields, a timer the record cannot hold)\n"
        "are skipped, and values are adjusted to fit (a temperature outside 75-510 or not a\n"
        "number, an unknown word); a line on standard error counts both and names the first\n"
        "few lines, e.g. \"3 rows were skipped (lines 4, 7, 9); 2 values were adjusted\n"
        "(lines 2, 5).\"."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The recipe file to write (required)."),
                                    QStringLiteral("OUT.FA1"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("json or csv; taken from the extension of IN when not given."),
        QStringLiteral("json|csv"));
    const QCommandLineOption append(QStringLiteral("append"),
                                    QStringLiteral("Adds the recipes after those already in OUT.FA1."));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Writes even when recipes, names or data would not survive, or no backup "
                       "can be made."));
    const QCommandLineOption noBackup(QStringLiteral("no-backup"),
                                      QStringLiteral("Does not back up OUT.FA1 before replacing it."));
    parser.addOptions({output, format, append, force, noBackup});
    parser.addPositionalArgument(
        QStringLiteral("IN"), QStringLiteral("The .json or .csv file to import; \"-\" reads standard input "
                                             "(then --format is required)."));
    // The order must match the fields of ImportOptions. They share one type, so a swapped pair
    // would still compile and make one option act as another.
    return {output, format, append, force, noBackup};
}

// The recipes already in the file to append to; nothing when it holds data that
// rewriting would lose and --force is not given (the reason is on standard error).
std::optional<std::vector<Recipe>> existingRecipes(const QString& outPath, bool force, Io& io) {
    // The raw bytes are read once and serve both the parser and the check below, so both judge the
    // same content.
    const QByteArray image = attempt(outPath, [&] { return readRecipeBytes(outPath, io.in); });
    std::vector<Recipe> recipes = FileService::parseRecipes(image);
    // Appending rewrites the file from what the app reads of it: anything it cannot
    // read would be gone.
    const FileCheck check = checkRecipeImage(image);
    // Findings that cost no data are passed over without a message; once data would be lost, all
    // findings are listed.
    if (check.losesData()) {
        QString text = diagnosticPrefix(outPath) + check.summary() + QLatin1Char('\n');
        for (const QString& finding : check.findings) {
            text += QStringLiteral("  ") + finding + QLatin1Char('\n');
        }
        if (!force) {
            write(io.err, text + QStringLiteral("Nothing was written; --force writes it anyway.\n"));
            // Differs from an empty list, which means a file without recipes and lets the import
            // go on.
            return std::nullopt;
        }
        write(io.err, text);
    }
    return recipes;
}

} // namespace

int importCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    const ImportOptions options = addImportOptions(parser);
    if (!parseCommand(parser, arguments,
                      QStringLiteral("import IN.json|IN.csv -o OUT.FA1 [--append] [--force] [--no-backup]"),
                      1, io)) {
        return kSuccess;
    }
    const QString inPath = parser.positionalArguments().at(0);
    const QString outPath = parser.value(options.output);
    // An option that was not given and one given an empty value both arrive here as an empty
    // string.
    if (outPath.isEmpty()) {
        throw UsageError(QStringLiteral("Missing -o OUT.FA1"));
    }
    if (isStdio(outPath)) {
        throw UsageError(QStringLiteral("A recipe file cannot be written to standard output"));
    }
    // For "-" there is no extension to go by, so this throws a UsageError unless --format was
    // given.
    const ExchangeFormat format = exchangeFormat(parser, options.format, inPath);
    refuseSameFile(inPath, outPath);

    ImportReport report;
    std::vector<Recipe> imported = attempt(inPath, [&] {
        const QString text = readExchangeText(inPath, io.in);
        return ExportService::fromText(format, text, &report);
    });
    // Told before the test for an empty list, so that when every row was skipped the user sees why
    // before the command fails.
    if (!report.isClean()) {
        write(io.err, diagnosticPrefix(inPath) + report.summary() + QLatin1Char('\n'));
    }
    // Without --append an empty list would otherwise replace the target with a file that holds no
    // recipes.
    if (imported.empty()) {
        throw Failure(inPath, QStringLiteral("No recipes found in file"));
    }
    std::vector<Recipe> recipes;
    if (parser.isSet(options.append)) {
        std::optional<std::vector<Recipe>> existing =
            existingRecipes(outPath, parser.isSet(options.force), io);
        if (!existing) {
            return kDataProblem;
        }
        recipes = std::move(*existing);
    }
    // Existing recipes keep their places and the imported ones follow: with 3 present and 2
    // imported, the new ones become numbers 4 and 5.
    recipes.insert(recipes.end(), std::make_move_iterator(imported.begin()),
                   std::make_move_iterator(imported.end()));

    // Measured on the combined list, since 200 existing and 30 imported recipes each fit alone but
    // together pass the 224 the file can hold. saveReplacing takes its count from this fit, so
    // `recipes` must not change in between.
    const FileFit fit = fitInFile(recipes);
    if (refusedForLoss(fit, outPath, parser.isSet(options.force), io)) {
        return kDataProblem;
    }

    // The file about to be replaced is backed up first, into the app's own backup history;
    // when that cannot be done, only --force writes it without one.
    const std::optional<QString> source =
        parser.isSet(options.noBackup) ? std::nullopt : std::optional<QString>(outPath);
    const std::optional<BackupOutcome> outcome =
        saveReplacing(outPath, source, recipes, fit, parser.isSet(options.force), io);
    // saveReplacing has already written the reason to io.err, so only the exit code is left to
    // set.
    if (!outcome) {
        return kDataProblem;
    }
    // Empty when no backup was made, as with --no-backup, and then there is no path to show.
    if (outcome->backupPath) {
        write(io.out, QStringLiteral("Backup: %1\n").arg(*outcome->backupPath));
    }
    return kSuccess;
}

} // namespace corvalen::cli
