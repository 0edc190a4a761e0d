/*
 * Supplies the current instant through a replaceable function and converts instants to text and
 * back. An Override swaps the function held by currentClock(), which now() consults on each call.
 * Formatting and parsing handle the microseconds by hand, because QDateTime holds only
 * milliseconds.
 */
#include "utils/clock.h"

#include <QRegularExpression>

namespace corvalen {

namespace {

std::function<TimePoint()>& currentClock() {
    static std::function<TimePoint()> clock;
    return clock;
}

} // namespace

namespace Clock {

TimePoint now() {
    if (const auto& clock = currentClock()) {
        return clock();
    }
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

// Overrides nest: each keeps the clock it displaced and puts it back when destroyed, so they must
// end in reverse order of creation.
Override::Override(std::function<TimePoint()> clock) : m_previous(std::move(currentClock())) {
    currentClock() = std::move(clock);
}

Override::~Override() {
    currentClock() = std::move(m_previous);
}

} // namespace Clock

QDateTime toLocalDateTime(TimePoint t) {
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(t);
    return QDateTime::fromMSecsSinceEpoch(ms.time_since_epoch().count(), Qt::LocalTime);
}

TimePoint fromDateTime(const QDateTime& dateTime) {
    return TimePoint(std::chrono::milliseconds(dateTime.toMSecsSinceEpoch()));
}

QString formatLocalTimestamp(TimePoint t) {
    QString text = toLocalDateTime(t).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // floor() keeps the remainder within 0 to 999 before 1970 too: -1 µs lies in millisecond -1
    // and leaves 999.
    const auto micros = (t - std::chrono::floor<std::chrono::milliseconds>(t)).count();
    if (micros != 0) {
        text += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    }
    return text;
}

std::optional<TimePoint> parseTimestamp(const QString& text) {
    // QDateTime rounds a fraction to milliseconds; parse the fraction ourselves
    // so stamps taken within the same millisecond keep their order.
    static const QRegularExpression fraction(QStringLiteral("^(.*T\\d\\d:\\d\\d:\\d\\d)[.,](\\d+)(.*)$"));
    QString rest = text;
    std::chrono::microseconds micros{0};
    if (const QRegularExpressionMatch m = fraction.match(text); m.hasMatch()) {
        rest = m.captured(1) + m.captured(3);
        // At least one digit matched, so five zeros fill any fraction to six; longer ones are cut,
        // not rounded: "5" gives 500000 µs, "1234567" gives 123456.
        const QString digits = (m.captured(2) + QStringLiteral("00000")).left(6);
        micros = std::chrono::microseconds(digits.toInt());
    }
    const QDateTime dateTime = QDateTime::fromString(rest, Qt::ISODate);
    if (!dateTime.isValid()) {
        return std::nullopt;
    }
    return fromDateTime(dateTime) + micros;
}

} // namespace corvalen
