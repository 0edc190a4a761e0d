#include "corvalen_app.h"
#include "recipe_detail.h"
#include "recipe_list_model.h"
#include "services/export_service.h"
#include "support/dialog_fixtures.h"
#include "support/home_fixtures.h"
#include "themed_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

using namespace corvalen;

namespace {

// Each recipe's full record and settings block, in list order.
QList<QByteArray> bytesOf(const RecipeDocument& document) {
    QList<QByteArray> bytes;
    for (const RecipePtr& r : document.recipes()) {
        bytes << r->toBytes() + r->settings();
    }
    return bytes;
}

// Visible labels and buttons under `root` that are smaller than their text needs, or reach
// outside a parent that clips them: their text is cut.
QStringList cutTexts(QWidget* root) {
    QStringList cut;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!w->isVisibleTo(root) || (label == nullptr && qobject_cast<QAbstractButton*>(w) == nullptr)) {
            continue;
        }
        if (w->minimumSize() == w->maximumSize() || qobject_cast<QLineEdit*>(w->parentWidget()) != nullptr) {
            continue; // a glyph in a box of its own size, or a part of a text field
        }
        const QString name = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                      label ? label->text() : QString());
        const QSize need(w->minimumSizeHint().width(), w->hasHeightForWidth()
                                                           ? w->heightForWidth(w->width())
                                                           : w->minimumSizeHint().height());
        if (w->width() < need.width() || w->height() < need.height()) {
            cut << QStringLiteral("%1 is %2x%3, needs %4x%5")
                       .arg(name)
                       .arg(w->width())
                       .arg(w->height())
                       .arg(need.width())
                       .arg(need.height());
        }
        for (QWidget* parent = w->parentWidget(); parent != nullptr && parent != root->parentWidget();
             parent = parent->parentWidget()) {
            const QRect inParent(w->mapTo(parent, QPoint(0, 0)), w->size());
            if (!parent->rect().contains(inParent)) {
                cut << QStringLiteral("%1 reaches outside %2").arg(name, parent->objectName());
                break;
            }
        }
    }
    return cut;
}

QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QMimeData* urlData(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) {
        urls << QUrl::fromLocalFile(p);
    }
    data->setUrls(urls);
    return data;
}

} // namespace

// The window's commands as the user reaches them: undo and redo, which commands can run,
// and the ways a file comes in from the desktop.
class TestMainWindow : public QObject, protected WindowFixture {
    Q_OBJECT

    QAction* action(const char* name) {
        return m_window->findChild<QAction*>(QString::fromLatin1(name) + QStringLiteral("Action"));
    }
    // Drags the data over the window and drops it; true when the window took the drag.
    bool dropOnWindow(QMimeData* data) {
        const QPoint at = m_window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_window.get(), &enter);
        const bool taken = enter.isAccepted();
        if (taken) {
            QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(m_window.get(), &drop);
        }
        delete data;
        return taken;
    }

