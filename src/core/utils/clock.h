#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace corvalen {

// An instant with the microsecond precision that backup and export stamps carry.
using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

namespace Clock {

// The current time: the system clock, unless an Override is alive.
TimePoint now();

// Replaces the clock while it lives, so tests can fix "now" to the microsecond.
class Override {
public:
    explicit Override(std::function<TimePoint()> clock);
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    std::function<TimePoint()> m_previous;
};

} // namespace Clock

// Local date and time in extended ISO 8601 without zone: YYYY-MM-DDTHH:MM:SS.mmm,
// followed by three more digits of microseconds only when these are not zero.
QString formatLocalTimestamp(TimePoint t);

// Parses an ISO 8601 date-time (no zone means local time), keeping up to six
// fraction digits; nothing for text that is not one.
std::optional<TimePoint> parseTimestamp(const QString& text);

// The instant as a local QDateTime (milliseconds; the rest is dropped).
QDateTime toLocalDateTime(TimePoint t);

// A local QDateTime as an instant.
TimePoint fromDateTime(const QDateTime& dateTime);

} // namespace corvalen
