/*
 * Supplies the desktop implementations behind the program's platform interfaces and puts them
 * together in createPlatform(): file dialogs, preferences, opening of URLs and the search for the
 * cooktop's drive. The rest of the program reaches them through the shared pointers in Platform,
 * so the concrete classes stay private to the anonymous namespace. The preference store is chosen
 * once, at creation: the QSettings one if it proves readable, otherwise one that keeps nothing.
 * The drive search filters the mounted volumes with isRemovable() and names its find with
 * driveDisplayName(). Differences between systems are settled by #if inside the functions.
 */
#include "platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringList>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace corvalen {

namespace {

class QtFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const QString& title,
                                    const QStringList& extensions) override {
        QStringList patterns;
        for (const QString& ext : extensions) {
            patterns << QStringLiteral("*.") + ext;
        }
        // The first extension names the filter and all of them become patterns: {"fa1", "txt"}
        // gives "FA1 (*.fa1 *.txt)". value(0) yields an empty string for an empty list, where
        // at(0) would assert.
        const QString filter =
            QStringLiteral("%1 (%2)").arg(extensions.value(0).toUpper(), patterns.join(' '));
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
        // Qt returns an empty path when the user cancels; callers see that as nullopt.
        return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    }

    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& extension,
                                    const QString& suggestedName) override {
        QFileDialog dialog(parent, title, suggestedName,
                           QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(extension); // "Recipes" becomes "Recipes.FA1"
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog.selectedFiles().constFirst();
    }
};

class QtPreferenceStore final : public PreferenceStore {
public:
    QtPreferenceStore() : m_settings(QStringLiteral("Corvalen"), QStringLiteral("Recipe Manager")) {}

    bool boolValue(const QString& key, bool defaultValue) const override {
        return m_settings.value(key, defaultValue).toBool();
    }
    void setBoolValue(const QString& key, bool value) override {
        m_settings.setValue(key, value);
        // Writes the change out at once instead of at QSettings' next automatic sync, so a crash
        // soon afterwards does not lose it.
        m_settings.sync();
    }
    QStringList stringList(const QString& key) const override { return m_settings.value(key).toStringList(); }
    void setStringList(const QString& key, const QStringList& value) override {
        m_settings.setValue(key, value);
        m_settings.sync();
    }
    QSettings::Status status() const { return m_settings.status(); }
    // A settings file that is there but cannot be read as one (a folder, say) is no store
    // to trust, even when QSettings reports no error.
    bool isReadable() const override {
        const QFileInfo file(m_settings.fileName());
        // A file that does not exist yet counts as readable, or a first start would never get a
        // store that keeps anything. That also covers Windows, where native settings live in the
        // registry and fileName() is no file path.
        return m_settings.status() == QSettings::NoError &&
               (!file.exists() || (file.isFile() && file.isReadable()));
    }

private:
    QSettings m_settings;
};

// Stands in for a store that could not be read: knows nothing and keeps nothing.
class InertPreferenceStore final : public PreferenceStore {
public:
    bool isReadable() const override { return false; }
    bool boolValue(const QString&, bool defaultValue) const override { return defaultValue; }
    void setBoolValue(const QString&, bool) override {}
    QStringList stringList(const QString&) const override { return {}; }
    void setStringList(const QString&, const QStringList&) override {}
};

class QtUrlLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

