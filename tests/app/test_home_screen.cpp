/*
 * Drives the main window's home screen from the outside: tests load recipes through a fake file
 * dialog, act through widgets, keys or the document, then compare list rows, labels, selection and
 * written bytes. The shared fixture holds the window, a temporary home, queued answers for file
 * dialogs and prompts, and a record of what was asked. Modal calls block, so answers and dialog
 * callbacks have to be queued before the action that needs them. The document holds the recipes,
 * the selection and the undo stack, while the list shows a filtered and sorted view of it. Many
 * tests therefore check both sides.
 */
#include "accessibility.h"
#include "corvalen_theme.h"
#include "home_screen.h"
#include "recipe_list_view.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "settings.h"
#include "support/home_fixtures.h"
#include "support/readonly_folder.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

using namespace corvalen;

// QObject has to stay the first base, because moc requires it. QTest runs init() and cleanup()
// around each data row as well as each plain test, so a row may leave filters, selection or
// unsaved changes behind without touching the next one.
class TestHomeScreen : public QObject, protected WindowFixture {
    Q_OBJECT

    QString label(const char* name) { return screen().findChild<QLabel*>(name)->text(); }
    // Looks only in the page now on top of the stack, so a name label on a hidden page is not read
    // by mistake. A page without such a label gives a null string, which QCOMPARE treats as equal
    // to an empty one.
    QString detailName() {
        auto* pages = screen().findChild<QStackedWidget*>("detailArea");
        auto* name = pages->currentWidget()->findChild<QLabel*>("recipeName");
        return name ? name->text() : QString();
    }
    bool saveEnabled() { return screen().findChild<QToolButton*>("saveButton")->isEnabled(); }
    QLineEdit* search() { return screen().findChild<QLineEdit*>("searchField"); }
    // Reads the rows from the view's own model, so the result has the search, category and sort
    // applied. Compare it with the document's order to tell a moved recipe from a merely sorted
    // one.
    QStringList visibleNames() {
        QStringList names;
        auto* model = screen().findChild<QListView*>("recipeList")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            names << model->index(row, 0).data().toString();
        }
        return names;
    }

