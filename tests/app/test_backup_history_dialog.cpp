/*
 * Tests the backup history dialog against real backup files in a temporary home folder, with a
 * fixed clock and scripted answers to its questions. A test makes backups with addBackup, opens
 * the dialog, waits with loaded until the list has been read, then compares labels and files. The
 * clock, the shelf and the prompts are shared by the tests; init empties the folder and renews the
 * prompts before each run. Where a button asks a question, the answer has to be set before the
 * click. The getRestorePath tests register a callback first, because that call returns only when
 * the dialog has closed.
 */
#include "backup_history_dialog.h"
#include "corvalen_theme.h"
#include "errors.h"
#include "services/backup_shelf.h"
#include "support/app_fixtures.h"
#include "support/dialog_fixtures.h"
#include "support/fake_prompts.h"
#include "support/readonly_folder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace corvalen;
using namespace std::chrono_literals;

namespace {

// Gives a marker text for a label that does not exist, so a comparison fails with a readable value
// instead of reading through a null pointer.
QString labelText(const QWidget* dialog, const char* name) {
    const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
}

// The texts of the entries on screen, in order.
QStringList entryTexts(const QWidget* dialog, const char* name) {
    QStringList texts;
    for (const auto* label : dialog->findChildren<QLabel*>(QString::fromLatin1(name))) {
        // isVisibleTo asks whether the label would show if the dialog did, so labels hidden within
        // a row are left out.
        if (label->isVisibleTo(dialog)) {
            texts << label->text();
        }
    }
    return texts;
}

// Since the list runs from newest to oldest, the first visible row button belongs to the newest
// backup. Null when no such button is showing.
QToolButton* firstButton(const QWidget* dialog, const char* name) {
    for (auto* button : dialog->findChildren<QToolButton*>(QString::fromLatin1(name))) {
        if (button->isVisibleTo(dialog)) {
            return button;
        }
    }
    return nullptr;
}

// The list is filled after open() has returned, and again after a deletion, so tests wait here
// before they read labels. False if loading outlasts qWaitFor's default timeout.
bool loaded(const BackupHistoryDialog& dialog) {
    return QTest::qWaitFor([&] { return !dialog.isLoading(); });
}

// The backup folder, except that it refuses every deletion as a full or read-only disk would.
class RefusingShelf final : public BackupShelf {
public:
    // Listing goes to the real folder, so the dialog has rows and buttons to refuse.
    Listing list() override { return m_folder.list(); }
    // The two refusals differ in form: remove reports by returning false, clear by throwing. The
    // dialog has to turn both into an error text, and only the thrown one brings a reason to show.
    bool remove(const BackupInfo&) override { return false; }
    void clear() override { throw FileSystemError(QStringLiteral("Read-only file system"), QString()); }

private:
    BackupFolder m_folder;
};

} // namespace

class TestBackupHistoryDialog : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Holds the files that are backed up, apart from the home folder that receives the backups.
    QTemporaryDir m_sources;
    TimePoint m_now;
    // Declared after m_now, so it is destroyed first; its function reads m_now.
    std::unique_ptr<Clock::Override> m_clock;
    BackupFolder m_shelf;
    FakePrompts m_prompts;

    QString folder() const { return BackupService::backupDirectory(); }

    // Backs up a file of `bytes` bytes as if it had been saved `age` ago: of 8192, a recipe
    // file without recipes.
    QString addBackup(const QString& name, qint64 bytes, std::chrono::minutes age) {
        // The file must exist before createBackup can copy it. Its bytes are 0xFF throughout,
        // which the dialog counts as 0 recipes.
        const QString source = writeFile(m_sources.filePath(name), QByteArray(bytes, char(0xFF)));
        const TimePoint at = m_now - age;
        // Covers the shared clock for the length of this call only. With m_now at 12:00 and an age
        // of 5min the backup is stamped 11:55, and the dialog, back on m_now, calls it "5m ago".
        Clock::Override clock([at] { return at; });
        const std::optional<QString> path = BackupService::createBackup(source);
        if (!path) {
            // QVERIFY cannot be used here, as it returns without a value from a function that must
            // return a QString.
            qFatal("no backup of %s", qPrintable(name));
        }
        return *path;
    }

