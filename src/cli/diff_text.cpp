/*
 * Renders a RecipeDiff as lines of text or as a JSON document. Both renderers go through the
 * added, removed, changed and moved entries in that order, and look up the recipes behind a
 * changed entry by its positions in the two lists. They must therefore get the same lists, in the
 * same order, that the diff was made from. The helpers above them turn one field of one recipe
 * into a word, a display text or a JSON value.
 */
#include "diff_text.h"

#include "services/file_check.h"
#include "utils/temperature.h"

#include <QStringList>
#include <nlohmann/json.hpp>

namespace corvalen::cli {

namespace {

using Json = nlohmann::ordered_json;

const QString kArrow = QStringLiteral(" → ");

// The settings bytes a file stores (the eighth holds the record's checksum).
QString storedBytes(const Recipe& r) {
    // Two hex digits per byte, so the seven bytes before the checksum give 14 digits.
    return QString::fromLatin1(r.settings().left(kSettingsSize - 1).toHex());
}

QString fieldWord(DiffField f) {
    // There is no default case, so the compiler can warn when a new field is added to the enum but
    // not here.
    switch (f) {
    case DiffField::Temperature:
        return QStringLiteral("temperature");
    case DiffField::Intensity:
        return QStringLiteral("intensity");
    case DiffField::TimerStart:
        return QStringLiteral("timer start");
    case DiffField::TimerEnd:
        return QStringLiteral("timer end");
    case DiffField::TimerDuration:
        return QStringLiteral("timer");
    case DiffField::OtherBytes:
        return QStringLiteral("other bytes");
    }
    return {};
}

QString fieldText(DiffField f, const Recipe& r, bool celsius) {
    switch (f) {
    case DiffField::Temperature:
        return celsius ? QStringLiteral("%1°C").arg(fahrenheitToCelsius(r.temperature()))
                       : QStringLiteral("%1°F").arg(r.temperature());
    case DiffField::Intensity:
        return label(r.controlInfo().intensity);
    case DiffField::TimerStart:
        return label(r.controlInfo().timerStart);
    case DiffField::TimerEnd:
        return label(r.controlInfo().timerEnd);
    case DiffField::TimerDuration:
        // A recipe without a timer gets a word, so that adding one reads "timer none → 45m" and
        // neither side is blank.
        return r.hasTimer() ? r.timerDisplay() : QStringLiteral("none");
    case DiffField::OtherBytes:
        return storedBytes(r);
    }
    return {};
}

// Temperature and timer stay numbers, so that a script can calculate with them; the other fields
// become strings.
Json fieldValue(DiffField f, const Recipe& r) {
    switch (f) {
    case DiffField::Temperature:
        return r.temperature();
    case DiffField::TimerDuration:
        return r.timer().count();
    case DiffField::OtherBytes:
        return storedBytes(r).toStdString();
    default:
        // The temperature was handled above, so the celsius argument has no effect on the fields
        // that get here.
        return fieldText(f, r, false).toStdString();
    }
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

QString diffText(const RecipeDiff& diff, const std::vector<Recipe>& a, const std::vector<Recipe>& b,
                 bool celsius) {
    QString text;
    for (const auto& e : diff.added) {
        // Text output shows names through printableName, whereas the JSON output below keeps them
        // as they are and leaves the escaping of control characters to the library.
        text += QStringLiteral("+ ") + printableName(e.name) + QLatin1Char('\n');
    }
    for (const auto& e : diff.removed) {
        text += QStringLiteral("- ") + printableName(e.name) + QLatin1Char('\n');
    }
    for (const auto& e : diff.changed) {
        const Recipe& before = a[std::size_t(e.positionA)];
        const Recipe& after = b[std::size_t(e.positionB)];
        QStringList parts;
        for (DiffField f : e.fields) {
            // Each field is written as word, old value, arrow and new value, as in "temperature
            // 350°F → 375°F"; several fields of one recipe are joined by commas.
            parts << fieldWord(f) + QLatin1Char(' ') + fieldText(f, before, celsius) + kArrow +
                         fieldText(f, after, celsius);
        }
        text += QStringLiteral("~ %1: %2\n").arg(printableName(e.name), parts.join(QStringLiteral(", ")));
    }
    for (const auto& e : diff.moved) {
        text += QStringLiteral("> %1: position %2%3%4\n")
                    .arg(printableName(e.name))
                    .arg(e.from + 1)
                    .arg(kArrow)
                    .arg(e.to + 1);
    }
    return text;
}

QString diffJson(const RecipeDiff& diff, const std::vector<Recipe>& a, const std::vector<Recipe>& b,
                 bool celsius) {
    // Created as an array from the start, so that a diff without added recipes prints [] and not
    // null.
    Json added = Json::array();
    for (const auto& e : diff.added) {
        // Positions in the diff count from 0 and are used as indexes; they are shown counting from
        // 1, so index 2 prints as 3.
        added.push_back({{"name", utf8(e.name)}, {"position", e.position + 1}});
    }
    Json removed = Json::array();
    for (const auto& e : diff.removed) {
        removed.push_back({{"name", utf8(e.name)}, {"position", e.position + 1}});
    }
    Json changed = Json::array();
    for (const auto& e : diff.changed) {
        const Recipe& before = a[std::size_t(e.positionA)];
        const Recipe& after = b[std::size_t(e.positionB)];
        Json fields = Json::object();
        for (DiffField f : e.fields) {
            // The key comes from diffFieldKey, not from the words used in the text output, and its
            // value is the pair [old, new].
            fields[utf8(diffFieldKey(f))] = Json::array({fieldValue(f, before), fieldValue(f, after)});
            if (f == DiffField::Temperature && celsius) {
                // The Celsius pair gets a key of its own next to the Fahrenheit one, so the
                // temperature key means the same with and without --celsius.
                fields["celsius"] = Json::array(
                    {fahrenheitToCelsius(before.temperature()), fahrenheitToCelsius(after.temperature())});
            }
        }
        changed.push_back(
            {{"name", utf8(e.name)}, {"from", e.positionA + 1}, {"to", e.positionB + 1}, {"fields", fields}});
    }
    Json moved = Json::array();
    for (const auto& e : diff.moved) {
        moved.push_back({{"name", utf8(e.name)}, {"from", e.from + 1}, {"to", e.to + 1}});
    }
    Json document = Json::object();
    // ordered_json keeps the order of insertion, so these lines fix the order of the keys in the
    // output. All four are present even when their arrays are empty.
    document["added"] = std::move(added);
    document["removed"] = std::move(removed);
    document["changed"] = std::move(changed);
    document["moved"] = std::move(moved);
    // dump(2) indents by two spaces and ends without a line break, so one is added.
    return QString::fromStdString(document.dump(2)) + QLatin1Char('\n');
}

} // namespace corvalen::cli
