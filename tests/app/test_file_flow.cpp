/*
 * Runs the window's file flow end to end and checks both what it asks and what it leaves on disk.
 * A test puts recipe files in a temporary home, queues answers in m_prompts and paths in
 * m_dialogs, then starts a command and compares the asked ids, the list, the file bytes and the
 * backups. Answers have to be queued before the step that uses them. Real sheets are handled by a
 * callback given to onNextDialog before the command that opens them. Qt Test calls a test's _data
 * function first, then runs the test once per row, with init and cleanup around each row.
 */
#include "recipe_comparison.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_check.h"
#include "support/fake_prompts.h"
#include "support/home_fixtures.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace corvalen;

namespace {

// Counts from 1, so numbered(3) gives R1, R2, R3 and position i holds R(i+1). A count of 0 gives
// an empty list.
QStringList numbered(int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) {
        names << QStringLiteral("R%1").arg(i);
    }
    return names;
}

// Gives the bytes of a cooktop file without writing one, so a test can damage them first, or
// compare them later with what is on disk.
QByteArray imageOf(const QStringList& names) {
    return FileService::buildFileData(makeRecipes(names));
}

// Filters by the bare file name, not the path: files of the same name from different folders land
// in one result. An empty result means no backup carries that name.
std::vector<BackupInfo> backupsOf(const QString& fileName) {
    std::vector<BackupInfo> found;
    for (const BackupInfo& backup : BackupService::getBackups()) {
        if (backup.originalName == fileName) {
            found.push_back(backup);
        }
    }
    return found;
}

// What each row of a comparison or merge list reads as: "name, what changed".
QStringList rowTexts(const QWidget* dialog, const char* list) {
    // A dialog without the named list gives an empty result instead of a crash, so the caller's
    // comparison fails with a readable difference.
    QStringList texts;
    if (const auto* rows = dialog->findChild<ComparisonList*>(QString::fromLatin1(list))) {
        for (int i = 0; i < rows->count(); ++i) {
            texts << rows->item(i)->data(Qt::AccessibleTextRole).toString();
        }
    }
    return texts;
}

// The null test sits in the loop condition, so a missing list gives no checks at all. Entries
// follow the row order and line up with those of rowTexts for "mergeList".
QList<bool> rowChecks(const QWidget* dialog) {
    QList<bool> checks;
    const auto* rows = dialog->findChild<ComparisonList*>(QStringLiteral("mergeList"));
    for (int i = 0; rows != nullptr && i < rows->count(); ++i) {
        checks << (rows->item(i)->checkState() == Qt::Checked);
    }
    return checks;
}

// Keeps three cases apart: no such label gives "<missing>", a hidden one an empty string, a shown
// one its text. isVisibleTo asks about visibility relative to the dialog, so the answer does not
// depend on the dialog itself being on screen.
QString labelText(const QWidget* dialog, const char* name) {
    const auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label == nullptr             ? QStringLiteral("<missing>")
           : label->isVisibleTo(dialog) ? label->text()
                                        : QString();
}

