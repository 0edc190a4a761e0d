/*
 * Turns a recipe file into JSON or CSV text and sends it to standard output or to a file. The
 * command line is checked completely before anything is read, so a usage error does not consume
 * standard input. The text is then built as a whole before any of it is written, so a failed load
 * or conversion produces no partial output.
 */
#include "cli_support.h"
#include "commands.h"
#include "services/export_service.h"

namespace corvalen::cli {

int exportCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the recipes of a recipe file in an exchange format, byte for byte what the\n"
                       "app's Export writes: JSON (two-space indented, with the time of export) or CSV\n"
                       "(a header line, then one line per recipe). Without -o the text goes to standard\n"
                       "output; with -o the file is replaced only once it was written completely.\n\n"
                       "OUT may not be FILE.FA1 itself, nor a link to it: that is refused with exit\n"
                       "status 2 and nothing is written."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("json or csv; taken from the extension of OUT when not given."),
        QStringLiteral("json|csv"));
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("The file to write; \"-\" or none writes standard output."), QStringLiteral("OUT"));
    parser.addOption(format);
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE.FA1"),
                                 QStringLiteral("The recipe file to read; \"-\" reads standard input."));
    // False means that the help was asked for and printed, which counts as success.
    if (!parseCommand(parser, arguments, QStringLiteral("export FILE.FA1 --format json|csv [-o OUT]"), 1,
                      io)) {
        return kSuccess;
    }
    const QString path = parser.positionalArguments().at(0);
    const QString outPath = parser.value(output);
    const bool toStdout = outPath.isEmpty() || isStdio(outPath);
    // With standard output there is no file extension to take the format from, so the option is
    // required.
    if (!parser.isSet(format) && toStdout) {
        throw UsageError(QStringLiteral("Give --format json or --format csv"));
    }
    // An explicit --format is used even when it disagrees with the extension of OUT.
    const ExchangeFormat chosen = exchangeFormat(parser, format, outPath);
    if (!toStdout) {
        refuseSameFile(path, outPath);
    }

    const std::vector<Recipe> recipes = attempt(path, [&] { return loadRecipes(path, io.in); });
    if (recipes.empty()) {
        throw Failure(path, QStringLiteral("No recipes to export"));
    }
    // Conversion errors are reported against the input file and write errors below against the
    // output file, so the message names the file concerned.
    const QString text = attempt(path, [&] { return ExportService::toText(chosen, recipes); });
    if (toStdout) {
        write(io.out, text);
        return kSuccess;
    }
    attempt(outPath, [&] { ExportService::writeFile(outPath, text); });
    // Printed only when a file was written. With standard output the exported text is all that
    // goes there, so a program reading it gets no extra line.
    write(io.out, QStringLiteral("Exported %1 recipes to %2\n")
                      .arg(recipes.size())
                      .arg(ExportService::formatName(chosen)));
    return kSuccess;
}

} // namespace corvalen::cli
