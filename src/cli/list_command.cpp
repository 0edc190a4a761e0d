/*
 * Prints the recipes of a file in file order, as an aligned text table or as a JSON array. The
 * command loads the list once and hands it to one of two formatters, which build the whole output
 * as a string before anything is written. Both take the same settings from the recipe but differ
 * on purpose: the table is made for reading, with replaced characters and a dash for no timer,
 * while the JSON keeps the stored name and an empty timer. An empty list is not an error here.
 */
#include "cli_support.h"
#include "commands.h"
#include "utils/temperature.h"

#include <nlohmann/json.hpp>

namespace corvalen::cli {

namespace {

// One line of the table, with its cells already turned into text. The header is a Row too, so it
// takes part in the width calculation like a recipe.
struct Row {
    QString position, name, temperature, intensity, timer, timerStart, timerEnd;
};

// Works in two passes, because the padding of the first line depends on the longest cell in the
// last one. An empty list gives the header line alone.
QString textTable(const std::vector<Recipe>& recipes, bool celsius) {
    std::vector<Row> rows{{QStringLiteral("#"), QStringLiteral("Name"),
                           celsius ? QStringLiteral("Temp °C") : QStringLiteral("Temp °F"),
                           QStringLiteral("Intensity"), QStringLiteral("Timer"), QStringLiteral("Start"),
                           QStringLiteral("End")}};
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& r = recipes[i];
        const ControlInfo info = r.controlInfo();
        const QString timer = r.timerDisplay();
        // The table shows one unit, so Celsius takes the place of Fahrenheit and the header above
        // changes with it.
        const int temperature = celsius ? fahrenheitToCelsius(r.temperature()) : r.temperature();
        rows.push_back({QString::number(i + 1), printableName(r.name()), QString::number(temperature),
                        label(info.intensity), timer.isEmpty() ? QStringLiteral("-") : timer,
                        label(info.timerStart), label(info.timerEnd)});
    }
    // Every character of a Latin-1 name is one column wide, so QString sizes align.
    qsizetype widths[6] = {};
    // A column is as wide as its longest cell, header included. "Temp °F" has 7 characters, so 350
    // gets four spaces before it; with 12 recipes the "#" column is 2 wide and position 1 becomes
    // " 1".
    for (const Row& row : rows) {
        // The end column is left out since nothing follows it. A new column before it needs a
        // pointer here, a larger array and loop limit, and its own part in the line below.
        const QString* cells[] = {&row.position,  &row.name,  &row.temperature,
                                  &row.intensity, &row.timer, &row.timerStart};
        for (int c = 0; c < 6; ++c) {
            widths[c] = std::max(widths[c], cells[c]->size());
        }
    }
    QString text;
    for (const Row& row : rows) {
        // Numbers are aligned right and words left. The last cell gets no padding, so lines do not
        // end in filler spaces.
        QString line = row.position.rightJustified(widths[0]) + QStringLiteral("  ") +
                       row.name.leftJustified(widths[1]) + QStringLiteral("  ") +
                       row.temperature.rightJustified(widths[2]) + QStringLiteral("  ") +
                       row.intensity.leftJustified(widths[3]) + QStringLiteral("  ") +
                       row.timer.leftJustified(widths[4]) + QStringLiteral("  ") +
                       row.timerStart.leftJustified(widths[5]) + QStringLiteral("  ") + row.timerEnd;
        text += line + QLatin1Char('\n');
    }
    return text;
}

// Returns one object per recipe, or an empty array for an empty list.
QString jsonList(const std::vector<Recipe>& recipes, bool celsius) {
    // The ordered type keeps members in the order they are inserted; the plain json type would
    // sort them by name. The order of the assignments below is therefore the order in the output.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& r = recipes[i];
        const ControlInfo info = r.controlInfo();
        nlohmann::ordered_json item;
        item["position"] = i + 1;
        // The name goes in as it is, without printableName: JSON escapes control characters
        // itself, so a reader gets back the stored name.
        item["name"] = r.name().toStdString();
        item["temperature"] = r.temperature();
        // Added beside "temperature", which stays in °F, so a script reading that member gets the
        // same unit with or without --celsius.
        if (celsius) {
            item["celsius"] = fahrenheitToCelsius(r.temperature());
        }
        item["intensity"] = label(info.intensity).toStdString();
        item["timer"] = r.timerDisplay().toStdString();
        item["timerStart"] = label(info.timerStart).toStdString();
        item["timerEnd"] = label(info.timerEnd).toStdString();
        list.push_back(std::move(item));
    }
    return QString::fromStdString(list.dump(2)) + QLatin1Char('\n');
}

} // namespace

int listCommand(const QStringList& arguments, Io& io) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the recipes of a recipe file in file order, as the app shows them.\n\n"
        "Text layout: a header line, then one line per recipe with its position (from 1), name,\n"
        "temperature in °F, intensity, timer, timer start and timer end, in columns separated\n"
        "by two spaces. A recipe without a timer shows \"-\" as its timer. Characters of a name\n"
        "that cannot be printed are shown as \"\uFFFD\". Output is UTF-8.\n\n"
        "With --json: a JSON array with one object per recipe and the members position, name,\n"
        "temperature, intensity, timer (\"\" when none), timerStart and timerEnd.\n\n"
        "With --celsius: the text shows temperatures in whole °C (the nearest degree); the JSON\n"
        "keeps \"temperature\" in °F and adds \"celsius\" after it."));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Prints a JSON array instead of text."));
    parser.addOption(json);
    const QCommandLineOption celsius(QStringLiteral("celsius"),
                                     QStringLiteral("Shows temperatures in °C as well (the file holds °F)."));
    parser.addOption(celsius);
    parser.addPositionalArgument(QStringLiteral("FILE.FA1"),
                                 QStringLiteral("The recipe file to read; \"-\" reads standard input."));
    // False means there is nothing left to do and ends with success. Past this point the
    // positional argument read below has to exist.
    if (!parseCommand(parser, arguments, QStringLiteral("list [--json] [--celsius] FILE.FA1"), 1, io)) {
        return kSuccess;
    }
    const QString path = parser.positionalArguments().at(0);
    const std::vector<Recipe> recipes = attempt(path, [&] { return loadRecipes(path, io.in); });
    const bool inCelsius = parser.isSet(celsius);
    // --json picks the formatter; --celsius goes to either one, replacing a column in the text and
    // adding a member in the JSON.
    write(io.out, parser.isSet(json) ? jsonList(recipes, inCelsius) : textTable(recipes, inCelsius));
    return kSuccess;
}

} // namespace corvalen::cli
