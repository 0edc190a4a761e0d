/*
 * Compares two recipe lists and prints the differences as lines or as one JSON object. The options
 * and both formats are settled before a file is opened; then A and B are loaded in that order,
 * compared by RecipeDiff and rendered by diffText or diffJson. Exit code 1 is taken by "the lists
 * differ", so a list that cannot be loaded is handled here and returns 2.
 */
#include "cli_support.h"
#include "commands.h"
#include "diff_text.h"
#include "services/recipe_diff.h"

namespace corvalen::cli {

namespace {
// As diff(1): 1 says the lists differ, so trouble is 2.
constexpr int kDiffers = 1;
} // namespace

int diffCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Compares two lists of recipes: recipe files (.FA1) or exchange files (.json, .csv, read as\n"
        "\"import\" reads them), by extension. Recipes match by the name the file stores (exactly:\n"
        "letter case and accents count); a name that occurs several times matches in order.\n\n"
        "One line per difference:\n"
        "  + NAME                      only in B\n"
        "  - NAME                      only in A\n"
        "  ~ NAME: temperature 350°F → 375°F, timer 1h 0m → 45m\n"
        "                              in both with other settings, each field old → new\n"
        "  > NAME: position 3 → 5      in both, the same, out of the order the others keep\n\n"
        "With --json: one object with the arrays added, removed ({name, position}), changed\n"
        "({name, from, to, fields}, each field [old, new]; the timer in seconds) and moved\n"
        "({name, from, to}); positions count from 1.\n\n"
        "Exit status: 0 when the lists are the same, 1 when they differ, 2 on a usage error or\n"
        "a file that cannot be read."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Prints a JSON object instead of lines."));
    const QCommandLineOption celsius(QStringLiteral("celsius"),
                                     QStringLiteral("Shows temperatures in °C (the files hold °F)."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("The format of standard input: fa1 (the default), json or csv."),
        QStringLiteral("fa1|json|csv"));
    parser.addOptions({json, celsius, format});
    parser.addPositionalArgument(QStringLiteral("A"),
                                 QStringLiteral("The first list; \"-\" reads standard input."));
    parser.addPositionalArgument(QStringLiteral("B"),
                                 QStringLiteral("The second list; \"-\" reads standard input."));
    if (!parseCommand(parser, arguments, QStringLiteral("diff A B [--json] [--celsius]"), 2, io)) {
        return kSuccess;
    }
    const QString pathA = parser.positionalArguments().at(0);
    const QString pathB = parser.positionalArguments().at(1);
    // Standard input can be read only once; the second list would find it already used up.
    if (isStdio(pathA) && isStdio(pathB)) {
        throw UsageError(QStringLiteral("Only one of A and B can be standard input"));
    }
    // Checked even when A and B are both paths, so a bad --format is a usage error in either case.
    // For a path, listFormat goes by the extension and ignores this value.
    const ListFormat stdinFormat = stdinListFormat(parser, format);
    const ListFormat formatA = listFormat(pathA, stdinFormat);
    const ListFormat formatB = listFormat(pathB, stdinFormat);

    // Both lists outlive the try block because the diff refers to recipes by position. They must
    // stay unchanged until the output has been built.
    std::vector<Recipe> a;
    std::vector<Recipe> b;
    try {
        a = loadRecipeList(pathA, formatA, io);
        b = loadRecipeList(pathB, formatB, io);
    } catch (const Failure& e) {
        // The same line that run() would print for a Failure. Letting the exception reach run()
        // would give exit code 1, which here says that the lists differ.
        write(io.err, diagnosticPrefix(e.path()) + QString::fromUtf8(e.what()) + QLatin1Char('\n'));
        return kUsageError;
    }
    const RecipeDiff diff = RecipeDiff::compare(a, b);
    const bool inCelsius = parser.isSet(celsius);
    // The temperature choice goes to both renderers: the text shows °C in place of °F, while the
    // JSON gets the Celsius pair as an addition.
    write(io.out, parser.isSet(json) ? diffJson(diff, a, b, inCelsius) : diffText(diff, a, b, inCelsius));
    return diff.isEmpty() ? kSuccess : kDiffers;
}

} // namespace corvalen::cli
