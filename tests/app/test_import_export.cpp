/*
 * Drives the export, import and restore commands of the home screen and checks the files written,
 * the recipe list, the unsaved badge and the notice text. A test queues file paths in m_dialogs
 * and replies in m_prompts, then triggers a command by name and reads back what both fakes
 * recorded. The queueing has to come first, because the command consumes the answers while it
 * runs. Each test function and data row gets a new window, but the folder behind m_home is shared,
 * so tests that depend on the number of backups empty the backup folder themselves.
 */
#include "corvalen_theme.h"
#include "home_screen.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "support/home_fixtures.h"
#include "support/readonly_folder.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

// Export, import and restore through the real home screen with fake file dialogs.
class TestImportExport : public QObject, protected WindowFixture {
    Q_OBJECT

    QString writeText(const QString& name, const QString& text) {
        // Encodes the text as UTF-8, so accented names survive, and passes on the result of
        // writeFile, which the tests queue as the path to open.
        return writeFile(m_home.filePath(name), text.toUtf8());
    }
    // Counts from 1, so numbered("Old", 3) gives "Old 1", "Old 2", "Old 3"; a count of 0 gives an
    // empty list.
    static QStringList numbered(const QString& stem, int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i) {
            list << QStringLiteral("%1 %2").arg(stem).arg(i);
        }
        return list;
    }