// Removable as the system tells it: the drive type on Windows, the block device's
// "removable" flag on Linux, an external volume on macOS.
bool isRemovable(const QStorageInfo& volume) {
#if defined(Q_OS_WIN)
    // GetDriveTypeW expects a root with its trailing backslash, so Qt's "E:/" has to become "E:\".
    const std::wstring root = QDir::toNativeSeparators(volume.rootPath()).toStdWString();
    return GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE;
#elif defined(Q_OS_MACOS)
    return volume.rootPath().startsWith(QLatin1String("/Volumes/"));
#else
    // "/dev/sdb1" -> /sys/block/sdb/removable; media mounts count too (card readers report 0).
    const QString device = QString::fromLocal8Bit(volume.device());
    // Sources that are not device nodes, such as tmpfs or a network share, end here, even when
    // mounted under /media.
    if (!device.startsWith(QLatin1String("/dev/"))) {
        return false;
    }
    QString disk = device.mid(5);
    while (!disk.isEmpty() && disk.back().isDigit()) {
        disk.chop(1);
    }
    QFile flag(QStringLiteral("/sys/block/%1/removable").arg(disk));
    // If the flag cannot be opened or does not read "1", the mount point below decides.
    if (flag.open(QIODevice::ReadOnly) && flag.read(1) == "1") {
        return true;
    }
    const QString root = volume.rootPath();
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"));
#endif
}

class QtDriveScanner final : public DriveScanner {
public:
    std::optional<CooktopDrive> findCooktopDrive() override {
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (!volume.isValid() || !volume.isReady() || volume.isRoot() || !isRemovable(volume)) {
                continue;
            }
            const QString file = QDir(volume.rootPath()).filePath(QStringLiteral("Recipes.FA1"));
            // The first removable volume holding the recipe file wins, in the order the system
            // lists them; a folder of that name does not count.
            if (QFileInfo(file).isFile()) {
                return CooktopDrive{driveDisplayName(volume.name(), volume.rootPath()), file};
            }
        }
        return std::nullopt;
    }
};

} // namespace

QString driveDisplayName(const QString& label, const QString& rootPath) {
    if (!label.isEmpty()) {
        return label;
    }
    // A drive letter has no folder name: "E:/" shows as "E:".
    const QString root = QDir::fromNativeSeparators(rootPath);
    // The size test comes first because at(0) and at(1) need two characters. "e:\" on Windows
    // turns into "e:/" and shows as "E:".
    if (root.size() <= 3 && root.size() >= 2 && root.at(0).isLetter() && root.at(1) == QLatin1Char(':')) {
        return root.left(2).toUpper();
    }
    const QString folder = QDir(root).dirName();
    // "/media/usb/KITCHEN" shows as "KITCHEN"; "/" has no folder name, so the path itself is
    // returned.
    return folder.isEmpty() ? rootPath : folder;
}

bool systemAsksForHighContrast() {
#ifdef Q_OS_WIN
    HIGHCONTRASTW setting{};
    // Windows checks cbSize to know the structure's version, so it is set before the call. A
    // failed query counts as high contrast being off.
    setting.cbSize = sizeof(setting);
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, setting.cbSize, &setting, 0) != 0 &&
           (setting.dwFlags & HCF_HIGHCONTRASTON) != 0;
#else
    return false;
#endif
}

Platform createPlatform(std::shared_ptr<Prompts> prompts) {
    // Checked only in builds with assertions on, so the caller must pass prompts that are not
    // null.
    Q_ASSERT_X(prompts != nullptr, "createPlatform", "the program's prompts are a seam like the others");
    // Preferences start out null here; both branches below set them before isComplete() is
    // asserted.
    Platform platform{std::make_shared<QtFileDialogs>(), nullptr, std::make_shared<QtUrlLauncher>(),
                      std::make_shared<QtDriveScanner>(), std::move(prompts)};
    // %LOCALAPPDATA% on Windows, ~/.local/share on Linux: never on the cooktop's drive.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Without a writable location recoveryFolder keeps its default. The location contains the
    // organization and application names held by QCoreApplication, so those must be set before
    // this function is called.
    if (!data.isEmpty()) {
        platform.recoveryFolder = data + QStringLiteral("/recovery");
    }
    auto store = std::make_shared<QtPreferenceStore>();
    if (store->isReadable()) {
        platform.preferences = store;
    } else {
        qDebug("Preference store unavailable (status %d); preferences will not be kept",
               int(store->status()));
        platform.preferences = std::make_shared<InertPreferenceStore>();
    }
    Q_ASSERT(platform.isComplete());
    return platform;
}

} // namespace corvalen
