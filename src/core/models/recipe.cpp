#include "models/recipe.h"

#include "errors.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace corvalen {

namespace {

struct TimerParts {
    quint8 hours;
    quint8 minutes;
    quint8 seconds;
};

// Drops fractions of a second, then splits: 3725 s gives 1, 2, 5. The longest timer accepted is
// 255 h 59 min 59 s.
TimerParts splitTimer(std::chrono::milliseconds duration) {
    const auto total = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    if (total < 0) {
        throw RangeError(QCoreApplication::translate("Errors", "Timer cannot be negative"));
    }
    const auto hours = total / 3600;
    if (hours > 255) {
        throw RangeError(QCoreApplication::translate("Errors", "Timer hours cannot exceed 255"));
    }
    return {static_cast<quint8>(hours), static_cast<quint8>((total % 3600) / 60),
            static_cast<quint8>(total % 60)};
}

void checkTemperature(int fahrenheit) {
    if (fahrenheit < kMinTemperature || fahrenheit > kMaxTemperature) {
        throw RangeError(QCoreApplication::translate("Errors", "Temperature must be 75-510°F"));
    }
}

// 255 itself is stored as is; 256 becomes 1 and relies on the rollover flag to add 255 back.
char lowTemperatureByte(int fahrenheit) {
    return static_cast<char>(fahrenheit > 255 ? fahrenheit - 255 : fahrenheit);
}

} // namespace

Recipe::Recipe(QString name, QByteArray settings) : m_name(std::move(name)), m_settings(std::move(settings)) {
    // The block is always exactly 8 bytes; zero bytes read the same as missing ones.
    m_settings.resize(kSettingsSize, '\0');
}

Recipe Recipe::fromBytes(const QByteArray& record) {
    if (record.size() != kRecordSize) {
        throw ArgumentError(QCoreApplication::translate("Errors", "Recipe data must be 36 bytes"));
    }
    qsizetype length = 0;
    // A name that fills its field has no terminating zero, so the length limit must be tested
    // first.
    while (length < kNameSize && record.at(length) != '\0') {
        ++length;
    }
    return Recipe(QString::fromLatin1(record.constData(), length), record.mid(kNameSize, kSettingsSize));
}

QByteArray Recipe::toBytes() const {
    QByteArray record(kRecordSize, '\0');
    writeRecord(record.data());
    return record;
}

// out must have room for kRecordSize bytes. The name is cut to its field and padded with the zeros
// written first.
void Recipe::writeRecord(char* out) const {
    std::fill(out, out + kRecordSize, '\0');
    const qsizetype nameLength = std::min<qsizetype>(m_name.size(), kNameSize);
    const QChar* name = m_name.constData();
    for (qsizetype i = 0; i < nameLength; ++i) {
        out[i] = static_cast<char>(name[i].unicode() & 0xFF);
    }
    // The eighth settings byte is left out because its place in the record holds the checksum.
    std::copy_n(m_settings.constData(), 7, out + kNameSize);
    unsigned sum = 0;
    for (int i = 0; i < kRecordSize - 1; ++i) {
        sum += static_cast<quint8>(out[i]);
    }
    // The checksum is the sum of all preceding bytes modulo 256, so it must be written last; a sum
    // of 0x1A3 is stored as 0xA3.
    out[kRecordSize - 1] = static_cast<char>(sum & 0xFF);
}

// Goes through the record so that the result shows the cut and the narrowing to one byte per
// character.
QString Recipe::storedName() const {
    const QByteArray record = toBytes();
    const auto end = std::find(record.cbegin(), record.cbegin() + kNameSize, '\0');
    return QString::fromLatin1(record.constData(), end - record.cbegin());
}

Recipe Recipe::copyWith(const QString& newName) const {
    return Recipe(newName, QByteArray(m_settings.constData(), m_settings.size()));
}

int Recipe::temperature() const {
    return byteAt(2) + (fieldOf(std::uint8_t(byteAt(3)), kRolloverField) != 0 ? 255 : 0);
}

// The check comes before any write, so a rejected value leaves the recipe unchanged.
void Recipe::setTemperature(int fahrenheit) {
    checkTemperature(fahrenheit);
    const ControlInfo info = controlInfo();
    m_settings[2] = lowTemperatureByte(fahrenheit);
    m_settings[3] = static_cast<char>(info.copyWith(fahrenheit > 255).toByte());
}

std::chrono::seconds Recipe::timer() const {
    return std::chrono::hours(byteAt(4)) + std::chrono::minutes(byteAt(5)) + std::chrono::seconds(byteAt(6));
}

