/*
 * Holds the steps the commands share: reading recipe and exchange files from a path or standard
 * input, choosing formats, parsing arguments and saving with a backup. Bad command lines are
 * thrown as UsageError, while attempt turns load and save errors into a Failure that names the
 * file. A command that writes a recipe file first asks refusedForLoss and then calls saveReplacing
 * with the same FileFit. Results go to io.out and diagnostics to io.err.
 */
#include "cli_support.h"

#include "errors.h"
#include "services/export_service.h"
#include "services/file_service.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

namespace corvalen::cli {

namespace {

constexpr qint64 kRecipeFileSize = FileService::kFileSize;
// The app refuses exchange files above this before reading them.
constexpr qint64 kMaxExchangeBytes = 16 * 1024 * 1024;

// Takes the size as text because standard input may only be known to hold "more than 8192" bytes.
[[noreturn]] void wrongSize(const QString& got) {
    throw FormatError(QStringLiteral("Invalid file size: expected %1, got %2").arg(kRecipeFileSize).arg(got));
}

} // namespace

QByteArray readAtMost(QIODevice& device, qint64 limit) {
    QByteArray bytes;
    // A pipe hands its data over in pieces; read until it ends or the bound is passed.
    while (bytes.size() <= limit) {
        // Asks only for what is still missing up to limit + 1: with a limit of 8192 and 5000 bytes
        // held, that is 3193. The extra byte is what shows a caller that the input is too long.
        const QByteArray piece = device.read(limit + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    return bytes;
}

QByteArray readRecipeBytes(const QString& path, QIODevice& in) {
    if (isStdio(path)) {
        const QByteArray bytes = readAtMost(in, kRecipeFileSize);
        // A stream has no size to ask for in advance, so the bytes read decide. Reading stops at
        // 8193, so a longer input has no exact count to report, while a shorter one does.
        if (bytes.size() > kRecipeFileSize) {
            wrongSize(QStringLiteral("more than %1").arg(kRecipeFileSize));
        }
        if (bytes.size() != kRecipeFileSize) {
            wrongSize(QString::number(bytes.size()));
        }
        return bytes;
    }
    // The same checks, in the same order, as FileService::loadFile.
    const QFileInfo info(path);
    if (!info.exists()) {
        throw FileSystemError(QStringLiteral("File not found"), path);
    }
    if (info.isDir()) {
        throw FileSystemError(QStringLiteral("Is a folder"), path);
    }
    // Checked before opening, so a huge file is refused without reading any of it.
    if (info.size() != kRecipeFileSize) {
        wrongSize(QString::number(info.size()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileSystemError(file.errorString(), path);
    }
    // The file may change between the size check and this read. Asking for one byte more makes a
    // file that has grown show up as 8193 bytes instead of passing as its first 8192.
    const QByteArray bytes = file.read(kRecipeFileSize + 1);
    // Tested before the size, so that a failed read is reported with its own reason and not as a
    // wrong size.
    if (file.error() != QFileDevice::NoError) {
        throw FileSystemError(file.errorString(), path);
    }
    if (bytes.size() != kRecipeFileSize) {
        wrongSize(QString::number(bytes.size()));
    }
    return bytes;
}

std::vector<Recipe> loadRecipes(const QString& path, QIODevice& in) {
    if (isStdio(path)) {
        return FileService::parseRecipes(readRecipeBytes(path, in));
    }
    return FileService::loadFile(path);
}

QString readExchangeText(const QString& path, QIODevice& in) {
    if (!isStdio(path)) {
        return ExportService::readFile(path);
    }
    const QByteArray bytes = readAtMost(in, kMaxExchangeBytes);
    // Exactly 16 MB is still accepted. The shift by 20 turns bytes into MB for the message: 16 *
    // 1024 * 1024 gives 16.
    if (bytes.size() > kMaxExchangeBytes) {
        throw FormatError(QStringLiteral("file is too large (more than %1 MB)").arg(kMaxExchangeBytes >> 20));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // The decoder does not throw on malformed bytes but remembers them, so the error can only be
    // asked for after decoding.
    if (decoder.hasError()) {
        throw FormatError(QStringLiteral("File is not valid UTF-8"));
    }
    return text;
}

// An empty description means that nothing is lost. With `force` the same losses are still told,
// but the result is false and the caller goes on to save.
bool refusedForLoss(const FileFit& fit, const QString& path, bool force, Io& io) {
    const QStringList loss = fit.description(printableName);
    if (loss.isEmpty()) {
        return false;
    }
    const QString text = diagnosticPrefix(path) +
                         QStringLiteral("Not everything fits in the cooktop file.\n") +
                         loss.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!force) {
        write(io.err, text + QStringLiteral("Nothing was written; --force writes it anyway.\n"));
        return true;
    }
    write(io.err, text);
    return false;
}

std::optional<BackupOutcome> saveReplacing(const QString& outPath, const std::optional<QString>& backupSource,
                                           const std::vector<Recipe>& recipes, const FileFit& fit, bool force,
                                           Io& io) {
    const BackupOutcome outcome = attempt(outPath, [&] {
        // The save is handed over as a callback so that BackupService can run it in its place
        // after the backup. The second callback answers whether to save without a backup; it
        // ignores the reason it is given, which comes back in outcome.failure.
        return BackupService::saveWithBackup(
            backupSource, [&] { FileService::saveFile(outPath, recipes); },
            [force](const QString&) { return force; });
    });
    if (!outcome.written) {
        write(io.err,
              diagnosticPrefix(outPath) + QStringLiteral("No backup can be made: %1\n"
                                                         "Nothing was written; --force writes it anyway.\n")
                                              .arg(outcome.failure));
        return std::nullopt;
    }
    // The file was written although the backup failed, which `force` allowed, so this is a warning
    // and not a refusal.
    if (!outcome.failure.isEmpty()) {
        write(io.err, diagnosticPrefix(outPath) +
                          QStringLiteral("No backup could be made: %1\n").arg(outcome.failure));
    }
    // Counted from the fit and not from recipes.size(), since a forced save may leave some recipes
    // out.
    const int saved = fit.stored();
    write(io.out, QStringLiteral("Saved %1 %2 to %3\n")
                      .arg(saved)
                      .arg(saved == 1 ? QStringLiteral("recipe") : QStringLiteral("recipes"), outPath));
    return outcome;
}

ListFormat listFormat(const QString& path, ListFormat stdinFormat) {
    if (isStdio(path)) {
        return stdinFormat;
    }
    // Only the part after the last dot counts: "Menu.FA1" gives fa1, "menu.json.csv" gives csv,
    // and a name without a dot ends in the UsageError.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("fa1")) {
        return ListFormat::fa1;
    }
    if (suffix == QLatin1String("json")) {
        return ListFormat::json;
    }
    if (suffix == QLatin1String("csv")) {
        return ListFormat::csv;
    }
    throw UsageError(
        QStringLiteral("Cannot tell the format from \"%1\": give a .FA1, .json or .csv file").arg(path));
}

ListFormat stdinListFormat(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) {
        return ListFormat::fa1;
    }
    // Compared in lower case, so "JSON" works too; the error message repeats the value as it was
    // typed.
    const QString name = parser.value(option).toLower();
    if (name == QLatin1String("fa1")) {
        return ListFormat::fa1;
    }
    if (name == QLatin1String("json")) {
        return ListFormat::json;
    }
    if (name == QLatin1String("csv")) {
        return ListFormat::csv;
    }
    throw UsageError(QStringLiteral("Unknown format \"%1\": use fa1, json or csv").arg(parser.value(option)));
}

std::vector<Recipe> loadRecipeList(const QString& path, ListFormat format, Io& io) {
    if (format == ListFormat::fa1) {
        return attempt(path, [&] { return loadRecipes(path, io.in); });
    }
    // Declared outside the lambda so that it outlives the attempt. When reading fails, the Failure
    // leaves the function before the report is printed.
    ImportReport report;
    std::vector<Recipe> recipes = attempt(path, [&] {
        const QString text = readExchangeText(path, io.in);
        return ExportService::fromText(
            format == ListFormat::json ? ExchangeFormat::json : ExchangeFormat::csv, text, &report);
    });
    if (!report.isClean()) {
        write(io.err, diagnosticPrefix(path) + report.summary() + QLatin1Char('\n'));
    }
    return recipes;
}

QString diagnosticPrefix(const QString& path) {
    const QString file = isStdio(path) ? QStringLiteral("standard input") : path;
    // The two-argument arg fills both places in one pass, so a path that itself contains "%1" or
    // "%2" is kept as it is.
    return QStringLiteral("%1: %2: ").arg(QLatin1String(kProgramName), file);
}

void write(QIODevice& device, const QString& text) {
    // The bytes are UTF-8 for every device; a ConsoleTextDevice relies on this when it decodes
    // them again.
    device.write(text.toUtf8());
}

void refuseSameFile(const QString& input, const QString& output) {
    if (isStdio(input) || isStdio(output) || input.isEmpty() || output.isEmpty()) {
        return;
    }
    // The file system decides, after following every link: two spellings, a symbolic
    // link or a hard link all name one file. An output that does not exist yet is none.
    std::error_code error;
    // This overload reports problems through `error` instead of throwing. A failed comparison, as
    // with an output that does not exist yet, counts as different files and lets the command go
    // on.
    if (!std::filesystem::equivalent(QFileInfo(input).filesystemAbsoluteFilePath(),
                                     QFileInfo(output).filesystemAbsoluteFilePath(), error) ||
        error) {
        return;
    }
    throw UsageError(QStringLiteral("The output \"%1\" is the input file \"%2\"; writing it would replace "
                                    "what is being read. Nothing was written; choose another output file.")
                         .arg(output, input));
}

ExchangeFormat exchangeFormat(const QCommandLineParser& parser, const QCommandLineOption& option,
                              const QString& path) {
    // The option wins over the extension: --format csv with a path ending in .json gives CSV. The
    // extension is looked at only when the option is absent.
    if (!parser.isSet(option)) {
        if (const std::optional<ExchangeFormat> format = ExportService::formatOfPath(path)) {
            return *format;
        }
        throw UsageError(QStringLiteral("Cannot tell the format from \"%1\": give --format json or "
                                        "--format csv")
                             .arg(path));
    }
    const QString name = parser.value(option).toLower();
    // The accepted words are the extensions that ExportService names, so both ways of choosing a
    // format share one spelling.
    for (const ExchangeFormat format : {ExchangeFormat::json, ExchangeFormat::csv}) {
        if (name == ExportService::formatExtension(format)) {
            return format;
        }
    }
    throw UsageError(QStringLiteral("Unknown format \"%1\": use json or csv").arg(parser.value(option)));
}

// Callers add their own options and positional arguments before calling, because the parsing and
// the help text need them. Help is added here, so callers need not define it.
bool parseCommand(QCommandLineParser& parser, const QStringList& arguments, const QString& usage,
                  int positionalCount, Io& io) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    parser.addOption(help);
    // QCommandLineParser::process would print the error and end the program itself; parse leaves
    // that to the caller, so the error can travel as a UsageError.
    if (!parser.parse(arguments)) {
        throw UsageError(parser.errorText());
    }
    // Comes before the argument count, so that --help works without the required arguments.
    if (parser.isSet(help)) {
        // Qt names the program and "[options]" itself; our usage line names the command too.
        QString text = parser.helpText();
        // Replaces everything before the first line feed, which is Qt's own usage line, and keeps
        // the rest of the help.
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: %1 %2").arg(kProgramName, usage));
        write(io.out, text);
        return false;
    }
    const qsizetype given = parser.positionalArguments().size();
    if (given < positionalCount) {
        throw UsageError(QStringLiteral("Missing argument; usage: %1 %2").arg(kProgramName, usage));
    }
    if (given > positionalCount) {
        // Indexing starts at 0, so this is the first surplus argument: with one expected and "a b"
        // given, it names "b".
        throw UsageError(QStringLiteral("Unexpected argument \"%1\"")
                             .arg(parser.positionalArguments().at(positionalCount)));
    }
    return true;
}

} // namespace corvalen::cli
