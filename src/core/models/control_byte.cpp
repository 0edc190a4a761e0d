#include "models/control_byte.h"

#include <QCoreApplication>

namespace corvalen {

QString label(Intensity e) {
    static const std::array<QString, 4> labels{"Low", "Med-Low", "Med-High", "High"};
    return labels.at(value(e));
}

QString label(TimerStart e) {
    static const std::array<QString, 3> labels{"Immediate", "At Temp", "Manual"};
    return labels.at(value(e));
}

QString label(TimerEnd e) {
    static const std::array<QString, 3> labels{"Off", "Keep Warm", "Repeat"};
    return labels.at(value(e));
}

QString displayLabel(Intensity e) {
    // QT_TRANSLATE_NOOP only marks the words for extraction, so this static table holds source
    // text and does not freeze the language of the first call.
    static constexpr std::array<const char*, 4> labels{
        QT_TRANSLATE_NOOP("ControlLabel", "Low"), QT_TRANSLATE_NOOP("ControlLabel", "Med-Low"),
        QT_TRANSLATE_NOOP("ControlLabel", "Med-High"), QT_TRANSLATE_NOOP("ControlLabel", "High")};
    return QCoreApplication::translate("ControlLabel", labels.at(value(e)));
}

QString displayLabel(TimerStart e) {
    static constexpr std::array<const char*, 3> labels{QT_TRANSLATE_NOOP("ControlLabel", "Immediate"),
                                                       QT_TRANSLATE_NOOP("ControlLabel", "At Temp"),
                                                       QT_TRANSLATE_NOOP("ControlLabel", "Manual")};
    return QCoreApplication::translate("ControlLabel", labels.at(value(e)));
}

QString displayLabel(TimerEnd e) {
    static constexpr std::array<const char*, 3> labels{QT_TRANSLATE_NOOP("ControlLabel", "Off"),
                                                       QT_TRANSLATE_NOOP("ControlLabel", "Keep Warm"),
                                                       QT_TRANSLATE_NOOP("ControlLabel", "Repeat")};
    return QCoreApplication::translate("ControlLabel", labels.at(value(e)));
}

QString toString(Intensity e) {
    static const std::array<QString, 4> names{"low", "medLow", "medHigh", "high"};
    return QStringLiteral("Intensity.") + names.at(value(e));
}

QString toString(TimerStart e) {
    static const std::array<QString, 3> names{"immediate", "atTemp", "manual"};
    return QStringLiteral("TimerStart.") + names.at(value(e));
}

QString toString(TimerEnd e) {
    static const std::array<QString, 3> names{"off", "keepWarm", "repeat"};
    return QStringLiteral("TimerEnd.") + names.at(value(e));
}

ControlInfo ControlInfo::fromByte(std::uint8_t byte) {
    // Bit 4 carries nothing and is ignored.
    return ControlInfo{
        fieldOf(byte, kRolloverField) != 0,
        fromValue<TimerEnd>(fieldOf(byte, kTimerEndField)),
        fromValue<Intensity>(fieldOf(byte, kIntensityField)),
        fromValue<TimerStart>(fieldOf(byte, kTimerStartField)),
    };
}

std::uint8_t ControlInfo::toByte() const {
    std::uint8_t byte = withField(0, kRolloverField, rollover ? 1 : 0);
    byte = withField(byte, kTimerEndField, value(timerEnd));
    byte = withField(byte, kIntensityField, value(intensity));
    return withField(byte, kTimerStartField, value(timerStart));
}

ControlInfo ControlInfo::copyWith(bool newRollover) const {
    ControlInfo copy = *this;
    copy.rollover = newRollover;
    return copy;
}

QString ControlInfo::toString() const {
    return QStringLiteral("ControlInfo(intensity: %1, timerStart: %2, timerEnd: %3, rollover: %4)")
        .arg(label(intensity), label(timerStart), label(timerEnd),
             rollover ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace corvalen
