/*
 * Turns the words and numbers of imported rows into recipe settings, and notes in a report which
 * rows were changed or left out. An unknown word is no error here: the parse functions quietly
 * give a default, and the matching known functions tell a given default from a fallback. Numbers
 * are handled as 64-bit values until createRecipe limits them. Nothing is kept between calls
 * except the counts in the caller's report.
 */
#include "services/import_fields.h"

#include <algorithm>
#include <chrono>

namespace corvalen::ExportService::detail {

using namespace Qt::StringLiterals;

namespace {

// Imported numbers can be anything a 64-bit integer holds; saturate rather than overflow.
qint64 saturatingMul(qint64 a, qint64 factor) {
    // Comparing against the divided limit avoids computing a product that overflows. This holds
    // only for a positive factor; createRecipe passes 3600 and 60.
    if (a > kInt64Max / factor) {
        return kInt64Max;
    }
    if (a < kInt64Min / factor) {
        return kInt64Min;
    }
    return a * factor;
}

qint64 saturatingAdd(qint64 a, qint64 b) {
    // The sign of b is tested first so that the subtraction from the limit cannot overflow itself.
    if (b > 0 && a > kInt64Max - b) {
        return kInt64Max;
    }
    if (b < 0 && a < kInt64Min - b) {
        return kInt64Min;
    }
    return a + b;
}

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

// True when the lower-cased field equals one of the lower-case words. ASCII fields,
// the usual case, are compared without building the lower-cased copy.
bool lowerIsAny(QStringView field, std::initializer_list<QLatin1StringView> words) {
    const bool ascii = std::all_of(field.begin(), field.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        const QString lower = field.toString().toLower();
        return std::any_of(words.begin(), words.end(), [&](QLatin1StringView w) { return lower == w; });
    }
    return std::any_of(words.begin(), words.end(), [&](QLatin1StringView w) {
        // The sizes must match before std::equal runs, since it takes no end for the word and
        // would read past a shorter one.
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

} // namespace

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
    // Both "high" and any unknown word end here.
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

// Holds the words parseIntensity tests plus its default, "high". A spelling added to one must be
// added to the other, or a word that was read correctly is reported as unknown.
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

void noteAdjusted(ImportReport* report, int values, int line) {
    // Returning first keeps an unchanged row out of adjustedRows. A row with three changed values
    // adds 3 to adjustedValues but 1 to adjustedRows, so call this once per row.
    if (values == 0) {
        return;
    }
    report->adjustedValues += values;
    ++report->adjustedRows;
    // Only the list of lines is capped; the counters go on.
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

Recipe createRecipe(const QString& name, qint64 temperature, qint64 hours, qint64 minutes, qint64 seconds,
                    Intensity intensity, TimerStart timerStart, TimerEnd timerEnd) {
    // The clamp runs in 64 bits before the cast, as narrowing first could turn a huge number into
    // one that looks valid.
    const int fahrenheit =
        static_cast<int>(std::clamp<qint64>(temperature, kMinTemperature, kMaxTemperature));
    // The parts need not be normalized: 1 hour and 90 minutes give 3600 + 5400 = 9000 seconds.
    qint64 total =
        saturatingAdd(saturatingAdd(saturatingMul(hours, 3600), saturatingMul(minutes, 60)), seconds);
    // Just outside the valid range is enough for the range check to name the fault,
    // and keeps the conversion to milliseconds from overflowing.
    total = std::clamp<qint64>(total, -1, 256 * 3600);
    return Recipe(name,
                  composeSettings(fahrenheit, std::chrono::seconds(total), intensity, timerStart, timerEnd));
}

std::optional<qint64> parseInteger(QStringView field) {
    QStringView s = field.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
        negative = s[0] == u'-';
        s = s.mid(1);
    }
    // The prefix comes after the sign, so "-0x10" is -16. An upper-case "0X" is not taken as a
    // prefix and fails at the X.
    const bool hex = s.startsWith(u"0x");
    if (hex) {
        s = s.mid(2);
    }
    if (s.isEmpty()) {
        return std::nullopt;
    }
    const quint64 base = hex ? 16 : 10;
    // The negative side reaches one further than the positive.
    const quint64 limit = negative ? quint64(kInt64Max) + 1 : quint64(kInt64Max);
    quint64 magnitude = 0;
    for (QChar c : s) {
        const int digit = digitValue(c, hex);
        // Tests whether the next step would pass the limit without computing it. For
        // 9223372036854775807 the last digit 7 allows a magnitude up to 922337203685477580, which
        // fits; a last digit 8 allows one less, so that number is refused.
        if (digit < 0 || magnitude > (limit - quint64(digit)) / base) {
            return std::nullopt;
        }
        magnitude = magnitude * base + quint64(digit);
    }
    if (negative) {
        // The lowest value is returned directly because its magnitude has no positive qint64 to
        // negate.
        return magnitude == quint64(kInt64Max) + 1 ? kInt64Min : -qint64(magnitude);
    }
    return qint64(magnitude);
}

} // namespace corvalen::ExportService::detail