private slots:
    void initTestCase() {
        // Dates and numbers in a known locale's forms.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Set before the first use of BackupService, so that backups are written to and cleared
        // from the temporary home and not the user's own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        applyCorvalenTheme(*qApp);
        m_now = fromDateTime(QDateTime(QDate(2025, 3, 14), QTime(12, 0), Qt::LocalTime));
        // The function reads m_now at each call, so m_now has to be set first. From here on the
        // time stands still at noon on 14 March 2025.
        m_clock = std::make_unique<Clock::Override>([this] { return m_now; });
    }

    // Runs before every test function and every data row, so counts such as "1 backup" and
    // m_prompts.asked start from nothing.
    void init() {
        BackupService::clearAllBackups();
        m_prompts = FakePrompts();
    }

    void emptyState_data() {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("empty folder") << true;
        QTest::newRow("no folder") << false;
    }
    void emptyState() {
        QFETCH(bool, folderExists);
        if (!folderExists) {
            // Removes the parent of the backup folder too, as on a first start; the dialog must
            // show the same empty state and no error title in its place.
            QVERIFY(QDir(m_home.filePath(QStringLiteral(".corvalen"))).removeRecursively());
        }
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        QCOMPARE(labelText(&dialog, "backupCount"), QStringLiteral("0 backups"));
        QCOMPARE(labelText(&dialog, "totalSize"), QStringLiteral("0 B"));
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"))->isVisible());
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("emptyTitle"));
        QVERIFY(title->isVisible());
        QCOMPARE(title->text(), QStringLiteral("No backups yet"));
        QCOMPARE(labelText(&dialog, "emptyHint"),
                 QStringLiteral("Backups are created automatically when you save"));
        QCOMPARE(labelText(&dialog, "footerText"),
                 QStringLiteral("Up to 10 backups per file are kept automatically."));
        QVERIFY(entryTexts(&dialog, "entryTitle").isEmpty());
    }

    void oneBackupOf8192Bytes() {
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        // Checked before loading has finished: the card's size does not wait for its contents.
        QCOMPARE(dialog.card()->size(), QSize(500, 500));
        QVERIFY(loaded(dialog));
        QCOMPARE(labelText(&dialog, "backupCount"), QStringLiteral("1 backup"));
        // 8192 bytes are 8 times 1024, shown with one decimal as 8.0 KB.
        QCOMPARE(labelText(&dialog, "totalSize"), QStringLiteral("8.0 KB"));
        QCOMPARE(entryTexts(&dialog, "entryTitle"), QStringList{QStringLiteral("QV7305.FA1")});
        QCOMPARE(entryTexts(&dialog, "entrySubtitle"),
                 QStringList{QStringLiteral("3/14/25 11:55:00 AM • 0 recipes • 8.0 KB")});
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"))->isVisible());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("emptyTitle"))->isVisible());
        // Icon-only buttons carry their names for tooltips and assistive technology.
        for (const auto& [name, text] :
             {std::pair{"restoreButton", "Restore"}, std::pair{"deleteButton", "Delete"},
              std::pair{"closeButton", "Close"}}) {
            const QToolButton* button = firstButton(&dialog, name);
            QVERIFY2(button != nullptr, name);
            QCOMPARE(button->accessibleName(), QString::fromLatin1(text));
            QCOMPARE(button->toolTip(), QString::fromLatin1(text));
        }
    }

    void listsAllFilesNewestFirst() {
        // Made in the order of their stamps: the list follows the order of making.
        addBackup(QStringLiteral("MyRecipes.FA1"), 8192, 2 * 24 * 60min);
        addBackup(QStringLiteral("Recipes.FA1"), 8192, 180min);
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        QCOMPARE(entryTexts(&dialog, "entryTitle"),
                 (QStringList{"QV7305.FA1", "Recipes.FA1", "MyRecipes.FA1"}));
        QCOMPARE(entryTexts(&dialog, "entrySubtitle"),
                 (QStringList{"3/14/25 11:55:00 AM • 0 recipes • 8.0 KB",
                              "3/14/25 9:00:00 AM • 0 recipes • 8.0 KB",
                              "3/12/25 12:00:00 PM • 0 recipes • 8.0 KB"}));
        QCOMPARE(labelText(&dialog, "backupCount"), QStringLiteral("3 backups"));
        // 3 times 8192 is 24576 bytes, or 24.0 KB.
        QCOMPARE(labelText(&dialog, "totalSize"), QStringLiteral("24.0 KB"));
    }

    // Rows tell versions apart: the time to the second, the number of recipes in each, and
    // the folder when backups of two different files share a name.
    void rowsTellVersionsApart() {
        // Two folders, so that two different files can both be called Recipes.FA1.
        QVERIFY(QDir(m_sources.path()).mkpath(QStringLiteral("stick")));
        QVERIFY(QDir(m_sources.path()).mkpath(QStringLiteral("home")));
        const QString stick = m_sources.filePath(QStringLiteral("stick/Recipes.FA1"));
        const QString home = m_sources.filePath(QStringLiteral("home/Recipes.FA1"));
        const QString other = m_sources.filePath(QStringLiteral("Other.FA1"));
        // Unlike addBackup, this writes a file with real recipes and takes a time of day to the
        // second. The file is written afresh on each call, so calling it twice with one path gives
        // two versions of the same file.
        const auto backUp = [](const QString& path, int count, QTime at) {
            QStringList names;
            for (int i = 0; i < count; ++i) {
                names << QStringLiteral("R%1").arg(i);
            }
            writeFile(path, FileService::buildFileData(makeRecipes(names)));
            const TimePoint when = fromDateTime(QDateTime(QDate(2025, 3, 14), at, Qt::LocalTime));
            Clock::Override clock([when] { return when; });
            if (!BackupService::createBackup(path)) {
                qFatal("no backup of %s", qPrintable(path));
            }
        };
        // Called in order of time, because the list follows the order of making. The last two lie
        // two seconds apart, so a time without seconds would show them alike.
        backUp(other, 1, QTime(9, 0, 0));
        backUp(other, 2, QTime(9, 30, 0)); // another version of the same file: no folder
        backUp(stick, 12, QTime(11, 55, 7));
        backUp(home, 3, QTime(11, 55, 9));
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        QCOMPARE(entryTexts(&dialog, "entryTitle"),
                 (QStringList{"Recipes.FA1", "Recipes.FA1", "Other.FA1", "Other.FA1"}));
        QStringList details = entryTexts(&dialog, "entrySubtitle");
        for (QString& text : details) {
            text.replace(QChar(0x202F), QLatin1Char(' ')); // newer locale data: a narrow space before AM
        }
        QCOMPARE(details, (QStringList{"3/14/25 11:55:09 AM • 3 recipes • 8.0 KB",
                                       "3/14/25 11:55:07 AM • 12 recipes • 8.0 KB",
                                       "3/14/25 9:30:00 AM • 2 recipes • 8.0 KB",
                                       "3/14/25 9:00:00 AM • 1 recipe • 8.0 KB"}));
        const QString homeFolder = QDir::toNativeSeparators(QFileInfo(home).absolutePath());
        const QString stickFolder = QDir::toNativeSeparators(QFileInfo(stick).absolutePath());
        // Four rows but two folders: the Recipes.FA1 rows come from different files, the Other.FA1
        // rows from one. The order is that of the rows, newest first.
        QCOMPARE(entryTexts(&dialog, "entryFolder"), (QStringList{homeFolder, stickFolder}));
        // The icon buttons say which version they act on.
        const QString described = firstButton(&dialog, "restoreButton")->accessibleDescription();
        QVERIFY2(described.contains(homeFolder) && described.contains(QStringLiteral("11:55:09")),
                 qPrintable(described));
    }

    void tabOrderRunsTopLeftToBottomRight() {
        addBackup(QStringLiteral("Recipes.FA1"), 8192, 180min);
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        // Keyboard focus exists only in an active window; without this wait focusWidget could be
        // null and the keys would go to the dialog itself.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(loaded(dialog));
        QStringList order;
        // Six presses cover the two buttons of the header and then Restore and Delete in each of
        // the two rows.
        for (int i = 0; i < 6; ++i) {
            // The key goes to whichever widget holds the focus now, since each press moves it on.
            QWidget* from = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &dialog;
            QTest::keyClick(from, Qt::Key_Tab);
            order << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->accessibleName()
                                                             : QString());
        }
        QCOMPARE(order, (QStringList{"Close", "Clear All", "Restore", "Delete", "Restore", "Delete"}));
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("total");
        // The newer backup of 8192 bytes goes and the one of 1000 stays; below 1024 the size is
        // given in plain bytes.
        QTest::newRow("confirmed") << Answer::remove << "1 backup"
                                   << "1000 B";
        // 1000 + 8192 is 9192 bytes, which divided by 1024 is 8.98 and rounds to 9.0 KB.
        QTest::newRow("cancelled") << Answer::cancel << "2 backups"
                                   << "9.0 KB";
    }
    void deleteAsksFirst() {
        QFETCH(Answer, answer);
        QFETCH(QString, count);
        QFETCH(QString, total);
        addBackup(QStringLiteral("Recipes.FA1"), 1000, 180min);
        const QString newest = addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));

        m_prompts.setNextAnswer(answer);
        // The first delete button is that of QV7305.FA1, the newer backup, which is why the
        // question says 5m.
        firstButton(&dialog, "deleteButton")->click();
        QCOMPARE(m_prompts.asked.size(), 1);
        const Question& asked = m_prompts.asked.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Delete Backup"));
        QCOMPARE(asked.text, QStringLiteral("Delete backup from 5m ago?"));
        QCOMPARE(asked.kind, QuestionKind::destructiveConfirmation);
        QCOMPARE(m_prompts.unoffered, 0);
        // Waits again, because the counts below must come from the list as it stands after the
        // answer.
        QVERIFY(loaded(dialog));

        QVERIFY(dialog.isVisible());
        QCOMPARE(labelText(&dialog, "backupCount"), count);
        QCOMPARE(labelText(&dialog, "totalSize"), total);
        const bool kept = answer == Answer::cancel;
        QCOMPARE(entryTexts(&dialog, "entryTitle").contains(QStringLiteral("QV7305.FA1")), kept);
        QCOMPARE(QFile::exists(newest), kept);
        // A backup is a pair of files, the copy and its .meta; both go or both stay.
        QCOMPARE(QFile::exists(newest + QStringLiteral(".meta")), kept);
        QCOMPARE(dialog.errorText(), QString());
    }

    // A deletion the shelf refuses is said, and nothing leaves the list.
    void refusedDeletionIsReported_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("error");
        QTest::newRow("one") << "deleteButton" << Answer::remove << "Could not delete the backup";
        // The part after the colon is the message of the FileSystemError that RefusingShelf::clear
        // throws.
        QTest::newRow("all") << "clearAllButton" << Answer::clearAll
                             << "Could not delete all backups: Read-only file system";
    }
    void refusedDeletionIsReported() {
        QFETCH(QString, button);
        QFETCH(Answer, answer);
        QFETCH(QString, error);
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        // Lists the same folder that addBackup writes to, so the backup just made appears in the
        // dialog.
        RefusingShelf shelf;
        BackupHistoryDialog dialog(nullptr, shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        m_prompts.setNextAnswer(answer);
        // Searched as QAbstractButton, the common base, because deleteButton is a QToolButton and
        // clearAllButton a QPushButton.
        dialog.findChild<QAbstractButton*>(button)->click();
        QVERIFY(loaded(dialog));
        QCOMPARE(m_prompts.unoffered, 0);
        QCOMPARE(dialog.errorText(), error);
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("errorLabel"))->isVisible());
        // The row must still be there after the refusal, since the backup is still on disk.
        QCOMPARE(labelText(&dialog, "backupCount"), QStringLiteral("1 backup"));
    }

    void clearAllAsksFirst_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("confirmed") << Answer::clearAll;
        QTest::newRow("cancelled") << Answer::cancel;
    }
    void clearAllAsksFirst() {
        QFETCH(Answer, answer);
        addBackup(QStringLiteral("Recipes.FA1"), 8192, 180min);
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        // A file that is no backup. It adds nothing to the dialog's count or total, yet Clear All
        // removes it along with the rest.
        writeFile(QDir(folder()).filePath(QStringLiteral("notes.txt")), "mine");
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));

        m_prompts.setNextAnswer(answer);
        dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"))->click();
        QCOMPARE(m_prompts.asked.size(), 1);
        const Question& asked = m_prompts.asked.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Clear All Backups"));
        QCOMPARE(asked.text, QStringLiteral("Delete all backup files? This cannot be undone."));
        QCOMPARE(asked.kind, QuestionKind::destructiveConfirmation);
        QCOMPARE(m_prompts.unoffered, 0);
        QVERIFY(loaded(dialog));

        const bool cleared = answer == Answer::clearAll;
        const int files = int(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size());
        // Two backups with a .meta file each make four, and notes.txt is the fifth. Hidden files
        // are counted too, so nothing can be left behind unseen.
        QCOMPARE(files, cleared ? 0 : 5);
        QCOMPARE(labelText(&dialog, "backupCount"),
                 cleared ? QStringLiteral("0 backups") : QStringLiteral("2 backups"));
        // 2 times 8192 is 16384 bytes, or 16.0 KB; notes.txt is not part of it.
        QCOMPARE(labelText(&dialog, "totalSize"),
                 cleared ? QStringLiteral("0 B") : QStringLiteral("16.0 KB"));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"))->isVisible(), !cleared);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("emptyTitle"))->isVisible(), cleared);
    }

    // A folder that cannot be listed is not "no backups": the dialog says what went wrong.
    void unreadableFolderIsReported() {
        const QString path = folder();
        QVERIFY(QDir(path).removeRecursively());
        // A plain file now stands where the folder was, so the path exists but cannot be listed. A
        // missing folder would not do, because that counts as having no backups.
        writeFile(path, "not a folder");
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        const QString error = dialog.errorText();
        // Only the opening words are fixed. The reason after them may vary, so the check asks just
        // that there is one.
        QVERIFY2(error.startsWith(QStringLiteral("Could not read the backup folder: ")) &&
                     error.size() > QStringLiteral("Could not read the backup folder: ").size(),
                 qPrintable(error));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("errorLabel"))->isVisible());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("emptyTitle"))->isVisible());
        // Puts an empty folder back for the tests that follow.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }

