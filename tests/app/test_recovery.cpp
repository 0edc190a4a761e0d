/*
 * Checks that unsaved recipe changes survive a crash, a kill or the end of the session, through a
 * journal that a later window offers back. Each test gets an empty journal folder, a fresh recipe
 * file and fake dialogs from init(), then queues its answers and starts a window on that folder.
 * Some tests look at the journal while the list changes, others leave a journal first and look at
 * the questions of the next start. Two run a separate editor program and stop it from outside.
 * Nearly everywhere the recipe file is compared with its first bytes, as only a save may write it.
 */
#include "home_screen.h"
#include "main_window.h"
#include "onboarding_dialog.h"
#include "recovery_journal.h"
#include "services/file_service.h"
#include "session_end.h"
#include "support/app_fixtures.h"
#include "support/fake_prompts.h"
#include "support/home_fixtures.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace corvalen;

namespace {

// A valid journal of `recipes` belonging to `file` (as read from disk now).
JournalContent journalOf(const std::vector<Recipe>& recipes, const QString& file, qint64 changes = 3) {
    // The stamp is taken from the bytes now on disk, so the file has to exist already. A test
    // about a changed file must change it after this call.
    JournalContent content;
    content.recipes = recipes;
    content.filePath = file;
    content.stamp = FileStamp::of(file, readFile(file));
    content.lastChange = QDateTime::currentDateTimeUtc();
    content.changes = changes;
    return content;
}

void expectSameList(const std::vector<Recipe>& actual, const std::vector<Recipe>& expected) {
    // The sizes come first: a failed comparison returns from the helper, so the loop never indexes
    // past the shorter list.
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].name(), expected[i].name());
        QCOMPARE(actual[i].settings(), expected[i].settings());
    }
}

} // namespace

// One window at a time stands for one run of the program, and the journal folder is what passes
// from one run to the next.
class TestRecovery : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_folder;   // the journals
    QString m_file;     // a recipe file
    QByteArray m_bytes; // what it holds
    // The fakes are shared with the window through Platform: a test queues answers in them before
    // the window acts and reads afterwards what was asked.
    std::shared_ptr<FakeFileDialogs> m_dialogs;
    std::shared_ptr<FakePrompts> m_prompts;
    std::shared_ptr<FakePreferences> m_prefs;
    std::unique_ptr<MainWindow> m_window;

    // The new window is built before the assignment destroys the old one, so a test that starts
    // twice resets m_window first. The window takes the fakes that are set at this moment;
    // replacing one later does not reach it. Tests without a left journal pass false, as they need
    // no visible window.
    MainWindow& startWindow(bool show = true) {
        m_window =
            std::make_unique<MainWindow>(Platform{m_dialogs, m_prefs, std::make_shared<FakeUrlLauncher>(),
                                                  std::make_shared<FakeDrives>(), m_prompts, m_folder});
        m_window->resize(1200, 800);
        if (show) {
            m_window->show();
        }
        return *m_window;
    }
    // The lock files beside the journals are not in this list, so its size is the number of
    // journals.
    QStringList journals() const { return RecoveryJournal::journalsIn(m_folder); }
    // Puts a journal into the folder as an earlier run would have left it. It has to be called
    // before startWindow(), which looks for it.
    QString leaveJournal(const JournalContent& content) {
        const QString path = QDir(m_folder).filePath(QStringLiteral("left.journal"));
        RecoveryJournal::write(path, content);
        return path;
    }
    // Lets the window's start-up run: the recovery question is asked from the event loop.
    void settle() { QTest::qWait(20); }

