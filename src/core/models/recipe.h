#pragma once

#include "models/control_byte.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace corvalen {

inline constexpr int kMinTemperature = 75;
inline constexpr int kMaxTemperature = 510;
inline constexpr int kRecordSize = 36;
inline constexpr int kNameSize = 28;
inline constexpr int kSettingsSize = 8;

// The longest name the forms take: one character less than the record's name field.
inline constexpr int kMaxNameLength = kNameSize - 1;

// The temperatures the cooktop can be set to, which the sliders offer. A record may hold more
// (up to kMaxTemperature); such a value is shown as it is until the slider moves.
inline constexpr int kSliderMinTemperature = kMinTemperature;
inline constexpr int kSliderMaxTemperature = 482;

// Whether a name's character survives the file: one byte per character, U+0000 to U+00FF.
// Any other loses its high bits when the record is written.
inline bool isStorableNameCharacter(QChar c) {
    return c.unicode() <= 0xFF;
}

// One programmed recipe: a name and the cooktop's packed 8-byte settings block.
// Settings bytes: 0-1 carried unchanged, 2 temperature (low part), 3 control byte,
// 4-6 timer h/m/s, 7 the record's checksum position.
class Recipe {
public:
    explicit Recipe(QString name, QByteArray settings = QByteArray(kSettingsSize, '\0'));

    // Builds a recipe from one 36-byte file record; ArgumentError on any other length.
    static Recipe fromBytes(const QByteArray& record);
    // The 36-byte file record with its checksum in byte 35.
    QByteArray toBytes() const;
    // Writes the same 36 bytes into `out` (which must hold at least 36).
    void writeRecord(char* out) const;
    // Same settings (all 8 bytes, independent copy) under a new name.
    Recipe copyWith(const QString& newName) const;

    const QString& name() const { return m_name; }
    // The name as a file record gives it back: at most 28 characters, one byte each, up to the
    // first NUL. Empty when the record would not be read back at all.
    QString storedName() const;
    const QByteArray& settings() const { return m_settings; }

    int temperature() const;
    // RangeError "Temperature must be 75-510°F" outside 75..510; nothing changes then.
    void setTemperature(int fahrenheit);

    std::chrono::seconds timer() const;
    // Whole seconds count, fractions dropped. RangeError for negative or > 255 hours.
    void setTimer(std::chrono::milliseconds duration);

    ControlInfo controlInfo() const;
    // The rollover bit always follows the stored temperature, not the argument.
    void setControlInfo(const ControlInfo& info);

    bool hasTimer() const { return timer().count() > 0; }

    QString temperatureDisplay() const;
    QString timerDisplay() const;
    QString settingsHex() const;
    QString fullDescription() const;
    QString toString() const;

private:
    quint8 byteAt(int i) const { return static_cast<quint8>(m_settings.at(i)); }

    QString m_name;
    QByteArray m_settings;
};

// What an edit sets; a field left empty was not touched.
struct SettingsEdit {
    std::optional<int> temperature; // °F
    std::optional<std::chrono::seconds> timer;
    std::optional<Intensity> intensity;
    std::optional<TimerStart> timerStart;
    std::optional<TimerEnd> timerEnd;
};

// `before` with only the edited fields written: every other bit stays as it was read (bytes 0,
// 1 and 7, bit 4 of the control byte, a value no form can show). The setters' range errors.
QByteArray editSettings(const QByteArray& before, const SettingsEdit& edit);

// Builds a fresh settings block from values; the one rule shared by presets,
// the edit dialog, the wizard and imports. Raises the same range errors as the setters.
QByteArray composeSettings(int temperature, std::chrono::milliseconds timer, Intensity intensity,
                           TimerStart timerStart, TimerEnd timerEnd);

} // namespace corvalen
