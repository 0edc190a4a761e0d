/*
 * Maps each named setting to a key in the preference store and reads or writes it there directly.
 * This object keeps no copy of a value, so each getter asks the store anew. A default is handed
 * over with the read and is not written back. Setters write first and emit `changed` after, so a
 * slot that reads the setting again reaches the store after the write.
 */
#include "settings.h"

namespace corvalen {

// Holds the store by reference without owning it, so the store must outlive this object.
Settings::Settings(PreferenceStore& store, QObject* parent) : QObject(parent), m_store(store) {}

// Saved values are found by these strings, which need not match the enumerator names. Changing one
// would leave what was saved under the old key unread.
QString Settings::keyOf(Name name) {
    switch (name) {
    case Name::introductionSeen:
        return QStringLiteral("onboarding_completed");
    case Name::highContrast:
        return QStringLiteral("high_contrast");
    case Name::temperatureUnit:
        return QStringLiteral("temperature_celsius");
    case Name::recentFiles:
        return QStringLiteral("recent_files");
    }
    return {};
}

bool Settings::isReadable() const {
    return m_store.isReadable();
}

bool Settings::introductionSeen() const {
    return m_store.boolValue(keyOf(Name::introductionSeen), false);
}

void Settings::setIntroductionSeen(bool seen) {
    m_store.setBoolValue(keyOf(Name::introductionSeen), seen);
    // Emitted on each call, even when `seen` equals the value already stored.
    emit changed(Name::introductionSeen);
}

bool Settings::highContrast(bool systemDefault) const {
    return m_store.boolValue(keyOf(Name::highContrast), systemDefault);
}

void Settings::setHighContrast(bool on) {
    m_store.setBoolValue(keyOf(Name::highContrast), on);
    emit changed(Name::highContrast);
}

TemperatureUnit Settings::temperatureUnit() const {
    // The locale's unit serves only as the fallback, so it can follow a change of locale until a
    // unit is chosen. The store holds a bool, true for °C.
    const bool byLocale = defaultTemperatureUnit() == TemperatureUnit::celsius;
    return m_store.boolValue(keyOf(Name::temperatureUnit), byLocale) ? TemperatureUnit::celsius
                                                                     : TemperatureUnit::fahrenheit;
}

void Settings::setTemperatureUnit(TemperatureUnit unit) {
    m_store.setBoolValue(keyOf(Name::temperatureUnit), unit == TemperatureUnit::celsius);
    emit changed(Name::temperatureUnit);
}

QStringList Settings::recentFiles() const {
    return m_store.stringList(keyOf(Name::recentFiles));
}

void Settings::setRecentFiles(const QStringList& files) {
    m_store.setStringList(keyOf(Name::recentFiles), files);
    emit changed(Name::recentFiles);
}

} // namespace corvalen
