/*
 * Sends key events to the home screen of a real window and checks what each one sets off: a file
 * dialog, another dialog, a move of the selection or an edit in the search field. Every test
 * starts with a new window from the fixture, and most then open a short list of recipes. File
 * dialogs are counted by a fake, while other dialogs are caught by a callback that is set up
 * before the key is pressed and closes them again.
 */
#include "corvalen_theme.h"
#include "home_screen.h"
#include "support/home_fixtures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

// The key table, pressed on the real home screen.
class TestShortcuts : public QObject, protected WindowFixture {
    Q_OBJECT

    QLineEdit* search() { return screen().findChild<QLineEdit*>("searchField"); }
    // Key press as the focused widget receives it (shortcuts are matched first).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        // Without a focused widget the key goes to the home screen, so a press is never lost. The
        // events carry no text, so this cannot type letters into a field; tests use
        // QTest::keyClicks for that.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &screen();
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        // sendEvent() returns only after the event has been handled and does not take ownership,
        // so the event can live on the stack and results can be checked right after press().
        QApplication::sendEvent(target, &event);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

private slots:
    void initTestCase() { useTemporaryHome(m_home); }
    // Runs before each data row as well. Rows that expect no file dialog come after rows that
    // expect one, so they rely on counts that start again at zero.
    void init() {
        startWindow();
        showActive();
    }
    void cleanup() { closeWindow(); }

    // A control the user sees takes the keyboard, not the background.
    void screenTakesFocusOnShow() {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QVERIFY(focus != &screen());
        QVERIFY(screen().isAncestorOf(focus));
        QVERIFY(focus->isVisible());
    }

    // O opens a file with exactly the command modifier; with Shift it merges one.
    void openNeedsExactlyTheCommandModifier_data() {
        // Modifiers travel through the table as int and are turned back into flags in the test. On
        // macOS Qt reports the Command key as ControlModifier and the Control key as MetaModifier.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("dialog"); // the title of the file dialog that opens, or none
        QTest::newRow("command") << int(Qt::ControlModifier) << QStringLiteral("Open Recipe File");
        QTest::newRow("meta") << int(Qt::MetaModifier) << QString();
        QTest::newRow("alt") << int(Qt::AltModifier) << QString();
        QTest::newRow("command+shift")
            << int(Qt::ControlModifier | Qt::ShiftModifier) << QStringLiteral("Merge from File");
        QTest::newRow("command+alt") << int(Qt::ControlModifier | Qt::AltModifier) << QString();
        QTest::newRow("none") << int(Qt::NoModifier) << QString();
    }
    void openNeedsExactlyTheCommandModifier() {
        QFETCH(int, modifiers);
        QFETCH(QString, dialog);
        press(Qt::Key_O, Qt::KeyboardModifiers(modifiers));
        // An empty title stands for no dialog at all: no call is counted and no title is recorded.
        QCOMPARE(m_dialogs->openCalls, dialog.isEmpty() ? 0 : 1);
        QCOMPARE(m_dialogs->lastTitle, dialog);
    }

