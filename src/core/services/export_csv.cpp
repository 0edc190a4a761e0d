#include "services/export_service.h"

#include "models/control_byte.h"
#include "services/import_fields.h"
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The CSV exchange format: writing and reading.
namespace corvalen::ExportService {

using namespace detail;

namespace {

// A spreadsheet runs a field that begins with one of these as a formula.
bool startsLikeFormula(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'') {
        ++i; // quotes already put before such a field (a name that had one) are guarded again
    }
    return i < text.size() && (text[i] == u'=' || text[i] == u'+' || text[i] == u'-' || text[i] == u'@' ||
                               text[i] == u'\t' || text[i] == u'\r');
}

// Text a spreadsheet would run as a formula is written with a leading ', the usual guard; the
// importer takes that one ' off again, so a list comes back exactly.
QString guardFormula(const QString& text) {
    return startsLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

QString unguardFormula(QString text) {
    if (text.startsWith(QLatin1Char('\'')) && startsLikeFormula(QStringView(text).sliced(1))) {
        text.remove(0, 1);
    }
    return text;
}

QString escapeCSV(const QString& text) {
    // The importer trims each line, so white space at either end survives only in quotes.
    const bool edgeSpace = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    if (!edgeSpace && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The fields of one CSV line. A quote toggles quoting wherever it stands; "" inside
// quotes is one quote; an unclosed quote runs to the end of the line. A quote that neither opens
// a field nor closes it before its comma is stray: it is dropped, and the field says so. Fields
// without quotes stay views into the line, so a plain line costs no allocation.
class CsvFields {
public:
    explicit CsvFields(QStringView line) {
        QString field;
        bool quoted = false; // this field holds a quote, so `field` carries its text
        bool inQuotes = false;
        bool stray = false;
        qsizetype fieldStart = 0;
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u',' && !inQuotes) {
                finish(line, fieldStart, runStart, i, quoted, field, stray);
                fieldStart = runStart = i + 1;
            } else if (c == u'"') {
                field += line.sliced(runStart, i - runStart);
                quoted = true;
                if (inQuotes && i + 1 < line.size() && line[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    const bool opens = !inQuotes && i == fieldStart;
                    const bool closes = inQuotes && (i + 1 == line.size() || line[i + 1] == u',');
                    stray = stray || !(opens || closes);
                    inQuotes = !inQuotes;
                }
                runStart = i + 1;
            }
        }
        finish(line, fieldStart, runStart, line.size(), quoted, field, stray);
    }

    qsizetype size() const { return m_fields.size(); }
    QStringView operator[](qsizetype i) const { return m_fields[i]; }
    // Whether field i held a stray quote, dropped from its text.
    bool hadStrayQuote(qsizetype i) const { return m_stray.value(i); }

private:
    void finish(QStringView line, qsizetype fieldStart, qsizetype runStart, qsizetype end, bool& quoted,
                QString& field, bool& stray) {
        m_stray.append(std::exchange(stray, false));
        if (!quoted) {
            m_fields.append(line.sliced(fieldStart, end - fieldStart));
            return;
        }
        field += line.sliced(runStart, end - runStart);
        // A QString's characters stay in place when the QString itself is moved.
        m_unquoted.push_back(std::exchange(field, QString()));
        m_fields.append(m_unquoted.back());
        quoted = false;
    }

    QVarLengthArray<QStringView, 10> m_fields;
    QVarLengthArray<bool, 10> m_stray;
    std::vector<QString> m_unquoted;
};

// The value of a number field, and whether it was given but could not be read.
struct NumberField {
    std::optional<qint64> value;
    bool unreadable;
};

NumberField numberField(QStringView field) {
    NumberField number{parseInteger(field), false};
    number.unreadable = !number.value && !field.trimmed().isEmpty();
    return number;
}

// A word field that is given but not one the format knows.
bool unknownWord(QStringView field, bool (*known)(QStringView)) {
    return !field.isEmpty() && !known(field);
}

// The public readers run this guarded.
std::vector<Recipe> parseCSV(const QString& text, ImportReport* report) {
    std::vector<Recipe> recipes;
    int lineNumber = 0;
    auto takeLine = [&](QStringView raw) {
        // The first line is the header whatever it holds.
        if (++lineNumber == 1) {
            return;
        }
        const QStringView line = raw.trimmed();
        if (line.isEmpty()) {
            return;
        }
        const CsvFields fields(line);
        if (fields.size() < 8) {
            if (report) {
                noteSkipped(report, lineNumber);
            }
            return;
        }
        const NumberField temperature = numberField(fields[1]);
        const NumberField hours = numberField(fields[2]);
        const NumberField minutes = numberField(fields[3]);
        const NumberField seconds = numberField(fields[4]);
        try {
            recipes.push_back(createRecipe(
                unguardFormula(fields[0].toString()), temperature.value.value_or(350),
                hours.value.value_or(0), minutes.value.value_or(0), seconds.value.value_or(0),
                parseIntensity(fields[5]), parseTimerStart(fields[6]), parseTimerEnd(fields[7])));
        } catch (const CorvalenError&) {
            // A timer the record cannot hold: this line is skipped.
            if (report) {
                noteSkipped(report, lineNumber);
            }
            return;
        }
        if (report) {
            // Each field counts once, a stray quote as much as a value that could not be taken.
            const std::array<bool, 8> changed{fields.hadStrayQuote(0),
                                              temperature.unreadable ||
                                                  (temperature.value && outOfRange(*temperature.value)),
                                              hours.unreadable,
                                              minutes.unreadable,
                                              seconds.unreadable,
                                              unknownWord(fields[5], knownIntensity),
                                              unknownWord(fields[6], knownTimerStart),
                                              unknownWord(fields[7], knownTimerEnd)};
            int adjusted = 0;
            for (qsizetype i = 0; i < 8; ++i) {
                adjusted += int(changed[std::size_t(i)] || fields.hadStrayQuote(i));
            }
            noteAdjusted(report, adjusted, lineNumber);
        }
    };
    // Lines end at \n, \r\n or a lone \r; a break at the very end adds no empty line.
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all[i];
        if (c == u'\n' || c == u'\r') {
            takeLine(all.sliced(start, i - start));
            if (c == u'\r' && i + 1 < all.size() && all[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < all.size()) {
        takeLine(all.sliced(start));
    }
    return recipes;
}

} // namespace

QString toCSV(const std::vector<Recipe>& recipes) {
    QString csv = QLatin1StringView(kCsvHeader) + QLatin1Char('\n');
    csv.reserve(csv.size() + qsizetype(recipes.size()) * 64);
    const QChar comma = QLatin1Char(',');
    for (const Recipe& r : recipes) {
        const auto total = r.timer().count();
        const ControlInfo info = r.controlInfo();
        csv += escapeCSV(guardFormula(r.name()));
        csv += comma;
        csv += QString::number(r.temperature());
        csv += comma;
        csv += QString::number(total / 3600);
        csv += comma;
        csv += QString::number((total % 3600) / 60);
        csv += comma;
        csv += QString::number(total % 60);
        csv += comma;
        csv += label(info.intensity);
        csv += comma;
        csv += label(info.timerStart);
        csv += comma;
        csv += label(info.timerEnd);
        csv += QLatin1Char('\n');
    }
    return csv;
}

std::vector<Recipe> fromCSV(const QString& text) {
    return guarded([&] { return parseCSV(text, nullptr); });
}

std::vector<Recipe> fromCSV(const QString& text, ImportReport* report) {
    return guarded([&] { return parseCSV(text, report); });
}

} // namespace corvalen::ExportService
