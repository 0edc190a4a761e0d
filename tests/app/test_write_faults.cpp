#include "corvalen_theme.h"
#include "home_screen.h"
#include "services/backup_service.h"
#include "services/write_faults.h"
#include "support/full_folder.h"
#include "support/home_fixtures.h"
#include "support/readonly_folder.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

using namespace corvalen;

// A save or export that the file system refuses leaves the previous file as it was,
// says why, keeps the unsaved marker and leaves no temporary file behind. The faults come
// through the write seam, so they run on every machine; the same faults on a real full or
// read-only file system run where mounting is allowed.
class TestWriteFaults : public QObject, protected WindowFixture {
    Q_OBJECT

    const QByteArray m_previous = FileService::buildFileData(makeRecipes({"Old one", "Old two"}));

    // An edited list of many recipes: more bytes than the full folder has room for.
    void loadEditedList() {
        QStringList names;
        for (int i = 0; i < 100; ++i) {
            names << QStringLiteral("Recipe with a long name %1").arg(i);
        }
        openRecipes(names, QStringLiteral("Recipes.FA1"), 80);
        window().document().moveRecipe(0, 2);
        QVERIFY(badgeShown());
    }

    // Runs the save command (no action name) or an export, which must fail with a notice that
    // starts with `prefix` and gives a reason; nothing may say it worked.
    void runRefused(const QString& target, const QString& actionName, const QString& prefix) {
        m_dialogs->saveAnswers.push_back(target);
        DialogWatch watch;
        if (actionName.isEmpty()) {
            QVERIFY(!window().fileFlow().saveFileAs());
        } else {
            trigger(window(), actionName);
        }
        QCOMPARE(watch.settle(), 0);
        QCOMPARE(m_prompts->saved.size(), 0);
        QCOMPARE(m_prompts->askedIds(), QStringList());
        const QString notice = screen().noticeText();
        QVERIFY2(notice.startsWith(prefix) && notice.size() > prefix.size(), qPrintable(notice));
        QVERIFY2(!notice.contains(QLatin1String("Unknown error")), qPrintable(notice));
        QVERIFY(badgeShown());
    }

    template <typename Folder> void checkFolderRefused(const Folder& folder, const QString& actionName) {
        runRefused(folder.filePath(), actionName,
                   actionName.isEmpty() ? QStringLiteral("Error saving file: ")
                                        : QStringLiteral("Error exporting: "));
        QCOMPARE(readFile(folder.filePath()), m_previous);
        for (const QString& name : folder.entries()) {
            QVERIFY2(name == QFileInfo(folder.filePath()).fileName() || name == QLatin1String("filler"),
                     qPrintable("left behind: " + name));
        }
    }