    void saveOnlyWithRecipes() {
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs->saveCalls, 0);
        openRecipes({"Tea"});
        press(Qt::Key_S, Qt::ControlModifier); // the save dialog is cancelled
        QCOMPARE(m_dialogs->saveCalls, 1);
    }

    void heldArrowStepsOncePerRepeat() {
        openRecipes({"A", "B", "C", "D", "E"});
        // Opening the list leaves A selected, so one press and two repeats go to B, C and D, and
        // the repeated Up goes back to C.
        press(Qt::Key_Down);
        press(Qt::Key_Down, Qt::NoModifier, true);
        press(Qt::Key_Down, Qt::NoModifier, true);
        QCOMPARE(selectedName(), QStringLiteral("D"));
        press(Qt::Key_Up, Qt::NoModifier, true);
        QCOMPARE(selectedName(), QStringLiteral("C"));
        // Shift+Down selects one more, and Alt+Up moves the two: neither steps on its own.
        press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selectedName(), QStringLiteral("D"));
        press(Qt::Key_Up, Qt::AltModifier);
        // Moving changes the place of the two recipes in the list but not which ones are selected,
        // so D stays the current one and both still count.
        QCOMPARE(selectedName(), QStringLiteral("D"));
        QCOMPARE(window().document().selectedCount(), 2);
    }

    void findSelectsTheSearchText() {
        openRecipes({"Tea", "Toast"});
        search()->setText("to");
        // Takes the focus out of the field first, so that only the shortcut can bring it back.
        screen().setFocus();
        press(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(search()->hasFocus());
        QTRY_COMPARE(search()->selectedText(), QStringLiteral("to"));
        QCOMPARE(search()->text(), QStringLiteral("to"));
    }

    void escapeClearsOnlyWhatIsSet() {
        openRecipes({"Apple", "Banana"});
        search()->setFocus();
        // Matches Banana, which has only a capital B, and not Apple: the search ignores case.
        QTest::keyClicks(search(), "b");
        QCOMPARE(screen().filteredRecipes().size(), std::size_t(1));
        press(Qt::Key_Escape);
        QCOMPARE(search()->text(), QString());
        QCOMPARE(screen().filteredRecipes().size(), std::size_t(2));
        // Taken after the first Escape has cleared the search, so that only the effect of the
        // second one is compared.
        const RecipePtr selected = screen().selectedRecipe();
        press(Qt::Key_Escape); // nothing set: nothing happens
        QCOMPARE(screen().selectedRecipe(), selected);
        QCOMPARE(window().document().recipes().size(), std::size_t(2));
    }

    void searchFieldKeepsEditingKeys() {
        openRecipes({"Apple", "Banana"});
        search()->setFocus();
        QTest::keyClicks(search(), "an");
        // Outside the field Backspace and Delete bring up the question for deleting a recipe; here
        // they must act on the text. "an" becomes "a", and Delete from position 0 then removes
        // that too.
        press(Qt::Key_Backspace);
        QCOMPARE(search()->text(), QStringLiteral("a"));
        search()->setCursorPosition(0);
        press(Qt::Key_Delete);
        QCOMPARE(search()->text(), QString());
        QCOMPARE(window().document().recipes().size(), std::size_t(2)); // nothing deleted
    }

    void keypadEnterDoesNotEdit() {
        openRecipes({"Apple"});
        // Qt tells the two keys apart: Key_Enter is the one on the keypad, Key_Return the main
        // one.
        press(Qt::Key_Enter, Qt::KeypadModifier); // only the main Enter key edits
        press(Qt::Key_Delete, Qt::ShiftModifier); // not exactly Delete
        QCOMPARE(window().document().recipes().size(), std::size_t(1));
    }

    void commandKeysOpenTheirDialogs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("dialog"); // empty: none opens
        QTest::newRow("add") << int(Qt::Key_N) << int(Qt::ControlModifier) << "Add Recipe";
        QTest::newRow("wizard on shift")
            << int(Qt::Key_N) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Recipe Wizard";
        QTest::newRow("meta+N nothing") << int(Qt::Key_N) << int(Qt::MetaModifier) << "";
        QTest::newRow("backup history") << int(Qt::Key_B) << int(Qt::ControlModifier) << "Backup History";
        QTest::newRow("edit on enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "Edit Recipe";
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "Delete Recipe";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "Delete Recipe";
        QTest::newRow("duplicate") << int(Qt::Key_D) << int(Qt::ControlModifier) << "Copy Recipe";
    }
    void commandKeysOpenTheirDialogs() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, dialog);
        openRecipes({"Tea"});
        QString seen;
        bool closed = false;
        // Set up before the key is pressed, so that a dialog which opens while press() is still
        // running is caught as well.
        onNextDialog(
            [&](QWidget* w) {
                // The accessible name wins over the window title when a dialog has one, so the
                // table holds whichever applies.
                seen = w->accessibleName().isEmpty() ? w->windowTitle() : w->accessibleName();
                closed = true;
                // Called by name because the callback gets a plain QWidget. Rejecting means that
                // no command is carried out, which is why one recipe is left in every row.
                QMetaObject::invokeMethod(w, "reject");
            },
            dialog.isEmpty() ? 5 : 200);
        press(key, Qt::KeyboardModifiers(modifiers));
        if (dialog.isEmpty()) {
            // That nothing opens cannot be waited for as a condition, so the event loop runs for a
            // fixed time instead.
            QTest::qWait(100);
            QVERIFY(!closed);
        } else {
            QTRY_VERIFY(closed);
            QCOMPARE(seen, dialog);
        }
        QCOMPARE(window().document().recipes().size(), std::size_t(1));
    }

    void selectionCommandsNeedASelection() {
        openRecipes({"Tea"});
        // Opening a list selects a recipe, so the selection has to be cleared for the keys to have
        // nothing to act on.
        screen().selectRecipe(nullptr);
        bool opened = false;
        onNextDialog(
            [&](QWidget* w) {
                opened = true;
                // A dialog that opens against expectation is closed at once, so that the test
                // fails at its check instead of hanging.
                QMetaObject::invokeMethod(w, "reject");
            },
            5);
        // The same keys that open a dialog in the table above when a recipe is selected.
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Delete), int(Qt::Key_Backspace)}) {
            press(key);
        }
        press(Qt::Key_D, Qt::ControlModifier);
        QTest::qWait(100);
        QVERIFY(!opened);
    }
};

QTEST_MAIN(TestShortcuts)
#include "test_shortcuts.moc"
