#include "platform.h"
#include "services/backup_service.h"
#include "themed_prompts.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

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