    QStringList backupFolderEntries() {
        return QDir(BackupService::backupDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase() { useTemporaryHome(m_home); }
    void init() {
        QDir(BackupService::backupDirectory()).removeRecursively();
        startWindow(Questions::faked);
        loadEditedList();
    }
    void cleanup() {
        closeWindow();
        qputenv("HOME", m_home.path().toLocal8Bit());
        QFile::remove(m_home.filePath(QStringLiteral(".corvalen/backups"))); // a file in its place
    }

    // The system's reason reaches the user, also when the disk fills in the middle of a write.
    void seamFaults_data() {
        QTest::addColumn<int>("stage");
        QTest::addColumn<qint64>("afterBytes");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("actionName"); // empty: the save command
        QTest::addColumn<QString>("notice");
        const int open = int(WriteFault::Stage::open);
        const int write = int(WriteFault::Stage::write);
        const int commit = int(WriteFault::Stage::commit);
        QTest::newRow("save, disk full") << write << qint64(0) << ENOSPC << ""
                                         << "Error saving file: No space left on device";
        QTest::newRow("save, nearly full") << write << qint64(4096) << ENOSPC << ""
                                           << "Error saving file: No space left on device";
        QTest::newRow("save, read-only") << open << qint64(0) << EROFS << ""
                                         << "Error saving file: Read-only file system";
        QTest::newRow("save, replace refused") << commit << qint64(0) << EACCES << ""
                                               << "Error saving file: Permission denied";
        QTest::newRow("export json, nearly full") << write << qint64(100) << ENOSPC << "exportJson"
                                                  << "Error exporting: No space left on device";
        QTest::newRow("export csv, read-only") << open << qint64(0) << EROFS << "exportCsv"
                                               << "Error exporting: Read-only file system";
    }
    void seamFaults() {
        QFETCH(int, stage);
        QFETCH(qint64, afterBytes);
        QFETCH(int, error);
        QFETCH(QString, actionName);
        QFETCH(QString, notice);
        const QTemporaryDir targetDir;
        const QString target =
            writeFile(targetDir.filePath(actionName.isEmpty() ? "Target.FA1" : "recipes.out"), m_previous);
        const QStringList backupsBefore = backupFolderEntries();
        ScopedWriteFault fault(
            WriteFault{WriteFault::Stage(stage), afterBytes, error, QFileInfo(target).fileName()});
        runRefused(target, actionName, notice.section(QLatin1String(": "), 0, 0) + QStringLiteral(": "));
        QVERIFY(fault.hits() > 0);
        QCOMPARE(screen().noticeText(), notice);
        QCOMPARE(readFile(target), m_previous);
        QCOMPARE(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(target).fileName()});
        // A save that failed keeps no backup made for it.
        QCOMPARE(backupFolderEntries(), backupsBefore);
        QCOMPARE(screen().findChild<QLabel*>("fileLabel")->text(), QStringLiteral("Recipes.FA1"));
    }

    // A backup that cannot be made never stops the save, but the user is told why.
    void failedBackupIsReported() {
        ScopedWriteFault fault(WriteFault{WriteFault::Stage::write, 10, ENOSPC, QStringLiteral(".meta")});
        const QTemporaryDir targetDir;
        const QString target = targetDir.filePath("Saved.FA1");
        m_dialogs->saveAnswers.push_back(target);
        QVERIFY(window().fileFlow().saveFileAs());
        QVERIFY(fault.hits() > 0);
        QCOMPARE(m_prompts->saved.size(), 1);
        QCOMPARE(m_prompts->saved.constFirst().path, target);
        QCOMPARE(m_prompts->saved.constFirst().backupFailure, QStringLiteral("No space left on device"));
        QVERIFY(!badgeShown());
        QCOMPARE(readFile(target).size(), 8192);
        // No half backup stays behind: neither the copy nor its metadata.
        QCOMPARE(backupFolderEntries(), QStringList());
    }

    // A save over a file that cannot be backed up asks first, with the system's reason:
    // Cancel leaves the file as it was, "Save Without Backup" writes it. The backup folder is a
    // plain file, or (where mounting is allowed) HOME is read-only.
    void noBackupAsksBeforeSaving_data() {
        QTest::addColumn<bool>("readOnlyHome");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("file in the folder's place, cancel") << false << Answer::cancel;
        QTest::newRow("file in the folder's place, save without backup")
            << false << Answer::saveWithoutBackup;
#if CORVALEN_MOUNT_TESTS
        QTest::newRow("read-only home, cancel") << true << Answer::cancel;
        QTest::newRow("read-only home, save without backup") << true << Answer::saveWithoutBackup;
#endif
    }
    void noBackupAsksBeforeSaving() {
        QFETCH(bool, readOnlyHome);
        QFETCH(Answer, answer);
        const QString target = document().filePath().value_or(QString());
        const QByteArray before = readFile(target);
        std::optional<ReadOnlyFolder> readOnly;
        if (readOnlyHome) {
            readOnly.emplace(QStringLiteral("placeholder"), QByteArray());
            QVERIFY2(readOnly->ready(), "cannot make a read-only folder here");
            qputenv("HOME", QFileInfo(readOnly->filePath()).path().toLocal8Bit());
        } else {
            QVERIFY(QDir(BackupService::backupDirectory()).removeRecursively());
            writeFile(m_home.filePath(QStringLiteral(".corvalen/backups")), "not a folder");
        }
        m_prompts->setNextAnswer(answer);
        m_dialogs->saveAnswers.push_back(target);
        const bool saved = window().fileFlow().saveFileAs();
        QCOMPARE(m_prompts->askedIds(), QStringList{"noBackupDialog"});
        const Question& asked = m_prompts->asked.constFirst();
        const QString start = QStringLiteral("No backup of Recipes.FA1 can be made: ");
        const QString end = QStringLiteral(". Save without a backup?");
        QVERIFY2(asked.text.startsWith(start) && asked.text.endsWith(end) &&
                     asked.text.size() > start.size() + end.size(),
                 qPrintable(asked.text));
        const QString reason = asked.text.mid(start.size(), asked.text.size() - start.size() - end.size());
        QVERIFY2(!reason.contains(QLatin1String("Unknown error")), qPrintable(reason));
        QCOMPARE(asked.answers, (QList<Answer>{Answer::cancel, Answer::saveWithoutBackup}));
        QCOMPARE(asked.defaultAnswer, Answer::cancel);
        QCOMPARE(saved, answer == Answer::saveWithoutBackup);
        if (saved) {
            QCOMPARE(readFile(target), FileService::buildFileData(document().snapshot()));
            QCOMPARE(m_prompts->saved.size(), 1);
            QCOMPARE(m_prompts->saved.constFirst().backupFailure, reason);
            QVERIFY(!badgeShown());
        } else {
            QCOMPARE(readFile(target), before);
            QCOMPARE(m_prompts->saved.size(), 0);
            QVERIFY(badgeShown());
        }
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(target).fileName()});
    }

#if CORVALEN_MOUNT_TESTS
    // The same faults on real file systems. Setting them up needs root with mount rights (or,
    // for read-only, an ordinary user); a machine that cannot must configure the build with
    // -DCORVALEN_MOUNT_TESTS=OFF instead of letting these pass untested.
    void mountedFaults_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("actionName");
        QTest::newRow("save, disk full") << true << "";
        QTest::newRow("save, read-only") << false << "";
        QTest::newRow("export, disk full") << true << "exportJson";
        QTest::newRow("export, read-only") << false << "exportCsv";
    }
    void mountedFaults() {
        QFETCH(bool, full);
        QFETCH(QString, actionName);
        const QString name =
            actionName.isEmpty() ? QStringLiteral("Target.FA1") : QStringLiteral("recipes.out");
        if (full) {
            FullFolder folder(name, m_previous);
            QVERIFY2(folder.ready(), "cannot mount a small file system here");
            checkFolderRefused(folder, actionName);
        } else {
            ReadOnlyFolder folder(name, m_previous);
            QVERIFY2(folder.ready(), "cannot make a read-only folder here");
            checkFolderRefused(folder, actionName);
        }
    }
#endif
};

QTEST_MAIN(TestWriteFaults)
#include "test_write_faults.moc"