#if CORVALEN_MOUNT_TESTS
    // Clear All that the file system refuses says so; what remains is listed. Root ignores
    // permissions, so it gets a read-only mount instead.
    void clearAllFailureIsReported() {
        const QString path = folder();
        const bool root = ::geteuid() == 0;
        if (root) {
            // Mounted before the backup is made, because a mount hides whatever the folder held
            // before.
            QVERIFY(runCommand({"mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", path}));
        }
        addBackup(QStringLiteral("Recipes.FA1"), 8192, 5min);
        // Both ways leave the folder readable, so the backup is still listed, but take away the
        // right to delete from it. This comes after addBackup, which needs to write.
        QVERIFY(root ? runCommand({"mount", "-o", "remount,ro", path})
                     : QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
        BackupHistoryDialog dialog(nullptr, m_shelf, m_prompts);
        dialog.open();
        QVERIFY(loaded(dialog));
        m_prompts.setNextAnswer(Answer::clearAll);
        dialog.findChild<QPushButton*>(QStringLiteral("clearAllButton"))->click();
        QVERIFY(loaded(dialog));
        // Error and count are read now and compared only after the folder has been made writable
        // again, because a failing check returns at once and would skip the clean-up.
        const QString error = dialog.errorText();
        const QString count = labelText(&dialog, "backupCount");
        if (root) {
            runCommand({"umount", path});
        } else {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString prefix = QStringLiteral("Could not delete all backups: ");
        QVERIFY2(error.startsWith(prefix) && error.size() > prefix.size(), qPrintable(error));
        QCOMPARE(count, QStringLiteral("1 backup"));
    }
#endif

    void restoreReturnsThePath_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("confirmed") << Answer::restore;
        QTest::newRow("cancelled") << Answer::cancel;
    }
    void restoreReturnsThePath() {
        QFETCH(Answer, answer);
        addBackup(QStringLiteral("Recipes.FA1"), 8192, 180min);
        const QString newest = addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        WindowBehind behind;
        QWidget& window = behind.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        bool openAfterAnswer = false;
        m_prompts.setNextAnswer(answer);
        // Registered before getRestorePath, which does not return until the dialog is closed; the
        // callback does its work in the meantime.
        onNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<BackupHistoryDialog*>(shown);
            if (dialog != nullptr && loaded(*dialog)) {
                firstButton(dialog, "restoreButton")->click();
            }
            // Read before close() below, so it tells whether the answer itself closed the dialog.
            openAfterAnswer = shown->isVisible();
            // After a cancelled question the dialog is still open, and closing it here lets
            // getRestorePath return. After a confirmed one it is closed already.
            shown->close();
        });
        const std::optional<QString> path = BackupHistoryDialog::getRestorePath(&window, m_shelf, m_prompts);

        QCOMPARE(m_prompts.asked.size(), 1);
        const Question& asked = m_prompts.asked.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Restore Backup"));
        QCOMPARE(asked.text,
                 QStringLiteral("Restore \"QV7305.FA1\" from 5m ago?\n\nThis will open the backup file. "
                                "Save it to replace your current file."));
        // Restoring keeps every file: Enter may answer it.
        QCOMPARE(asked.kind, QuestionKind::confirmation);
        QCOMPARE(asked.defaultAnswer, Answer::restore);
        QCOMPARE(m_prompts.unoffered, 0);
        if (answer == Answer::restore) {
            QVERIFY(!openAfterAnswer);
            // The result is the path of the backup in the backup folder, not that of the file it
            // was made from.
            QCOMPARE(path, std::optional<QString>(newest));
        } else {
            QVERIFY(openAfterAnswer);
            QCOMPARE(path, std::nullopt);
        }
        QVERIFY(QFile::exists(newest)); // restoring reads nothing and deletes nothing here
    }

    void closesWithNoResult_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("click outside") << "outside" << true;
        // The one row where the dialog must stay open: a click on the card is not a click outside
        // it.
        QTest::newRow("click on the card") << "card" << false;
        QTest::newRow("close button") << "close" << true;
        QTest::newRow("escape") << "escape" << true;
    }
    void closesWithNoResult() {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        addBackup(QStringLiteral("QV7305.FA1"), 8192, 5min);
        WindowBehind behind;
        QWidget& window = behind.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Stays an invalid size if the callback never reaches a loaded dialog, and then the last
        // check fails.
        QSize covered;
        bool closed = false;
        onNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<BackupHistoryDialog*>(shown);
            if (dialog != nullptr && loaded(*dialog)) {
                covered = dialog->size();
                if (how == QStringLiteral("outside")) {
                    // Five pixels from the dialog's top left corner, in the dimmed area around the
                    // card.
                    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
                } else if (how == QStringLiteral("card")) {
                    // Eight pixels in from the card's corner, so the click lands on the card
                    // itself.
                    QTest::mouseClick(dialog, Qt::LeftButton, {},
                                      dialog->card()->geometry().topLeft() + QPoint(8, 8));
                } else if (how == QStringLiteral("close")) {
                    firstButton(dialog, "closeButton")->click();
                } else {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                }
            }
            // Taken before close(), which is there for the row where the click leaves the dialog
            // open and getRestorePath would otherwise go on waiting.
            closed = !shown->isVisible();
            shown->close();
        });
        QCOMPARE(BackupHistoryDialog::getRestorePath(&window, m_shelf, m_prompts), std::nullopt);
        QCOMPARE(closed, closes);
        QCOMPARE(covered, window.size()); // the dimmed area is the whole window behind
    }
};

// QTEST_MAIN supplies main() and the application object that qApp refers to in initTestCase.
QTEST_MAIN(TestBackupHistoryDialog)
#include "test_backup_history_dialog.moc"