private slots:
    // Runs once, before the first init(), so the temporary home is in place before a window is
    // built.
    void initTestCase() { useTemporaryHome(m_home); }
    // With faked questions the prompts are answered from m_prompts. The edit, add and wizard
    // dialogs are still real ones here, which is why their tests go through onNextDialog().
    void init() { startWindow(Questions::faked); }
    void cleanup() { closeWindow(); }

    void startState() {
        QCOMPARE(label("fileLabel"), QStringLiteral("No file loaded"));
        QVERIFY(!badgeShown());
        QVERIFY(!saveEnabled());
        // isVisibleTo() asks whether the button would show if the screen did. isVisible() would be
        // false here, as the window has not been shown.
        QVERIFY(screen().findChild<QPushButton*>("emptyOpenButton")->isVisibleTo(&screen()));
        QCOMPARE(screen().findChild<QPushButton*>("emptyOpenButton")->text(),
                 QStringLiteral("Open .FA1 file"));
        QVERIFY(!screen().selectedRecipe());
        QCOMPARE(screen().findChild<QToolButton*>("openButton")->toolTip(), QStringLiteral("Open (Ctrl+O)"));
        QCOMPARE(screen().findChild<QToolButton*>("saveButton")->toolTip(),
                 QStringLiteral("Save As (Ctrl+S)"));
        QCOMPARE(screen().findChild<QToolButton*>("moreButton")->accessibleName(),
                 QStringLiteral("More Options"));
    }

    void openSelectsFirstAndShowsFileName() {
        openRecipes({"Tea", "Steak", "Eggs"}, QStringLiteral("Kitchen.FA1"));
        QCOMPARE(m_dialogs->lastExtensions, (QStringList{"FA1", "fa1"}));
        QCOMPARE(names(), (QStringList{"Tea", "Steak", "Eggs"}));
        // Recipes are compared as pointers, so this checks that the very first recipe object is
        // selected and not just one with the same name.
        QCOMPARE(screen().selectedRecipe(), window().document().recipes().front());
        QCOMPARE(label("fileLabel"), QStringLiteral("Kitchen.FA1"));
        QCOMPARE(label("counterLabel"), QStringLiteral("RECIPES (3)"));
        QCOMPARE(detailName(), QStringLiteral("Tea"));
        QVERIFY(saveEnabled());
        QVERIFY(!badgeShown());
    }

    void openEmptyFile() {
        // The file has the size the loader expects, 8192 bytes, but is filled with 0xFF, which
        // loads as no recipes at all. It is a valid empty file and not an error.
        const QString path = writeFile(m_home.filePath("Empty.FA1"), QByteArray(8192, char(0xFF)));
        m_dialogs->openAnswers.push_back(path);
        window().fileFlow().openFile();
        QVERIFY(window().document().recipes().empty());
        QVERIFY(!screen().selectedRecipe());
        QCOMPARE(label("fileLabel"), QStringLiteral("Empty.FA1"));
        // A loaded file alone does not enable saving; the list must hold a recipe.
        QVERIFY(!saveEnabled());
    }

    void openCancelledChangesNothing() {
        openRecipes({"Tea"});
        window().fileFlow().openFile(); // no answer queued: cancelled
        QCOMPARE(names(), QStringList{"Tea"});
        QVERIFY(screen().noticeText().isEmpty());
    }

    void openWrongSizeKeepsEverything() {
        openRecipes({"Tea", "Toast"});
        // Moves the selection from Tea to Toast. Opening selects the first recipe, so only a
        // selection on another row can show that the failed open did not reset it.
        screen().selectNextRecipe();
        const RecipePtr selected = screen().selectedRecipe();
        // Half the expected size. The load has to fail before the document is touched, since the
        // list, the selection and the file label are all compared with their former state below.
        m_dialogs->openAnswers.push_back(writeFile(m_home.filePath("bad.FA1"), QByteArray(4096, 'x')));
        window().fileFlow().openFile();
        QCOMPARE(screen().noticeText(),
                 QStringLiteral("Error loading file: Invalid file size: expected 8192, got 4096"));
        QCOMPARE(names(), (QStringList{"Tea", "Toast"}));
        QCOMPARE(screen().selectedRecipe(), selected);
        QCOMPARE(label("fileLabel"), QStringLiteral("Recipes.FA1"));
        QVERIFY(screen().findChild<QWidget*>(QStringLiteral("recipeList"))->isVisibleTo(&screen()));
        // A second failure must replace the first notice, so the text compared next cannot be left
        // over from the wrong size.
        m_dialogs->openAnswers.push_back(m_home.filePath("missing.FA1"));
        window().fileFlow().openFile();
        QCOMPARE(screen().noticeText(), QStringLiteral("Error loading file: File not found"));
    }

    void counterAndFilteredRows_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("counter");
        const QStringList none;
        QTest::newRow("unfiltered") << ""
                                    << "All"
                                    << "Custom"
                                    << QStringList{"Green tea", "Steak", "banana", "Apple", "Salmon"}
                                    << "RECIPES (5)";
        // The search ignores case and matches inside words: "TEA" is found in "Green tea" and also
        // in "Steak" (s-tea-k).
        QTest::newRow("TEA finds steak too")
            << "TEA"
            << "All"
            << "Custom" << QStringList{"Green tea", "Steak"} << "SHOWING 2 OF 5";
        QTest::newRow("trailing blank") << "green "
                                        << "All"
                                        << "Custom" << QStringList{"Green tea"} << "SHOWING 1 OF 5";
        QTest::newRow("no match") << "zzz"
                                  << "All"
                                  << "Custom" << none << "SHOWING 0 OF 5";
        // A sort other than Custom counts as a filter even though it hides nothing, so the counter
        // reads "SHOWING 5 OF 5". The order ignores case: banana comes straight after Apple, where
        // a plain byte comparison would put it last.
        QTest::newRow("sort by name alone")
            << ""
            << "All"
            << "Name" << QStringList{"Apple", "banana", "Green tea", "Salmon", "Steak"} << "SHOWING 5 OF 5";
        // The temperatures are not in this table; they come with the recipes the fixture builds
        // for these names. A change there can change the order expected here.
        QTest::newRow("sort by temp")
            << ""
            << "All"
            << "Temp" << QStringList{"Salmon", "Apple", "banana", "Steak", "Green tea"} << "SHOWING 5 OF 5";
        // No category is set on any recipe. Salmon counts as seafood by its name, which
        // filterFollowsRenames() relies on too.
        QTest::newRow("category seafood") << ""
                                          << "Seafood"
                                          << "Custom" << QStringList{"Salmon"} << "SHOWING 1 OF 5";
    }
    void counterAndFilteredRows() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(QString, sort);
        QFETCH(QStringList, rows);
        QFETCH(QString, counter);
        // Opening selects the first recipe, Green tea, before any filter is set. The filters below
        // then either keep it on show or drop it from the selection.
        openRecipes({"Green tea", "Steak", "banana", "Apple", "Salmon"});
        search()->setText(query);
        // On a box that is not editable, setCurrentText() does nothing when no entry has that
        // text. A misspelt category or sort in the table would leave the box as it was and surface
        // as wrong rows.
        screen().findChild<QComboBox*>("categoryBox")->setCurrentText(category);
        screen().findChild<QComboBox*>("sortBox")->setCurrentText(sort);
        QCOMPARE(visibleNames(), rows);
        QCOMPARE(label("counterLabel"), counter);
        auto* clear = screen().findChild<QPushButton*>("clearFiltersButton");
        // Derived from the expected counter text so the table needs no extra column: "SHOWING 5 OF
        // 5" gives true, "RECIPES (5)" gives false.
        const bool filtered = counter.startsWith("SHOWING");
        QCOMPARE(clear->isVisibleTo(&screen()), filtered);
        auto* list = screen().findChild<QListView*>("recipeList");
        // Rows can be dragged only while the list shows the document's own order. Under a filter
        // or sort, a row number no longer names a position in the document.
        QCOMPARE(list->dragEnabled(), !filtered);
        // A drop between rows is a drop on the root, so the view asks the flags of the invalid
        // index. The bool() is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(bool(list->model()->flags(QModelIndex()) & Qt::ItemIsDropEnabled), !filtered);
        // The selected recipe stays selected and shown while the list shows it, and only then.
        const QString shown = rows.contains("Green tea") ? QStringLiteral("Green tea") : QString();
        // Green tea is shown for the "TEA" search and the sorts, and nothing for "zzz" or Seafood.
        QCOMPARE(detailName(), shown);
        if (filtered) {
            clear->click();
            QCOMPARE(label("counterLabel"), QStringLiteral("RECIPES (5)"));
            QCOMPARE(detailName(), shown); // nothing comes back selected
            QCOMPARE(search()->text(), QString());
            QCOMPARE(screen().findChild<QComboBox*>("sortBox")->currentText(), QStringLiteral("Custom"));
        }
    }

    // The list filters and sorts on what a recipe is now: a rename into or out of the search,
    // the category or the name order shows at once, and so does its undo.
    void filterFollowsRenames_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("row"); // the recipe renamed, in the list's own order
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Row 1 is Steak. As Roast it no longer contains "tea", so only Green tea is left.
        QTest::newRow("renamed out of the search")
            << "tea"
            << "All"
            << "Custom" << 1 << "Roast" << QStringList{"Green tea", "Steak"} << QStringList{"Green tea"};
        // Row 3 is Apple. As Iced Tea it enters the search and is listed after Steak, because
        // Custom keeps the document's order and a rename does not move a recipe.
        QTest::newRow("renamed into the search")
            << "tea"
            << "All"
            << "Custom" << 3 << "Iced Tea" << QStringList{"Green tea", "Steak"}
            << QStringList{"Green tea", "Steak", "Iced Tea"};
        // Row 2 is banana. As Tuna it joins the category and stands before Salmon, which is row 4.
        QTest::newRow("renamed into the category")
            << ""
            << "Seafood"
            << "Custom" << 2 << "Tuna" << QStringList{"Salmon"} << QStringList{"Tuna", "Salmon"};
        QTest::newRow("renamed out of the category")
            << ""
            << "Seafood"
            << "Custom" << 4 << "Rice" << QStringList{"Salmon"} << QStringList();
        // Apple goes from first to last in the name order, so the rows have to be sorted again and
        // not just repainted.
        QTest::newRow("renamed within the name order")
            << ""
            << "All"
            << "Name" << 3 << "Zucchini" << QStringList{"Apple", "banana", "Green tea", "Salmon", "Steak"}
            << QStringList{"banana", "Green tea", "Salmon", "Steak", "Zucchini"};
    }
    void filterFollowsRenames() {
        QFETCH(QString, query);
        QFETCH(QString, category);
        QFETCH(QString, sort);
        QFETCH(int, row);
        QFETCH(QString, newName);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        openRecipes({"Green tea", "Steak", "banana", "Apple", "Salmon"});
        search()->setText(query);
        screen().findChild<QComboBox*>("categoryBox")->setCurrentText(category);
        screen().findChild<QComboBox*>("sortBox")->setCurrentText(sort);
        QCOMPARE(visibleNames(), before); // the keys of every row are worked out now
        // The row counts in the document's order and not among the visible rows. The pointer is
        // copied because the edit changes the list it was taken from.
        const RecipePtr renamed = window().document().recipes()[std::size_t(row)];
        // Only the name differs; the settings are passed on as they were. The list must therefore
        // react to the name alone.
        QVERIFY(window().document().editRecipe(renamed, Recipe(newName, renamed->settings())));
        QCOMPARE(visibleNames(), after);
        // Undo and redo have to refresh the filter just as the edit did, in both directions.
        trigger(window(), "undo");
        QCOMPARE(visibleNames(), before);
        trigger(window(), "redo");
        QCOMPARE(visibleNames(), after);
    }

    void openKeepsSearch() {
        openRecipes({"Tea", "Toast"});
        search()->setText("toa");
        // Of the new names only "Toast again" contains "toa"; "Coast" has the same letters close
        // together but not in that order. The search is applied to the new file and not cleared by
        // opening it.
        openRecipes({"Toast again", "Tea", "Coast"}, "Other.FA1");
        QCOMPARE(visibleNames(), (QStringList{"Toast again"}));
        QCOMPARE(search()->text(), QStringLiteral("toa"));
    }

    void reorder_data() {
        QTest::addColumn<int>("from");
        // A gap in the list as it was before the move, from 0 (before the first) to the number of
        // recipes (after the last). It is not the row where the recipe ends up.
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        // A goes into the gap before D, gap 3. With A taken out of the front, it lands at row 2.
        QTest::newRow("0 to 3") << 0 << 3 << QStringList{"B", "C", "A", "D"};
        QTest::newRow("3 to 0") << 3 << 0 << QStringList{"D", "A", "B", "C"};
        // Gap 4 is behind the last of the four recipes, so B ends at row 3.
        QTest::newRow("to the end") << 1 << 4 << QStringList{"A", "C", "D", "B"};
    }
    void reorder() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        openRecipes({"A", "B", "C", "D"});
        const RecipePtr selected = screen().selectedRecipe();
        window().document().moveRecipe(from, to);
        QCOMPARE(names(), order);
        QCOMPARE(visibleNames(), order);
        // A was selected on opening. It stays selected by identity, even in the first row of the
        // table, where it moves from row 0 to row 2.
        QCOMPARE(screen().selectedRecipe(), selected);
        QVERIFY(badgeShown());
    }

    void dropPositionFollowsRowHalves() {
        openRecipes({"A", "B", "C", "D"});
        window().show();
        // The rows must be laid out before visualRect() gives usable rectangles, so the window is
        // shown first.
        QVERIFY(QTest::qWaitForWindowExposed(&screen()));
        auto* list = screen().findChild<RecipeListView*>("recipeList");
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // Five pixels above the middle of row 1 means the gap before it, and five below means the
        // gap after it. These are the same gap numbers that moveRecipe() takes, so a drop can pass
        // them on unchanged.
        QCOMPARE(list->dropPosition(second.center() - QPoint(0, 5)), 1);
        QCOMPARE(list->dropPosition(second.center() + QPoint(0, 5)), 2);
        // Near the bottom of the viewport the answer is gap 4, the end of the list.
        QCOMPARE(list->dropPosition(QPoint(10, list->viewport()->height() - 2)), 4);
    }

    void stepping() {
        openRecipes({"A", "B", "C"});
        // A reference to the document's live list, enough here because stepping changes only the
        // selection.
        const auto& r = window().document().recipes();
        screen().selectPreviousRecipe(); // first: stays
        QCOMPARE(screen().selectedRecipe(), r[0]);
        screen().selectNextRecipe();
        screen().selectNextRecipe();
        QCOMPARE(screen().selectedRecipe(), r[2]);
        screen().selectNextRecipe(); // last: stays
        QCOMPARE(screen().selectedRecipe(), r[2]);
        // A search that hides the selected recipe selects none; Down goes to the first visible.
        search()->setText("a");
        // C was selected and does not contain "a", so the search takes it out of the selection. A
        // is the one row left, and the next step down lands on it.
        QVERIFY(!screen().selectedRecipe());
        screen().selectNextRecipe();
        QCOMPARE(screen().selectedRecipe(), r[0]);
    }

    void steppingWithNothingSelected() {
        openRecipes({"A", "B", "C"});
        screen().selectRecipe(nullptr);
        // With no starting point, going up enters the list at its end and going down enters it at
        // its start.
        screen().selectPreviousRecipe();
        QCOMPARE(screen().selectedRecipe(), window().document().recipes()[2]);
        screen().selectRecipe(nullptr);
        screen().selectNextRecipe();
        QCOMPARE(screen().selectedRecipe(), window().document().recipes()[0]);
    }

    void duplicateNamesUseIdentity() {
        openRecipes({"Same", "Same", "Other"});
        const auto& r = window().document().recipes();
        // Selects the second of two recipes with one name. Code that looked a recipe up by name
        // would find the first, and the checks below tell the two apart.
        screen().selectRecipe(r[1]);
        auto* model = screen().findChild<QListView*>("recipeList")->model();
        // The model answers under this role whether the row is selected. Just one of the two
        // namesakes may say so.
        QVERIFY(!model->index(0, 0).data(Qt::UserRole + 2).toBool());
        QVERIFY(model->index(1, 0).data(Qt::UserRole + 2).toBool());
        // From row 1 the next is Other at row 2. A lookup by name would start from row 0 and stop
        // at row 1.
        screen().selectNextRecipe();
        QCOMPARE(screen().selectedRecipe(), r[2]);
        screen().selectPreviousRecipe();
        QCOMPARE(screen().selectedRecipe(), r[1]);
    }

    void arrowKeysAndEscapeFromTheKeyboard() {
        openRecipes({"Apple", "Banana", "Cherry"});
        // Key handling depends on focus, which needs a window that is really shown.
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen()));
        auto* list = screen().findChild<QListView*>("recipeList");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(screen().selectedRecipe()->name(), QStringLiteral("Banana"));
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier); // not the table's "Down": selects one more
        QCOMPARE(window().document().selectedCount(), 2);
        QCOMPARE(screen().selectedRecipe()->name(), QStringLiteral("Cherry"));
        // The first Up goes from Cherry to Banana and drops the extended selection. The second
        // reaches Apple, with one recipe selected.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(screen().selectedRecipe()->name(), QStringLiteral("Apple"));
        QCOMPARE(window().document().selectedCount(), 1);
        // In the search field the arrows still step the list; Escape clears the search.
        search()->setFocus();
        // "an" occurs in Banana alone. Apple was selected and is hidden by this, so Down starts
        // from nothing and takes the first visible row.
        QTest::keyClicks(search(), "an");
        QTest::keyClick(search(), Qt::Key_Down);
        QCOMPARE(screen().selectedRecipe()->name(), QStringLiteral("Banana"));
        // In the search field Backspace edits the text, leaving "a". The recipe count is checked
        // next because the key must not reach a command that acts on the selected Banana.
        QTest::keyClick(search(), Qt::Key_Backspace);
        QCOMPARE(search()->text(), QStringLiteral("a"));
        QCOMPARE(window().document().recipes().size(), std::size_t(3));
        QTest::keyClick(search(), Qt::Key_Escape);
        QCOMPARE(search()->text(), QString());
        QCOMPARE(label("counterLabel"), QStringLiteral("RECIPES (3)"));
    }

    void saveWritesExactBytesAndBacksUpFirst() {
        const QString original = openRecipes({"Tea", "Toast"});
        // Read before the change, to show later that saving under another name leaves the loaded
        // file alone.
        const QByteArray originalBytes = readFile(original);
        window().document().moveRecipe(1, 0);
        QVERIFY(badgeShown());
        const QString target = m_home.filePath("Saved.FA1");
        m_dialogs->saveAnswers.push_back(target);
        QVERIFY(window().fileFlow().saveFileAs());
        QCOMPARE(m_prompts->saved.size(), 1);
        QCOMPARE(m_prompts->saved.constFirst().path, target);
        QCOMPARE(m_dialogs->lastTitle, QStringLiteral("Save Recipe File"));
        // The dialog starts at the loaded file itself, so Enter puts it back where it came from.
        QCOMPARE(m_dialogs->lastSuggestedName, original);
        // Builds the expected file independently of the window: the same two recipes, swapped as
        // moveRecipe(1, 0) swapped them. A comparison of the whole image catches a wrong order as
        // well as a stray byte.
        std::vector<Recipe> expected = makeRecipes({"Tea", "Toast"});
        std::swap(expected[0], expected[1]);
        QCOMPARE(readFile(target), FileService::buildFileData(expected));
        QCOMPARE(readFile(original), originalBytes);
        QCOMPARE(label("fileLabel"), QStringLiteral("Saved.FA1"));
        QVERIFY(!badgeShown());
        // Next save suggests the current name.
        m_dialogs->saveAnswers.push_back(std::nullopt);
        QVERIFY(!window().fileFlow().saveFileAs());
        QCOMPARE(m_dialogs->lastSuggestedName, target);
    }

    void saveOverLoadedFileBacksUpOldBytes() {
        // Saves in other tests may have left backups behind, and the count below has to be exactly
        // one.
        QDir(BackupService::backupDirectory()).removeRecursively();
        const QString path = openRecipes({"Tea", "Toast"});
        // The backup must hold these bytes, so it has to be taken before the save overwrites the
        // file.
        const QByteArray before = readFile(path);
        window().document().moveRecipe(1, 0);
        m_dialogs->saveAnswers.push_back(path);
        QVERIFY(window().fileFlow().saveFileAs());
        QCOMPARE(m_prompts->saved.size(), 1);
        const auto backups = BackupService::getBackups();
        QCOMPARE(backups.size(), std::size_t(1));
        QCOMPARE(backups[0].originalName, QStringLiteral("Recipes.FA1"));
        QCOMPARE(readFile(backups[0].path), before);
        // Shows that the save really wrote something. Without it, a save that did nothing would
        // leave the old bytes in place unnoticed.
        QVERIFY(readFile(path) != before);
    }