private slots:
    void initTestCase() { useTemporaryHome(m_home); }
    void init() { startWindow(Questions::faked); }
    void cleanup() { closeWindow(); }

    // Each kind of change taken back with the keys: the exact bytes at their places, the
    // touched recipe selected, and the badge following the saved state.
    void undoRedoFromTheKeyboard_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("undoText");
        QTest::newRow("delete") << "delete"
                                << "Undo Delete \"Steak\"";
        QTest::newRow("edit") << "edit"
                              << "Undo Edit \"Rib Eye\"";
        QTest::newRow("duplicate") << "duplicate"
                                   << "Undo Duplicate \"Steak\"";
        QTest::newRow("replace all") << "replace"
                                     << "Undo Replace All";
        QTest::newRow("move") << "move"
                              << "Undo Move \"Tea\"";
    }
    void undoRedoFromTheKeyboard() {
        QFETCH(QString, kind);
        QFETCH(QString, undoText);
        // Settings with bytes a recomposition would lose.
        const std::vector<Recipe> recipes{
            Recipe(QStringLiteral("Tea"), QByteArray::fromHex("0102b421011e2d00")),
            Recipe(QStringLiteral("Steak"), QByteArray::fromHex("0000f5ab00000000")),
            Recipe(QStringLiteral("Egg"), QByteArray::fromHex("0000c80800002d00"))};
        m_dialogs->openAnswers.push_back(
            writeFile(m_home.filePath("Recipes.FA1"), FileService::buildFileData(recipes)));
        window().fileFlow().openFile();
        const QList<QByteArray> before = bytesOf(document());
        const RecipePtr tea = document().recipes()[0];
        const RecipePtr steak = document().recipes()[1];
        screen().selectRecipe(steak);
        showActive();
        if (kind == "delete") {
            m_prompts->setNextAnswer(Answer::remove);
            QTest::keyClick(&screen(), Qt::Key_Delete);
        } else if (kind == "edit") {
            onNextDialog([](QWidget* d) {
                replaceText(d->findChild<QLineEdit*>("nameField"), QStringLiteral("Rib Eye"));
                clickButton(d, "Save Changes");
            });
            QTest::keyClick(&screen(), Qt::Key_Return);
        } else if (kind == "duplicate") {
            m_prompts->nextTexts.push_back(QStringLiteral("Steak Copy"));
            QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        } else if (kind == "replace") {
            document().replaceRecipes(makeRecipes({"New"}), QStringLiteral("Replace All"));
        } else {
            QVERIFY(document().moveRecipe(0, 3));
        }
        QVERIFY(bytesOf(document()) != before);
        QVERIFY(badgeShown());
        QCOMPARE(action("undo")->text(), undoText);
        QVERIFY(action("undo")->isEnabled());
        const QList<QByteArray> after = bytesOf(document());

        QVERIFY(QTest::qWaitForWindowActive(m_window.get())); // the window has the keys again
        QTest::keyClick(&screen(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(bytesOf(document()), before);
        QVERIFY(!badgeShown()); // back at the state that was opened
        QVERIFY(action("redo")->isEnabled());
        QVERIFY(!action("undo")->isEnabled());
        if (kind == "delete" || kind == "edit") {
            QCOMPARE(screen().selectedRecipe(), steak); // the very object, back and selected
        } else if (kind == "move") {
            QCOMPARE(screen().selectedRecipe(), tea); // the recipe that moved back
        }

        QTest::keyClick(&screen(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(bytesOf(document()), after);
        QVERIFY(badgeShown());
    }

    // After a list comes in (opened, restored, imported) the keyboard is on the list, where
    // Ctrl+Z takes the change back; from the search field too while it has nothing to undo.
    void keyboardGoesToTheListThatCameIn_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("open") << "open";
        QTest::newRow("restore") << "restore";
        QTest::newRow("import") << "import";
    }
    void keyboardGoesToTheListThatCameIn() {
        QFETCH(QString, how);
        openRecipes({"A", "B"});
        showActive();
        auto* search = m_window->findChild<QLineEdit*>(QStringLiteral("searchField"));
        auto* list = m_window->findChild<QWidget*>(QStringLiteral("recipeList"));
        search->setFocus(Qt::ShortcutFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), search);
        if (how == "open") {
            m_dialogs->openAnswers.push_back(writeRecipes("Other.FA1", {"C"}));
            window().fileFlow().openFile();
        } else if (how == "restore") {
            window().fileFlow().restoreBackup(writeRecipes("old/Recipes.FA1", {"C", "D"}));
        } else {
            m_dialogs->openAnswers.push_back(
                writeFile(m_home.filePath("more.csv"), ExportService::toCSV(makeRecipes({"C"})).toUtf8()));
            m_prompts->setNextAnswer(Answer::add);
            trigger(window(), "importCsv");
        }
        QTRY_COMPARE(QApplication::focusWidget(), list);
        if (how == "open") {
            return; // nothing to undo
        }
        const QStringList changed = names();
        search->setFocus(Qt::ShortcutFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(), (QStringList{"A", "B"}));
        QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(names(), changed);
        // Text of its own to undo: the field takes the key.
        QTest::keyClicks(search, QStringLiteral("zz"));
        QTest::keyClick(search, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(), changed);
        QCOMPARE(search->text(), QString());
    }

    // Saving is the new clean state; undoing past it shows the badge again.
    void badgeFollowsTheSavedState() {
        openRecipes({"A", "B"});
        document().moveRecipe(0, 2);
        m_dialogs->saveAnswers.push_back(m_home.filePath("Saved.FA1"));
        QVERIFY(window().fileFlow().saveFileAs());
        QCOMPARE(m_prompts->saved.size(), 1);
        QVERIFY(!badgeShown());
        trigger(window(), "undo");
        QVERIFY(badgeShown());
        trigger(window(), "redo");
        QVERIFY(!badgeShown());
        // Opening another file starts a new history.
        openRecipes({"X"}, "Other.FA1");
        QVERIFY(!action("undo")->isEnabled());
        QCOMPARE(action("undo")->text(), QStringLiteral("Undo"));
    }

    // One place decides which commands can run: nothing loaded, nothing selected, a dialog open.
    void actionsFollowTheState() {
        const auto enabled = [this](std::initializer_list<const char*> names) {
            QStringList on;
            for (const char* name : names) {
                if (action(name)->isEnabled()) {
                    on << QString::fromLatin1(name);
                }
            }
            return on;
        };
        const auto all = {"open", "saveAs", "add",           "wizard",    "edit",       "duplicate", "remove",
                          "undo", "redo",   "backupHistory", "exportCsv", "importJson", "about"};
        QCOMPARE(enabled(all),
                 (QStringList{"open", "add", "wizard", "backupHistory", "exportCsv", "importJson", "about"}));
        openRecipes({"A", "B"});
        QCOMPARE(enabled({"saveAs", "edit", "duplicate", "remove", "undo"}),
                 (QStringList{"saveAs", "edit", "duplicate", "remove"}));
        screen().selectRecipe(nullptr);
        QCOMPARE(enabled({"edit", "duplicate", "remove"}), QStringList());
        // While a dialog is open over the window, no command starts.
        QStringList duringDialog{"<not seen>"};
        onNextDialog([&](QWidget* d) {
            duringDialog = enabled(all);
            clickButton(d, "Cancel");
        });
        trigger(window(), "add");
        QCOMPARE(duringDialog, QStringList());
        QCOMPARE(enabled({"open", "add"}), (QStringList{"open", "add"}));
        // Buttons show their action's state.
        QCOMPARE(m_window->findChild<QToolButton*>("saveButton")->isEnabled(), action("saveAs")->isEnabled());
        QCOMPARE(m_window->findChild<QToolButton*>("saveButton")->toolTip(),
                 QStringLiteral("Save As (Ctrl+S)"));
    }

    // At 224 recipes the file is full: Add, Wizard and Copy are off, from their keys and from the
    // panel's button too; with one recipe fewer they are on.
    void addingStopsWhenTheFileIsFull_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("223") << 223;
        QTest::newRow("224") << 224;
    }
    void addingStopsWhenTheFileIsFull() {
        QFETCH(int, count);
        const bool full = count == FileService::kMaxRecipes;
        QStringList names;
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("R%1").arg(i);
        }
        QVERIFY(window().fileFlow().openPath(writeRecipes("Full.FA1", names)));
        QVERIFY(screen().selectedRecipe() != nullptr);
        for (const char* name : {"add", "wizard", "duplicate"}) {
            QVERIFY2(action(name)->isEnabled() == !full, name);
            QCOMPARE(action(name)->toolTip().contains("at most 224 recipes"), full);
        }
        auto* copyButton = m_window->findChild<QPushButton*>("copyButton");
        QCOMPARE(copyButton->isEnabled(), !full);
        showActive();
        QTest::keyClick(&screen(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_prompts->askedTexts.size(), full ? 0 : 1); // the copy's name, cancelled
        QCOMPARE(document().recipes().size(), std::size_t(count));
        // Room again once one is gone.
        document().deleteRecipe(screen().selectedRecipe());
        QVERIFY(action("duplicate")->isEnabled());
        QVERIFY(copyButton->isEnabled());
        QVERIFY(!action("add")->toolTip().contains("at most"));
    }

    // At its minimum size the window fits a 1366 x 768 screen, and a 1920 x 1080 screen at 150 %
    // (1280 x 720 logical, less a taskbar of 48 and a title bar of 32). At that size no text of
    // the header or the panel is cut, RAW DATA open, and a notice leaves the panel's buttons
    // free.
    // The first window fits the screen's available area with its frame, down to the minimum.
    void firstWindowFitsTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920 x 1080, taskbar 40") << QRect(0, 0, 1920, 1040) << QSize(1280, 820);
        QTest::newRow("1366 x 768, taskbar 40") << QRect(0, 0, 1366, 728) << QSize(1280, 680);
        QTest::newRow("1920 x 1080 at 150 %") << QRect(0, 0, 1280, 680) << QSize(1264, 632);
        QTest::newRow("taskbar on the left") << QRect(60, 0, 1306, 768) << QSize(1280, 720);
        QTest::newRow("smaller than the minimum") << QRect(0, 0, 800, 560) << CorvalenApp::kMinimumSize;
    }
    void firstWindowFitsTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QCOMPARE(CorvalenApp::firstWindowSize(available), size);
    }

    // The title bar is asked to be dark, once, for the window itself.
    void titleBarIsAskedToBeDark() {
        struct Recorder final : WindowAttributes {
            QList<QPair<quintptr, quint32>> asked;
            bool set(quintptr window, quint32 attribute, quint32 value) override {
                if (value == 1) {
                    asked.append({window, attribute});
                }
                return true;
            }
        };
        auto recorder = std::make_shared<Recorder>();
        Platform platform{m_dialogs, m_prefs, std::make_shared<FakeUrlLauncher>(), m_drives,
                          createQtPrompts()};
        platform.windowAttributes = recorder;
        const auto created = CorvalenApp::createMainWindow(platform);
        QVERIFY(recorder->asked.isEmpty());
        created->show();
        QVERIFY(QTest::qWaitForWindowExposed(created.get()));
        created->hide();
        created->show();
        QCOMPARE(recorder->asked.size(), 1);
        QCOMPARE(recorder->asked.front().first, quintptr(created->winId()));
        QCOMPARE(recorder->asked.front().second, kDarkTitleBarAttribute);
    }

    void minimumSizeShowsEverything_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("timer: four rows")
            << "Slow Poached Chicken Breast" << QByteArray::fromHex("0000aa2d01020300");
        QTest::newRow("no timer") << "Tea" << QByteArray::fromHex("0000b40000000000");
    }
    void minimumSizeShowsEverything() {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        const auto created = CorvalenApp::createMainWindow(
            Platform{m_dialogs, m_prefs, std::make_shared<FakeUrlLauncher>(), m_drives, createQtPrompts()});
        auto* main = static_cast<MainWindow*>(created.get());
        // Also run at 150 % (QT_SCALE_FACTOR=1.5), as most Windows laptops are.
        QCOMPARE(main->devicePixelRatioF(),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        const QSize minimum = main->minimumSize();
        QVERIFY2(minimum.width() <= 1280 - 16 && minimum.height() <= 720 - 48 - 32,
                 qPrintable(QStringLiteral("%1 x %2").arg(minimum.width()).arg(minimum.height())));
        main->resize(minimum);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->size(), minimum);
        m_dialogs->openAnswers.push_back(
            writeFile(m_home.filePath("Small.FA1"), FileService::buildFileData({Recipe(name, settings)})));
        main->fileFlow().openFile();
        auto* detail = main->findChild<RecipeDetail*>();
        QVERIFY(detail != nullptr && detail->isVisible());
        detail->findChild<QToolButton*>("rawDataToggle")->click();
        QVERIFY(detail->findChild<QLabel*>("rawDataText")->isVisible());
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QStringList cut = cutTexts(main);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        main->homeScreen().showNotice(QStringLiteral("Error saving file: ") + QString(20, QLatin1Char('x')) +
                                      QStringLiteral(" could not be written because the drive is full"));
        auto* notice = main->findChild<QWidget*>("notice");
        QVERIFY(notice->isVisible());
        for (QPushButton* button : detail->commandButtons()) {
            QVERIFY2(!rectIn(notice, main).intersects(rectIn(button, main)), qPrintable(button->text()));
        }
        // Also after the window grows.
        main->resize(minimum + QSize(0, 40));
        for (QPushButton* button : detail->commandButtons()) {
            QVERIFY2(!rectIn(notice, main).intersects(rectIn(button, main)), qPrintable(button->text()));
        }
    }

    // The program opens the file its command line names, as "Open With" passes it.
    void opensTheFileFromTheCommandLine() {
        const QString path = writeRecipes("Given.FA1", {"From", "Desktop"});
        const auto started = CorvalenApp::startMainWindow(
            Platform{m_dialogs, m_prefs, std::make_shared<FakeUrlLauncher>(), m_drives, createQtPrompts()},
            {path});
        auto* main = static_cast<MainWindow*>(started.get());
        QTRY_COMPARE(main->document().filePath(), std::optional<QString>(path));
        QCOMPARE(main->document().recipes().size(), std::size_t(2));
        QCOMPARE(m_dialogs->openCalls, 0);
    }

    // A dropped cooktop file opens (after the question about unsaved changes); other drops are refused.
    void dropOpensACooktopFile_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one .FA1") << QStringList{"Dropped.FA1"} << true;
        QTest::newRow("lower case") << QStringList{"dropped.fa1"} << true;
        QTest::newRow("text file") << QStringList{"notes.txt"} << false;
        QTest::newRow("two files") << QStringList{"A.FA1", "B.FA1"} << false;
        QTest::newRow("backup copy") << QStringList{"Recipes.FA1.bak"} << false;
        QTest::newRow("fa1 inside the name") << QStringList{"x.fa1.txt"} << false;
        QTest::newRow("no dot") << QStringList{"RecipesFA1"} << false;
    }
    void dropOpensACooktopFile() {
        QFETCH(QStringList, files);
        QFETCH(bool, taken);
        QStringList paths;
        for (const QString& f : files) {
            paths << writeRecipes(f, {"Dropped"});
        }
        openRecipes({"Mine"});
        document().addRecipe(Recipe(QStringLiteral("Unsaved")));
        m_prompts->setNextAnswer(Answer::discard);
        QCOMPARE(dropOnWindow(urlData(paths)), taken);
        if (taken) {
            QTRY_COMPARE(document().filePath(), std::optional<QString>(paths.first()));
            QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
            QCOMPARE(m_prompts->asked.constFirst().title, QStringLiteral("Unsaved Changes"));
            QCOMPARE(m_prompts->unoffered, 0);
        } else {
            QTest::qWait(50);
            QCOMPARE(document().recipes().size(), std::size_t(2));
            QCOMPARE(m_prompts->askedIds(), QStringList());
        }
    }

    // Another start of the program hands over its file: the window comes back from the taskbar and
    // opens it as a dropped file, asking about unsaved changes, once an open dialog has closed.
    void fileOfAnotherStartOpens_data() {
        QTest::addColumn<bool>("dialogOpen");
        QTest::addColumn<bool>("withFile");
        QTest::newRow("a file") << false << true;
        QTest::newRow("a file, a dialog open") << true << true;
        QTest::newRow("no file: only to the front") << false << false;
    }
    void fileOfAnotherStartOpens() {
        QFETCH(bool, dialogOpen);
        QFETCH(bool, withFile);
        const QString path = writeRecipes("Handed.FA1", {"Handed", "Over"});
        openRecipes({"Mine"});
        document().addRecipe(Recipe(QStringLiteral("Unsaved")));
        m_window->showMinimized();
        if (dialogOpen) {
            emit window().fileFlow().dialogOpened();
        }
        m_prompts->setNextAnswer(Answer::discard);
        window().openFromAnotherStart(withFile ? path : QString());
        QVERIFY(!m_window->isMinimized());
        QVERIFY(m_window->isVisible());
        if (dialogOpen) {
            QTest::qWait(50);
            QCOMPARE(m_prompts->askedIds(), QStringList());
            QCOMPARE(document().recipes().size(), std::size_t(2));
            emit window().fileFlow().dialogClosed();
        }
        if (withFile) {
            QTRY_COMPARE(document().filePath(), std::optional<QString>(path));
            QCOMPARE(m_prompts->askedIds(), QStringList{"unsavedChangesDialog"});
        } else {
            QTest::qWait(50);
            QCOMPARE(document().recipes().size(), std::size_t(2));
            QCOMPARE(m_prompts->askedIds(), QStringList());
        }
    }

    // "Open Recent": the last 8 files that opened, newest first; a missing one is dropped
    // with a notice; Clear Recent empties it.
    void recentFiles() {
        for (int i = 0; i < 9; ++i) {
            QVERIFY(window().fileFlow().openPath(writeRecipes(QStringLiteral("R%1.FA1").arg(i), {"X"})));
        }
        QStringList recent = window().recentFiles();
        QCOMPARE(recent.size(), MainWindow::kRecentLimit);
        QCOMPARE(QFileInfo(recent.first()).fileName(), QStringLiteral("R8.FA1"));
        QCOMPARE(QFileInfo(recent.last()).fileName(), QStringLiteral("R1.FA1"));
        QVERIFY(QFile::remove(recent[1]));
        auto* menu = m_window->findChild<QMenu*>("recentMenu");
        QAction* missing = nullptr;
        for (QAction* entry : menu->actions()) {
            if (entry->data().toString() == recent[1]) {
                missing = entry;
            }
        }
        QVERIFY(missing != nullptr);
        missing->trigger();
        QCOMPARE(screen().noticeText(),
                 QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(recent[1])));
        QCOMPARE(window().recentFiles().size(), MainWindow::kRecentLimit - 1);
        QVERIFY(!window().recentFiles().contains(recent[1]));
        QCOMPARE(*document().filePath(), recent[0]); // the open file stays
        trigger(window(), "clearRecent");
        QVERIFY(window().recentFiles().isEmpty());
        QVERIFY(!menu->isEnabled());
    }

    // A file opened again moves to the top instead of being listed twice.
    void recentFilesHoldEachFileOnce() {
        const QString a = writeRecipes("A.FA1", {"X"});
        const QString b = writeRecipes("B.FA1", {"Y"});
        for (const QString& path : {a, b, a}) {
            QVERIFY(window().fileFlow().openPath(path));
        }
        QCOMPARE(window().recentFiles(), (QStringList{a, b}));
        QStringList entries;
        for (QAction* entry : m_window->findChild<QMenu*>("recentMenu")->actions()) {
            if (entry->objectName() == QLatin1String("recentFileAction")) {
                entries << entry->data().toString();
            }
        }
        QCOMPARE(entries, (QStringList{a, b}));
    }

    // A keystroke filters the rows in place: the list model is never reset. The selection keeps
    // what stays shown; a recipe hidden is no longer selected, and does not come back with it.
    void searchKeepsModelAndSelection() {
        openRecipes({"Green Tea", "Steak", "Black Tea"});
        const RecipePtr steak = document().recipes()[1];
        screen().selectRecipe(steak);
        auto* model = m_window->findChild<RecipeListModel*>();
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        auto* search = m_window->findChild<QLineEdit*>("searchField");
        showActive();
        QTest::keyClicks(search, "st");
        QCOMPARE(screen().filteredRecipes().size(), std::size_t(1));
        QCOMPARE(screen().selectedRecipe(), steak);
        search->clear();
        QTest::keyClicks(search, "green");
        QCOMPARE(screen().filteredRecipes().size(), std::size_t(1));
        QVERIFY(!screen().selectedRecipe());
        search->clear();
        QCOMPARE(screen().filteredRecipes().size(), std::size_t(3));
        QVERIFY(!screen().selectedRecipe());
        QCOMPARE(resets.size(), 0);
    }

    // A plugged-in drive with the cooktop's file is offered on the empty page.
    void offersTheDrivesFile() {
        const QString onStick = writeRecipes("Recipes.FA1", {"From", "Stick"});
        auto* offer = m_window->findChild<QPushButton*>("driveOpenButton");
        showActive();
        QVERIFY(offer->isHidden());
        m_drives->drive = CooktopDrive{QStringLiteral("COOKTOP"), onStick};
        // Checked again when the window becomes active, not by polling.
        const int scans = m_drives->scans;
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(m_window.get(), &activation);
        QCOMPARE(m_drives->scans, scans + 1);
        QVERIFY(!offer->isHidden());
        QCOMPARE(offer->text(), QStringLiteral("Open Recipes.FA1 from COOKTOP"));
        offer->click();
        QCOMPARE(document().filePath(), std::optional<QString>(onStick));
        QCOMPARE(document().recipes().size(), std::size_t(2));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
