#include "platform/platform.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>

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
        const QString filter =
            QStringLiteral("%1 (%2)").arg(extensions.value(0).toUpper(), patterns.join(' '));
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), filter);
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
        m_settings.sync();
    }
    QSettings::Status status() const { return m_settings.status(); }
    // A settings file that is there but cannot be read as one (a folder, say) is no store
    // to trust, even when QSettings reports no error.
    bool isReadable() const override {
        const QFileInfo file(m_settings.fileName());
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
};

class QtUrlLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace

Platform registerPlatform() {
    Platform platform{std::make_shared<QtFileDialogs>(), nullptr, std::make_shared<QtUrlLauncher>()};
    auto store = std::make_shared<QtPreferenceStore>();
    if (store->isReadable()) {
        platform.preferences = store;
    } else {
        qDebug("Preference store unavailable (status %d); preferences will not be kept",
               int(store->status()));
        platform.preferences = std::make_shared<InertPreferenceStore>();
    }
    return platform;
}

} // namespace corvalen
