#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace corvalen {

// Heating intensity, bits 2-3 of the control byte.
enum class Intensity { low, medLow, medHigh, high };
// When the cooktop starts the timer, bits 0-1.
enum class TimerStart { immediate, atTemp, manual };
// What the cooktop does when the timer runs out, bits 5-6.
enum class TimerEnd { off, keepWarm, repeat };

// Members in declaration order (the order drop-downs and option rows present).
template <typename E> constexpr auto enumValues();
template <> constexpr auto enumValues<Intensity>() {
    return std::array{Intensity::low, Intensity::medLow, Intensity::medHigh, Intensity::high};
}
template <> constexpr auto enumValues<TimerStart>() {
    return std::array{TimerStart::immediate, TimerStart::atTemp, TimerStart::manual};
}
template <> constexpr auto enumValues<TimerEnd>() {
    return std::array{TimerEnd::off, TimerEnd::keepWarm, TimerEnd::repeat};
}

// The number a member is stored as (equal to its position).
constexpr int value(Intensity e) {
    return static_cast<int>(e);
}
constexpr int value(TimerStart e) {
    return static_cast<int>(e);
}
constexpr int value(TimerEnd e) {
    return static_cast<int>(e);
}

// The first member whose value is v; the first member when none matches.
template <typename E> constexpr E fromValue(int v) {
    for (E e : enumValues<E>()) {
        if (value(e) == v) {
            return e;
        }
    }
    return enumValues<E>().front();
}

// Display and exchange text ("Med-High", "At Temp", "Keep Warm").
QString label(Intensity e);
QString label(TimerStart e);
QString label(TimerEnd e);

// The words the window shows, in the user's language; the exchange words above stay fixed.
QString displayLabel(Intensity e);
QString displayLabel(TimerStart e);
QString displayLabel(TimerEnd e);

// Plain text form: enumeration name, a point and the member name ("Intensity.medHigh").
QString toString(Intensity e);
QString toString(TimerStart e);
QString toString(TimerEnd e);

// Where a field sits in the control byte: its lowest bit, and its mask from there.
struct ControlField {
    int shift;
    int mask;
};
inline constexpr ControlField kRolloverField{7, 0x1}; // the temperature's ninth bit
inline constexpr ControlField kTimerEndField{5, 0x3};
inline constexpr ControlField kIntensityField{2, 0x3};
inline constexpr ControlField kTimerStartField{0, 0x3};

// The field's value in `byte`.
constexpr int fieldOf(std::uint8_t byte, ControlField field) {
    return (byte >> field.shift) & field.mask;
}
// `byte` with the field set to `v` and every other bit as it was.
constexpr std::uint8_t withField(std::uint8_t byte, ControlField field, int v) {
    return static_cast<std::uint8_t>((byte & ~(field.mask << field.shift)) |
                                     ((v & field.mask) << field.shift));
}

// The decoded control byte (settings byte 3).
struct ControlInfo {
    bool rollover = false;
    TimerEnd timerEnd = TimerEnd::off;
    Intensity intensity = Intensity::low;
    TimerStart timerStart = TimerStart::immediate;

    static ControlInfo fromByte(std::uint8_t byte);
    std::uint8_t toByte() const;
    ControlInfo copyWith(bool newRollover) const;
    QString toString() const;

    friend bool operator==(const ControlInfo&, const ControlInfo&) = default;
};

} // namespace corvalen