private slots:
    void initTestCase() { useTemporaryHome(m_home); }

    // Runs before each test and each data row. All rows of a test share one folder name, so the
    // folder is emptied first, or a journal of the previous row would be offered.
    void init() {
        m_folder = m_home.filePath(QStringLiteral("recovery-%1").arg(QTest::currentTestFunction()));
        QDir(m_folder).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder));
        m_file = m_home.filePath(QStringLiteral("Recipes.FA1"));
        // These bytes are both the file's content and the reference that shows later whether the
        // file was touched.
        m_bytes = FileService::buildFileData(makeRecipes({"Steak", "Tea", "Eggs", "Rice"}));
        writeFile(m_file, m_bytes);
        // New fakes for each row, so no answer or recorded question is left from the row before.
        m_dialogs = std::make_shared<FakeFileDialogs>();
        m_prompts = std::make_shared<FakePrompts>();
        m_prefs = std::make_shared<FakePreferences>();
    }
    // Runs after a failed row too, so no window still uses the folder when the next init() removes
    // it.
    void cleanup() { m_window.reset(); }

    // After a burst of changes the journal's timer writes the whole list once, with what the
    // file cannot hold; undo back to the opened state removes it.
    void journalFollowsTheList() {
        std::vector<Recipe> full;
        // Fills the file to its limit, so the recipe added below is one more than it can hold.
        for (int i = 0; i < FileService::kMaxRecipes; ++i) {
            full.push_back(makeRecipes({QStringLiteral("R%1").arg(i)}, 75 + i).front());
        }
        writeFile(m_file, FileService::buildFileData(full));
        QVERIFY(QDir(m_folder).removeRecursively()); // a user's first journal makes its folder
        MainWindow& window = startWindow(false);
        QVERIFY(window.fileFlow().openPath(m_file));
        RecipeDocument& document = window.document();
        auto* timer = window.findChild<QTimer*>(QStringLiteral("journalTimer"));
        QVERIFY(timer != nullptr);
        // Opening a file is not a change, so nothing waits to be written yet.
        QVERIFY(!timer->isActive());

        // Neither this extra recipe nor its long name fits into the recipe file, but the journal
        // has to keep both.
        document.addRecipe(Recipe(QStringLiteral("The 225th, with a name longer than any record")));
        document.editRecipe(document.recipes()[3],
                            document.recipes()[3]->copyWith(QStringLiteral("Renamed")));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), JournalKeeper::kDelayMs);
        QVERIFY(journals().isEmpty()); // nothing inside the commands themselves
        // Starts the timer again with no delay, so the test need not wait for kDelayMs. It has to
        // follow the interval check, because start(0) replaces the interval.
        timer->start(0);
        QTRY_COMPARE(journals().size(), 1);

        const JournalContent kept = RecoveryJournal::read(journals().front());
        expectSameList(kept.recipes, document.snapshot());
        QCOMPARE(kept.recipes.size(), std::size_t(225));
        // Written as a recipe file, both lists are cut in the same way and must give the same
        // bytes.
        QCOMPARE(FileService::buildFileData(kept.recipes), FileService::buildFileData(document.snapshot()));
        QCOMPARE(kept.filePath, std::optional<QString>(m_file));
        QVERIFY(kept.stamp);
        // The stamp describes the file as it was opened. Nothing has been saved, so hashing the
        // file now gives the same value.
        QCOMPARE(kept.stamp->hash, QCryptographicHash::hash(readFile(m_file), QCryptographicHash::Sha256));
        QCOMPARE(kept.stamp->size, qint64(8192));
        // Two changes, the added recipe and the new name, although the journal was written once
        // for both.
        QCOMPARE(kept.changes, qint64(2));
        // The lock beside the journal shows other copies of the program that a running window
        // holds it.
        QVERIFY(QFileInfo::exists(journals().front() + QStringLiteral(".lock")));

        // This takes back the new name only. The added recipe is still unsaved, so the journal has
        // to stay.
        document.undoStack()->undo();
        QCOMPARE(journals().size(), 1); // still unsaved
        document.undoStack()->undo();
        // The second undo reaches the opened state. Journal and timer are gone at once, with no
        // event loop in between.
        QVERIFY(journals().isEmpty());
        QVERIFY(!timer->isActive());
    }

    void journalGoesWithTheChanges_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved") << "save";
        QTest::newRow("Don't Save on closing") << "close";
        QTest::newRow("Don't Save before opening another file") << "open";
    }
    void journalGoesWithTheChanges() {
        QFETCH(QString, how);
        MainWindow& window = startWindow(false);
        QVERIFY(window.fileFlow().openPath(m_file));
        window.document().deleteRecipe(window.document().recipes()[0]);
        // Writes the journal now, without waiting for its timer, so each row starts with one that
        // can disappear.
        window.keepUnsavedWork();
        QCOMPARE(journals().size(), 1);
        if (how == QLatin1String("save")) {
            // Saving to the path the file came from; the fake file dialog returns it.
            m_dialogs->saveAnswers.push_back(m_file);
            QVERIFY(window.fileFlow().saveFileAs());
        } else {
            // Closing and opening another file ask the same question, and Discard lets both go on.
            m_prompts->setNextAnswer(Answer::discard);
            if (how == QLatin1String("close")) {
                QVERIFY(window.close());
            } else {
                QVERIFY(window.fileFlow().openPath(m_file));
            }
            QCOMPARE(m_prompts->askedIds(), QStringList{QStringLiteral("unsavedChangesDialog")});
        }
        QVERIFY(journals().isEmpty());
        QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 0); // no lock left either
    }

    void damagedJournalIsSetAside_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("one flipped byte") << "flipped";
        QTest::newRow("newer version") << "newer";
        QTest::newRow("empty") << "empty";
        QTest::newRow("1 GB sparse file") << "huge";
        QTest::newRow("folder in its place") << "folder";
    }
    void damagedJournalIsSetAside() {
        QFETCH(QString, damage);
        const QString path = QDir(m_folder).filePath(QStringLiteral("bad.journal"));
        // Every row starts from a valid journal and spoils one thing, so a refusal comes from that
        // damage alone. The folder and huge rows do not use these bytes.
        QByteArray bytes = RecoveryJournal::encode(journalOf(makeRecipes({"Steak", "Tea"}), m_file));
        if (damage == QLatin1String("truncated")) {
            bytes.chop(bytes.size() / 3);
        } else if (damage == QLatin1String("flipped")) {
            // One bit changes, 20 bytes before the end. The size and the first line stay right, so
            // neither of them can reveal the damage.
            bytes[bytes.size() - 20] = char(bytes[bytes.size() - 20] ^ 0x04);
        } else if (damage == QLatin1String("newer")) {
            // replace() does nothing if the text is not found, so this must match the first line
            // that encode() writes.
            bytes.replace("CORVALEN_RECOVERY 1\n", "CORVALEN_RECOVERY 2\n");
        } else if (damage == QLatin1String("empty")) {
            bytes.clear();
        }
        if (damage == QLatin1String("folder")) {
            // A folder with the journal's name can be listed like a journal but not read as one.
            QVERIFY(QDir().mkpath(path));
        } else if (damage == QLatin1String("huge")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 1 << 30 is 1,073,741,824 bytes. Only the size is set and nothing is written, so it
            // costs little disk space where sparse files are supported. The QFile closes at the
            // end of this block, before the window starts.
            QVERIFY(file.resize(qint64(1) << 30));
        } else {
            writeFile(path, bytes);
        }

        MainWindow& window = startWindow();
        // Without this wait the check for no questions would pass before the start-up had run.
        settle();
        QVERIFY(m_prompts->asked.isEmpty()); // never offered
        QVERIFY(window.document().isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        // The name ends in .damaged, so the next start does not take it for a journal again.
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".damaged"))); // moved aside, not deleted
        QVERIFY2(window.homeScreen().noticeText().contains(QStringLiteral("set aside")),
                 qPrintable(window.homeScreen().noticeText()));
    }

    // A journal that a running copy holds is left to it; one whose holder is gone is offered.
    void lockedJournalIsNotOffered() {
        const QString path = leaveJournal(journalOf(makeRecipes({"Steak"}), m_file));
        QByteArray staleLock;
        {
            // The lock is held until the end of this block, as by a second running copy of the
            // program. Releasing it also removes the lock file.
            const std::unique_ptr<QLockFile> held = RecoveryJournal::lockFor(path);
            QVERIFY(RecoveryJournal::take(*held));
            // Read while the lock is held, because the file is gone after the release.
            staleLock = readFile(path + QStringLiteral(".lock"));
            startWindow();
            settle();
            QVERIFY(m_prompts->asked.isEmpty());
            // The window goes before the lock is released, so it never sees the journal free.
            m_window.reset();
        }
        QVERIFY(QFileInfo::exists(path));

        // The same lock, left by a process that is gone.
        QList<QByteArray> lines = staleLock.split('\n');
        QVERIFY(lines.size() > 1);
        // The first line of a QLockFile is the number of the process that holds it. This one is
        // far above the numbers in normal use, so the holder counts as gone.
        lines[0] = "2000000000";
        writeFile(path + QStringLiteral(".lock"), lines.join('\n'));
        m_prompts->setNextAnswer(Answer::later);
        startWindow();
        QTRY_COMPARE(m_prompts->askedIds(), QStringList{QStringLiteral("recoverDialog")});
        QVERIFY(QFileInfo::exists(path)); // Later keeps it for the next start
        QVERIFY(m_window->document().isEmpty());
        m_window.reset();

        // Left by a gone process that had this process's number (after a restart, often).
        lines[0] = QByteArray::number(QCoreApplication::applicationPid());
        writeFile(path + QStringLiteral(".lock"), lines.join('\n'));
        QFile lock(path + QStringLiteral(".lock"));
        // setFileTime() works only on an open file.
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        lock.close();
        // The old fake already holds one recoverDialog, so the check below would succeed at once
        // without a new question.
        m_prompts = std::make_shared<FakePrompts>();
        m_prompts->setNextAnswer(Answer::later);
        startWindow();
        QTRY_COMPARE(m_prompts->askedIds(), QStringList{QStringLiteral("recoverDialog")});
    }

    // The columns are the answers in the order they are given, the questions expected for them,
    // whether the list comes back, and whether the journal stays on disk. Discard is asked twice;
    // cancelling the second question leads back to the first.
    void answers_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("recovered");
        QTest::addColumn<bool>("kept");
        const QString recover = QStringLiteral("recoverDialog");
        const QString discard = QStringLiteral("discardRecoveryDialog");
        QTest::newRow("Recover") << QList<Answer>{Answer::recover} << QStringList{recover} << true << false;
        QTest::newRow("Later") << QList<Answer>{Answer::later} << QStringList{recover} << false << true;
        // Escape answers with Cancel, which this question does not offer; it has to count as Later
        // and keep the journal.
        QTest::newRow("Escape") << QList<Answer>{Answer::cancel} << QStringList{recover} << false << true;
        QTest::newRow("Discard") << QList<Answer>{Answer::discard, Answer::discard}
                                 << QStringList{recover, discard} << false << false;
        QTest::newRow("Discard, then Cancel and Later")
            << QList<Answer>{Answer::discard, Answer::cancel, Answer::later}
            << QStringList{recover, discard, recover} << false << true;
    }
    void answers() {
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, recovered);
        QFETCH(bool, kept);
        // Names the JSON must escape, and one longer than a record holds.
        const std::vector<Recipe> edited =
            makeRecipes({"Tea \"Sencha\" \\ 2", QStringLiteral("Tab\tand\x01 é ✓"),
                         "A name longer than the cooktop file holds"},
                        200);
        const QString path = leaveJournal(journalOf(edited, m_file, 7));
        // All answers are queued before the start, because the questions come one after another
        // from the event loop.
        for (Answer a : answers) {
            m_prompts->setNextAnswer(a);
        }
        MainWindow& window = startWindow();
        QTRY_COMPARE(m_prompts->askedIds(), asked);
        // Only the Escape row ends with Cancel. In the row with Cancel in the middle, that answer
        // goes to the second question, which offers it.
        QCOMPARE(m_prompts->unoffered, answers.last() == Answer::cancel ? 1 : 0);
        const Question& question = m_prompts->asked.front();
        QCOMPARE(question.title, QStringLiteral("Recover Unsaved Changes?"));
        QCOMPARE(question.answers, (QList<Answer>{Answer::discard, Answer::later, Answer::recover}));
        QCOMPARE(question.defaultAnswer, Answer::recover);
        QVERIFY(question.text.contains(QStringLiteral("Recipes.FA1")));
        QVERIFY(question.detail.contains(QDir::toNativeSeparators(m_home.path())));
        QVERIFY(question.detail.contains(QStringLiteral("Changes: 7")));
        if (asked.contains(QStringLiteral("discardRecoveryDialog"))) {
            QCOMPARE(m_prompts->asked[1].text,
                     QStringLiteral("The unsaved changes to Recipes.FA1 will be lost."));
        }
        // Recover removes the left journal as well, so the one found further down is a new file of
        // the window.
        QCOMPARE(QFileInfo::exists(path), kept);
        QCOMPARE(readFile(m_file), m_bytes); // the recipe file is never touched
        RecipeDocument& document = window.document();
        if (!recovered) {
            QVERIFY(document.isEmpty());
            // The rest concerns the recovered list; for the other rows an empty document was the
            // last thing to check.
            return;
        }
        expectSameList(document.snapshot(), edited);
        // The recovered list counts as unsaved, although nobody has edited it in this window.
        QVERIFY(document.isModified());
        QCOMPARE(document.filePath(), std::optional<QString>(m_file));
        // The window's own journal took over.
        QCOMPARE(journals().size(), 1);
        const JournalContent now = RecoveryJournal::read(journals().front());
        expectSameList(now.recipes, edited);
        // The count is taken over from the left journal; the recovery itself does not add to it.
        QCOMPARE(now.changes, qint64(7));
    }

    // The question says when the file is no longer what the journal saw; the save then asks.
    void fileChangedSinceIsSaid_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("unchanged") << ""
                                   << "";
        QTest::newRow("written by another program")
            << "write"
            << "Recipes.FA1 was changed by another program since then.";
        QTest::newRow("gone") << "remove"
                              << "Recipes.FA1 is no longer in that folder.";
    }
    void fileChangedSinceIsSaid() {
        QFETCH(QString, change);
        QFETCH(QString, sentence);
        // The journal comes before the change, so its stamp describes the file as it was.
        leaveJournal(journalOf(makeRecipes({"Mine"}), m_file));
        if (change == QLatin1String("write")) {
            writeAsAnotherProgram(m_file, FileService::buildFileData(makeRecipes({"Theirs", "More"})));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(m_file));
        }
        m_prompts->setNextAnswer(Answer::recover);
        MainWindow& window = startWindow();
        QTRY_COMPARE(m_prompts->asked.size(), 1);
        const QString text = m_prompts->asked.front().text;
        // Both sentences are looked for in every row, so the unchanged row must show neither and
        // the other two exactly their own.
        QCOMPARE(text.contains(QStringLiteral("was changed by another program")),
                 change == QLatin1String("write"));
        QCOMPARE(text.contains(QStringLiteral("no longer in that folder")),
                 change == QLatin1String("remove"));
        if (!sentence.isEmpty()) {
            QVERIFY(text.endsWith(QLatin1Char(' ') + sentence));
        }
        if (change == QLatin1String("write")) {
            // Saving over the changed file must ask again. With Cancel as the answer, saveFileAs()
            // returns false.
            m_dialogs->saveAnswers.push_back(m_file);
            m_prompts->setNextAnswer(Answer::cancel);
            QVERIFY(!window.fileFlow().saveFileAs());
            QCOMPARE(m_prompts->askedIds().last(), QStringLiteral("changedOnDiskDialog"));
        }
    }

    // The introduction of a first run and a file from the command line wait for the answer.
    void startWaitsForTheQuestion() {
        leaveJournal(journalOf(makeRecipes({"Mine"}), m_file));
        m_prefs = std::make_shared<FakePreferences>(false);
        // The answers are used in this order: the first for the recovery question, the second when
        // the file is about to be opened.
        m_prompts->setNextAnswer(Answer::recover);
        m_prompts->setNextAnswer(Answer::cancel); // the unsaved recovered list before the file opens
        MainWindow& window = startWindow();
        window.openAtStart(m_file);
        // The event loop has not run since the window was started, so neither the questions nor
        // the introduction may have appeared.
        QVERIFY(m_prompts->asked.isEmpty());
        QVERIFY(window.findChild<OnboardingDialog*>() == nullptr);
        QTRY_COMPARE(m_prompts->askedIds(),
                     (QStringList{QStringLiteral("recoverDialog"), QStringLiteral("unsavedChangesDialog")}));
        QVERIFY(window.findChild<OnboardingDialog*>() != nullptr);
        // Cancel kept the recovered list, so the file given at the start was not opened over it.
        QCOMPARE(window.document().recipes().front()->name(), QStringLiteral("Mine"));
        // The introduction is still open at this point and is closed before the window goes.
        for (auto* dialog : window.findChildren<OnboardingDialog*>()) {
            dialog->reject();
        }
    }

    // The real program is killed after edits; the next window offers them back, and only the
    // save writes the file, with exactly the edited recipes.
    void killedProgramIsOffered() {
        QProcess editor;
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QStringLiteral(CORVALEN_RECOVERY_EDITOR), {m_file, m_folder});
        QVERIFY2(editor.waitForStarted(30000), qPrintable(editor.errorString()));
        QByteArray said;
        // The output can arrive in pieces, so it is collected until the word is complete. The loop
        // also ends if the program does, and the check after it then shows what was printed.
        while (!said.contains("ready") && editor.state() == QProcess::Running) {
            editor.waitForReadyRead(1000);
            said += editor.readAllStandardOutput();
        }
        QVERIFY2(said.contains("ready"), said.constData());
        // The program gets no chance to write or tidy up, so what is on disk now is all the next
        // window has.
        editor.kill(); // SIGKILL; TerminateProcess on Windows
        QVERIFY(editor.waitForFinished(30000));
        QCOMPARE(readFile(m_file), m_bytes);
        QCOMPARE(journals().size(), 1);

        // The edits recovery-editor makes, on our own copy.
        std::vector<Recipe> expected = FileService::parseRecipes(m_bytes);
        expected[0] = expected[0].copyWith(QStringLiteral("A name far longer than the cooktop file holds"));
        expected.erase(expected.begin() + 1);
        Recipe added(QStringLiteral("Added"));
        added.setTemperature(300);
        expected.insert(expected.begin(), added);

        m_prompts->setNextAnswer(Answer::recover);
        MainWindow& window = startWindow();
        QTRY_COMPARE(m_prompts->askedIds(), QStringList{QStringLiteral("recoverDialog")});
        expectSameList(window.document().snapshot(), expected);
        // The keyboard goes to the recovered list, as after an open.
        window.activateWindow();
        // Activating a window takes the event loop, so the focus is waited for.
        QTRY_COMPARE(QApplication::focusWidget(), window.findChild<QWidget*>(QStringLiteral("recipeList")));
        QVERIFY(window.document().isModified());
        QCOMPARE(readFile(m_file), m_bytes);

        m_dialogs->saveAnswers.push_back(m_file);
        m_prompts->setNextAnswer(Answer::saveAnyway); // the long name is cut to fit
        QVERIFY(window.fileFlow().saveFileAs());
        // Both sides pass through buildFileData(), so the long name is shortened in the same way
        // in each.
        QCOMPARE(readFile(m_file), FileService::buildFileData(expected));
    }

    // Log-out or shut-down: the journal is written first; the question is asked only where the
    // session manager lets us, and Cancel keeps the session going.
    void sessionEndKeepsTheWork_data() {
        // A session that ends must leave the work in the file, in the journal, or given up by the
        // user. Where no question is allowed, the journal stays and the session ends; Cancel keeps
        // the journal too but stops the end.
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("journalKept");
        QTest::newRow("nothing unsaved") << false << true << int(Answer::cancel) << true << false;
        QTest::newRow("may not ask") << true << false << int(Answer::cancel) << true << true;
        QTest::newRow("saved") << true << true << int(Answer::save) << true << false;
        QTest::newRow("discarded") << true << true << int(Answer::discard) << true << false;
        QTest::newRow("cancelled") << true << true << int(Answer::cancel) << false << true;
    }
    void sessionEndKeepsTheWork() {
        QFETCH(bool, edited);
        QFETCH(bool, mayAsk);
        QFETCH(int, answer);
        QFETCH(bool, ends);
        QFETCH(bool, journalKept);
        MainWindow& window = startWindow(false);
        QVERIFY(window.fileFlow().openPath(m_file));
        if (edited) {
            window.document().deleteRecipe(window.document().recipes()[0]);
        }
        // Queued for every row, but used only where a question is asked.
        m_prompts->setNextAnswer(Answer(answer));
        m_dialogs->saveAnswers.push_back(m_file);
        QCOMPARE(commitWorkBeforeSessionEnds(&window, mayAsk && edited), ends);
        QCOMPARE(m_prompts->askedIds().size(), (mayAsk && edited) ? 1 : 0);
        QCOMPARE(journals().size(), journalKept ? 1 : 0);
        // Discard removes the journal but does not take the edit back, so the list still counts as
        // modified there; only a save clears that.
        QCOMPARE(window.document().isModified(), edited && answer != int(Answer::save));
        const bool saved = edited && mayAsk && answer == int(Answer::save);
        QCOMPARE(readFile(m_file) == m_bytes, !saved);
    }