private slots:
    // Qt Test runs this once, before the first init, so the temporary home is in place before a
    // window exists.
    void initTestCase() { useTemporaryHome(m_home); }
    // Runs before each test function and each data row. With faked questions the answers come from
    // m_prompts, so no message box has to be clicked.
    void init() { startWindow(Questions::faked); }
    void cleanup() { closeWindow(); }

    void exportWritesWholeListInListOrder_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("notice");
        QTest::newRow("csv") << "exportCsv"
                             << "csv"
                             << "Exported 5 recipes to CSV";
        QTest::newRow("json") << "exportJson"
                              << "json"
                              << "Exported 5 recipes to JSON";
    }
    void exportWritesWholeListInListOrder() {
        QFETCH(QString, value);
        QFETCH(QString, extension);
        QFETCH(QString, notice);
        openRecipes({"Pear", "Apple", "Fig", "Date", "Kiwi"});
        // The target is an insertion position counted before the recipe is taken out: 5 in a list
        // of five means the end, so Pear goes from first to last.
        window().document().moveRecipe(0, 5); // unsaved, and list order differs from file order
        screen()
            .findChild<QLineEdit*>("searchField")
            ->setText("e"); // a filtered view is not what is exported
        // The two rows use different extensions and so write different files, out.csv and
        // out.json.
        const QString target = m_home.filePath("out." + extension);
        m_dialogs->saveAnswers.push_back(target);
        trigger(window(), value);
        // Exports start in the loaded file's folder.
        QCOMPARE(m_dialogs->lastSuggestedName, m_home.filePath("recipes." + extension));
        QCOMPARE(m_dialogs->lastExtensions, QStringList{extension});
        QCOMPARE(m_dialogs->lastTitle,
                 extension == "csv" ? QStringLiteral("Export to CSV") : QStringLiteral("Export to JSON"));
        QCOMPARE(screen().noticeText(), notice);
        // The second argument is the first recipe's temperature and the rest count up from it.
        // openRecipes gave Pear 100 and Apple 101, so after the move Apple to Kiwi still hold 101
        // to 104.
        const std::vector<Recipe> inOrder = makeRecipes({"Apple", "Fig", "Date", "Kiwi", "Pear"}, 101);
        std::vector<Recipe> expected = inOrder;
        // makeRecipes numbered Pear 105 here because it comes last, but the moved recipe kept its
        // 100, so the last entry is replaced.
        expected.back() = makeRecipes({"Pear"}, 100).front();
        const QString text = QString::fromUtf8(readFile(target));
        if (extension == "csv") {
            QCOMPARE(text, ExportService::toCSV(expected));
            QCOMPARE(text.count(QLatin1Char('\n')), 6); // header and five lines
        } else {
            // The time stamp differs; everything from the recipes on is the same.
            const QString tail = ExportService::toJSON(expected).section(QStringLiteral("\"recipes\""), 1);
            // section(..., 1) returns what follows the first "recipes" key, which cuts off the
            // part of the document that holds the time stamp.
            QCOMPARE(text.section(QStringLiteral("\"recipes\""), 1), tail);
        }
        // An export is not a save: the move made above is still unsaved, so the badge has to stay.
        QVERIFY(badgeShown());
        QCOMPARE(names(), (QStringList{"Apple", "Fig", "Date", "Kiwi", "Pear"}));
    }

    // The new window has no recipes, so the first export must stop with a notice before it asks
    // for a file name.
    void exportEdgeCases() {
        trigger(window(), "exportJson");
        QCOMPARE(screen().noticeText(), QStringLiteral("No recipes to export"));
        QCOMPARE(m_dialogs->saveCalls, 0);
        openRecipes({"Tea"});
        // No save answer is queued at this point, which the fake dialog reports as a cancel.
        trigger(window(), "exportCsv"); // cancelled: silent, the earlier notice stays
        QCOMPARE(m_dialogs->saveCalls, 1);
        QCOMPARE(screen().noticeText(), QStringLiteral("No recipes to export"));
#if CORVALEN_MOUNT_TESTS
        ReadOnlyFolder folder(QStringLiteral("recipes.csv"), QByteArray("old"));
        QVERIFY2(folder.ready(), "cannot make a read-only folder here");
        // The target already exists with the content "old", so a failed export can be told from
        // one that emptied or replaced the file.
        m_dialogs->saveAnswers.push_back(folder.filePath());
        trigger(window(), "exportCsv");
        QVERIFY(screen().noticeText().startsWith(QStringLiteral("Error exporting: ")));
        QCOMPARE(readFile(folder.filePath()), QByteArray("old"));
        // The folder must list just the original file: a failed export leaves no temporary or
        // half-written file beside it.
        QCOMPARE(folder.entries(), QStringList{"recipes.csv"});
#endif
        // The one open call belongs to openRecipes above; the exports went through the save dialog
        // alone.
        QCOMPARE(m_dialogs->openCalls, 1);
    }

    void importAddOrReplace_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QString>("notice");
        // Adding appends: 10 old recipes plus 3 make 13, and the first imported one lands at index
        // 10. Replacing leaves 3, with the first at index 0.
        QTest::newRow("add") << Answer::add << 13 << 10 << "Added 3 recipes";
        QTest::newRow("replace") << Answer::replace << 3 << 0 << "Replaced with 3 recipes";
    }
    void importAddOrReplace() {
        QFETCH(Answer, answer);
        QFETCH(int, count);
        QFETCH(int, selectedIndex);
        QFETCH(QString, notice);
        openRecipes(numbered("Old", 10));
        m_dialogs->openAnswers.push_back(
            writeText("in.json", ExportService::toJSON(makeRecipes({"Old 1", "New B", "New C"}))));
        m_prompts->setNextAnswer(answer);
        trigger(window(), "importJson");
        QCOMPARE(m_dialogs->lastExtensions, QStringList{"json"});
        // Holds the number of recipes named in each Add or Replace question, so this checks both
        // that it was asked once and that it said 3.
        QCOMPARE(m_prompts->importCounts, QList<int>{3});
        QCOMPARE(m_prompts->askedIds(), QStringList()); // nothing unsaved: no other question
        QCOMPARE(m_prompts->unoffered, 0);
        QCOMPARE(int(window().document().recipes().size()), count);
        // Compares pointers, not names. After adding, "Old 1" is at index 0 and at index 10, and
        // the selection must be the imported one.
        QCOMPARE(screen().selectedRecipe(), window().document().recipes()[selectedIndex]);
        QCOMPARE(screen().selectedRecipe()->name(), QStringLiteral("Old 1")); // same name added again
        QVERIFY(badgeShown());
        QCOMPARE(screen().noticeText(), notice);
        // An import changes the list but not the file it belongs to, so a later save still goes to
        // the opened file and not to in.json.
        QCOMPARE(*window().document().filePath(), m_home.filePath("Recipes.FA1"));
    }

    void importWithoutChange_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("notice");
        // The lines after the header are an unclosed quote, a temperature that is no number,
        // blanks, and seven fields. None gives a recipe, so the Add or Replace question must not
        // come up.
        QTest::newRow("malformed csv lines") << "importCsv"
                                             << "in.csv"
                                             << "name,temperature\n\"broken\nonly,two\n   \n1,2,3,4,5,6,7\n"
                                             << "No recipes found in file";
        QTest::newRow("bad json") << "importJson"
                                  << "in.json"
                                  << "{\"recipes\": ["
                                  << "Error importing: ";
        // Empty content is a marker, not the file's text: the test then writes a valid file with
        // one recipe and cancels the Add or Replace question. The file dialog itself is answered.
        QTest::newRow("cancelled dialog") << "importJson"
                                          << "in.json"
                                          << ""
                                          << "";
    }
    void importWithoutChange() {
        QFETCH(QString, value);
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, notice);
        openRecipes({"Tea", "Toast"});
        const QString text = content.isEmpty() ? ExportService::toJSON(makeRecipes({"X"})) : content;
        m_dialogs->openAnswers.push_back(writeText(file, text));
        // The reply is queued for this row alone, since the other two must fail before a question
        // is asked.
        if (content.isEmpty()) {
            m_prompts->setNextAnswer(Answer::cancel);
        }
        trigger(window(), value);
        QCOMPARE(m_prompts->importCounts, content.isEmpty() ? QList<int>{1} : QList<int>());
        QCOMPARE(m_prompts->askedIds(), QStringList());
        // Needs its own check, because startsWith with an empty string is true for whatever notice
        // is shown.
        if (notice.isEmpty()) {
            QVERIFY(screen().noticeText().isEmpty());
        } else {
            QVERIFY(screen().noticeText().startsWith(notice));
        }
        QCOMPARE(names(), (QStringList{"Tea", "Toast"}));
        QVERIFY(!badgeShown());
    }

    void restoreBackup() {
        // Backups of earlier tests would otherwise be counted in the last check, which expects
        // exactly one.
        QDir(BackupService::backupDirectory()).removeRecursively();
        const QString path = openRecipes({"Tea", "Toast"});
        const std::optional<QString> backup = BackupService::createBackup(path);
        QVERIFY(backup);
        // openRecipes uses the file name Recipes.FA1 again, so Tea and Toast now exist in the
        // backup but no longer in the opened file.
        openRecipes({"Other"});
        window().fileFlow().restoreBackup(*backup);
        QCOMPARE(names(), (QStringList{"Tea", "Toast"}));
        QCOMPARE(screen().selectedRecipe(), window().document().recipes().front());
        // After a restore the list belongs to no file, so saving has to ask for a name instead of
        // writing over the file that was open.
        QCOMPARE(screen().findChild<QLabel*>("fileLabel")->text(), QStringLiteral("No file loaded"));
        QVERIFY(badgeShown());
        QCOMPARE(screen().noticeText(), QStringLiteral("Backup restored. Save to keep changes."));
        // The next save proposes the default name and makes no backup.
        m_dialogs->saveAnswers.push_back(m_home.filePath("Restored.FA1"));
        QVERIFY(window().fileFlow().saveFileAs());
        QCOMPARE(m_prompts->saved.size(), 1);
        QCOMPARE(m_dialogs->lastSuggestedName, QStringLiteral("Recipes.FA1"));
        QCOMPARE(BackupService::getBackups().size(), std::size_t(1));
    }

    // Replace All and a restore throw the list away: unsaved changes are asked about first, and
    // Cancel leaves everything as it was.
    void replacingAsksAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("replace all, cancel") << false << Answer::cancel;
        QTest::newRow("replace all, discard") << false << Answer::discard;
        QTest::newRow("restore, cancel") << true << Answer::cancel;
        QTest::newRow("restore, discard") << true << Answer::discard;
    }
    void replacingAsksAboutUnsavedChanges() {
        QFETCH(bool, restore);
        QFETCH(Answer, answer);
        QDir(BackupService::backupDirectory()).removeRecursively();
        // Written straight to disk and not opened, so it affects the window no earlier than the
        // restore.
        const QString backup = writeRecipes("Recipes_1.backup", {"From backup"});
        openRecipes({"Tea", "Toast"});
        // Makes an unsaved change that is also visible: the order becomes Toast, Tea, which the
        // cancel rows look for afterwards.
        window().document().moveRecipe(0, 2);
        const RecipePtr selected = screen().selectedRecipe();
        if (restore) {
            m_prompts->setNextAnswer(answer);
            window().fileFlow().restoreBackup(backup);
        } else {
            m_dialogs->openAnswers.push_back(
                writeText("in.json", ExportService::toJSON(makeRecipes({"Imported"}))));
            // Replies are used in the order they are queued. Replace All answers the import
            // question first, and the row's answer then goes to the question about unsaved
            // changes.
            m_prompts->setNextAnswer(Answer::replace);
            m_prompts->setNextAnswer(answer);
            trigger(window(), "importJson");
            QCOMPARE(m_prompts->importCounts, QList<int>{1});
        }
        // The import question is recorded in importCounts and not here, so one id is expected on
        // both paths.
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        QCOMPARE(m_prompts->asked.constFirst().title, QStringLiteral("Unsaved Changes"));
        QCOMPARE(m_prompts->unoffered, 0);
        if (answer == Answer::cancel) {
            QCOMPARE(names(), (QStringList{"Toast", "Tea"}));
            QCOMPARE(screen().selectedRecipe(), selected);
            QCOMPARE(*window().document().filePath(), m_home.filePath("Recipes.FA1"));
        } else {
            QCOMPARE(names(), QStringList{restore ? "From backup" : "Imported"});
        }
        // Holds for both answers: after Cancel the move is still unsaved, and after Discard the
        // new list has not been written to a file.
        QVERIFY(badgeShown());
    }

    // Outside input is bounded before it is read: a huge file or a deeply nested one is refused
    // with a reason, never with a library's exception text.
    void hugeOrDeepImportsRefused_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("notice");
        QTest::newRow("17 MB") << "huge.json"
                               << "Error importing: file is too large (17 MB)";
        QTest::newRow("deep json") << "deep.json"
                                   << "Error importing: ";
    }
    void hugeOrDeepImportsRefused() {
        QFETCH(QString, file);
        QFETCH(QString, notice);
        openRecipes({"Tea"});
        const QString path = m_home.filePath(file);
        if (file == QLatin1String("huge.json")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(17 * 1024 * 1024)); // sparse: costs no disk
        } else {
            // One MiB of opening brackets asks for 1,048,576 nested arrays that are never closed,
            // enough to exhaust the stack of a parser that recurses once per level.
            writeFile(path, QByteArray(1024 * 1024, '['));
        }
        m_dialogs->openAnswers.push_back(path);
        // Created before the command so that it covers the whole import; settle must then report
        // that no dialog came up, as the refusal belongs in the notice.
        DialogWatch watch;
        trigger(window(), "importJson");
        QCOMPARE(watch.settle(100), 0);
        QCOMPARE(m_prompts->importCounts, QList<int>());
        QCOMPARE(m_prompts->askedIds(), QStringList());
        const QString shown = screen().noticeText();
        QVERIFY2(shown.startsWith(notice), qPrintable(shown));
        // The deep row's expected text is just the prefix, so this makes sure that a reason
        // follows it.
        QVERIFY2(shown.size() > QStringLiteral("Error importing: ").size(), qPrintable(shown));
        for (const char* leak : {"bad_alloc", "std::", "json.exception", "unexpected"}) {
            QVERIFY2(!shown.contains(QLatin1String(leak)), qPrintable(shown));
        }
        QCOMPARE(names(), QStringList{"Tea"});
    }

    void restoreDamagedBackupKeepsList() {
        openRecipes({"Tea"});
        // 100 bytes instead of the 8192 the loader expects, so the size check refuses the file and
        // both numbers appear in the notice.
        const QString damaged = writeFile(m_home.filePath("bad.backup"), QByteArray(100, 'x'));
        window().fileFlow().restoreBackup(damaged);
        QCOMPARE(screen().noticeText(),
                 QStringLiteral("Error loading backup: Invalid file size: expected 8192, got 100"));
        QCOMPARE(names(), QStringList{"Tea"});
        // A successful restore drops the file path; a failed one must keep it, along with the list
        // and its saved state.
        QVERIFY(window().document().filePath().has_value());
        QVERIFY(!badgeShown());
        QVERIFY(screen().findChild<QWidget*>(QStringLiteral("recipeList"))->isVisibleTo(&screen()));
    }

