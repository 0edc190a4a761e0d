/*
 * Turns a command line into one command call, and its outcome into an exit code. run() hands the
 * arguments to dispatch(), which answers help and version itself or looks the command word up in a
 * table and calls the function found there. Commands report trouble by throwing, and run() turns
 * what reaches it into a line on io.err and an exit code.
 */
#include "cli.h"

#include "cli_support.h"
#include "commands.h"

#include <map>

namespace corvalen::cli {

namespace {

QString programHelp() {
    // One arg() call replaces every %1, so the program name lands both in the usage line and in
    // the hint about a command's own help.
    return QStringLiteral(
               "Usage: %1 <command> [options]\n"
               "\n"
               "Reads, checks and writes the recipe file (Recipes.FA1) of the Corvalen induction\n"
               "cooktop, as Corvalen Recipe Manager does, without a window.\n"
               "\n"
               "Commands:\n"
               "  list FILE.FA1                       the recipes, one line each (--json: JSON)\n"
               "  check FILE.FA1                      reports what is wrong in a recipe file\n"
               "  export FILE.FA1 --format json|csv [-o OUT]\n"
               "                                      writes the recipes as JSON or CSV\n"
               "  import IN.json|IN.csv -o OUT.FA1 [--append] [--force] [--no-backup]\n"
               "                                      builds a recipe file from JSON or CSV\n"
               "  diff A B [--json] [--celsius]       what differs between two recipe lists\n"
               "  merge A B -o OUT.FA1 [--theirs] [--dry-run]\n"
               "                                      A's recipes, then those only B has\n"
               "\n"
               "Options:\n"
               "  -h, --help       Shows this help; \"%1 <command> --help\" shows a command's.\n"
               "  -v, --version    Shows the program's name and version.\n"
               "\n"
               "\"-\" as a file name reads standard input. Exit status: 0 success, 1 a problem with\n"
               "the data (unreadable, invalid, refused; nothing was written), 2 a usage error;\n"
               "diff: 0 the same, 1 different, 2 a usage error or an unreadable file.\n")
        .arg(QLatin1String(kProgramName));
}

int dispatch(const QStringList& arguments, Io& io) {
    // The first entry is the program name, so fewer than two entries means that no command word
    // was given.
    if (arguments.size() < 2) {
        throw UsageError(QStringLiteral("Missing command"));
    }
    const QString& word = arguments.at(1);
    if (word == QLatin1String("-h") || word == QLatin1String("--help") || word == QLatin1String("help")) {
        write(io.out, programHelp());
        return kSuccess;
    }
    if (word == QLatin1String("-v") || word == QLatin1String("--version")) {
        write(io.out, QStringLiteral("%1 " CORVALEN_VERSION "\n").arg(QLatin1String(kProgramName)));
        return kSuccess;
    }
    using Command = int (*)(const QStringList&, Io&);
    // Built once, on the first call that gets this far. The lookup is exact, so "List" is an
    // unknown command.
    static const std::map<QString, Command> commands{
        {QStringLiteral("list"), listCommand},     {QStringLiteral("check"), checkCommand},
        {QStringLiteral("export"), exportCommand}, {QStringLiteral("import"), importCommand},
        {QStringLiteral("diff"), diffCommand},     {QStringLiteral("merge"), mergeCommand}};
    const auto command = commands.find(word);
    if (command == commands.end()) {
        throw UsageError(QStringLiteral("Unknown command \"%1\"").arg(word));
    }
    // The word is a reference into the caller's list, so the removal is done on a copy: {program,
    // check, X.FA1} becomes {program, X.FA1}.
    QStringList rest = arguments;
    rest.removeAt(1); // the parser expects the program name, then the command's own arguments
    return command->second(rest, io);
}

} // namespace

int run(const QStringList& arguments, Io& io) {
    try {
        // A handler of the inner try can itself throw while it builds its message, and only an
        // enclosing try can catch that.
        try {
            return dispatch(arguments, io);
        } catch (const UsageError& e) {
            // The two-argument arg() fills both places in one pass, so a "%1" inside the message,
            // perhaps from a quoted argument, is printed as it is.
            write(io.err, QStringLiteral("%1: %2\nRun \"%1 --help\" for the commands and their options.\n")
                              .arg(QLatin1String(kProgramName), QString::fromUtf8(e.what())));
            return kUsageError;
        } catch (const Failure& e) {
            write(io.err, diagnosticPrefix(e.path()) + QString::fromUtf8(e.what()) + QLatin1Char('\n'));
            return kDataProblem;
        } catch (...) {
            // Reached by exceptions that are neither UsageError nor Failure. No path is known
            // here, so the line carries only the program name and the reason.
            write(io.err, QStringLiteral("%1: %2\n").arg(QLatin1String(kProgramName), currentErrorText()));
            return kDataProblem;
        }
    } catch (...) {
        // Not even the message could be written (no memory left): the exit code must do.
        return kDataProblem;
    }
}

} // namespace corvalen::cli
