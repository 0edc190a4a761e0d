#pragma once

#include "platform.h"
#include "temperature_unit.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace corvalen {

// The user's settings, each by its name, over the preference store: the one place that knows how
// the store keeps them. `changed` tells each setting written through this object.
class Settings final : public QObject {
    Q_OBJECT
public:
    enum class Name { introductionSeen, highContrast, temperatureUnit, recentFiles };
    Q_ENUM(Name)

    explicit Settings(PreferenceStore& store, QObject* parent = nullptr);

    // The store's key for a setting, for tests that fill or read a store by hand.
    static QString keyOf(Name name);

    // False when the stored settings could not be read: each then has its default.
    bool isReadable() const;

    bool introductionSeen() const;
    void setIntroductionSeen(bool seen);
    // The user's choice once made, else `systemDefault`.
    bool highContrast(bool systemDefault) const;
    void setHighContrast(bool on);
    // The user's choice once made, else the unit of the user's locale.
    TemperatureUnit temperatureUnit() const;
    void setTemperatureUnit(TemperatureUnit unit);
    // Newest first, as stored.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList& files);

signals:
    void changed(corvalen::Settings::Name name);

private:
    PreferenceStore& m_store;
};

} // namespace corvalen