#ifdef Q_OS_WIN
    // Windows ends the process soon after WM_ENDSESSION: the journal is written before that.
    void endSessionMessageWritesTheJournal_data() {
        QTest::addColumn<bool>("ending");
        QTest::newRow("the session ends") << true;
        QTest::newRow("the end was cancelled") << false;
    }
    void endSessionMessageWritesTheJournal() {
        QFETCH(bool, ending);
        MainWindow& window = startWindow(false);
        // Installed before the message is sent, as it is what reacts to it.
        keepWorkWhenSessionEnds(&window);
        QVERIFY(window.fileFlow().openPath(m_file));
        window.document().deleteRecipe(window.document().recipes()[0]);
        MSG message{};
        message.message = WM_ENDSESSION;
        // In WM_ENDSESSION, wParam tells whether the session really ends; FALSE means that the end
        // was called off, and nothing need be written.
        message.wParam = ending ? TRUE : FALSE;
        qintptr result = 0;
        // Hands the message to the native event filters as Qt does with a real one. The call
        // returns after they have run, so the journal must be there without any wait.
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message, &result);
        QCOMPARE(journals().size(), ending ? 1 : 0);
        QCOMPARE(readFile(m_file), m_bytes);
    }
#endif

#ifndef Q_OS_WIN
    // SIGTERM before the journal's timer: the program writes the journal, then ends.
    void terminatedProgramKeepsItsWork() {
        QProcess editor;
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QStringLiteral(CORVALEN_RECOVERY_EDITOR),
                     {m_file, m_folder, QStringLiteral("--at-once")});
        QVERIFY2(editor.waitForStarted(30000), qPrintable(editor.errorString()));
        QByteArray said;
        // The program says "edited" right after its changes, before the journal's timer is due, so
        // that only the signal can lead to a journal.
        while (!said.contains("edited") && editor.state() == QProcess::Running) {
            editor.waitForReadyRead(1000);
            said += editor.readAllStandardOutput();
        }
        QVERIFY2(said.contains("edited"), said.constData());
        QVERIFY(journals().isEmpty()); // the timer has not run yet
        editor.terminate();            // SIGTERM
        QVERIFY(editor.waitForFinished(30000));
        // A process that dies from the signal itself would report CrashExit. NormalExit with code
        // 0 shows that the program handled SIGTERM and ended on its own.
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
        QCOMPARE(journals().size(), 1);
        const JournalContent kept = RecoveryJournal::read(journals().front());
        // The added recipe stands at the front of the list, so finding it there shows that the
        // journal holds the edited list and not the opened one.
        QCOMPARE(kept.recipes.front().name(), QStringLiteral("Added"));
        QCOMPARE(kept.changes, qint64(4));
        QCOMPARE(readFile(m_file), m_bytes);
    }
#endif
};

QTEST_MAIN(TestRecovery)
#include "test_recovery.moc"
