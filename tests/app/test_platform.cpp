#include "platform.h"
#include "services/backup_service.h"
#include "settings.h"
#include "support/app_fixtures.h"
#include "themed_prompts.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

namespace {

// Takes only the attributes it is told to, and records every request.
class FakeWindowAttributes final : public WindowAttributes {
public:
    explicit FakeWindowAttributes(QList<quint32> taken) : m_taken(std::move(taken)) {}
    bool set(quintptr window, quint32 attribute, quint32 value) override {
        asked << QStringLiteral("%1:%2=%3").arg(window).arg(attribute).arg(value);
        return m_taken.contains(attribute);
    }
    QStringList asked;

private:
    QList<quint32> m_taken;
};

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // The program's own seams are all set, also when the settings cannot be read: nothing
    // that uses a seam checks it for null.
    void everySeamIsSet() {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QVERIFY(createPlatform(createQtPrompts()).isComplete());
#ifndef Q_OS_WIN
        // A folder where the settings file should be: the inert store takes its place.
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Corvalen/Recipe Manager.conf")));
        const Platform unreadable = createPlatform(createQtPrompts());
        QVERIFY(unreadable.isComplete());
        QVERIFY(!unreadable.preferences->isReadable());
#endif
        qunsetenv("XDG_CONFIG_HOME");
        // A seam left out is seen.
        Platform partial = createPlatform(createQtPrompts());
        partial.drives.reset();
        QVERIFY(!partial.isComplete());
    }

    // Each setting by its name: its default until written, what was written after, and a
    // `changed` naming it.
    void settingsByName() {
        FakePreferences store(false);
        store.values.clear();
        Settings settings(store);
        QSignalSpy changed(&settings, &Settings::changed);
        QVERIFY(!settings.introductionSeen());
        QVERIFY(settings.highContrast(true));
        QVERIFY(!settings.highContrast(false));
        QCOMPARE(settings.temperatureUnit(), defaultTemperatureUnit());
        QVERIFY(settings.recentFiles().isEmpty());

        settings.setIntroductionSeen(true);
        settings.setHighContrast(false);
        settings.setTemperatureUnit(TemperatureUnit::celsius);
        settings.setRecentFiles({QStringLiteral("/a.FA1")});
        QVERIFY(settings.introductionSeen());
        QVERIFY(!settings.highContrast(true));
        QCOMPARE(settings.temperatureUnit(), TemperatureUnit::celsius);
        QCOMPARE(Settings(store).recentFiles(), QStringList{QStringLiteral("/a.FA1")}); // kept in the store
        QCOMPARE(changed.size(), 4);
        QCOMPARE(changed[2][0].value<Settings::Name>(), Settings::Name::temperatureUnit);
        QCOMPARE(store.values.value(Settings::keyOf(Settings::Name::temperatureUnit)), true);
    }

    // The dark title bar is asked for under today's number, and under the older one only
    // when that is refused.
    void darkTitleBar_data() {
        QTest::addColumn<QList<quint32>>("taken");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Windows 10 20H1 and later") << QList<quint32>{20, 19} << QStringList{"7:20=1"} << true;
        QTest::newRow("older Windows 10") << QList<quint32>{19} << QStringList{"7:20=1", "7:19=1"} << true;
        QTest::newRow("neither") << QList<quint32>{} << QStringList{"7:20=1", "7:19=1"} << false;
    }
    void darkTitleBar() {
        QFETCH(QList<quint32>, taken);
        QFETCH(QStringList, asked);
        QFETCH(bool, dark);
        FakeWindowAttributes attributes(taken);
        QCOMPARE(askForDarkTitleBar(attributes, 7), dark);
        QCOMPARE(attributes.asked, asked);
    }

    // The drive offer names the stick as the system shows it, drive letters included.
    void driveDisplayName_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("expected");
        QTest::newRow("label wins") << "COOKTOP"
                                    << "E:/"
                                    << "COOKTOP";
        QTest::newRow("drive letter") << ""
                                      << "E:/"
                                      << "E:";
        QTest::newRow("drive letter, native") << ""
                                              << "e:\\"
                                              << "E:";
        QTest::newRow("mount folder") << ""
                                      << "/media/cook/USB STICK"
                                      << "USB STICK";
        QTest::newRow("mount folder, trailing slash") << ""
                                                      << "/run/media/cook/COOK/"
                                                      << "COOK";
    }
    void driveDisplayName() {
        QFETCH(QString, label);
        QFETCH(QString, root);
        QFETCH(QString, expected);
        QCOMPARE(corvalen::driveDisplayName(label, root), expected);
    }

    // Without HOME (as on Windows) backups go to %USERPROFILE%\.corvalen\backups, written
    // with the system's separators; stored backups rely on that place.
    void backupFolderFromUserProfile() {
        QTemporaryDir profile;
        const QByteArray home = qgetenv("HOME");
        const bool hadHome = qEnvironmentVariableIsSet("HOME");
        qunsetenv("HOME");
        qputenv("USERPROFILE", QDir::toNativeSeparators(profile.path()).toLocal8Bit());
        const QString folder = BackupService::backupDirectory();
        if (hadHome) {
            qputenv("HOME", home);
        }
        QCOMPARE(folder, QDir::toNativeSeparators(profile.path()) + QDir::separator() +
                             QStringLiteral(".corvalen") + QDir::separator() + QStringLiteral("backups"));
        QVERIFY(QDir(folder).exists());
    }

#ifdef Q_OS_WIN
    // Preferences live in the registry under HKEY_CURRENT_USER\Software\Corvalen.
    void preferencesInTheRegistry() {
        const Platform platform = createPlatform(createQtPrompts());
        QVERIFY(platform.preferences->isReadable());
        const QString key = QStringLiteral("test_probe_%1").arg(QCoreApplication::applicationPid());
        platform.preferences->setStringList(key, {QStringLiteral("E:\\Recipes.FA1")});
        QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Corvalen\\Recipe Manager"),
                           QSettings::NativeFormat);
        QCOMPARE(registry.value(key).toStringList(), QStringList{QStringLiteral("E:\\Recipes.FA1")});
        registry.remove(key);
        registry.sync();
        QVERIFY(!registry.contains(key));
    }
#endif
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