// Returns null when the dialog has no button of that name. One test relies on this to prove that a
// view offers no accept button; the others use the result unchecked.
QPushButton* pushButton(const QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// The file flow's questions and what follows each answer, answered through the prompt seam.
class TestFileFlow : public QObject, protected WindowFixture {
    Q_OBJECT

    FileFlow& flow() { return m_window->fileFlow(); }

private slots:
    // Has to come before the first init(), which deletes the backup directory with everything in
    // it: by then that directory must belong to the temporary home.
    void initTestCase() { useTemporaryHome(m_home); }
    void init() {
        // Backups are counted exactly in several tests, so none may be left from the row before.
        // This is done before the window starts.
        QDir(BackupService::backupDirectory()).removeRecursively();
        startWindow(Questions::faked);
    }
    void cleanup() {
        // The window goes first, so that it no longer watches or holds files while the home is
        // deleted. removeRecursively also removes the home directory itself, which is why mkpath
        // creates it again for the next row.
        closeWindow();
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    // Unsaved changes before another file opens: each answer by its name.
    void unsavedChangesQuestion_data() {
        // For each answer, namesAfter is the list once openFile returns, and saves counts the
        // confirmed saves. Cancel expects B, A: the moved list stays and "Other" is not opened.
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<int>("saves");
        QTest::newRow("save") << Answer::save << QStringList{"Other"} << 1;
        QTest::newRow("discard") << Answer::discard << QStringList{"Other"} << 0;
        QTest::newRow("cancel") << Answer::cancel << QStringList{"B", "A"} << 0;
    }
    void unsavedChangesQuestion() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, namesAfter);
        QFETCH(int, saves);
        const QString path = openRecipes({"A", "B"});
        // Makes the list unsaved. The target position is counted before the recipe is taken out:
        // moving 0 to 2 in A, B puts A behind B and gives B, A.
        document().moveRecipe(0, 2);
        m_prompts->setNextAnswer(answer);
        // Both dialogs get an answer in every row, though not every row uses them: the save path
        // serves "save", the open path serves "save" and "discard".
        m_dialogs->saveAnswers.push_back(path);
        m_dialogs->openAnswers.push_back(writeRecipes("Other.FA1", {"Other"}));
        flow().openFile();
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        const Question& asked = m_prompts->asked.constFirst();
        QCOMPARE(asked.text, QStringLiteral("Your recipes have unsaved changes."));
        QCOMPARE(asked.answers, (QList<Answer>{Answer::discard, Answer::cancel, Answer::save}));
        QCOMPARE(asked.defaultAnswer, Answer::save);
        QCOMPARE(names(), namesAfter);
        QCOMPARE(m_prompts->saved.size(), saves);
        // Zero here means that the queued answer was among the ones the question offered.
        QCOMPARE(m_prompts->unoffered, 0);
        // Saving has to write the moved list, so the file now starts with B although it was
        // written with A first.
        if (answer == Answer::save) {
            QCOMPARE(FileService::loadFile(path).front().name(), QStringLiteral("B"));
        }
    }

    // "Save Anyway" of a list the file cannot hold exactly: the file holds what fits, the list
    // stays unsaved (also after undo to the opened state), closing asks, and the confirmation
    // says what the file lacks.
    void saveThatCannotHoldTheListStaysUnsaved_data() {
        // opened is the size of the list before one copy is added, and inFile is what the saved
        // file must hold. 224 + 1 = 225 is one past the limit, so 224 are written; 2 + 1 = 3 fits,
        // and there just the long name has to change.
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("copyName");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<QString>("note");
        QTest::newRow("225 recipes")
            << 224 << "R1 Copy" << 224
            << "Saved 224 of 225 recipes; 1 was left out and is only in this window.";
        QTest::newRow("name cut")
            << 2 << "A name that is much longer than the cooktop can hold" << 3
            << "1 name was cut or changed to fit; the full name is only in this window.";
    }
    void saveThatCannotHoldTheListStaysUnsaved() {
        QFETCH(int, opened);
        QFETCH(QString, copyName);
        QFETCH(int, inFile);
        QFETCH(QString, note);
        const QString path = openRecipes(numbered(opened));
        // A single undoable step takes the list past what the file can hold, either by count or by
        // the length of copyName. The undo further down takes back exactly this step.
        document().duplicateRecipe(document().recipes().front(), copyName);
        m_prompts->setNextAnswer(Answer::saveAnyway);
        m_dialogs->saveAnswers.push_back(path);
        // The save counts as done and returns true even though something was left out; the loss
        // shows in the note and in the list staying unsaved.
        QVERIFY(flow().saveFileAs());
        QCOMPARE(m_prompts->askedIds(), QStringList{"dataLossDialog"});
        QCOMPARE(int(FileService::loadFile(path).size()), inFile);
        QCOMPARE(m_prompts->saved.size(), 1);
        QCOMPARE(m_prompts->saved[0].note, note);
        QVERIFY(document().isModified());
        QVERIFY(badgeShown());
        // The opened state is no longer what the file holds either.
        document().undoStack()->undo();
        QVERIFY(document().isModified());
        QVERIFY(badgeShown());
        // Closing has to ask even with the undo stack back at the opened state, and Cancel has to
        // keep the window open for close() to return false.
        m_prompts->setNextAnswer(Answer::cancel);
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->askedIds().last(), QStringLiteral("unsavedChangesDialog"));
    }

    // Every save backs up the file it replaces, under that file's name.
    void saveBacksUpTheFileItReplaces_data() {
        QTest::addColumn<bool>("restoreFirst");
        QTest::newRow("restore, then save over the stick's file") << true;
        QTest::newRow("save as over another file") << false;
    }
    void saveBacksUpTheFileItReplaces() {
        QFETCH(bool, restoreFirst);
        QString target;
        if (restoreFirst) {
            // The target exists on disk but is not opened in this row. The list comes from the
            // backup, so the save replaces a file whose contents were not loaded here.
            target = writeRecipes("stick/Recipes.FA1", {"On the stick"});
            flow().restoreBackup(writeRecipes("Recipes_1.backup", {"From the backup"}));
            QCOMPARE(names(), QStringList{"From the backup"});
        } else {
            openRecipes({"Mine"}, "Loaded.FA1");
            target = writeRecipes("Other.FA1", {"Theirs"});
        }
        // Has to be read before the save, since afterwards these bytes exist just in the backup.
        const QByteArray replaced = readFile(target);
        m_dialogs->saveAnswers.push_back(target);
        QVERIFY(flow().saveFileAs());
        // Looks under the target's own name. In the second row Loaded.FA1 is the open file, and a
        // backup filed under that name would not be found here.
        const std::vector<BackupInfo> backups = backupsOf(QFileInfo(target).fileName());
        QCOMPARE(backups.size(), std::size_t(1));
        QCOMPARE(readFile(backups[0].path), replaced);
        // Guards against a save that makes the backup but leaves the target as it was.
        QVERIFY(readFile(target) != replaced);
        QCOMPARE(m_prompts->saved.size(), 1);
        QCOMPARE(m_prompts->saved[0].backupFailure, QString());
    }

    // A save to a new file has nothing of its own to back up; the loaded file is backed up, as
    // it always was.
    void saveToANewFileBacksUpTheLoadedOne() {
        const QString loaded = openRecipes({"Mine"}, "Loaded.FA1");
        // Leaves the list unsaved, so that the last check of the test can show that the save to
        // the new path cleared that state.
        document().duplicateRecipe(document().recipes().front(), QStringLiteral("Mine too"));
        const QString target = m_home.filePath("New.FA1");
        m_dialogs->saveAnswers.push_back(target);
        QVERIFY(flow().saveFileAs());
        // New.FA1 did not exist before the save, so no backup may carry its name, and the missing
        // one may not be reported as a backup failure either.
        QVERIFY(backupsOf("New.FA1").empty());
        QCOMPARE(backupsOf("Loaded.FA1").size(), std::size_t(1));
        QCOMPARE(m_prompts->saved[0].backupFailure, QString());
        QCOMPARE(m_prompts->saved[0].path, target);
        QCOMPARE(m_prompts->saved[0].note, QString());
        QVERIFY(!document().isModified());
    }