#ifndef Q_OS_WIN // no Python in the Wine prefix; the exported bytes are the same code on both
    void exportsReadByPython() {
        // The set-up installs Python; without it this check of the exports would not run,
        // so it fails rather than pass untested.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        QVERIFY2(!python.isEmpty(), "python3 is not installed; scripts/install-deps.sh installs it");
        // The names hold commas, double quotes and accented letters, so they come back unchanged
        // only if CSV quoting, JSON escaping and UTF-8 encoding are all right.
        const QStringList awkward{"Crème, \"brûlée\"", "Plain", "Comma, then \"quotes\""};
        window().document().replaceRecipes(makeRecipes(awkward), QStringLiteral("Replace All"));
        const QString csvPath = m_home.filePath("py.csv");
        const QString jsonPath = m_home.filePath("py.json");
        m_dialogs->saveAnswers.push_back(csvPath);
        trigger(window(), "exportCsv");
        m_dialogs->saveAnswers.push_back(jsonPath);
        trigger(window(), "exportJson");
        // Prints four lines: names and temperatures from the CSV, without its header row, then the
        // same two from the JSON. The separator "|" occurs in none of the names.
        const QString script =
            QStringLiteral("import csv, json, sys\n"
                           "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8', newline='')))\n"
                           "doc = json.load(open(sys.argv[2], encoding='utf-8'))\n"
                           "print('|'.join(r[0] for r in rows[1:]))\n"
                           "print('|'.join(str(r[1]) for r in rows[1:]))\n"
                           "print('|'.join(r['name'] for r in doc['recipes']))\n"
                           "print('|'.join(str(r['temperature']) for r in doc['recipes']))\n");
        QProcess py;
        // The arguments go to the process as a list without a shell, so the script and the paths
        // need no quoting.
        py.start(python, {"-c", script, csvPath, jsonPath});
        QVERIFY(py.waitForFinished(20000));
        QCOMPARE(py.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
        // value() returns an empty string for a line that is missing, so short output fails the
        // comparison instead of indexing past the end.
        QCOMPARE(lines.value(0), awkward.join('|'));
        QCOMPARE(lines.value(1), QStringLiteral("100|101|102"));
        QCOMPARE(lines.value(2), awkward.join('|'));
        QCOMPARE(lines.value(3), QStringLiteral("100|101|102"));
    }
#endif
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestImportExport)
#include "test_import_export.moc"
