#include "services/export_service.h"

#include "errors.h"
#include "services/atomic_write.h"
#include "services/bounded_read.h"
#include "utils/clock.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>

namespace corvalen::ExportService {

namespace {

using namespace Qt::StringLiterals;

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();

// Imported numbers can be anything a 64-bit integer holds; saturate rather than overflow.
qint64 saturatingMul(qint64 a, qint64 factor) {
    if (a > kInt64Max / factor) {
        return kInt64Max;
    }
    if (a < kInt64Min / factor) {
        return kInt64Min;
    }
    return a * factor;
}

qint64 saturatingAdd(qint64 a, qint64 b) {
    if (b > 0 && a > kInt64Max - b) {
        return kInt64Max;
    }
    if (b < 0 && a < kInt64Min - b) {
        return kInt64Min;
    }
    return a + b;
}

QString fromStd(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// True when the lower-cased field equals one of the lower-case words. ASCII fields,
// the usual case, are compared without building the lower-cased copy.
bool lowerIsAny(QStringView field, std::initializer_list<QLatin1StringView> words) {
    const bool ascii = std::all_of(field.begin(), field.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QString lower = field.toString().toLower();
        return std::any_of(words.begin(), words.end(), [&](QLatin1StringView w) { return lower == w; });
    }
    return std::any_of(words.begin(), words.end(), [&](QLatin1StringView w) {
        return field.size() == w.size() &&
               std::equal(field.begin(), field.end(), w.begin(), [](QChar c, char l) {
                   char16_t u = c.unicode();
                   if (u >= u'A' && u <= u'Z') {
                       u += u'a' - u'A';
                   }
                   return u == char16_t(l);
               });
    });
}

Intensity parseIntensity(QStringView text) {
    if (lowerIsAny(text, {"low"_L1})) {
        return Intensity::low;
    }
    if (lowerIsAny(text, {"med-low"_L1, "medlow"_L1})) {
        return Intensity::medLow;
    }
    if (lowerIsAny(text, {"med-high"_L1, "medhigh"_L1})) {
        return Intensity::medHigh;
    }
    return Intensity::high;
}

TimerStart parseTimerStart(QStringView text) {
    if (lowerIsAny(text, {"immediate"_L1})) {
        return TimerStart::immediate;
    }
    if (lowerIsAny(text, {"manual"_L1})) {
        return TimerStart::manual;
    }
    return TimerStart::atTemp;
}

TimerEnd parseTimerEnd(QStringView text) {
    if (lowerIsAny(text, {"keep warm"_L1, "keepwarm"_L1})) {
        return TimerEnd::keepWarm;
    }
    if (lowerIsAny(text, {"repeat"_L1})) {
        return TimerEnd::repeat;
    }
    return TimerEnd::off;
}

// Whether the importers read the word as given, rather than falling back to the default.
bool knownIntensity(QStringView text) {
    return lowerIsAny(text, {"low"_L1, "med-low"_L1, "medlow"_L1, "med-high"_L1, "medhigh"_L1, "high"_L1});
}

bool knownTimerStart(QStringView text) {
    return lowerIsAny(text, {"immediate"_L1, "manual"_L1, "at temp"_L1, "attemp"_L1});
}

bool knownTimerEnd(QStringView text) {
    return lowerIsAny(text, {"keep warm"_L1, "keepwarm"_L1, "repeat"_L1, "off"_L1});
}

bool outOfRange(qint64 temperature) {
    return temperature < kMinTemperature || temperature > kMaxTemperature;
}

// Counts one imported row's adjusted values, naming its line once.
void noteAdjusted(ImportReport* report, int values, int line) {
    if (values == 0) {
        return;
    }
    report->adjustedValues += values;
    ++report->adjustedRows;
    if (report->adjustedLines.size() < ImportReport::kListedLines) {
        report->adjustedLines.append(line);
    }
}

void noteSkipped(ImportReport* report, int line) {
    ++report->skippedRows;
    if (report->skippedLines.size() < ImportReport::kListedLines) {
        report->skippedLines.append(line);
    }
}

// Both importers build through here. The temperature is clamped into range; the
// timer is not, so composeSettings refuses a negative one or one over 255 hours.
Recipe createRecipe(const QString& name, qint64 temperature, qint64 hours, qint64 minutes, qint64 seconds,
                    Intensity intensity, TimerStart timerStart, TimerEnd timerEnd) {
    const int fahrenheit =
        static_cast<int>(std::clamp<qint64>(temperature, kMinTemperature, kMaxTemperature));
    qint64 total =
        saturatingAdd(saturatingAdd(saturatingMul(hours, 3600), saturatingMul(minutes, 60)), seconds);
    // Just outside the valid range is enough for the range check to name the fault,
    // and keeps the conversion to milliseconds from overflowing.
    total = std::clamp<qint64>(total, -1, 256 * 3600);
    return Recipe(name,
                  composeSettings(fahrenheit, std::chrono::seconds(total), intensity, timerStart, timerEnd));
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
// quotes is one quote; an unclosed quote runs to the end of the line. Fields without
// quotes stay views into the line, so a plain line costs no allocation.
class CsvFields {
public:
    explicit CsvFields(QStringView line) {
        QString field;
        bool quoted = false; // this field holds a quote, so `field` carries its text
        bool inQuotes = false;
        qsizetype fieldStart = 0;
        qsizetype runStart = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == u',' && !inQuotes) {
                finish(line, fieldStart, runStart, i, quoted, field);
                fieldStart = runStart = i + 1;
            } else if (c == u'"') {
                field += line.sliced(runStart, i - runStart);
                quoted = true;
                if (inQuotes && i + 1 < line.size() && line[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = !inQuotes;
                }
                runStart = i + 1;
            }
        }
        finish(line, fieldStart, runStart, line.size(), quoted, field);
    }

    qsizetype size() const { return m_fields.size(); }
    QStringView operator[](qsizetype i) const { return m_fields[i]; }

private:
    void finish(QStringView line, qsizetype fieldStart, qsizetype runStart, qsizetype end, bool& quoted,
                QString& field) {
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
    std::vector<QString> m_unquoted;
};

// The value of an ASCII digit in the given base; -1 for anything else.
int digitValue(QChar c, bool hex) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (hex && u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (hex && u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// Decimal or "0x" hexadecimal with an optional sign and surrounding white space.
// Nothing for anything else, including values beyond 64 bits.
std::optional<qint64> parseInteger(QStringView field) {
    QStringView s = field.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s = s.mid(1);
    }
    const bool hex = s.startsWith(u"0x");
    if (hex) {
        s = s.mid(2);
    }
    if (s.isEmpty()) {
        return std::nullopt;
    }
    const quint64 base = hex ? 16 : 10;
    const quint64 limit = negative ? quint64(kInt64Max) + 1 : quint64(kInt64Max);
    quint64 magnitude = 0;
    for (QChar c : s) {
        const int digit = digitValue(c, hex);
        if (digit < 0 || magnitude > (limit - quint64(digit)) / base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + quint64(digit);
    }
    if (negative) {
        return magnitude == quint64(kInt64Max) + 1 ? kInt64Min : -qint64(magnitude);
    }
    return qint64(magnitude);
}

// ---- JSON helpers

// A valid exchange document is four levels deep; nlohmann builds every level it is
// given, so 100 MB of "[" would cost gigabytes before failing.
constexpr int kMaxJsonDepth = 32;

// Exchange files of 224 recipes are some 60 KB.
constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

// True when brackets outside strings nest deeper than kMaxJsonDepth. Linear, and
// allocates nothing; the parser reports any other fault of the text.
bool nestsTooDeep(QStringView text) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (inString) {
            if (c == u'\\') {
                ++i;
            } else if (c == u'"') {
                inString = false;
            }
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            if (++depth > kMaxJsonDepth) {
                return true;
            }
        } else if ((c == u']' || c == u'}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Runs a reader so that only CorvalenError leaves it: running out of memory or a
// library fault becomes a FormatError the user can be shown.
template <typename Read> auto guarded(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const CorvalenError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw FormatError(QCoreApplication::translate("Errors", "Not enough memory to read this file"));
    } catch (const std::exception& e) {
        throw FormatError(QString::fromUtf8(e.what()));
    }
}

OrderedJson objectWithCapacity(std::size_t members) {
    OrderedJson object = OrderedJson::object();
    object.get_ref<OrderedJson::object_t&>().reserve(members);
    return object;
}

// The exchange text of a member as UTF-8, converted once.
template <typename E> const std::string& exchangeText(E e) {
    static const auto texts = [] {
        std::array<std::string, enumValues<E>().size()> t;
        for (E v : enumValues<E>()) {
            t[std::size_t(value(v))] = label(v).toStdString();
        }
        return t;
    }();
    return texts[std::size_t(value(e))];
}

QString describe(const nlohmann::json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
    QString text = QString::fromUtf8(e.what());
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype end = text.indexOf(QStringLiteral("] "));
        if (end >= 0) {
            text = text.mid(end + 2);
        }
    }
    return text;
}

// A member that is missing or null takes the default.
const Json* member(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

[[noreturn]] void wrongType(int index, const char* key, const char* type) {
    throw FormatError(QCoreApplication::translate("Errors", "Recipe %1: \"%2\" must be %3")
                          .arg(index + 1)
                          .arg(QLatin1StringView(key), QCoreApplication::translate("Errors", type)));
}

qint64 integerMember(const Json& object, const char* key, qint64 fallback, int index) {
    const Json* value = member(object, key);
    if (!value) {
        return fallback;
    }
    // 350.0 is a number with a fraction, not an integer.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u > quint64(kInt64Max) ? kInt64Max : qint64(u);
    }
    if (value->is_number_integer()) {
        return value->get<std::int64_t>();
    }
    wrongType(index, key, QT_TRANSLATE_NOOP("Errors", "an integer"));
}

QString stringMember(const Json& object, const char* key, const QString& fallback, int index) {
    const Json* value = member(object, key);
    if (!value) {
        return fallback;
    }
    if (!value->is_string()) {
        wrongType(index, key, QT_TRANSLATE_NOOP("Errors", "a string"));
    }
    return fromStd(value->get_ref<const std::string&>());
}

// An enumeration word that is given but not one the format knows.
bool unknownWord(const Json& object, const char* key, bool (*known)(QStringView)) {
    const Json* value = member(object, key);
    return value && value->is_string() && !known(fromStd(value->get_ref<const std::string&>()));
}

Recipe recipeFromJson(const Json& element, int index, ImportReport* report) {
    if (!element.is_object()) {
        throw FormatError(
            QCoreApplication::translate("Errors", "Recipe %1: expected an object").arg(index + 1));
    }
    static const Json emptyObject = Json::object();
    const Json* timer = member(element, "timer");
    if (timer && !timer->is_object()) {
        wrongType(index, "timer", QT_TRANSLATE_NOOP("Errors", "an object"));
    }
    if (!timer) {
        timer = &emptyObject;
    }
    const QString name = stringMember(element, "name", QStringLiteral("Untitled"), index);
    const qint64 temperature = integerMember(element, "temperature", 350, index);
    const qint64 hours = integerMember(*timer, "hours", 0, index);
    const qint64 minutes = integerMember(*timer, "minutes", 0, index);
    const qint64 seconds = integerMember(*timer, "seconds", 0, index);
    const QString intensity = stringMember(element, "intensity", QStringLiteral("High"), index);
    const QString timerStart = stringMember(element, "timerStart", QStringLiteral("At Temp"), index);
    const QString timerEnd = stringMember(element, "timerEnd", QStringLiteral("Off"), index);
    Recipe recipe = createRecipe(name, temperature, hours, minutes, seconds, parseIntensity(intensity),
                                 parseTimerStart(timerStart), parseTimerEnd(timerEnd));
    if (report) {
        const int adjusted = int(outOfRange(temperature)) +
                             int(unknownWord(element, "intensity", knownIntensity)) +
                             int(unknownWord(element, "timerStart", knownTimerStart)) +
                             int(unknownWord(element, "timerEnd", knownTimerEnd));
        noteAdjusted(report, adjusted, index + 1);
    }
    return recipe;
}

// ---- Readers; the public ones run these guarded

std::vector<Recipe> parseJSON(const QString& text, ImportReport* report) {
    if (nestsTooDeep(text)) {
        throw FormatError(
            QCoreApplication::translate("Errors", "JSON nesting is too deep (more than %1 levels)")
                .arg(kMaxJsonDepth));
    }
    Json document;
    try {
        document = Json::parse(text.toStdString());
    } catch (const nlohmann::json::exception& e) {
        throw FormatError(describe(e));
    }
    if (!document.is_object()) {
        throw FormatError(QCoreApplication::translate("Errors", "Expected a JSON object at the top level"));
    }
    const Json* list = member(document, "recipes");
    if (!list) {
        return {};
    }
    if (!list->is_array()) {
        throw FormatError(QCoreApplication::translate("Errors", "\"recipes\" must be an array"));
    }
    std::vector<Recipe> recipes;
    recipes.reserve(list->size());
    int index = 0;
    for (const Json& element : *list) {
        recipes.push_back(recipeFromJson(element, index++, report));
    }
    return recipes;
}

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
            recipes.push_back(createRecipe(fields[0].toString(), temperature.value.value_or(350),
                                           hours.value.value_or(0), minutes.value.value_or(0),
                                           seconds.value.value_or(0), parseIntensity(fields[5]),
                                           parseTimerStart(fields[6]), parseTimerEnd(fields[7])));
        } catch (const CorvalenError&) {
            // A timer the record cannot hold: this line is skipped.
            if (report) {
                noteSkipped(report, lineNumber);
            }
            return;
        }
        if (report) {
            const int adjusted =
                int(temperature.unreadable || (temperature.value && outOfRange(*temperature.value))) +
                int(hours.unreadable) + int(minutes.unreadable) + int(seconds.unreadable) +
                int(unknownWord(fields[5], knownIntensity)) + int(unknownWord(fields[6], knownTimerStart)) +
                int(unknownWord(fields[7], knownTimerEnd));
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

QString readText(const QString& path) {
    const std::optional<QByteArray> bytes = readFileBounded(path, kMaxImportBytes);
    if (!bytes) {
        // Whole megabytes rounded up; a file that grew while read is just over the bound.
        const qint64 size = std::max(QFileInfo(path).size(), kMaxImportBytes + 1);
        constexpr qint64 mb = 1024 * 1024;
        throw FormatError(
            QCoreApplication::translate("Errors", "file is too large (%1 MB)").arg((size + mb - 1) / mb));
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(*bytes);
    if (decoder.hasError()) {
        throw FormatError(QCoreApplication::translate("Errors", "File is not valid UTF-8"));
    }
    return text;
}

} // namespace

QString toJSON(const std::vector<Recipe>& recipes) {
    OrderedJson list = OrderedJson::array();
    list.get_ref<OrderedJson::array_t&>().reserve(recipes.size());
    for (const Recipe& r : recipes) {
        const auto total = r.timer().count();
        const ControlInfo info = r.controlInfo();
        OrderedJson timer = objectWithCapacity(3);
        timer.emplace("hours", total / 3600);
        timer.emplace("minutes", (total % 3600) / 60);
        timer.emplace("seconds", total % 60);
        OrderedJson item = objectWithCapacity(6);
        item.emplace("name", r.name().toStdString());
        item.emplace("temperature", r.temperature());
        item.emplace("timer", std::move(timer));
        item.emplace("intensity", exchangeText(info.intensity));
        item.emplace("timerStart", exchangeText(info.timerStart));
        item.emplace("timerEnd", exchangeText(info.timerEnd));
        list.push_back(std::move(item));
    }
    OrderedJson document = objectWithCapacity(3);
    document.emplace("version", "1.0");
    document.emplace("exported", formatLocalTimestamp(Clock::now()).toStdString());
    document.emplace("recipes", std::move(list));
    // What dump(2) does, but into a buffer sized up front: growing a 60 KB text by
    // doubling costs more than building it.
    std::string text;
    text.reserve(128 + recipes.size() * 400);
    nlohmann::detail::serializer<OrderedJson> serializer(nlohmann::detail::output_adapter<char>(text), ' ');
    serializer.dump(document, true, false, 2);
    return fromStd(text);
}

QString toCSV(const std::vector<Recipe>& recipes) {
    QString csv = QLatin1StringView(kCsvHeader) + QLatin1Char('\n');
    csv.reserve(csv.size() + qsizetype(recipes.size()) * 64);
    const QChar comma = QLatin1Char(',');
    for (const Recipe& r : recipes) {
        const auto total = r.timer().count();
        const ControlInfo info = r.controlInfo();
        csv += escapeCSV(r.name());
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

std::vector<Recipe> fromJSON(const QString& text) {
    return guarded([&] { return parseJSON(text, nullptr); });
}

std::vector<Recipe> fromJSON(const QString& text, ImportReport* report) {
    if (report) {
        report->entries = true;
    }
    return guarded([&] { return parseJSON(text, report); });
}

std::vector<Recipe> fromCSV(const QString& text) {
    return guarded([&] { return parseCSV(text, nullptr); });
}

std::vector<Recipe> fromCSV(const QString& text, ImportReport* report) {
    return guarded([&] { return parseCSV(text, report); });
}

QString readFile(const QString& path) {
    return guarded([&] { return readText(path); });
}

void writeFile(const QString& path, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    writeFileAtomically(path, bytes);
}

} // namespace corvalen::ExportService

namespace corvalen {

// In the user's language in the window; the command line installs no translation.
QString ImportReport::summary() const {
    if (isClean()) {
        return {};
    }
    auto where = [this](const QList<int>& numbers, int count) {
        QStringList texts;
        for (int n : numbers) {
            texts << QString::number(n);
        }
        if (count > numbers.size()) {
            texts << QStringLiteral("…");
        }
        const bool one = numbers.size() == 1 && count == 1;
        const QString word = entries ? (one ? QCoreApplication::translate("ImportReport", "entry")
                                            : QCoreApplication::translate("ImportReport", "entries"))
                                     : (one ? QCoreApplication::translate("ImportReport", "line")
                                            : QCoreApplication::translate("ImportReport", "lines"));
        return QStringLiteral(" (%1 %2)").arg(word, texts.join(QStringLiteral(", ")));
    };
    QStringList parts;
    if (skippedRows > 0) {
        parts
            << (skippedRows == 1
                    ? QCoreApplication::translate("ImportReport", "1 row was skipped")
                    : QCoreApplication::translate("ImportReport", "%1 rows were skipped").arg(skippedRows)) +
                   where(skippedLines, skippedRows);
    }
    if (adjustedValues > 0) {
        parts << (adjustedValues == 1 ? QCoreApplication::translate("ImportReport", "1 value was adjusted")
                                      : QCoreApplication::translate("ImportReport", "%1 values were adjusted")
                                            .arg(adjustedValues)) +
                     where(adjustedLines, adjustedRows);
    }
    return parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace corvalen
