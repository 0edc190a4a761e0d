// The files the Linux packages give the desktop, read the way the desktop reads them.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

class TestDesktopIntegration : public QObject {
    Q_OBJECT

    QTemporaryDir m_dataDir; // stands in for /usr/share, holding only our MIME type

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        QSKIP("Windows associates files through the registry, which the installer's tests cover");
#endif
        QVERIFY(m_dataDir.isValid());
        QVERIFY(QDir(m_dataDir.path()).mkpath(QStringLiteral("mime/packages")));
        QVERIFY(QFile::copy(QStringLiteral(CORVALEN_PACKAGING_DIR "/corvalen-recipe-manager.xml"),
                            m_dataDir.filePath(QStringLiteral("mime/packages/corvalen-recipe-manager.xml"))));
        // Only this folder: a copy of the type installed on the machine must not answer for it.
        qputenv("XDG_DATA_DIRS", m_dataDir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_dataDir.filePath(QStringLiteral("home")).toLocal8Bit());
    }

    // The cooktop writes RECIPES.FA1, other programs and people write any case.
    void recipeFilesInAnyCase_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("as the cooktop names it") << "Recipes.FA1" << true;
        QTest::newRow("lower case") << "recipes.fa1" << true;
        QTest::newRow("mixed case") << "Backup.Fa1" << true;
        QTest::newRow("other mix") << "old.fA1" << true;
        QTest::newRow("longer extension") << "Recipes.FA12" << false;
        QTest::newRow("extension in the name") << "FA1.csv" << false;
        QTest::newRow("no dot") << "RecipesFA1" << false;
    }
    void recipeFilesInAnyCase() {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        QCOMPARE(type.name() == QLatin1String("application/x-corvalen-recipes"), ours);
    }
};

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "test_desktop_integration.moc"