#ifndef Q_OS_WIN // the file watcher holds the folder open there, so a test cannot delete it
    // The loaded file's folder is gone (a pulled stick): said before the save dialog opens.
    void goneFolderIsToldBeforeTheDialog_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("saved");
        // answers are used up in order, one per question. "Try again" looks at the folder once
        // more, finds it still gone and asks again, so that row expects two questions.
        QTest::newRow("cancel") << QList<Answer>{Answer::cancel} << false;
        QTest::newRow("try again, still gone") << QList<Answer>{Answer::retry, Answer::cancel} << false;
        QTest::newRow("save elsewhere") << QList<Answer>{Answer::saveAs} << true;
    }
    void goneFolderIsToldBeforeTheDialog() {
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, saved);
        openRecipes({"Tea"}, "stick/Recipes.FA1");
        QVERIFY(QDir(m_home.filePath("stick")).removeRecursively());
        for (Answer answer : answers) {
            m_prompts->setNextAnswer(answer);
        }
        const QString elsewhere = m_home.filePath("Elsewhere.FA1");
        // Queued in every row but used just by "save elsewhere". The count of save dialogs below
        // proves that the other rows end before one opens.
        m_dialogs->saveAnswers.push_back(elsewhere);
        QCOMPARE(flow().saveFileAs(), saved);
        QCOMPARE(m_prompts->asked.size(), answers.size());
        for (const Question& asked : m_prompts->asked) {
            QCOMPARE(asked.id, QStringLiteral("folderGoneDialog"));
            QCOMPARE(asked.text,
                     QStringLiteral("The folder of Recipes.FA1 is no longer there. Was the drive removed?"));
        }
        QCOMPARE(m_dialogs->saveCalls, saved ? 1 : 0);
        // The flow may not bring the folder back by itself, which would put a file where the
        // removed drive used to be.
        QVERIFY(!QDir(m_home.filePath("stick")).exists());
        if (saved) {
            // The suggestion is the bare file name, without the path of the folder that is gone.
            QCOMPARE(m_dialogs->lastSuggestedName, QStringLiteral("Recipes.FA1"));
            QCOMPARE(m_prompts->saved[0].path, elsewhere);
            QVERIFY(QFile::exists(elsewhere));
        }
    }
