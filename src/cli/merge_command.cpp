#include "cli_support.h"
#include "commands.h"
#include "diff_text.h"
#include "services/backup_service.h"
#include "services/file_service.h"
#include "services/recipe_diff.h"

#include <QFileInfo>

namespace corvalen::cli {

namespace {

// The options after they were added to the parser, kept so that mergeCommand can query them by
// object and not by name.
struct MergeOptions {
    QCommandLineOption output;
    QCommandLineOption theirs;
    QCommandLineOption dryRun;
    QCommandLineOption force;
    QCommandLineOption celsius;
    QCommandLineOption format;
};

MergeOptions addMergeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Writes OUT.FA1 with the recipes of A in A's order, then the recipes of B that A does not\n"
        "have, in B's order. Recipes match as \"diff\" matches them, by the name the file stores.\n"
        "A recipe in both with other settings keeps A's settings, or B's with --theirs. A and B\n"
        "are recipe files (.FA1) or exchange files (.json, .csv, read as \"import\" reads them).\n\n"
        "With --dry-run the lines of \"diff\" between A and the merged list are printed (what the\n"
        "merge would change in A) and nothing is written.\n\n"
        "Nothing is written when more than 224 recipes would result (the message says how many\n"
        "would not fit), nor when names would be cut, changed or dropped (longer than 28\n"
        "characters, characters outside Latin-1, empty), unless --force is given for the names.\n"
        "An existing OUT.FA1 is first backed up to the app's backup history (when that cannot be\n"
        "done, nothing is written unless --force) and is replaced only once the new file was\n"
        "written completely. OUT.FA1 may not be A or B, nor a link to\n"
        "one: that is refused with exit status 2."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The recipe file to write (required unless --dry-run)."),
                                    QStringLiteral("OUT.FA1"));
    const QCommandLineOption theirs(QStringLiteral("theirs"),
                                    QStringLiteral("Takes B's settings for recipes in both that differ."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("Prints what would change in A and writes nothing."));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Writes even when names would be cut, changed or dropped, or no backup can be made."));
    const QCommandLineOption celsius(QStringLiteral("celsius"),
                                     QStringLiteral("Shows temperatures in °C in the --dry-run lines."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The format of standard input: fa1 (the default), json or csv."),
        QStringLiteral("fa1|json|csv"));
    parser.addOptions({output, theirs, dryRun, force, celsius, format});
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QStringLiteral("The list to merge into; \"-\" reads standard input."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QStringLiteral("The list to merge from; \"-\" reads standard input."));
    // Positional initialization of six members of one type: the order must match MergeOptions, or
    // options change places without a compile error.
    return {output, theirs, dryRun, force, celsius, format};
}

// A file as messages name it.
QString fileName(const QString& path) {
    return isStdio(path) ? QStringLiteral("standard input") : path;
}

} // namespace

int mergeCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    const MergeOptions options = addMergeOptions(parser);
    if (!parseCommand(parser, arguments,
                      QStringLiteral("merge A B -o OUT.FA1 [--theirs] [--dry-run] [--force]"), 2, io)) {
        return kSuccess;
    }
    const QString pathA = parser.positionalArguments().at(0);
    const QString pathB = parser.positionalArguments().at(1);
    const QString outPath = parser.value(options.output);
    const bool dryRun = parser.isSet(options.dryRun);
    if (outPath.isEmpty() && !dryRun) {
        throw UsageError(QStringLiteral("Missing -o OUT.FA1"));
    }
    if (isStdio(outPath)) {
        throw UsageError(QStringLiteral("A recipe file cannot be written to standard output"));
    }
    if (isStdio(pathA) && isStdio(pathB)) {
        throw UsageError(QStringLiteral("Only one of A and B can be standard input"));
    }
    const ListFormat stdinFormat = stdinListFormat(parser, options.format);
    const ListFormat formatA = listFormat(pathA, stdinFormat);
    const ListFormat formatB = listFormat(pathB, stdinFormat);
    refuseSameFile(pathA, outPath);
    refuseSameFile(pathB, outPath);

    const std::vector<Recipe> a = loadRecipeList(pathA, formatA, io);
    const std::vector<Recipe> b = loadRecipeList(pathB, formatB, io);
    const std::vector<Recipe> merged = mergeRecipes(a, b, parser.isSet(options.theirs));
    const RecipeDiff diff = RecipeDiff::compare(a, merged);
    if (dryRun) {
        write(io.out, diff.isEmpty()
                          ? QStringLiteral("Nothing to merge: every recipe in %1 is already in %2.\n")
                                .arg(fileName(pathB), fileName(pathA))
                          : diffText(diff, a, merged, parser.isSet(options.celsius)));
    }

    const QString target = outPath.isEmpty() ? pathA : outPath;
    const FileFit fit = fitInFile(merged);
    const int surplus = fit.leftOut;
    if (surplus > 0) {
        throw Failure(target,
                      QStringLiteral("The merged list would hold %1 recipes; the cooktop file holds at most "
                                     "%2, so %3 would not fit. Nothing was written.")
                          .arg(merged.size())
                          .arg(FileService::kMaxRecipes)
                          .arg(surplus));
    }
    if (refusedForLoss(fit, target, parser.isSet(options.force), io)) {
        return kDataProblem;
    }
    if (dryRun) {
        return kSuccess;
    }

    // The file about to be replaced is backed up first, into the app's own backup history.
    const std::optional<BackupOutcome> outcome =
        saveReplacing(outPath, outPath, merged, fit, parser.isSet(options.force), io);
    if (!outcome) {
        return kDataProblem;
    }
    write(io.out, QStringLiteral("From %1: %2 added, %3 with its settings\n")
                      .arg(fileName(pathB))
                      .arg(diff.added.size())
                      .arg(diff.changed.size()));
    if (outcome->backupPath) {
        write(io.out, QStringLiteral("Backup: %1\n").arg(*outcome->backupPath));
    }
    return kSuccess;
}

} // namespace corvalen::cli
