#pragma once

#include "errors.h"
#include "models/recipe.h"
#include "services/export_service.h"

#include <QCoreApplication>
#include <QStringView>
#include <limits>
#include <new>
#include <optional>

// What the JSON and CSV readers share: reading numbers and words, building the
// recipe, and telling the report what was left out or changed.
namespace corvalen::ExportService::detail {

inline constexpr qint64 kInt64Max = std::numeric_limits<qint64>::max();
inline constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();

Intensity parseIntensity(QStringView text);
TimerStart parseTimerStart(QStringView text);
TimerEnd parseTimerEnd(QStringView text);

// Whether the importers read the word as given, rather than falling back to the default.
bool knownIntensity(QStringView text);
bool knownTimerStart(QStringView text);
bool knownTimerEnd(QStringView text);

bool outOfRange(qint64 temperature);

// Counts one imported row's adjusted values, naming its line once.
void noteAdjusted(ImportReport* report, int values, int line);
void noteSkipped(ImportReport* report, int line);

// Both importers build through here. The temperature is clamped into range; the
// timer is not, so composeSettings refuses a negative one or one over 255 hours.
Recipe createRecipe(const QString& name, qint64 temperature, qint64 hours, qint64 minutes, qint64 seconds,
                    Intensity intensity, TimerStart timerStart, TimerEnd timerEnd);

// Decimal or "0x" hexadecimal with an optional sign and surrounding white space.
// Nothing for anything else, including values beyond 64 bits.
std::optional<qint64> parseInteger(QStringView field);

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

} // namespace corvalen::ExportService::detail