#if CORVALEN_MOUNT_TESTS
    void failedSaveKeepsBadgeAndFile() {
        openRecipes({"Tea", "Toast"});
        window().document().moveRecipe(1, 0);
        // The target already exists with other content, so the test can tell an untouched file
        // from one that was emptied or half written.
        const QByteArray previous = FileService::buildFileData(makeRecipes({"Old"}));
        ReadOnlyFolder folder(QStringLiteral("Target.FA1"), previous);
        QVERIFY2(folder.ready(), "cannot make a read-only folder here");
        m_dialogs->saveAnswers.push_back(folder.filePath());
        QVERIFY(!window().fileFlow().saveFileAs());
        QVERIFY(screen().noticeText().startsWith(QStringLiteral("Error saving file: ")));
        // A reason has to follow the prefix; the prefix alone would tell the user nothing.
        QVERIFY(screen().noticeText().size() > QStringLiteral("Error saving file: ").size());
        QVERIFY(badgeShown());
        QCOMPARE(readFile(folder.filePath()), previous);
        // The folder holds the target and nothing else, so the failed save left no temporary file
        // there.
        QCOMPARE(folder.entries(), QStringList{"Target.FA1"});
        QCOMPARE(label("fileLabel"), QStringLiteral("Recipes.FA1"));
    }
