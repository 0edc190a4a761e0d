/*
 * Checks one recipe file and prints what is wrong with it. The bytes go from readRecipeBytes to
 * checkRecipeImage, whose findings are printed one per line, followed by a line of counts. A wrong
 * size arrives as a FormatError and is turned into a finding, while other errors leave as a
 * Failure for run() to print.
 */
#include "cli_support.h"
#include "commands.h"
#include "errors.h"
#include "services/file_check.h"

namespace corvalen::cli {

namespace {

QString counted(qsizetype count, const char* one, const char* many) {
    // The singular is used for exactly 1, so zero takes the plural: "0 recipes", "1 recipe", "2
    // recipes".
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

int checkCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads a recipe file as the app does and reports, one line each: a wrong file size;\n"
        "records whose checksum byte is wrong; a record where a block marker belongs; names\n"
        "with characters the app does not accept (only printable Latin-1); records without a\n"
        "name, which the app skips; slots after the first empty one that still hold data\n"
        "(never read by the cooktop). Ends with a summary such as \"12 recipes, 1 warning\".\n\n"
        "Exit status: 0 when nothing was found, 1 when anything was reported or the file\n"
        "could not be read."));
    parser.addPositionalArgument(QStringLiteral("FILE.FA1"),
                                 QStringLiteral("The recipe file to check; \"-\" reads standard input."));
    if (!parseCommand(parser, arguments, QStringLiteral("check FILE.FA1"), 1, io)) {
        return kSuccess;
    }
    const QString path = parser.positionalArguments().at(0);
    FileCheck check;
    try {
        check = checkRecipeImage(readRecipeBytes(path, io.in));
    } catch (const FormatError& e) {
        // The only format fault before reading is the size: the app refuses such a file.
        check.findings << e.message() + QStringLiteral(" (the app refuses the file)");
    } catch (...) {
        // Errors such as a missing file are not findings: they skip the summary, and run() prints
        // them on io.err with the path.
        throw Failure(path, currentErrorText());
    }
    QString text;
    for (const QString& finding : check.findings) {
        text += finding + QLatin1Char('\n');
    }
    text += counted(check.recipes, "recipe", "recipes") + QStringLiteral(", ") +
            counted(check.findings.size(), "warning", "warnings") + QLatin1Char('\n');
    write(io.out, text);
    // A finding gives the same exit code as the Failure above, so a script tells the two apart by
    // the summary on io.out.
    return check.findings.isEmpty() ? kSuccess : kDataProblem;
}

} // namespace corvalen::cli
