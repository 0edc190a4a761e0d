#pragma once

#include <QString>
#include <QStringList>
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
    virtual QStringList stringList(const QString& key) const = 0;
    virtual void setStringList(const QString& key, const QStringList& value) = 0;
};

// Opens a web address in the default browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openUrl(const QUrl& url) = 0;
};

// A mounted removable drive (a USB stick) whose top folder holds a cooktop file.
struct CooktopDrive {
    QString name;     // as the system shows it: the volume label, else its mount point
    QString filePath; // its "Recipes.FA1"
};

// How a drive is named to the user: its volume label, else the folder it is mounted on
// ("COOKTOP" for /media/me/COOKTOP), else its drive letter ("E:").
QString driveDisplayName(const QString& label, const QString& rootPath);

// Finds plugged-in removable drives that carry the cooktop's file. Asked at start and when
// the window becomes active; never polls.
class DriveScanner {
public:
    virtual ~DriveScanner() = default;
    virtual std::optional<CooktopDrive> findCooktopDrive() = 0;
};

// The seams the main window is built with.
struct Platform {
    std::shared_ptr<FileDialogs> fileDialogs;
    std::shared_ptr<PreferenceStore> preferences;
    std::shared_ptr<UrlLauncher> urlLauncher;
    std::shared_ptr<DriveScanner> drives;
};

// The real implementations. A seam that cannot be set up is replaced by an inert
// one and reported in one debug line; the start goes on.
Platform registerPlatform();

} // namespace corvalen