void Recipe::setTimer(std::chrono::milliseconds duration) {
    const TimerParts parts = splitTimer(duration);
    m_settings[4] = static_cast<char>(parts.hours);
    m_settings[5] = static_cast<char>(parts.minutes);
    m_settings[6] = static_cast<char>(parts.seconds);
}

ControlInfo Recipe::controlInfo() const {
    return ControlInfo::fromByte(byteAt(3));
}

// The caller's rollover is replaced by one derived from the current temperature, so changing
// options cannot shift it by 255 degrees.
void Recipe::setControlInfo(const ControlInfo& info) {
    m_settings[3] = static_cast<char>(info.copyWith(temperature() > 255).toByte());
}

QString Recipe::temperatureDisplay() const {
    return QString::number(temperature()) + QStringLiteral("°F");
}

// Examples: 3725 s gives "1h 2m" without its seconds, 300 s "5m", 150 s "2m30s", 45 s "45s", and
// zero an empty string.
QString Recipe::timerDisplay() const {
    const auto s = timer().count();
    const auto m = s / 60;
    const auto h = s / 3600;
    if (s == 0) {
        return {};
    }
    if (h >= 1) {
        return QStringLiteral("%1h %2m").arg(h).arg(m % 60);
    }
    if (m >= 1 && s % 60 == 0) {
        return QStringLiteral("%1m").arg(m);
    }
    if (m >= 1) {
        return QStringLiteral("%1m%2s").arg(m).arg(s % 60);
    }
    return QStringLiteral("%1s").arg(s);
}

QString Recipe::settingsHex() const {
    return QString::fromLatin1(m_settings.toHex());
}

// Pancakes, for example, read "375°F 2m [Med-High] (Manual) →Repeat".
QString Recipe::fullDescription() const {
    const ControlInfo info = controlInfo();
    QStringList parts{temperatureDisplay()};
    if (hasTimer()) {
        parts << timerDisplay();
    }
    parts << QLatin1Char('[') + label(info.intensity) + QLatin1Char(']');
    if (hasTimer()) {
        QString start = QLatin1Char('(') + label(info.timerStart) + QLatin1Char(')');
        if (info.timerEnd != TimerEnd::off) {
            start += QStringLiteral(" →") + label(info.timerEnd);
        }
        parts << start;
    }
    return parts.join(QLatin1Char(' '));
}

QString Recipe::toString() const {
    return m_name + QStringLiteral(": ") + fullDescription();
}

// Bytes 0, 1 and 7 stay zero. 375 degrees, 120 s, medHigh, manual and repeat give 00 00 78 CA 00
// 02 00 00.
QByteArray composeSettings(int temperature, std::chrono::milliseconds timer, Intensity intensity,
                           TimerStart timerStart, TimerEnd timerEnd) {
    checkTemperature(temperature);
    const TimerParts parts = splitTimer(timer);
    const ControlInfo info{temperature > 255, timerEnd, intensity, timerStart};
    QByteArray block(kSettingsSize, '\0');
    block[2] = lowTemperatureByte(temperature);
    block[3] = static_cast<char>(info.toByte());
    block[4] = static_cast<char>(parts.hours);
    block[5] = static_cast<char>(parts.minutes);
    block[6] = static_cast<char>(parts.seconds);
    return block;
}

QByteArray editSettings(const QByteArray& before, const SettingsEdit& edit) {
    if (before.size() != kSettingsSize) {
        throw ArgumentError(QStringLiteral("Settings must be %1 bytes").arg(kSettingsSize));
    }
    QByteArray after = before;
    auto control = std::uint8_t(after[3]);
    if (edit.temperature) {
        checkTemperature(*edit.temperature);
        after[2] = lowTemperatureByte(*edit.temperature);
        control = withField(control, kRolloverField, *edit.temperature > 255 ? 1 : 0);
    }
    if (edit.intensity) {
        control = withField(control, kIntensityField, value(*edit.intensity));
    }
    if (edit.timerStart) {
        control = withField(control, kTimerStartField, value(*edit.timerStart));
    }
    if (edit.timerEnd) {
        control = withField(control, kTimerEndField, value(*edit.timerEnd));
    }
    after[3] = char(control);
    if (edit.timer) {
        const TimerParts parts = splitTimer(*edit.timer);
        after[4] = char(parts.hours);
        after[5] = char(parts.minutes);
        after[6] = char(parts.seconds);
    }
    return after;
}

} // namespace corvalen
