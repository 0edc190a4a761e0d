#pragma once

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QWidget;

namespace corvalen {

// Native open/save dialogs. Both return a path, or nothing when cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // `extensions` without dots, e.g. {"FA1", "fa1"}.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                            const QStringList& extensions) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& extension,
                                            const QString& suggestedName) = 0;
};

// Per-user key-value preferences (booleans).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // False when the stored preferences could not be read: every value is then unknown.
    virtual bool isReadable() const { return true; }
    virtual bool boolValue(const QString& key, bool defaultValue) const = 0;
    virtual void setBoolValue(const QString& key, bool value) = 0;
};

// Opens a web address in the default browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// The seams the home screen is built with.
struct Platform {
    std::shared_ptr<FileDialogs> fileDialogs;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<UrlLauncher> urlLauncher;
};

// The real implementations. A seam that cannot be set up is replaced by an inert
// one and reported in one debug line; the start goes on.
Platform registerPlatform();

} // namespace corvalen