#endif

    void unsavedChangesPrompt_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("proceeds");
        QTest::newRow("cancel") << Answer::cancel << false;
        QTest::newRow("discard") << Answer::discard << true;
    }
    void unsavedChangesPrompt() {
        QFETCH(Answer, answer);
        QFETCH(bool, proceeds);
        openRecipes({"A", "B"});
        // Gap 2 is the end of the list, so the order becomes B, A and the document counts as
        // changed.
        window().document().moveRecipe(0, 2);
        const QString other = writeRecipes("Other.FA1", {"X"});
        m_dialogs->openAnswers.push_back(other);
        m_prompts->setNextAnswer(answer);
        window().fileFlow().openFile();
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        QCOMPARE(m_prompts->asked.constFirst().title, QStringLiteral("Unsaved Changes"));
        QVERIFY(m_prompts->asked.constFirst().text.contains(
            QStringLiteral("Your recipes have unsaved changes.")));
        QCOMPARE(m_prompts->unoffered, 0);
        // openRecipes() accounts for the first call. On cancel the count stays at one, which shows
        // that the question comes before the file dialog and not after it.
        QCOMPARE(m_dialogs->openCalls, proceeds ? 2 : 1);
        // Cancel keeps the unsaved order B, A; discard replaces it with the other file.
        QCOMPARE(names(), proceeds ? QStringList{"X"} : (QStringList{"B", "A"}));
    }

    // Choosing Save in the prompt leads to the save dialog, and cancelling there counts as
    // cancelling it all. The open must not go on, or the unsaved order would be lost.
    void unsavedPromptSaveThatIsCancelledAbandonsOpen() {
        openRecipes({"A", "B"});
        window().document().moveRecipe(0, 2);
        m_prompts->setNextAnswer(Answer::save);
        window().fileFlow().openFile(); // the save dialog gets no answer: cancelled
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        QCOMPARE(m_prompts->unoffered, 0);
        QCOMPARE(m_dialogs->saveCalls, 1);
        // Still the one call from openRecipes(): the second open never got as far as its dialog.
        QCOMPARE(m_dialogs->openCalls, 1);
        QVERIFY(badgeShown());
    }

    void openFolderIsSaid() {
        openRecipes({"Tea"});
        m_dialogs->openAnswers.push_back(m_home.path());
        window().fileFlow().openFile();
        QCOMPARE(screen().noticeText(), QStringLiteral("Error loading file: Is a folder"));
        QCOMPARE(names(), QStringList{"Tea"});
    }

    // An empty list cannot be saved, so the prompt does not offer to.
    void unsavedPromptWithEmptyListOffersNoSave() {
        openRecipes({"A"});
        // Emptying the list is a change like any other and sets the badge, although there is
        // nothing left to save.
        window().document().replaceRecipes({}, QStringLiteral("Replace All"));
        QVERIFY(badgeShown());
        m_prompts->setNextAnswer(Answer::cancel);
        window().fileFlow().openFile();
        QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        QList<Answer> answers = m_prompts->asked.constFirst().answers;
        // The order of the buttons does not matter in this test. Sorting is by enum value, so the
        // expected list has to be written in enum order as well.
        std::sort(answers.begin(), answers.end());
        QCOMPARE(answers, (QList<Answer>{Answer::cancel, Answer::discard}));
        QCOMPARE(m_dialogs->saveCalls, 0);
        QCOMPARE(m_dialogs->openCalls, 1); // the first open only: Cancel stopped the second
    }

    // Names that the file cannot give back are named before saving, and the warning fits on a
    // small screen whatever the names.
    void dataLossWarningNamesWhatIsLost() {
        // Replaces the window from init(), whose faked prompts have no widget to measure.
        startWindow(Questions::shown); // measures the real dialog
        // The first two names count as empty, because a name ends at its first NUL and the second
        // begins with one. The third is cut to "Cut". The NUL is added as a QChar since a C string
        // literal would end there.
        QStringList names{"", QString(QChar(0)) + "Lost", QString("Cut") + QChar(0) + "here", "Kept"};
        // Thirty names of 10000 characters, running through the alphabet so that both narrow and
        // wide letters are tried against the dialog's width.
        for (int i = 0; i < 30; ++i) {
            names << QString(10000, QChar(u'a' + i % 26));
        }
        std::vector<Recipe> recipes;
        for (const QString& name : names) {
            recipes.emplace_back(name);
        }
        // The recipes go straight into the document. Loading them from a file would cut the very
        // names the warning has to report.
        window().document().replaceRecipes(recipes, QStringLiteral("Replace All"));
        QString details;
        QSize size;
        // The callback runs inside saveFileAs(), while the warning is open. Text and size are
        // copied out there because the dialog is gone once Cancel has been clicked.
        onNextDialog([&](QWidget* dialog) {
            for (auto* l : dialog->findChildren<QLabel*>()) {
                details += l->text();
            }
            size = dialog->frameGeometry().size();
            clickButton(dialog, "Cancel");
        });
        m_dialogs->saveAnswers.push_back(m_home.filePath("Lost.FA1"));
        QVERIFY(!window().fileFlow().saveFileAs());
        QVERIFY2(details.contains("2 recipes have empty names and will not be kept."), qPrintable(details));
        // A NUL cannot be displayed, so the warning shows U+FFFD in its place, beside what will be
        // left of the name.
        QVERIFY2(details.contains(QString::fromUtf8("Cut\uFFFDhere  →  Cut")), qPrintable(details));
        // 31 names are shortened: "Cut" and the thirty long ones. Five are listed, and the other
        // 26 are given as a number, which keeps the dialog's height bounded.
        QVERIFY2(details.contains(QString::fromUtf8("… and 26 more")), qPrintable(details));
        QVERIFY2(size.height() <= 900 && size.width() <= 1400,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }

    void dataLossWarning_data() {
        QTest::addColumn<bool>("saveAnyway");
        QTest::newRow("cancel") << false;
        QTest::newRow("save anyway") << true;
    }
    void dataLossWarning() {
        QFETCH(bool, saveAnyway);
        std::vector<Recipe> recipes = makeRecipes({"A name that is much longer than the cooktop can hold"});
        // Set directly in the document, because a file could not deliver a name of this length.
        window().document().replaceRecipes(recipes, QStringLiteral("Replace All"));
        m_prompts->setNextAnswer(saveAnyway ? Answer::saveAnyway : Answer::cancel);
        // Both rows use the same path. The cancel row comes first, when no save has created the
        // file yet, so its check that nothing exists depends on that order.
        const QString target = m_home.filePath("Cut.FA1");
        m_dialogs->saveAnswers.push_back(target);
        QCOMPARE(window().fileFlow().saveFileAs(), saveAnyway);
        QCOMPARE(m_prompts->askedIds(), QStringList{"dataLossDialog"});
        QCOMPARE(m_prompts->unoffered, 0);
        const Question& asked = m_prompts->asked.constFirst();
        // Looks for the first 28 characters of the name. Title, text and detail are joined because
        // it does not matter here which of them carries it.
        QVERIFY((asked.title + asked.text + asked.detail)
                    .contains(QStringLiteral("A name that is much longer t")));
        QCOMPARE(m_prompts->saved.size(), saveAnyway ? 1 : 0);
        QCOMPARE(QFile::exists(target), saveAnyway);
        // The warning comes before the file dialog, so after Cancel no file name is asked for and
        // the queued answer stays unused.
        QCOMPARE(m_dialogs->saveCalls, saveAnyway ? 1 : 0);
    }

    // The warning before a save counts what the file cannot hold: 224 recipes fit, the 225th
    // is named as left out.
    void dataLossWarningCountsTheLeftOut_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("warning"); // empty: no warning, the save goes ahead
        QTest::newRow("224 fit") << 224 << "";
        QTest::newRow("225: the last 1 left out")
            << 225 << "The cooktop file holds at most 224 recipes: the last 1 will be left out.";
        QTest::newRow("230: the last 6 left out")
            << 230 << "The cooktop file holds at most 224 recipes: the last 6 will be left out.";
    }
    void dataLossWarningCountsTheLeftOut() {
        QFETCH(int, count);
        QFETCH(QString, warning);
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("Recipe %1").arg(i);
        }
        // The document itself takes more than 224 recipes; the limit belongs to the file and shows
        // up on saving.
        window().document().replaceRecipes(makeRecipes(names), QStringLiteral("Replace All"));
        // Queued for each row, but with 224 recipes no question is asked and the answer is not
        // used.
        m_prompts->setNextAnswer(Answer::cancel);
        const QString target = m_home.filePath(QStringLiteral("Full%1.FA1").arg(count));
        m_dialogs->saveAnswers.push_back(target);
        QCOMPARE(window().fileFlow().saveFileAs(), warning.isEmpty());
        if (warning.isEmpty()) {
            QCOMPARE(m_prompts->askedIds(), QStringList());
            QCOMPARE(m_prompts->saved.size(), 1);
            // Reads the file back to show that all 224 were stored, so the missing warning was
            // right.
            QCOMPARE(FileService::loadFile(target).size(), std::size_t(count));
        } else {
            QCOMPARE(m_prompts->askedIds(), QStringList{"dataLossDialog"});
            const Question& asked = m_prompts->asked.constFirst();
            QCOMPARE(asked.title, QStringLiteral("Some Recipes Will Change"));
            // Splits the message into lines, since contains() on a list wants a whole element to
            // match. The warning must therefore be a line of its own, with the exact number.
            const QStringList texts =
                (asked.text + QLatin1Char('\n') + asked.detail).split(QLatin1Char('\n'));
            QVERIFY2(texts.contains(warning), qPrintable(texts.join('|')));
            QVERIFY(!QFile::exists(target));
        }
    }

    void copyRecipe_data() {
        QTest::addColumn<std::optional<QString>>("answer"); // nothing: cancelled
        QTest::addColumn<QString>("added");                 // empty: nothing added
        QTest::newRow("proposal") << std::optional<QString>("Soup Copy") << "Soup Copy";
        QTest::newRow("cleared") << std::optional<QString>("") << "";
        // Three blanks are not an empty name. They are accepted and kept as typed, without
        // trimming.
        QTest::newRow("spaces only") << std::optional<QString>("   ") << "   ";
        QTest::newRow("cancelled") << std::optional<QString>() << "";
    }
    void copyRecipe() {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, added);
        openRecipes({"Soup", "Tea"});
        m_prompts->nextTexts.push_back(answer);
        // Shortcuts reach only an active window, so it is shown and activated before the key is
        // sent.
        showActive();
        QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_prompts->askedTexts.size(), 1);
        const TextQuestion& asked = m_prompts->askedTexts.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Copy Recipe"));
        QCOMPARE(asked.initialText, QStringLiteral("Soup Copy"));
        QCOMPARE(asked.accept, Answer::copy);
        // Clearing the name and cancelling end the same way: nothing is added, and the badge stays
        // off because the document was not touched.
        if (added.isEmpty()) {
            QCOMPARE(names(), (QStringList{"Soup", "Tea"}));
            QVERIFY(!badgeShown());
            return;
        }
        QCOMPARE(names(), (QStringList{"Soup", "Tea", added}));
        QCOMPARE(screen().selectedRecipe(), window().document().recipes().back());
        // Compares the first seven bytes of the settings; duplicateSeveral() compares them whole.
        QCOMPARE(window().document().recipes().back()->settings().left(7),
                 window().document().recipes().front()->settings().left(7));
        QVERIFY(badgeShown());
    }

    void copyOfLongNameKeptAsTyped() {
        const QString longName(28, QLatin1Char('x'));
        openRecipes({longName});
        m_prompts->nextTexts.push_back(longName + QStringLiteral(" Copy"));
        showActive();
        QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_prompts->askedTexts.constFirst().initialText, longName + QStringLiteral(" Copy"));
        // 28 characters plus the five of " Copy". The document keeps the long name, and shortening
        // is left to the save and its warning.
        QCOMPARE(window().document().recipes().back()->name().size(), 33);
    }

    void deleteRecipe_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("selected");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selectedAfter");
        // After B is deleted the selection goes to A, the first recipe, and not to C, which moved
        // up into B's row.
        QTest::newRow("selected goes to first")
            << QStringList{"A", "B", "C"} << 1 << Answer::remove << QStringList{"A", "C"} << "A";
        // Deleting the only recipe leaves nothing selected, so the expected name is empty.
        QTest::newRow("last one") << QStringList{"A"} << 0 << Answer::remove << QStringList{} << "";
        QTest::newRow("cancel") << QStringList{"A", "B"} << 1 << Answer::cancel << QStringList{"A", "B"}
                                << "B";
    }
    void deleteRecipe() {
        QFETCH(QStringList, before);
        QFETCH(int, selected);
        QFETCH(Answer, answer);
        QFETCH(QStringList, left);
        QFETCH(QString, selectedAfter);
        openRecipes(before);
        screen().selectRecipe(window().document().recipes()[selected]);
        m_prompts->setNextAnswer(answer);
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Delete);
        QCOMPARE(m_prompts->askedIds(), QStringList{"deleteRecipeDialog"});
        const Question& asked = m_prompts->asked.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Delete Recipe"));
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to delete \"%1\"?").arg(before[selected]));
        QCOMPARE(asked.kind, QuestionKind::destructiveConfirmation);
        QCOMPARE(m_prompts->unoffered, 0);
        QCOMPARE(names(), left);
        QCOMPARE(selectedName(), selectedAfter);
        QCOMPARE(badgeShown(), answer == Answer::remove);
    }

    // Twelve recipes, "Recipe 001" to "Recipe 012", with `rows` selected (the first current).
    void openTwelve(const QList<int>& rows) {
        QStringList twelve;
        for (int i = 1; i <= 12; ++i) {
            twelve << QStringLiteral("Recipe %1").arg(i, 3, 10, QLatin1Char('0'));
        }
        openRecipes(twelve);
        RecipeList chosen;
        for (int row : rows) {
            chosen.push_back(document().recipes()[std::size_t(row)]);
        }
        // The first entry in the given order becomes the current recipe, also when it is not the
        // topmost row. With no rows there is no current recipe either.
        document().setSelection(chosen, chosen.empty() ? nullptr : chosen.front());
    }
    // Names come in list order, whatever order they were selected in. This helper stands among the
    // test slots, but QTest runs only slots that return void and take no arguments, so neither it
    // nor its neighbours are run as tests.
    QStringList selectedNames() {
        QStringList list;
        for (const RecipePtr& r : document().selectedRecipes()) {
            list << r->name();
        }
        return list;
    }
    // Takes the name without its ending: actionOn("edit") looks at editAction.
    bool actionOn(const char* name) {
        return window().findChild<QAction*>(QString::fromLatin1(name) + "Action")->isEnabled();
    }

    // Several selected: one question with the count (Cancel focused and the default), one undo
    // step, and undo puts each back in its place, byte for byte.
    void deleteSeveral_data() {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("delete") << Answer::remove;
        QTest::newRow("cancel") << Answer::cancel;
    }
    void deleteSeveral() {
        QFETCH(Answer, answer);
        // Rows count from 0, so these are Recipe 002, 005 and 010. They are not adjacent, so undo
        // has to find three separate places again.
        openTwelve({1, 4, 9});
        // The whole file image, so that the comparison after undo covers order, names and settings
        // at once.
        const QByteArray image = FileService::buildFileData(document().snapshot());
        const QStringList before = names();
        m_prompts->setNextAnswer(answer);
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Delete);
        QCOMPARE(m_prompts->askedIds(), QStringList{"deleteRecipesDialog"});
        const Question& asked = m_prompts->asked.constFirst();
        QCOMPARE(asked.text, QStringLiteral("Delete 3 recipes?"));
        QCOMPARE(asked.kind, QuestionKind::destructiveConfirmation); // Cancel focused and the default
        // Here the order counts, unlike in the unsaved changes test: Cancel comes first.
        QCOMPARE(asked.answers, (QList<Answer>{Answer::cancel, Answer::remove}));
        if (answer == Answer::cancel) {
            QCOMPARE(names(), before);
            QVERIFY(!badgeShown());
            return;
        }
        QCOMPARE(names().size(), 9);
        QVERIFY(!names().contains("Recipe 002") && !names().contains("Recipe 005") &&
                !names().contains("Recipe 010"));
        // Three deletions make one step. With three steps, a single undo would bring back only one
        // recipe.
        QCOMPARE(document().undoStack()->count(), 1);
        trigger(window(), "undo");
        QCOMPARE(FileService::buildFileData(document().snapshot()), image);
        // Undo restores the selection too, not just the recipes.
        QCOMPARE(selectedNames(), (QStringList{"Recipe 002", "Recipe 005", "Recipe 010"}));
    }

    // Copy of several asks for no names: each copy gets " Copy", all in one undo step.
    void duplicateSeveral() {
        // Selected in reverse, row 7 before row 2. The copies still come out in list order, Recipe
        // 003 before Recipe 008, which shows that the order of selection does not matter.
        openTwelve({7, 2});
        showActive();
        QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(m_prompts->askedTexts.isEmpty());
        QCOMPARE(names().size(), 14);
        // The copies go to the end, from row 12 on, and not next to their originals.
        QCOMPARE(names().mid(12), (QStringList{"Recipe 003 Copy", "Recipe 008 Copy"}));
        QCOMPARE(selectedNames(), names().mid(12));
        QCOMPARE(document().recipes()[12]->settings(), document().recipes()[2]->settings());
        QCOMPARE(document().undoStack()->count(), 1);
        trigger(window(), "undo");
        QCOMPARE(names().size(), 12);
        // Undo removes both copies and gives the selection back to the recipes they were made
        // from.
        QCOMPARE(selectedNames(), (QStringList{"Recipe 003", "Recipe 008"}));
    }

    // The detail panel lists what is selected, in words; a screen reader hears the count.
    void severalSelectedAreShownAndSaid() {
        openTwelve({0});
        showActive();
        auto* list = screen().findChild<QListView*>("recipeList");
        for (int row : {2, 5}) {
            // Mouse events of an item view go to its viewport, whose coordinates visualRect()
            // uses. Control adds each row to the selection instead of replacing it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualRect(list->model()->index(row, 0)).center());
        }
        QCOMPARE(label("selectionTitle"), QStringLiteral("3 recipes selected"));
        QCOMPARE(label("selectionNames"), QStringLiteral("Recipe 001\nRecipe 003\nRecipe 006"));
        QCOMPARE(window().findChild<LiveStatus*>()->accessibleName(),
                 QStringLiteral("3 of 12 recipes selected"));
        // Edit stays with the current recipe, the one clicked last.
        QCOMPARE(selectedName(), QStringLiteral("Recipe 006"));
        QVERIFY(actionOn("edit") && actionOn("exportSelectedJson") && actionOn("exportSelectedCsv"));
        // A search that hides one of them says the new count.
        search()->setText("Recipe 00");
        // "Recipe 00" hides only 010 to 012. All three selected recipes stay visible, so the count
        // does not change.
        QCOMPARE(label("selectionTitle"), QStringLiteral("3 recipes selected"));
        search()->setText("Recipe 003");
        QCOMPARE(selectedNames(), QStringList{"Recipe 003"});
        // With one recipe left, the panel goes from the list of names back to that recipe's own
        // page.
        QCOMPARE(detailName(), QStringLiteral("Recipe 003"));
    }

    // Export Selected writes the selected recipes only, in list order.
    void exportSelected() {
        // Row 6 is selected ahead of row 1, so a file written in order of selection would begin
        // with Recipe 007 and fail below.
        openTwelve({6, 1});
        const QString target = m_home.filePath("chosen.json");
        m_dialogs->saveAnswers.push_back(target);
        trigger(window(), "exportSelectedJson");
        QCOMPARE(m_dialogs->lastTitle, QStringLiteral("Export Selected to JSON"));
        // Read back with the program's own importer, so the test does not depend on the layout of
        // the JSON text.
        const std::vector<Recipe> written = ExportService::fromJSON(ExportService::readFile(target));
        QCOMPARE(int(written.size()), 2);
        QCOMPARE(written[0].name(), QStringLiteral("Recipe 002"));
        QCOMPARE(written[1].name(), QStringLiteral("Recipe 007"));
        QCOMPARE(screen().noticeText(), QStringLiteral("Exported 2 recipes to JSON"));
    }

    // What the search, category or sort hides is not selected: no command acts on it, and
    // clearing the search brings nothing back.
    void hiddenRecipesAreNotSelected() {
        openTwelve({1});
        search()->setText("Recipe 007");
        QVERIFY(!screen().selectedRecipe());
        QCOMPARE(document().selectedCount(), 0);
        QCOMPARE(detailName(), QString());
        // The actions must be switched off, and the Delete key is tried separately below, as a key
        // could reach the command by another way.
        for (const char* action : {"edit", "duplicate", "remove", "moveUp", "exportSelectedJson"}) {
            QVERIFY2(!actionOn(action), action);
        }
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Delete);
        QVERIFY(m_prompts->asked.isEmpty());
        QCOMPARE(names().size(), 12);
        // Recipe 002 is visible again after this but stays unselected: hiding drops a selection
        // for good and does not merely suspend it.
        search()->clear();
        QVERIFY(!screen().selectedRecipe());
        // Of several, those still shown stay selected; the current gives way to the first of them.
        document().setSelection({document().recipes()[9], document().recipes()[1], document().recipes()[6]},
                                document().recipes()[9]);
        // Hides Recipe 010, which was the current one. Recipe 002 and 007 stay selected, and 002,
        // the first in list order, becomes current.
        search()->setText("Recipe 00");
        QCOMPARE(selectedNames(), (QStringList{"Recipe 002", "Recipe 007"}));
        QCOMPARE(selectedName(), QStringLiteral("Recipe 002"));
        // None of these names counts as seafood, so the last of the selection goes as well.
        screen().findChild<QComboBox*>("categoryBox")->setCurrentText("Seafood");
        QVERIFY(!screen().selectedRecipe());
    }

    // Add, Copy and the wizard stay off when the copies would not fit the file.
    void fullListOffersNoMoreRecipes_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("addOn");
        QTest::addColumn<bool>("copyOn");
        // Adding needs room for one more, copying needs room for each selected recipe. 223 + 1 and
        // 222 + 2 both give 224 and fit; 223 + 2 gives 225 and does not.
        QTest::newRow("224") << 224 << 1 << false << false;
        QTest::newRow("223, one") << 223 << 1 << true << true;
        QTest::newRow("223, two") << 223 << 2 << true << false;
        QTest::newRow("222, two") << 222 << 2 << true << true;
    }
    void fullListOffersNoMoreRecipes() {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, addOn);
        QFETCH(bool, copyOn);
        QStringList many;
        for (int i = 0; i < count; ++i) {
            many << QStringLiteral("R%1").arg(i);
        }
        openRecipes(many);
        const RecipeList& r = document().recipes();
        // Selects the first one or two recipes, as the row asks, with the topmost as the current
        // one.
        document().setSelection(RecipeList(r.begin(), r.begin() + selected), r.front());
        QCOMPARE(actionOn("add"), addOn);
        QCOMPARE(actionOn("wizard"), addOn);
        QCOMPARE(actionOn("duplicate"), copyOn);
        if (!copyOn) {
            showActive();
            QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
            QVERIFY(m_prompts->askedTexts.isEmpty());
            // Copying two recipes asks for no names in any case, so for that row it is the
            // unchanged count that shows nothing was added.
            QCOMPARE(int(document().recipes().size()), count);
        }
    }

    void selectionKeysDoNothingWithoutSelection() {
        openRecipes({"A"});
        screen().selectRecipe(nullptr);
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Delete);
        QTest::keyClick(&screen(), Qt::Key_Backspace);
        QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(m_prompts->asked.isEmpty() && m_prompts->askedTexts.isEmpty());
        QCOMPARE(names(), QStringList{"A"});
        QVERIFY(!badgeShown());
    }

    void editReplacesTheEditedRecipeItself() {
        openRecipes({"Same", "Same", "Other"});
        // A copy of the list and not a reference. The old pointers stay available for comparison
        // after the edit has put a new recipe in the second place.
        const auto before = window().document().recipes();
        screen().selectRecipe(before[1]);
        onNextDialog([](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>("nameField");
            name->selectAll();
            QTest::keyClicks(name, "Renamed");
            clickButton(dialog, "Save Changes");
        });
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Return);
        QCOMPARE(names(), (QStringList{"Same", "Renamed", "Other"}));
        QCOMPARE(window().document().recipes()[0], before[0]); // the namesake is untouched
        // The edited recipe takes the old one's place in the list, and the selection follows it
        // there.
        QCOMPARE(screen().selectedRecipe(), window().document().recipes()[1]);
        // Only the name was typed over, so the dialog has to return the other values as it
        // received them.
        QCOMPARE(window().document().recipes()[1]->temperature(), before[1]->temperature());
        QCOMPARE(detailName(), QStringLiteral("Renamed"));
        QVERIFY(badgeShown());
    }

    // Saving an edit without changing anything changes nothing: not a byte, not the badge.
    void editWithoutChangeKeepsEveryByte() {
        // The settings are given as exact bytes, so that any value the dialog rounds or rewrites
        // on its way through shows up in the comparisons below.
        std::vector<Recipe> recipes{Recipe(QStringLiteral("Egg"), QByteArray::fromHex("0102c80800002d00")),
                                    Recipe(QStringLiteral("Tea"), QByteArray::fromHex("0000b42100043b00"))};
        const QString path = writeFile(m_home.filePath("Recipes.FA1"), FileService::buildFileData(recipes));
        m_dialogs->openAnswers.push_back(path);
        window().fileFlow().openFile();
        const auto before = window().document().recipes();
        const QByteArray recordBefore = before[0]->toBytes();
        onNextDialog([](QWidget* dialog) { clickButton(dialog, "Save Changes"); });
        showActive();
        QTest::keyClick(&screen(), Qt::Key_Return);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Compares pointers: the same recipe objects are still in the list, so accepting the
        // dialog did not even swap one for an equal copy.
        QCOMPARE(window().document().recipes(), before);
        QCOMPARE(window().document().recipes()[0]->toBytes(), recordBefore);
        QCOMPARE(window().document().recipes()[0]->timer(), std::chrono::seconds(45));
        QVERIFY(!badgeShown());
    }

    void editCancelledChangesNothing() {
        openRecipes({"Tea"});
        const RecipePtr before = screen().selectedRecipe();
        // Registered before the click, because click() does not return until the dialog has been
        // closed.
        onNextDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        screen().findChild<QPushButton*>("editButton")->click();
        QCOMPARE(screen().selectedRecipe(), before);
        QVERIFY(!badgeShown());
    }

    // The new recipe is selected when the list shows it; hidden by the search, none is.
    void addAppendsEvenWhenFiltered() {
        openRecipes({"Banana", "Apple"});
        screen().findChild<QComboBox*>("sortBox")->setCurrentText("Name");
        // Hides everything, including the recipe about to be added, so adding must work without a
        // visible row to select.
        search()->setText("zzz");
        onNextDialog([](QWidget* dialog) {
            auto* tabs = dialog->findChild<QTabBar*>();
            tabs->setCurrentIndex(1); // COPY EXISTING
            // The dialog holds more than one list; the one on the copy tab is the last of its
            // children. Adding another list behind it would break this lookup.
            auto* list = dialog->findChildren<QListWidget*>().last();
            // Row 1 is Apple, because the dialog lists recipes in the document's order. In the
            // screen's name order row 1 would be Banana, and the search would leave no rows at
            // all.
            list->setCurrentRow(1);
            clickButton(dialog, "Add Recipe");
        });
        screen().findChild<QPushButton*>("addButton")->click();
        QCOMPARE(window().document().recipes().size(), std::size_t(3));
        QVERIFY(!screen().selectedRecipe());
        QVERIFY(window().document().recipes().back()->name().startsWith(QStringLiteral("Apple")));
        QCOMPARE(label("counterLabel"), QStringLiteral("SHOWING 0 OF 3"));
        QVERIFY(badgeShown());
    }

    void wizardStraightThroughAppends() {
        openRecipes({"Tea"});
        onNextDialog([](QWidget* dialog) {
            // The first two pages are left as they come, so their defaults have to be enough to go
            // on. Only the name is typed.
            clickButton(dialog, "Next");
            clickButton(dialog, "Next");
            QTest::keyClicks(dialog->findChild<QLineEdit*>("nameField"), "Wizard Dish");
            clickButton(dialog, "Create Recipe");
        });
        showActive();
        QTest::keyClick(&screen(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(names(), (QStringList{"Tea", "Wizard Dish"}));
        QCOMPARE(screen().selectedRecipe(), window().document().recipes().back());
        QVERIFY(badgeShown());
    }

    void introductionOnFirstShowOnly() {
        // Says that the introduction has not been seen. Both windows share this object, so what
        // the first one stores is what the second one finds at its start.
        auto prefs = std::make_shared<FakePreferences>(false);
        auto first = makeMainWindow(m_dialogs, prefs);
        // How often the window had been painted when the introduction came up: it opens with
        // the window, so the first frame already holds it and the home screen is drawn once.
        struct PaintsBeforeIntroduction : QObject {
            QWidget* window = nullptr;
            int paints = 0;
            // -1 means the introduction has not come up yet, which keeps it apart from 0, the
            // result wanted below.
            int atShow = -1;
            bool eventFilter(QObject* watched, QEvent* event) override {
                // Counts paints of the main window itself; those of its child widgets reach other
                // objects and are ignored.
                if (event->type() == QEvent::Paint && watched == window) {
                    ++paints;
                } else if (event->type() == QEvent::Show && atShow < 0 &&
                           watched->objectName() == QLatin1String("onboardingDialog")) {
                    atShow = paints;
                }
                // Lets each event through, so that watching does not change what happens.
                return false;
            }
        } order;
        order.window = first.get();
        // Installed on the application to see the dialog's events as well, since the dialog does
        // not exist yet. The window is set first so that no paint is missed.
        qApp->installEventFilter(&order);
        QString seen;
        onNextDialog([&](QWidget* dialog) {
            seen = dialog->accessibleName();
            clickButton(dialog, "Skip");
        });
        first->show();
        // The introduction may open after show() has returned, so this keeps the event loop
        // running until the callback has seen it.
        QTRY_COMPARE(seen, QStringLiteral("Introduction"));
        qApp->removeEventFilter(&order);
        // Zero paints before the introduction appeared. If it came up later than the first frame
        // the number would be higher, and if it never came up it would still be -1.
        QCOMPARE(order.atShow, 0);
        // Skipping counts as having seen it: the setting is stored as true.
        QTRY_VERIFY(prefs->values.value(Settings::keyOf(Settings::Name::introductionSeen)));
        // Keys work again once the introduction is gone.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first.get()));
        // The count is compared with its value just before the key, so earlier calls do not
        // matter.
        const int opens = m_dialogs->openCalls;
        QTest::keyClick(first.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_dialogs->openCalls, opens + 1);
        first->hide();

        // Once stored, a new start opens straight to the home screen.
        auto second = makeMainWindow(m_dialogs, prefs);
        // Created before show(), so that it can also notice a dialog opened during that call. Zero
        // means the home screen came up with nothing on top of it.
        DialogWatch watch;
        second->show();
        QCOMPARE(watch.settle(), 0);
    }
};

// Creates a QApplication, which widgets need. The moc file is included below the class because its
// code needs the complete definition, which exists only in this source file.
QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