#endif

    // The header's name stands for one file: its full path is in the tooltip and description.
    void headerCarriesTheFullPath() {
        const QString path = openRecipes({"Tea"}, "stick/Recipes.FA1");
        const auto* label = m_window->findChild<QLabel*>("fileLabel");
        // The visible text is the bare name, while the path appears with the platform's own
        // separators: backslashes on Windows, slashes elsewhere.
        QCOMPARE(label->text(), QStringLiteral("Recipes.FA1"));
        QCOMPARE(label->toolTip(), QDir::toNativeSeparators(path));
        QCOMPARE(label->accessibleDescription(), QDir::toNativeSeparators(path));
    }

    // Another program wrote the file since it was opened: the save asks before replacing it.
    void changedFileIsAskedAboutBeforeSaving_data() {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Answer>("answer");
        // The control row: its answer is not queued, since the test sets one just for changed
        // files and expects no question here.
        QTest::newRow("unchanged: no question") << false << Answer::overwrite;
        QTest::newRow("cancel") << true << Answer::cancel;
        QTest::newRow("overwrite") << true << Answer::overwrite;
        QTest::newRow("save as") << true << Answer::saveAs;
    }
    void changedFileIsAskedAboutBeforeSaving() {
        QFETCH(bool, changed);
        QFETCH(Answer, answer);
        const QString path = openRecipes({"Mine"});
        document().duplicateRecipe(document().recipes().front(), QStringLiteral("Mine too"));
        const QByteArray theirs = imageOf({"Theirs"});
        if (changed) {
            // Written after opening, so that the file on disk differs from the state the flow
            // loaded.
            writeAsAnotherProgram(path, theirs);
            m_prompts->setNextAnswer(answer);
        }
        const QString other = m_home.filePath("Mine.FA1");
        // Two paths for up to two save dialogs. The first picks the changed file and leads to the
        // question; the second is taken when "save as" opens the dialog again.
        m_dialogs->saveAnswers.push_back(path);
        m_dialogs->saveAnswers.push_back(other);
        const bool saved = flow().saveFileAs();
        if (!changed) {
            QVERIFY(saved);
            QVERIFY(m_prompts->asked.isEmpty());
            return;
        }
        QCOMPARE(m_prompts->askedIds(), QStringList{"changedOnDiskDialog"});
        const Question& asked = m_prompts->asked.constFirst();
        QCOMPARE(asked.text,
                 QStringLiteral("Recipes.FA1 was changed by another program since you opened it."));
        QCOMPARE(asked.answers,
                 (QList<Answer>{Answer::cancel, Answer::showDifferences, Answer::saveAs, Answer::overwrite}));
        // Overwrite and save as both end in a written file and return true; Cancel is the one
        // answer that gives up the save.
        QCOMPARE(saved, answer != Answer::cancel);
        if (answer == Answer::overwrite) {
            QCOMPARE(FileService::loadFile(path).size(), std::size_t(2));
            // Overwriting must not lose the other program's work: the backup holds the bytes found
            // on disk at the time of the save, not the ones loaded at opening.
            const std::vector<BackupInfo> backups = backupsOf("Recipes.FA1");
            QCOMPARE(backups.size(), std::size_t(1));
            QCOMPARE(readFile(backups[0].path), theirs);
        } else {
            // Cancel and save as both have to leave the other program's file untouched, byte for
            // byte.
            QCOMPARE(readFile(path), theirs);
        }
        QCOMPARE(m_dialogs->saveCalls, answer == Answer::saveAs ? 2 : 1);
        QCOMPARE(QFile::exists(other), answer == Answer::saveAs);
        // The list was unsaved from the start. Overwrite and save as clear the badge, Cancel
        // leaves it.
        QCOMPARE(badgeShown(), answer == Answer::cancel);
    }

    // While idle, a change on disk is asked about once: reload or keep when nothing is unsaved,
    // told when something is (and the save then asks).
    void changeOnDiskWhileIdle_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::addColumn<bool>("modifiedAfter");
        QTest::newRow("reload") << false << Answer::reload << "reloadDialog" << QStringList{"Theirs"}
                                << false;
        // Keeping the list makes it unsaved although nobody edited it, because it no longer
        // matches the file on disk.
        QTest::newRow("keep") << false << Answer::keep << "reloadDialog" << QStringList{"Mine"} << true;
        QTest::newRow("unsaved changes")
            << true << Answer::ok << "changedWhileEditingDialog" << QStringList{"Mine", "Mine too"} << true;
    }
    void changeOnDiskWhileIdle() {
        QFETCH(bool, unsaved);
        QFETCH(Answer, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, namesAfter);
        QFETCH(bool, modifiedAfter);
        const QString path = openRecipes({"Mine"});
        if (unsaved) {
            document().duplicateRecipe(document().recipes().front(), QStringLiteral("Mine too"));
        }
        // A check with nothing changed on disk has to stay silent, even when the list itself has
        // unsaved changes.
        flow().checkDisk();
        QVERIFY(m_prompts->asked.isEmpty());
        writeAsAnotherProgram(path, imageOf({"Theirs"}));
        m_prompts->setNextAnswer(answer);
        flow().checkDisk();
        QCOMPARE(m_prompts->askedIds(), QStringList{question});
        // Both dialogs open with the same sentence; their ids, compared above, tell them apart.
        QCOMPARE(m_prompts->asked[0].text, QStringLiteral("Recipes.FA1 was changed by another program."));
        QCOMPARE(names(), namesAfter);
        QCOMPARE(document().isModified(), modifiedAfter);
        // Once per change, not in a loop.
        flow().checkDisk();
        QCOMPARE(m_prompts->asked.size(), 1);
        // Being told once does not settle the matter: the later save still has to ask before it
        // replaces the other program's file.
        if (unsaved) {
            m_prompts->setNextAnswer(Answer::cancel);
            m_dialogs->saveAnswers.push_back(path);
            QVERIFY(!flow().saveFileAs());
            QCOMPARE(m_prompts->askedIds().last(), QStringLiteral("changedOnDiskDialog"));
        }
    }

    // The file watcher brings the question without any command.
    void watcherNoticesAChange() {
        const QString path = openRecipes({"Mine"});
        // Queued before the write, so that the answer is ready whenever the watcher reports it.
        m_prompts->setNextAnswer(Answer::reload);
        writeAsAnotherProgram(path, imageOf({"Theirs"}));
        // The macro runs the event loop while it waits, which lets the watcher's signal arrive. No
        // checkDisk call is made here.
        QTRY_COMPARE(m_prompts->askedIds(), QStringList{"reloadDialog"});
        QCOMPARE(names(), QStringList{"Theirs"});
        QVERIFY(!document().isModified());
    }

    // Another program deletes the open file or moves it away: told once, without a question;
    // the list counts as unsaved, so closing asks. The file's return under its name, and later
    // writes to it, are noticed again.
    void deletedFileIsTold_data() {
        QTest::addColumn<bool>("moved");
        QTest::newRow("deleted") << false;
        QTest::newRow("moved away") << true;
    }
    void deletedFileIsTold() {
        QFETCH(bool, moved);
        const QString path = openRecipes({"Mine"});
        // Has to listen before the file goes away, or the notice could be missed.
        QSignalSpy notices(&flow(), &FileFlow::notice);
        // Both ways leave nothing at path. After the move the contents still exist under another
        // name, yet the same notice is expected.
        QVERIFY(moved ? QFile::rename(path, m_home.filePath("Elsewhere.FA1")) : QFile::remove(path));
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(),
                 QStringLiteral("Recipes.FA1 was deleted or moved by another program. Its recipes are now "
                                "only in this window."));
        QCOMPARE(screen().noticeText(), notices[0][0].toString());
        QVERIFY(document().isModified());
        QVERIFY(badgeShown());
        // A further check while the file is still missing may not repeat the notice.
        flow().checkDisk();
        QCOMPARE(notices.size(), 1);
        QVERIFY(m_prompts->asked.isEmpty());
        m_prompts->setNextAnswer(Answer::cancel);
        QVERIFY(!m_window->close());
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});

        // The first return of the file. The list has counted as unsaved since the deletion, so the
        // flow tells of the change and does not offer a reload.
        writeAsAnotherProgram(path, imageOf({"Theirs"}));
        m_prompts->setNextAnswer(Answer::ok);
        // Two in all: the closing question from above is asked[0], so the new one is asked[1].
        QTRY_COMPARE(m_prompts->asked.size(), 2);
        QCOMPARE(m_prompts->asked[1].id, QStringLiteral("changedWhileEditingDialog"));
        // A second write with other contents shows that watching goes on after the file came back,
        // and does not end with the first report.
        writeAsAnotherProgram(path, imageOf({"Theirs", "More"}));
        m_prompts->setNextAnswer(Answer::ok);
        QTRY_COMPARE(m_prompts->asked.size(), 3);
        QCOMPARE(m_prompts->asked[2].id, QStringLiteral("changedWhileEditingDialog"));
        QCOMPARE(names(), QStringList{"Mine"});
        QCOMPARE(notices.size(), 1);
    }

    // Our own save is no change by another program.
    void ownSaveIsNoChangeOnDisk() {
        const QString path = openRecipes({"Mine"});
        document().duplicateRecipe(document().recipes().front(), QStringLiteral("Mine too"));
        m_dialogs->saveAnswers.push_back(path);
        // Saves over the open file itself, the case where the flow's own write reaches the watched
        // path.
        QVERIFY(flow().saveFileAs());
        QTest::qWait(50); // lets the watcher report the write
        flow().checkDisk();
        QVERIFY(m_prompts->asked.isEmpty());
    }

    // The import's question goes through the prompts too.
    void importChoiceThroughThePrompts_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("namesAfter");
        // Mine is open and the imported file holds In: add puts In at the end, replace leaves just
        // In, and cancel changes nothing.
        QTest::newRow("add") << Answer::add << QStringList{"Mine", "In"};
        QTest::newRow("replace") << Answer::replace << QStringList{"In"};
        QTest::newRow("cancel") << Answer::cancel << QStringList{"Mine"};
    }
    void importChoiceThroughThePrompts() {
        QFETCH(Answer, answer);
        QFETCH(QStringList, namesAfter);
        openRecipes({"Mine"});
        const QString json = m_home.filePath("in.json");
        QFile file(json);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ExportService::toJSON(makeRecipes({"In"})).toUtf8());
        // Closing writes out what is still buffered; without it the import could read an
        // incomplete file.
        file.close();
        m_dialogs->openAnswers.push_back(json);
        m_prompts->setNextAnswer(answer);
        trigger(*m_window, "importJson");
        // The prompt receives the number of recipes found in the file, here 1, not the size of the
        // resulting list.
        QCOMPARE(m_prompts->importCounts, QList<int>{1});
        QCOMPARE(names(), namesAfter);
    }
    // A backup is a file like any other: what restoring it will not keep is told as on open.
    void restoredBackupTellsWhatIsNotKept() {
        openRecipes({"A", "B"});
        QByteArray image = imageOf(numbered(20));
        // Damages the image on purpose, so that checkRecipeImage has something to report while
        // part of the recipes may still be readable.
        image[252] = 0; // the first block marker
        const QString backup = writeFile(m_home.filePath("backup.FA1"), image);
        m_prompts->setNextAnswer(Answer::ok);
        flow().restoreBackup(backup);
        QCOMPARE(m_prompts->askedIds(), QStringList{"notKeptDialog"});
        QCOMPARE(m_prompts->asked[0].text,
                 QStringLiteral("backup.FA1: ") + checkRecipeImage(image).summary());
        // The expected names come from parsing the same damaged bytes, so the test does not fix
        // how many of the 20 recipes survive.
        QStringList readable;
        for (const Recipe& r : FileService::parseRecipes(image)) {
            readable << r.name();
        }
        QCOMPARE(names(), readable); // what can be read is restored all the same
    }

    // Data the program cannot read is told on open, and again before a save over that file.
    void dataNotKeptIsToldOnOpenAndBeforeSaving() {
        QByteArray image = imageOf(numbered(20));
        image[252] = 0; // the first block marker
        const FileCheck check = checkRecipeImage(image);
        // A precondition of the test: if the damage lost nothing, the questions expected below
        // would have no cause.
        QVERIFY(check.losesData());
        const QString path = writeFile(m_home.filePath("Recipes.FA1"), image);
        m_prompts->setNextAnswer(Answer::ok);
        QVERIFY(flow().openPath(path));
        QCOMPARE(m_prompts->askedIds(), QStringList{"notKeptDialog"});
        QCOMPARE(m_prompts->asked[0].text, QStringLiteral("Recipes.FA1: ") + check.summary());
        // The first findings, with how many more there are (the dialog fits a small screen).
        const QStringList detail = m_prompts->asked[0].detail.split(QLatin1Char('\n'));
        // mid stops at the end of a shorter list, so this also holds for fewer than five findings.
        QCOMPARE(detail.mid(0, 5), check.findings.mid(0, 5));
        // At most six lines: three findings give three lines, while nine give the first five and
        // one more line.
        QCOMPARE(detail.size(), std::min<qsizetype>(check.findings.size(), 6));
        // Before a save, even of an untouched list: Cancel writes nothing.
        m_prompts->setNextAnswer(Answer::cancel);
        // No path is queued for this save; the question about the loss is expected all the same.
        QVERIFY(!flow().saveFileAs());
        QCOMPARE(m_prompts->askedIds().last(), QStringLiteral("dataLossDialog"));
        QVERIFY2(m_prompts->asked.last().detail.contains(check.summary()),
                 qPrintable(m_prompts->asked.last().detail));
        // Every recipe fits: the question says only what is lost.
        QCOMPARE(m_prompts->asked.last().title, QStringLiteral("Some Data Will Not Be Kept"));
        QCOMPARE(m_prompts->asked.last().text,
                 QStringLiteral("Data the program could not read will not be kept."));
        QCOMPARE(readFile(path), image);
        // Saved anyway, the file holds only the list: the next save asks nothing.
        m_prompts->setNextAnswer(Answer::saveAnyway);
        m_dialogs->saveAnswers.push_back(path);
        QVERIFY(flow().saveFileAs());
        QVERIFY(readFile(path) != image);
        // Remembers the count so that the second save can be shown to add no question, whatever
        // was asked before.
        const qsizetype asked = m_prompts->asked.size();
        m_dialogs->saveAnswers.push_back(path);
        QVERIFY(flow().saveFileAs());
        QCOMPARE(m_prompts->asked.size(), asked);
    }

    // The import's notice says what was skipped and adjusted.
    void importNoticeTellsSkippedRows_data() {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("notice");
        QTest::newRow("clean") << ""
                               << "Added 2 recipes";
        QTest::newRow("one row skipped") << "broken\n"
                                         << "Added 2 recipes. 1 row was skipped (line 4).";
    }
    void importNoticeTellsSkippedRows() {
        QFETCH(QString, tail);
        QFETCH(QString, notice);
        const QString csv = m_home.filePath("in.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((ExportService::toCSV(makeRecipes({"A", "B"})) + tail).toUtf8());
        file.close();
        m_dialogs->openAnswers.push_back(csv);
        m_prompts->setNextAnswer(Answer::add);
        trigger(*m_window, "importCsv");
        QCOMPARE(m_window->homeScreen().noticeText(), notice);
    }

    // Merge: new recipes checked, differing ones not; checking one (Space) takes its settings.
    // One undo step, named after the file, gives the list back byte for byte.
    void mergeTakesTheCheckedRecipesAsOneStep() {
        showActive();                 // the sheets show inside the window
        openRecipes({"A", "B", "C"}); // 100, 101 and 102 °F
        // Bytes are compared after the undo instead of names, so a changed setting or order would
        // show as well.
        const QByteArray before = FileService::buildFileData(document().snapshot());
        const int steps = document().undoStack()->count();
        // makeRecipes numbers temperatures by position, from 100 up. B is third here and would get
        // 102 instead of the list's 101, so it differs even before it is set to 375.
        std::vector<Recipe> theirs = makeRecipes({"A", "D", "B", "E", "F", "G"});
        theirs[2].setTemperature(375); // B differs; A is the same; C is not in the file
        m_dialogs->openAnswers.push_back(
            writeFile(m_home.filePath("B.FA1"), FileService::buildFileData(theirs)));
        QStringList rows;
        QList<bool> checks;
        QString same;
        QString count;
        // The callback runs while the sheet is open, inside the trigger call below. It stores what
        // it sees in locals, which are compared once the sheet is closed.
        onNextDialog([&](QWidget* sheet) {
            rows = rowTexts(sheet, "mergeList");
            checks = rowChecks(sheet);
            same = labelText(sheet, "sameCount");
            count = labelText(sheet, "resultCount");
            auto* list = sheet->findChild<ComparisonList*>(QStringLiteral("mergeList"));
            // New recipes are listed first, D to G in rows 0 to 3, so row 4 is B, the one that
            // differs.
            list->setCurrentRow(4);
            QTest::keyClick(list, Qt::Key_Space);
            pushButton(sheet, "mergeButton")->click();
        });
        trigger(*m_window, "mergeFile");
        QCOMPARE(m_dialogs->lastExtensions, (QStringList{"FA1", "fa1", "json", "csv"}));
        QCOMPARE(rows, (QStringList{"D, + new: 101°F [Low]", "E, + new: 103°F [Low]", "F, + new: 104°F [Low]",
                                    "G, + new: 105°F [Low]", "B, differs: temperature 101°F → 375°F"}));
        QCOMPARE(checks, (QList<bool>{true, true, true, true, false}));
        QCOMPARE(same, QStringLiteral("1 recipe is the same in both"));
        // Read before B is checked: 3 recipes in the list + 4 new ones = 7. Checking B would not
        // change this, since it takes over settings and adds no recipe.
        QCOMPARE(count, QStringLiteral("The list will hold 7 of 224 recipes."));
        // New recipes go to the end in the file's order, while B keeps its place at position 1
        // with the new temperature.
        QCOMPARE(names(), (QStringList{"A", "B", "C", "D", "E", "F", "G"}));
        QCOMPARE(document().recipes()[1]->temperature(), 375);
        QCOMPARE(document().undoStack()->count(), steps + 1);
        // Five counts the 4 new recipes and the one that differs; A, the same in both, is not
        // counted.
        QCOMPARE(document().undoStack()->undoText(), QStringLiteral("Merge 5 recipes from B.FA1"));
        QCOMPARE(screen().noticeText(), QStringLiteral("Merged 5 recipes from B.FA1"));
        document().undoStack()->undo();
        QCOMPARE(FileService::buildFileData(document().snapshot()), before);
        // Undoing the merge leads back to the state that was opened, so the list counts as saved
        // again.
        QVERIFY(!document().isModified());
        document().undoStack()->redo();
        QCOMPARE(names(), (QStringList{"A", "B", "C", "D", "E", "F", "G"}));
        QCOMPARE(document().recipes()[1]->temperature(), 375);
    }

    // "Merge" waits until the list fits the cooktop file.
    void mergeIsRefusedPastTheFileLimit() {
        showActive(); // the sheets show inside the window
        // 222 + 3 new = 225, one over the limit of 224. Unchecking one recipe brings the list
        // exactly to the limit, which has to be allowed.
        openRecipes(numbered(222));
        m_dialogs->openAnswers.push_back(writeRecipes("B.FA1", {"X", "Y", "Z"}));
        QStringList counts;
        QList<bool> enabled;
        onNextDialog([&](QWidget* sheet) {
            QPushButton* merge = pushButton(sheet, "mergeButton");
            counts << labelText(sheet, "resultCount");
            enabled << merge->isEnabled();
            // Row 0 is X, the first new recipe. The label and the button have to follow the check
            // at once, with no other action in between.
            sheet->findChild<ComparisonList*>(QStringLiteral("mergeList"))
                ->item(0)
                ->setCheckState(Qt::Unchecked);
            counts << labelText(sheet, "resultCount");
            enabled << merge->isEnabled();
            merge->click();
        });
        trigger(*m_window, "mergeFile");
        QCOMPARE(counts, (QStringList{"The list would hold 225 recipes, 1 more than the cooktop file holds "
                                      "(224). Uncheck some new recipes.",
                                      "The list will hold 224 of 224 recipes."}));
        QCOMPARE(enabled, (QList<bool>{false, true}));
        QCOMPARE(int(document().recipes().size()), 224);
        // Positions 0 to 221 are the opened recipes, so the rest shows that Y and Z came in and
        // the unchecked X did not.
        QCOMPARE(names().mid(222), (QStringList{"Y", "Z"}));
    }

    // A file that holds nothing new: told, no sheet, nothing to undo.
    void nothingToMergeIsTold_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("theirs");
        QTest::newRow("the same file") << "B.FA1" << QStringList{"A", "B"};
        // B is missing from this file. A merge does not remove recipes, so that alone is nothing
        // to merge.
        QTest::newRow("fewer, as JSON") << "B.json" << QStringList{"A"};
        QTest::newRow("as CSV") << "B.csv" << QStringList{"A", "B"};
    }
    void nothingToMergeIsTold() {
        QFETCH(QString, file);
        QFETCH(QStringList, theirs);
        openRecipes({"A", "B"});
        const std::vector<Recipe> recipes = makeRecipes(theirs);
        const QString path = m_home.filePath(file);
        if (file.endsWith(QLatin1String(".FA1"))) {
            writeFile(path, FileService::buildFileData(recipes));
        } else {
            const bool json = file.endsWith(QLatin1String(".json"));
            writeFile(path, (json ? ExportService::toJSON(recipes) : ExportService::toCSV(recipes)).toUtf8());
        }
        m_dialogs->openAnswers.push_back(path);
        // Created before the command, so that a sheet opened by it would be noticed.
        DialogWatch watch;
        trigger(*m_window, "mergeFile");
        QCOMPARE(watch.settle(100), 0);
        QCOMPARE(screen().noticeText(),
                 QStringLiteral("Nothing to merge: every recipe in %1 is already in the list.").arg(file));
        // Not even an empty step may be left on the undo stack, or Undo would be offered with
        // nothing to take back.
        QCOMPARE(document().undoStack()->count(), 0);
        QVERIFY(!document().isModified());
    }

    // The flow's merge and comparison sheets show temperatures in the unit chosen in the window.
    void sheetsShowTheChosenUnit() {
        showActive(); // the sheets show inside the window
        trigger(*m_window, "celsius");
        const QString path = openRecipes({"A", "B"}); // 100 and 101 °F
        std::vector<Recipe> theirs = makeRecipes({"A", "B", "C"});
        theirs[1].setTemperature(375); // B differs; C is new at 102 °F
        m_dialogs->openAnswers.push_back(
            writeFile(m_home.filePath("Other.FA1"), FileService::buildFileData(theirs)));
        QStringList merged;
        onNextDialog([&](QWidget* sheet) {
            merged = rowTexts(sheet, "mergeList");
            pushButton(sheet, "mergeButton")->click();
        });
        trigger(*m_window, "mergeFile");
        // Converted and rounded for display: 102°F is 38.9 and reads 39°C, 101°F is 38.3 and reads
        // 38°C, 375°F is 190.6 and reads 191°C.
        QCOMPARE(merged, (QStringList{"C, + new: 39°C [Low]", "B, differs: temperature 38°C → 191°C"}));

        // The list now holds A, B and C (B unchecked, so as it was); on disk another program leaves A
        // and B at 120 °F.
        std::vector<Recipe> onDisk = makeRecipes({"A", "B"});
        // Changes just B. A keeps 100°F on both sides and therefore gets no row in the comparison.
        onDisk[1].setTemperature(120);
        writeAsAnotherProgram(path, FileService::buildFileData(onDisk));
        // Two answers for one save: the first opens the comparison, the second answers the
        // question when it comes back.
        m_prompts->setNextAnswer(Answer::showDifferences);
        m_prompts->setNextAnswer(Answer::cancel);
        QStringList compared;
        onNextDialog([&](QWidget* view) {
            compared = rowTexts(view, "comparisonList");
            pushButton(view, "closeDialogButton")->click();
        });
        m_dialogs->saveAnswers.push_back(path);
        QVERIFY(!flow().saveFileAs());
        // C came in through the merge and is not in the file on disk, so it reads as removed. For
        // B, 120°F is 48.9 and reads 49°C.
        QCOMPARE(compared, (QStringList{"C, − removed", "B, changed: temperature 38°C → 49°C"}));
    }

    // "Show Differences" shows the list against the file on disk, then the question comes back.
    void showDifferencesThenTheQuestionReturns_data() {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("question");
        QTest::addColumn<Answer>("then");
        // Each row ends with an answer that keeps the list, so the same names are expected at the
        // end of both.
        QTest::newRow("before replacing the file") << true << "changedOnDiskDialog" << Answer::cancel;
        QTest::newRow("idle reload offer") << false << "reloadDialog" << Answer::keep;
    }
    void showDifferencesThenTheQuestionReturns() {
        showActive(); // the sheets show inside the window
        QFETCH(bool, saving);
        QFETCH(QString, question);
        QFETCH(Answer, then);
        const QString path = openRecipes({"Mine", "Old"});
        // Old and New share position 1 and the temperature 101°F, yet they are different recipes
        // by name: one is reported as removed and the other as added, not as a rename.
        std::vector<Recipe> theirs = makeRecipes({"Mine", "New"});
        theirs[0].setTemperature(375);
        writeAsAnotherProgram(path, FileService::buildFileData(theirs));
        m_prompts->setNextAnswer(Answer::showDifferences);
        m_prompts->setNextAnswer(then);
        QStringList rows;
        onNextDialog([&](QWidget* view) {
            rows = rowTexts(view, "comparisonList");
            QVERIFY(pushButton(view, "acceptButton") == nullptr); // read-only
            pushButton(view, "closeDialogButton")->click();
        });
        if (saving) {
            m_dialogs->saveAnswers.push_back(path);
            QVERIFY(!flow().saveFileAs());
        } else {
            flow().checkDisk();
        }
        QCOMPARE(m_prompts->askedIds(), (QStringList{question, question}));
        QCOMPARE(m_prompts->unoffered, 0);
        // The direction is from the list to the file: "added" is on disk but not in the list,
        // "removed" the reverse. Added rows come first, then removed, then changed.
        QCOMPARE(rows,
                 (QStringList{"New, + added", "Old, − removed", "Mine, changed: temperature 100°F → 375°F"}));
        QCOMPARE(names(), (QStringList{"Mine", "Old"}));
    }

    // Compare in the backup history shows what restoring would change; Restore there restores.
    void compareInBackupHistory_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("close") << false;
        QTest::newRow("restore") << true;
    }
    void compareInBackupHistory() {
        showActive(); // the sheets show inside the window
        QFETCH(bool, restore);
        openRecipes({"A", "B"}); // 100 and 101 °F
        const std::vector<Recipe> made = makeRecipes({"A", "B", "C"});
        QDir().mkpath(m_home.filePath("old"));
        // Has the open file's name but lies in another folder, so the backup can be made without
        // touching the open file. Its order is B, A, C.
        const QString source = writeFile(m_home.filePath("old/Recipes.FA1"),
                                         FileService::buildFileData({made[1], made[0], made[2]}));
        QVERIFY(BackupService::createBackup(source));
        QStringList rows;
        QString summary;
        bool historyStayed = false;
        onNextDialog([&](QWidget* history) {
            // The history may fill its rows after it opens, so the button is waited for while the
            // event loop runs.
            QVERIFY(QTest::qWaitFor(
                [&] { return history->findChild<QToolButton*>("compareButton") != nullptr; }));
            // Registered before the click, because the comparison opens and closes within it.
            onNextDialog([&](QWidget* view) {
                rows = rowTexts(view, "comparisonList");
                summary = labelText(view, "comparisonSummary");
                pushButton(view, restore ? "acceptButton" : "closeDialogButton")->click();
            });
            history->findChild<QToolButton*>("compareButton")->click();
            // Read right after the comparison has closed: closing it returns to the history, while
            // restoring closes the history too. A history that stayed has to be rejected here, or
            // showBackupHistory would not return.
            historyStayed = history->isVisible();
            if (historyStayed) {
                qobject_cast<QDialog*>(history)->reject();
            }
        });
        flow().showBackupHistory();
        // From A, B to B, A, C both recipes change places, but one move explains it, so there is a
        // single row for A and none for B.
        QCOMPARE(rows, (QStringList{"C, + added", "A, moved: position 1 → 2"}));
        QCOMPARE(summary, QStringLiteral("1 added, 1 moved"));
        QCOMPARE(historyStayed, !restore);
        QCOMPARE(names(), restore ? (QStringList{"B", "A", "C"}) : (QStringList{"A", "B"}));
    }

    // Open Recent tells two files of the same name apart by their folders.
    void recentFilesShowTheirFolder() {
        const QString first = openRecipes({"A"}, "a/Recipes.FA1");
        const QString second = openRecipes({"B"}, "b/Recipes.FA1");
        QStringList texts;
        // The menu may hold other entries as well, so the object name picks out the ones that
        // stand for files.
        for (QAction* entry : m_window->actions().recentMenu->actions()) {
            if (entry->objectName() == QLatin1String("recentFileAction")) {
                texts << entry->text();
            }
        }
        const auto entry = [](const QString& path) {
            return QStringLiteral("Recipes.FA1  —  ") +
                   QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        };
        // The file opened last comes first.
        QCOMPARE(texts, (QStringList{entry(second), entry(first)}));
    }

