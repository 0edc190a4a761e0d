/*
 * Turns recipes into an indented JSON text and such a text back into recipes. Reading passes
 * through three stages: a bracket count over the raw text, the nlohmann parser, then a typed
 * lookup of the members of each entry. A missing or null member takes its default, while one of
 * the wrong type raises FormatError and ends the import. Writing fills ordered objects, so the
 * members appear in the text in the order they are added. The optional report is told only about
 * entries that became recipes.
 */
#include "services/export_service.h"

#include "errors.h"
#include "services/import_fields.h"
#include "utils/clock.h"
#include <QCoreApplication>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The JSON exchange format: writing and reading.
namespace corvalen::ExportService {

using namespace detail;

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The length is passed along, so a NUL inside a JSON string does not cut the text short.
QString fromStd(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A valid exchange document is four levels deep; nlohmann builds every level it is
// given, so 100 MB of "[" would cost gigabytes before failing.
constexpr int kMaxJsonDepth = 32;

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
            // Counts levels open at once, not brackets in total: 32 nested arrays pass and the
            // 33rd opening bracket stops the scan, while "[[],[],[]]" never goes beyond 2.
            if (++depth > kMaxJsonDepth) {
                return true;
            }
        } else if ((c == u']' || c == u'}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// An ordered_json object stores its members in a vector, which is why it can reserve. The count
// only sets the capacity; adding more members still works.
OrderedJson objectWithCapacity(std::size_t members) {
    OrderedJson object = OrderedJson::object();
    object.get_ref<OrderedJson::object_t&>().reserve(members);
    return object;
}

// The exchange text of a member as UTF-8, converted once.
template <typename E> const std::string& exchangeText(E e) {
    // Built on the first call for each enumeration type and kept until the program ends, so the
    // returned reference stays valid. The numeric value of a member is its index, so the values
    // must run from 0 without reaching the number of members.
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
        // A text without "] " is kept whole. Otherwise both characters go with the tag, so
        // "[json.exception.parse_error.101] parse error" becomes "parse error".
        const qsizetype end = text.indexOf(QStringLiteral("] "));
        if (end >= 0) {
            text = text.mid(end + 2);
        }
    }
    return text;
}

// A member that is missing or null takes the default.
const Json* member(const Json& object, const char* key) {
    // The pointer returned leads into the document, so it is good only while the document lives
    // unchanged.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

// Takes the 0-based index and shows it 1-based: index 0 reads "Recipe 1". The type arrives as
// untranslated source text, marked by the callers with QT_TRANSLATE_NOOP, and is translated here.
// As this never returns, the callers need no value after it.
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
        // Must come before the test below, which is also true for unsigned numbers. A value past
        // the signed range is held at its top instead of wrapping to a negative one:
        // 9223372036854775808 becomes 9223372036854775807. Integers too large even for 64 unsigned
        // bits are parsed as floating point and end in wrongType.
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
    // A value that is not a string gives false here; stringMember has already refused it by the
    // time recipeFromJson counts.
    return value && value->is_string() && !known(fromStd(value->get_ref<const std::string&>()));
}

Recipe recipeFromJson(const Json& element, int index, ImportReport* report) {
    if (!element.is_object()) {
        throw FormatError(
            QCoreApplication::translate("Errors", "Recipe %1: expected an object").arg(index + 1));
    }
    // Static, so that the pointer set below stays valid. With it a recipe without a timer goes
    // through the same three lookups and gets 0 for each.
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
    // A timer the record cannot hold throws from here and ends the whole import, whereas the CSV
    // reader skips just that line.
    Recipe recipe = createRecipe(name, temperature, hours, minutes, seconds, parseIntensity(intensity),
                                 parseTimerStart(timerStart), parseTimerEnd(timerEnd));
    if (report) {
        // Counts values, not entries: a temperature out of range together with one unknown word
        // makes 2 for this entry.
        const int adjusted = int(outOfRange(temperature)) +
                             int(unknownWord(element, "intensity", knownIntensity)) +
                             int(unknownWord(element, "timerStart", knownTimerStart)) +
                             int(unknownWord(element, "timerEnd", knownTimerEnd));
        noteAdjusted(report, adjusted, index + 1);
    }
    return recipe;
}

// The public readers run this guarded.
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
    // A document without "recipes", or with null there, is an empty list and no error. Its
    // "version" and "exported" members are not looked at.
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
        // An exception here discards the recipes gathered so far, so the caller gets the full list
        // or none.
        recipes.push_back(recipeFromJson(element, index++, report));
    }
    return recipes;
}

} // namespace

QString toJSON(const std::vector<Recipe>& recipes) {
    OrderedJson list = OrderedJson::array();
    list.get_ref<OrderedJson::array_t&>().reserve(recipes.size());
    for (const Recipe& r : recipes) {
        const auto total = r.timer().count();
        const ControlInfo info = r.controlInfo();
        OrderedJson timer = objectWithCapacity(3);
        // The timer is a count of seconds: 3725 is written as 1 hour, 2 minutes and 5 seconds.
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
    // An estimate, not a limit: 224 recipes reserve 89728 bytes, and a longer text just makes the
    // buffer grow.
    text.reserve(128 + recipes.size() * 400);
    nlohmann::detail::serializer<OrderedJson> serializer(nlohmann::detail::output_adapter<char>(text), ' ');
    serializer.dump(document, true, false, 2);
    return fromStd(text);
}

std::vector<Recipe> fromJSON(const QString& text) {
    return guarded([&] { return parseJSON(text, nullptr); });
}

std::vector<Recipe> fromJSON(const QString& text, ImportReport* report) {
    // Set before parsing, so the report speaks of entries even when the parse throws.
    if (report) {
        report->entries = true;
    }
    return guarded([&] { return parseJSON(text, report); });
}

} // namespace corvalen::ExportService
