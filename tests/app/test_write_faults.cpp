#include "screens/home_screen.h"
#include "support/full_folder.h"
#include "support/home_fixtures.h"
#include "support/readonly_folder.h"
#include "theme/corvalen_theme.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

// A save or export that the file system refuses leaves the previous file as it was,
// says why, keeps the unsaved marker and leaves no temporary file behind.
class TestWriteFaults : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::shared_ptr<FakeFileDialogs> m_dialogs;
    std::unique_ptr<HomeScreen> m_screen;
    const QByteArray m_previous = FileService::buildFileData(makeRecipes({"Old one", "Old two"}));

    bool badgeShown() { return !m_screen->findChild<QLabel*>("unsavedBadge")->isHidden(); }

    // An edited list of many recipes: more bytes than the full folder has room for.
    void loadEditedList() {
        QStringList names;
        for (int i = 0; i < 100; ++i) {
            names << QStringLiteral("Recipe with a long name %1").arg(i);
        }
        m_dialogs->openAnswers.push_back(
            writeFile(m_home.filePath("Recipes.FA1"), FileService::buildFileData(makeRecipes(names, 80))));
        m_screen->openFile();
        m_screen->reorderRecipe(0, 2);
        QVERIFY(badgeShown());
    }

    template <typename Folder>
    void checkRefused(const Folder& folder, const QString& prefix, const QString& value) {
        m_dialogs->saveAnswers.push_back(folder.filePath());
        // Should the write wrongly succeed, close its confirmation so the test fails instead of hanging.
        onNextDialog([](QWidget* dialog) { clickButton(dialog, "Close"); }, 50);
        if (value.isEmpty()) {
            QVERIFY(!m_screen->saveFileAs());
        } else {
            m_screen->dispatchMenuValue(value);
        }
        const QString notice = m_screen->noticeText();
        QVERIFY2(notice.startsWith(prefix) && notice.size() > prefix.size(), qPrintable(notice));
        QCOMPARE(readFile(folder.filePath()), m_previous);
        QVERIFY(badgeShown());
        const QStringList left = folder.entries();
        for (const QString& name : left) {
            QVERIFY2(name == QFileInfo(folder.filePath()).fileName() || name == QLatin1String("filler"),
                     qPrintable("left behind: " + name));
        }
    }

private slots:
    void initTestCase() { useTemporaryHome(m_home); }
    void init() {
        m_dialogs = std::make_shared<FakeFileDialogs>();
        m_screen = makeHomeScreen(m_dialogs);
        loadEditedList();
    }
    void cleanup() { m_screen.reset(); }

    void refusedWrites_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("menuValue"); // empty: the save command
        QTest::newRow("save, disk full") << true << "Error saving file: "
                                         << "";
        QTest::newRow("save, read-only") << false << "Error saving file: "
                                         << "";
        QTest::newRow("export, disk full") << true << "Error exporting: "
                                           << "export_json";
        QTest::newRow("export, read-only") << false << "Error exporting: "
                                           << "export_csv";
    }
    void refusedWrites() {
        QFETCH(bool, full);
        QFETCH(QString, prefix);
        QFETCH(QString, menuValue);
        const QString name =
            menuValue.isEmpty() ? QStringLiteral("Target.FA1") : QStringLiteral("recipes.out");
        if (full) {
            FullFolder folder(name, m_previous);
            if (!folder.ready()) {
                QSKIP("mounting a small file system needs root");
            }
            checkRefused(folder, prefix, menuValue);
        } else {
            ReadOnlyFolder folder(name, m_previous);
            if (!folder.ready()) {
                QSKIP("cannot make a read-only folder here");
            }
            checkRefused(folder, prefix, menuValue);
        }
    }
};

QTEST_MAIN(TestWriteFaults)
#include "test_write_faults.moc"