#ifdef Q_OS_WIN
    // Windows paths: a drive letter, backslashes, any case. They name one file in the recent
    // list, and the save dialog starts at that file.
    void windowsPaths() {
        const QString path = writeRecipes(QStringLiteral("Stick/Recipes.FA1"), {"A"});
        // The check below makes sure the path really has a drive letter and backslashes; otherwise
        // the test would prove nothing about Windows paths.
        const QString native = QDir::toNativeSeparators(path);
        QVERIFY(native.at(1) == QLatin1Char(':') && native.contains(QLatin1Char('\\')));
        QVERIFY(flow().openPath(native));
        QCOMPARE(names(), QStringList{"A"});
        // The same file in three spellings: native, all lower case and, with forward slashes, all
        // upper case. They have to end up as one recent entry.
        QVERIFY(flow().openPath(native.toLower()));
        QVERIFY(flow().openPath(path.toUpper()));
        QCOMPARE(flow().recentFiles().size(), 1);
        QVERIFY(QFileInfo(flow().recentFiles().constFirst())
                    .canonicalFilePath()
                    .compare(QFileInfo(path).canonicalFilePath(), Qt::CaseInsensitive) == 0);
        // No path means that the dialog was cancelled. The fake still records the suggested name,
        // which is all this part needs.
        m_dialogs->saveAnswers.push_back(std::nullopt);
        flow().saveFileAs();
        QCOMPARE(m_dialogs->saveCalls, 1);
        // The suggestion may be spelled in another case than path, since the file was last opened
        // in upper case. Both are resolved and compared without regard to case.
        QVERIFY(QFileInfo(m_dialogs->lastSuggestedName)
                    .canonicalFilePath()
                    .compare(QFileInfo(path).canonicalFilePath(), Qt::CaseInsensitive) == 0);
    }
#endif
};

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included below it.
QTEST_MAIN(TestFileFlow)
#include "test_file_flow.moc"
