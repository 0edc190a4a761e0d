/*
 * Works the home screen and its dialogs with key presses and checks the result in focus,
 * selection, list order, undo steps and drawn pixels. Unlike a test with faked questions, it opens
 * the real dialogs: runDialog opens one and hands it to a callback, while onNextDialog leaves a
 * callback waiting for the dialog that a later command opens. Values seen inside a callback are
 * copied to local variables and compared once the dialog has closed. Focus exists only in an
 * active window, so init shows and activates the window, and several callbacks first wait for
 * their dialog to become active.
 */
#include "about_dialog.h"
#include "add_recipe_dialog.h"
#include "corvalen_theme.h"
#include "edit_recipe_dialog.h"
#include "focus_ring.h"
#include "home_screen.h"
#include "import_dialog.h"
#include "onboarding_dialog.h"
#include "recipe_wizard_dialog.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "simple_dialogs.h"
#include "sliding_pages.h"
#include "support/dialog_fixtures.h"
#include "support/home_fixtures.h"
#include "support/pixels.h"
#include "support/shortcut_rows.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <cmath>

using namespace corvalen;
using namespace pixels;

namespace {

// WCAG 2.1 relative luminance and contrast ratio.
double luminance(QRgb c) {
    // Turns an 8-bit sRGB value into linear light between 0 and 1, because the weights below apply
    // to linear values.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        // Dark values use the straight part of the curve: 10 / 255 is 0.039 and is divided by
        // 12.92, while 11 / 255 is 0.043 and already takes the power.
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The order of the colours does not matter. White and black give 1.05 / 0.05 = 21, two equal
// colours give 1, and the added 0.05 keeps the divisor above zero.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Gives a comparable name for the focused widget. Without an object name it falls back to the
// class and accessible name, so a failed check still says where the focus was.
QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return QStringLiteral("<none>");
    }
    return focus->objectName().isEmpty()
               ? QString::fromLatin1(focus->metaObject()->className()) + ":" + focus->accessibleName()
               : focus->objectName();
}

// The chips of a wizard's choice group, left to right.
QList<QPushButton*> chipsOf(QWidget* dialog, const QString& group) {
    // A chip is recognised by its "variant" property, and its group by the accessible description
    // that all chips of the group share.
    QList<QPushButton*> chips;
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->property("variant") == QLatin1String("chip") &&
            button->accessibleDescription() == group) {
            chips << button;
        }
    }
    // findChildren follows the object tree, not the layout, so the chips are sorted by their x
    // position on the screen. Callers rely on the neighbour in this list being the neighbour an
    // arrow key reaches.
    std::sort(chips.begin(), chips.end(), [](QWidget* a, QWidget* b) {
        return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
    });
    return chips;
}

// Returns null when no chip is checked; callers either verify the result or treat it as an empty
// choice.
QPushButton* checkedChip(const QList<QPushButton*>& chips) {
    for (QPushButton* chip : chips) {
        if (chip->isChecked()) {
            return chip;
        }
    }
    return nullptr;
}

// Matches the whole text and skips hidden buttons, such as those on a page that is not showing.
// Returns null when nothing fits.
QAbstractButton* buttonNamed(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

// The ring's stroke around `focus`, as the window shows it; `outside` is the surface beside it.
struct RingPixels {
    QRgb stroke = 0;
    QRgb outside = 0;
};

RingPixels ringPixels(QWidget* focus) {
    QWidget* window = focus->window();
    // Draws the whole window, not the control alone, because the ring lies around the control and
    // could be covered by something else in the window.
    const QImage image = window->grab().toImage();
    // focusRingRect answers in the control's own coordinates, while the image uses the window's,
    // hence the shift.
    const QRect ring = focusRingRect(focus).translated(focus->mapTo(window, QPoint(0, 0)));
    const int y = ring.center().y();
    // Samples the left edge at half height, away from the corners. With the ring's left edge at 40
    // the stroke is read at x = 40.5 and the surface beside it at x = 38.5.
    return {at(image, QPointF(ring.left() + 0.5, y + 0.5)), at(image, QPointF(ring.left() - 1.5, y + 0.5))};
}

} // namespace

// Every task by keyboard alone: choice chips, Enter and Space, arrow keys, where the focus goes,
// the focus ring, and moving recipes.
class TestKeyboard : public QObject, protected WindowFixture {
    Q_OBJECT

    template <typename T> T* find(const char* name) {
        // Returns null when the window has no child of that type and name.
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // A key as the focused widget receives it (shortcuts are matched first).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Without a focused widget the key goes to the window, so window-wide shortcuts can still
        // match.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

private slots:
    void initTestCase() {
        useTemporaryHome(m_home);
        quietPopupWarnings();
    }
    void init() {
        // No faked questions here: the dialogs are real windows that the tests operate themselves.
        startWindow();
        showActive();
    }
    void cleanup() { closeWindow(); }

    // ---- Choice chips ---------------------------------------------------------------------

    // Each chip group is one Tab stop, the chosen chip; its arrow keys move the choice (wrapping)
    // and nothing else; assistive technology meets radio buttons.
    void chipGroupsAreOneTabStop_data() {
        QTest::addColumn<QString>("group");
        // The wizard step that holds the group: 0 is the first page, 1 the page with the timer
        // settings.
        QTest::addColumn<int>("step");
        QTest::newRow("intensity") << "Intensity" << 0;
        QTest::newRow("timer start") << "Timer Starts" << 1;
        QTest::newRow("timer end") << "When Timer Ends" << 1;
    }
    void chipGroupsAreOneTabStop() {
        QFETCH(QString, group);
        QFETCH(int, step);
        // These start with values that fail the checks at the end. A failed QVERIFY inside the
        // callback leaves just the callback, and the test must not go on to pass with untouched
        // variables.
        QStringList chosen;
        QList<bool> focusOnChoice;
        QString afterTab;
        QString backTab;
        int temperature = 0;
        QAccessible::Role role = QAccessible::NoRole;
        bool checkedState = false;
        runDialog([&] { return RecipeWizardDialog::getRecipe(&window(), TemperatureUnit::fahrenheit); },
                  [&](QWidget* d) {
                      d->activateWindow();
                      // Activation can arrive later than the call, and until then focusWidget()
                      // does not report this dialog's focus.
                      QTRY_COMPARE(QApplication::activeWindow(), d);
                      if (step == 1) {
                          d->findChild<QWidget*>("useTimerSwitch")->setFocus();
                          d->findChild<QPushButton*>("nextButton")->click();
                          // The timer groups are on the second page, and the timer is switched on
                          // before their chips are looked up.
                          d->findChild<QAbstractButton*>("useTimerSwitch")->click();
                      }
                      const QList<QPushButton*> chips = chipsOf(d, group);
                      // The expected sequence reaches three places past the start, which with
                      // three chips goes once round the group and back.
                      QVERIFY(chips.size() >= 3);
                      QPushButton* start = checkedChip(chips);
                      QVERIFY(start != nullptr);
                      // Tab reaches the chosen chip, from the control before the group.
                      QWidget* before = start->previousInFocusChain();
                      // Walks back to the nearest widget that Tab could have come from, passing
                      // over hidden ones and those that do not take Tab focus.
                      while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible()) {
                          before = before->previousInFocusChain();
                      }
                      before->setFocus(Qt::TabFocusReason);
                      QTest::keyClick(before, Qt::Key_Tab);
                      QCOMPARE(QApplication::focusWidget(), start);
                      // Right and Down go forward, Left and Up go back. Counted from the starting
                      // chip, the six keys lead to places 1, 2, 3, 2, 3 and 2, the offsets used
                      // for the expected list below.
                      for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down,
                                      Qt::Key_Up}) {
                          QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                          // If an arrow left no chip checked, an empty string is stored, which
                          // makes the later comparison fail instead of dereferencing null.
                          chosen << (checkedChip(chips) ? checkedChip(chips)->text() : QString());
                          focusOnChoice << (QApplication::focusWidget() == checkedChip(chips));
                      }
                      // Read after all arrow keys, to show that none of them also moved the
                      // slider.
                      temperature = d->findChild<QSlider*>("temperatureSlider")->value();
                      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(checkedChip(chips));
                      QVERIFY(node != nullptr);
                      role = node->role();
                      checkedState = node->state().checked;
                      // Tab leaves the group at once; Shift+Tab comes back to the chosen chip.
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                      // Chips carry their group's name as accessible description, so finding the
                      // same name here would mean that Tab went to another chip of the group.
                      afterTab = QApplication::focusWidget()
                                     ? QApplication::focusWidget()->accessibleDescription()
                                     : QString();
                      // Key_Backtab is what Qt delivers for Shift+Tab.
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                      backTab = QApplication::focusWidget() == checkedChip(chips) ? QStringLiteral("chosen")
                                                                                  : focusName();
                      // Each arrow chose the chip it moved to, wrapping at the ends.
                      QStringList expected;
                      // The remainder does the wrapping: with three chips and the start at index
                      // 1, the offsets 1, 2 and 3 give the indexes 2, 0 and 1.
                      const qsizetype at = chips.indexOf(start);
                      const qsizetype n = chips.size();
                      for (qsizetype offset : {1, 2, 3, 2, 3, 2}) {
                          expected << chips[(at + offset) % n]->text();
                      }
                      QCOMPARE(chosen, expected);
                      QVERIFY(!focusOnChoice.contains(false)); // the focus moves with the choice
                  });
        // 350 is the value the slider opens with in Fahrenheit.
        QCOMPARE(temperature, 350); // the arrows never reached the temperature
        QCOMPARE(role, QAccessible::RadioButton);
        QVERIFY(checkedState);
        QVERIFY2(afterTab != group, "Tab stayed in the chip group");
        QCOMPARE(backTab, QStringLiteral("chosen"));
    }

    // The temperature keys still act on the slider.
    void sliderKeepsTheTemperatureKeys() {
        int temperature = 0;
        runDialog([&] { return RecipeWizardDialog::getRecipe(&window(), TemperatureUnit::fahrenheit); },
                  [&](QWidget* d) {
                      auto* slider = d->findChild<QSlider*>("temperatureSlider");
                      QTRY_VERIFY(slider->hasFocus()); // the step's focus is the slider, a visible control
                      QTest::keyClick(slider, Qt::Key_Up);
                      QTest::keyClick(slider, Qt::Key_Right);
                      temperature = slider->value();
                  });
        // The slider opens at 350, as the chip test shows, so the two keys together have to add
        // 11.
        QCOMPARE(temperature, 361);
    }

    // ---- Enter and Space -------------------------------------------------------------------

    // Enter (and Space) press the focused button in every dialog; Enter elsewhere presses the
    // default, which is never the destructive one; the Copy field keeps its Enter.
    void enterInDialogs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("focus"); // a button's text, or "field" for the dialog's first field
        QTest::addColumn<int>("key");
        // What to expect depends on the kind: "result" or "none" for a returned or missing value,
        // "open" for a dialog that stayed up, a button label for questions, "add" or "replace" for
        // imports, and the step title for the wizard.
        QTest::addColumn<QString>("expected");
        QTest::newRow("edit: Enter on Save Changes") << "edit"
                                                     << "Save Changes" << int(Qt::Key_Return) << "result";
        QTest::newRow("edit: Space on Save Changes") << "edit"
                                                     << "Save Changes" << int(Qt::Key_Space) << "result";
        // The keypad's Enter is a key code of its own, Key_Enter, so it needs its own row beside
        // Key_Return.
        QTest::newRow("edit: keypad Enter on Cancel") << "edit"
                                                      << "Cancel" << int(Qt::Key_Enter) << "none";
        QTest::newRow("edit: Enter in the name") << "edit"
                                                 << "field" << int(Qt::Key_Return) << "result";
        QTest::newRow("copy: Enter on Copy") << "copy"
                                             << "Copy" << int(Qt::Key_Return) << "result";
        // The same key closes the dialog from its Copy button but must leave it open from the text
        // field.
        QTest::newRow("copy: Enter in the field") << "copy"
                                                  << "field" << int(Qt::Key_Return) << "open";
        QTest::newRow("delete: Enter on Delete") << "delete"
                                                 << "Delete" << int(Qt::Key_Return) << "Delete";
        // The focus is on the dialog itself, so the default answer is pressed, and for a deletion
        // that is Cancel.
        QTest::newRow("delete: Enter elsewhere") << "delete"
                                                 << "dialog" << int(Qt::Key_Return) << "none";
        // Return presses the focused button, not the default one.
        QTest::newRow("delete: Enter on Cancel") << "delete"
                                                 << "Cancel" << int(Qt::Key_Return) << "none";
        // A confirmation that destroys nothing takes Enter, from anywhere but Cancel.
        QTest::newRow("restore: Enter as it opens cancels") << "restore"
                                                            << "as opened" << int(Qt::Key_Return) << "none";
        QTest::newRow("restore: Enter elsewhere restores") << "restore"
                                                           << "dialog" << int(Qt::Key_Return) << "Restore";
        QTest::newRow("restore: Enter on Restore") << "restore"
                                                   << "Restore" << int(Qt::Key_Return) << "Restore";
        // A decision starts on its default answer.
        QTest::newRow("unsaved: Enter as it opens saves") << "unsaved"
                                                          << "as opened" << int(Qt::Key_Return) << "Save";
        QTest::newRow("unsaved: Enter on Discard") << "unsaved"
                                                   << "Discard" << int(Qt::Key_Return) << "Discard";
        QTest::newRow("unsaved: Escape answers nothing") << "unsaved"
                                                         << "dialog" << int(Qt::Key_Escape) << "none";
        QTest::newRow("import: Enter on Cancel") << "import"
                                                 << "Cancel" << int(Qt::Key_Return) << "none";
        QTest::newRow("import: Enter on Replace All") << "import"
                                                      << "Replace All" << int(Qt::Key_Return) << "replace";
        QTest::newRow("import: Enter elsewhere adds") << "import"
                                                      << "dialog" << int(Qt::Key_Return) << "add";
        QTest::newRow("import: Enter as it opens adds") << "import"
                                                        << "as opened" << int(Qt::Key_Return) << "add";
        QTest::newRow("wizard: Enter on Next") << "wizard"
                                               << "Next" << int(Qt::Key_Return) << "Timer Settings";
        // A slider has no use for Enter, so the key goes on to the default button and the wizard
        // moves to its next step.
        QTest::newRow("wizard: Enter on the slider") << "wizard"
                                                     << "slider" << int(Qt::Key_Return) << "Timer Settings";
    }
    void enterInDialogs() {
        QFETCH(QString, kind);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, expected);
        static const Recipe tea(QStringLiteral("Tea"), QByteArray::fromHex("0000b42100050000"));
        // The three kinds of question; the outcome is the answer pressed.
        const QHash<QString, Question> questions{
            {"delete", Question{{},
                                "Delete Recipe",
                                "Sure?",
                                {},
                                {Answer::cancel, Answer::remove},
                                Answer::cancel,
                                QuestionKind::destructiveConfirmation}},
            {"restore", Question{{},
                                 "Restore Backup",
                                 "Restore?",
                                 {},
                                 {Answer::cancel, Answer::restore},
                                 Answer::restore,
                                 QuestionKind::confirmation}},
            {"unsaved", Question{{},
                                 "Unsaved Changes",
                                 "Your recipes have unsaved changes.",
                                 {},
                                 {Answer::discard, Answer::cancel, Answer::save},
                                 Answer::save}},
        };
        QString outcome;
        bool open = false;
        // One callback serves all kinds: it finds the widget, focuses it, presses the key and
        // notes what can be seen while the dialog exists.
        const DialogAct act = [&](QWidget* d) {
            d->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), d);
            QWidget* target = d;
            if (focus == "field") {
                target = d->findChild<QLineEdit*>();
            } else if (focus == "slider") {
                target = d->findChild<QSlider*>();
            } else if (focus == "as opened") {
                target = QApplication::focusWidget();
            } else if (focus != "dialog") {
                target = buttonNamed(d, focus);
            }
            QVERIFY(target != nullptr);
            // For "as opened" the focus the dialog chose itself is what is being tested, so it
            // must not be set here.
            if (focus != "as opened") {
                target->setFocus(Qt::TabFocusReason);
            }
            // A real keypad Enter arrives with the keypad modifier, so the simulated one carries
            // it as well.
            QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Read directly after the key, before anything else can close the dialog.
            open = d->isVisible();
            if (kind == "wizard") {
                // The title has to be read here, while the wizard is still open; the value
                // returned at the end says nothing about the step reached.
                outcome = d->findChild<QLabel*>("stepTitle")->text();
            }
        };
        if (kind == "edit") {
            const auto result = runDialog(
                [&] {
                    return EditRecipeDialog::getRecipe(&window(), tea, {tea}, TemperatureUnit::fahrenheit);
                },
                act);
            outcome = result ? QStringLiteral("result") : QStringLiteral("none");
        } else if (kind == "copy") {
            const auto result = runDialog(
                [&] {
                    return askText(
                        &window(),
                        TextQuestion{{}, "Copy Recipe", "New recipe name", "Tea Copy", Answer::copy});
                },
                act);
            // Staying open is looked at first: what the dialog returns after being closed later
            // was not caused by the key.
            outcome = open     ? QStringLiteral("open")
                      : result ? QStringLiteral("result")
                               : QStringLiteral("none");
        } else if (questions.contains(kind)) {
            const Answer answer = runDialog([&] { return ask(&window(), questions.value(kind)); }, act);
            // The label is compared instead of the enum value, so Answer::remove shows up as
            // "Delete". Cancel and Escape both count as "none".
            outcome = answer == Answer::cancel ? QStringLiteral("none") : answerLabel(answer);
        } else if (kind == "import") {
            const auto choice = runDialog([&] { return getImportChoice(&window(), 3); }, act);
            // An empty choice means the dialog was cancelled, so it has to be tested before the
            // value is read.
            outcome = !choice                        ? QStringLiteral("none")
                      : *choice == ImportChoice::add ? QStringLiteral("add")
                                                     : QStringLiteral("replace");
        } else {
            runDialog([&] { return RecipeWizardDialog::getRecipe(&window(), TemperatureUnit::fahrenheit); },
                      act);
        }
        QCOMPARE(outcome, expected);
    }

    // On the home screen Enter edits only while no button has the focus; a focused button
    // takes Enter and Space for itself.
    void enterOnTheHomeScreen_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // The accessible name of the dialog that must open, which tells the commands apart.
        QTest::addColumn<QString>("dialog");
        QTest::newRow("list: Enter edits") << "recipeList" << int(Qt::Key_Return) << "Edit Recipe";
        QTest::newRow("Delete button: Enter deletes")
            << "deleteButton" << int(Qt::Key_Return) << "Delete Recipe";
        QTest::newRow("Delete button: Space deletes")
            << "deleteButton" << int(Qt::Key_Space) << "Delete Recipe";
        QTest::newRow("Copy button: Enter copies") << "copyButton" << int(Qt::Key_Return) << "Copy Recipe";
        QTest::newRow("Add button: Enter adds") << "addButton" << int(Qt::Key_Return) << "Add Recipe";
    }
    void enterOnTheHomeScreen() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, dialog);
        openRecipes({"Tea", "Toast"});
        QWidget* target = window().findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus(Qt::TabFocusReason);
        QString seen;
        // Set up before the key is pressed, so that it is already waiting when the dialog opens.
        // It notes the name and rejects the dialog, which is why the list must be unchanged at the
        // end.
        onNextDialog([&](QWidget* d) {
            seen = d->accessibleName();
            QMetaObject::invokeMethod(d, "reject");
        });
        press(key);
        // Retries for a while, since the dialog need not have opened by the time press returns.
        QTRY_COMPARE(seen, dialog);
        QCOMPARE(names(), (QStringList{"Tea", "Toast"}));
    }

    // ---- Arrow keys ------------------------------------------------------------------------

    // A focused drop-down takes its arrow keys; the list, the search field and the detail
    // panel leave them to the recipe stepping.
    void arrowKeysGoToTheFocusedControl_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("boxIndex"); // the focused box's index after the key; -1: no box
        QTest::addColumn<QString>("selected");
        // The first category holds none of them: the selected recipe is hidden, so none is selected.
        QTest::newRow("category: down") << "categoryBox" << int(Qt::Key_Down) << 1 << "";
        QTest::newRow("sort: down") << "sortBox" << int(Qt::Key_Down) << 1 << "B";
        // At its first entry the box cannot go further up, yet it must still keep the key: if it
        // were passed on, the selection would step from B to A.
        QTest::newRow("sort: up at the top") << "sortBox" << int(Qt::Key_Up) << 0 << "B";
        QTest::newRow("list: down steps") << "recipeList" << int(Qt::Key_Down) << -1 << "C";
        QTest::newRow("list: up steps") << "recipeList" << int(Qt::Key_Up) << -1 << "A";
        QTest::newRow("search: down steps") << "searchField" << int(Qt::Key_Down) << -1 << "C";
        // A button has no use for the arrow keys, so with the focus in the detail panel they step
        // through the recipes.
        QTest::newRow("detail: down steps") << "editButton" << int(Qt::Key_Down) << -1 << "C";
    }
    void arrowKeysGoToTheFocusedControl() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, boxIndex);
        QFETCH(QString, selected);
        openRecipes({"A", "B", "C"});
        // Starts on the middle recipe, so there is room for a step up to A as well as down to C.
        screen().selectRecipe(window().document().recipes()[1]);
        QWidget* target = window().findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        // The other targets are not combo boxes, and the cast would give null for them.
        if (boxIndex >= 0) {
            QCOMPARE(qobject_cast<QComboBox*>(target)->currentIndex(), boxIndex);
        }
        QCOMPARE(selectedName(), selected);
    }

    // ---- Where the focus goes ---------------------------------------------------------------

    // The first frame's focus is a control a user sees, and Tab never stops on the background
    // or on anything hidden.
    void focusStartsOnAVisibleControl() {
        // Nothing has been opened yet, so the screen shows its empty state and the focus belongs
        // on the button that opens a file.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->objectName(), QStringLiteral("emptyOpenButton"));
        openRecipes({"A", "B"});
        QCOMPARE(focusName(), QStringLiteral("recipeList"));
        QStringList stops;
        // Starts from the recipe list, so meeting "recipeList" again among the stops shows that
        // Tab has gone all the way round.
        for (int i = 0; i < 30; ++i) {
            press(Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now != nullptr);
            QVERIFY2(now != &screen(), "Tab stopped on the background");
            QVERIFY2(now->isVisible(), qPrintable(focusName()));
            stops << focusName();
        }
        QVERIFY2(stops.contains("recipeList") && stops.contains("addButton"), qPrintable(stops.join(' ')));
    }

    // The introduction starts on its main button, which shows its focus ring, not on the sheet itself.
    void introductionStartsOnItsButton() {
        FakePreferences prefs(false);
        QString focus;
        runDialog(
            [&] {
                OnboardingDialog::introduce(&window(), prefs, windowShortcuts());
                return true;
            },
            [&](QWidget* d) {
                // The focus may reach the sheet only after it is shown, so this waits until a
                // widget inside the sheet has it.
                QTRY_VERIFY(d->isAncestorOf(QApplication::focusWidget()));
                focus = focusName();
                // The ring shows over the sheet, which raised itself after the focus came.
                QWidget* button = QApplication::focusWidget();
                // Grabs the window again on each try, as the ring may be painted after the focus
                // has moved. The last argument is the colour tolerance.
                QTRY_VERIFY2(near(ringPixels(button).stroke, palette::accent, 24),
                             qPrintable(hex(ringPixels(button).stroke)));
                // Closes the introduction; otherwise runDialog would go on waiting for it.
                d->findChild<QPushButton*>("skipButton")->click();
            });
        QCOMPARE(focus, QStringLiteral("mainButton"));
    }

    // After each command's dialog the keyboard is back where it was, or on the selected row
    // when that control is gone.
    void focusComesBackAfterDialogs_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("edit from the list") << "edit"
                                            << "recipeList"
                                            << "recipeList";
        QTest::newRow("edit from its button") << "edit"
                                              << "editButton"
                                              << "editButton";
        QTest::newRow("delete from the list") << "delete"
                                              << "recipeList"
                                              << "recipeList";
        // With its one recipe deleted the list is empty and the Delete button is gone, so the
        // focus moves to the button of the empty state.
        QTest::newRow("delete the last one") << "deleteAll"
                                             << "deleteButton"
                                             << "emptyOpenButton";
        QTest::newRow("add from its button") << "add"
                                             << "addButton"
                                             << "addButton";
        QTest::newRow("wizard from the list") << "wizard"
                                              << "recipeList"
                                              << "recipeList";
        QTest::newRow("import from the list") << "import"
                                              << "recipeList"
                                              << "recipeList";
        QTest::newRow("restore from the list") << "restore"
                                               << "recipeList"
                                               << "recipeList";
        QTest::newRow("about from the logo") << "about"
                                             << "logoButton"
                                             << "logoButton";
    }
    void focusComesBackAfterDialogs() {
        QFETCH(QString, command);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        openRecipes(command == "deleteAll" ? QStringList{"Only"} : QStringList{"A", "B", "C"});
        QWidget* start = window().findChild<QWidget*>(from);
        QVERIFY(start != nullptr);
        start->setFocus(Qt::TabFocusReason);
        if (command == "edit") {
            // In each branch the callback is registered before the command is triggered, since the
            // dialog it operates opens during that command.
            onNextDialog([](QWidget* d) {
                replaceText(d->findChild<QLineEdit*>("nameField"), QStringLiteral("Renamed"));
                clickButton(d, "Save Changes");
            });
            trigger(window(), "edit");
            // Proves that the edit took effect; returning the focus after a command that did
            // nothing would show little.
            QVERIFY(names().contains("Renamed"));
        } else if (command == "delete" || command == "deleteAll") {
            onNextDialog([](QWidget* d) { clickButton(d, "Delete"); });
            trigger(window(), "remove");
        } else if (command == "add") {
            onNextDialog([](QWidget* d) { QMetaObject::invokeMethod(d, "reject"); });
            trigger(window(), "add");
        } else if (command == "wizard") {
            // Two clicks on Next lead past temperature and timer to the last page, where the
            // recipe gets its name.
            onNextDialog([](QWidget* d) {
                d->findChild<QPushButton*>("nextButton")->click();
                d->findChild<QPushButton*>("nextButton")->click();
                replaceText(d->findChild<QLineEdit*>(), QStringLiteral("Made"));
                clickButton(d, "Create Recipe");
            });
            trigger(window(), "wizard");
            QVERIFY(names().contains("Made"));
        } else if (command == "import") {
            m_dialogs->openAnswers.push_back(writeFile(
                m_home.filePath("in.json"), ExportService::toJSON(makeRecipes({"X", "Y"})).toUtf8()));
            onNextDialog([](QWidget* d) { clickButton(d, "Add to Existing"); });
            trigger(window(), "importJson");
            // Three recipes were open and two are added.
            QCOMPARE(names().size(), 5);
        } else if (command == "restore") {
            // Leaves the one backup made on the next line, so the history has a single entry to
            // restore.
            QDir(BackupService::backupDirectory()).removeRecursively();
            QVERIFY(BackupService::createBackup(*window().document().filePath()));
            onNextDialog([](QWidget* d) {
                // Looks the button up afresh on each call and treats a hidden one as missing, so
                // the retry below waits until it can be clicked.
                const auto restoreButton = [d] {
                    auto* button = d->findChild<QAbstractButton*>("restoreButton");
                    return button != nullptr && button->isVisible() ? button : nullptr;
                };
                QTRY_VERIFY(restoreButton() != nullptr); // the listing is read after the sheet shows
                // The click on the next line opens a second dialog on top of the history, so the
                // callback for it has to be waiting first.
                onNextDialog([](QWidget* confirmation) { clickButton(confirmation, "Restore"); });
                restoreButton()->click();
            });
            trigger(window(), "backupHistory");
            QCOMPARE(screen().noticeText(), QStringLiteral("Backup restored. Save to keep changes."));
        } else {
            onNextDialog([](QWidget* d) { clickButton(d, "Close"); });
            trigger(window(), "about");
        }
        // The focus may return a moment after the dialog closes, hence the retry.
        QTRY_COMPARE(focusName(), expected);
        QVERIFY(QApplication::focusWidget()->isVisible());
    }

    // ---- The focus ring ----------------------------------------------------------------------

    // Every kind of focusable control shows the ring in the theme's accent, at least 3:1 against
    // what surrounds it; the pixel is not accent while the control has no focus.
    void focusRingOnEveryKind_data() {
        // Says which window to open, and for the wizard which page to turn to, before the control
        // is looked up.
        QTest::addColumn<QString>("where"); // "window", "add", "wizard", "wizardTimer"
        QTest::addColumn<QString>("control");
        QTest::newRow("recipe list") << "window"
                                     << "recipeList";
        QTest::newRow("search field") << "window"
                                      << "searchField";
        QTest::newRow("category box") << "window"
                                      << "categoryBox";
        QTest::newRow("Add button") << "window"
                                    << "addButton";
        QTest::newRow("More Options") << "window"
                                      << "moreButton";
        QTest::newRow("Delete button") << "window"
                                       << "deleteButton";
        QTest::newRow("preset list") << "add"
                                     << "presetList";
        QTest::newRow("Add dialog tabs") << "add"
                                         << "tabs";
        QTest::newRow("temperature slider") << "wizard"
                                            << "temperatureSlider";
        QTest::newRow("intensity chip") << "wizard"
                                        << "chip";
        QTest::newRow("Next button") << "wizard"
                                     << "nextButton";
        QTest::newRow("timer switch") << "wizardTimer"
                                      << "useTimerSwitch";
    }
    void focusRingOnEveryKind() {
        QFETCH(QString, where);
        QFETCH(QString, control);
        openRecipes({"Tea", "Toast"});
        RingPixels off;
        RingPixels on;
        QString found;
        // Takes the window or dialog that holds the control and measures the same two pixels
        // twice, first with the focus elsewhere and then on the control.
        const auto check = [&](QWidget* root) {
            QWidget* target = nullptr;
            if (control == "tabs") {
                // The tab bar is the part that takes the focus, so it is looked up by its own
                // object name and not by the row's word.
                target = root->findChild<QTabBar*>("addRecipeTabs");
            } else if (control == "presetList") {
                // Shown once a category is chosen.
                root->findChild<QComboBox*>("categoryCombo")->setCurrentIndex(1);
                target = root->findChild<QListWidget*>("presetList");
            } else if (control == "chip") {
                // The checked chip is the group's one Tab stop, so the ring is tested on that one.
                target = checkedChip(chipsOf(root, "Intensity"));
            } else {
                target = root->findChild<QWidget*>(control);
            }
            QVERIFY(target != nullptr);
            found = QString::fromLatin1(target->metaObject()->className());
            QWidget* other = target->nextInFocusChain();
            // Looks for another visible widget that Tab can reach, so that the focus really leaves
            // the control before the first measurement.
            while (other == target || !(other->focusPolicy() & Qt::TabFocus) || !other->isVisible()) {
                other = other->nextInFocusChain();
            }
            other->setFocus(Qt::TabFocusReason);
            // Lets pending paint and focus events run, so that the grab shows the new state.
            QApplication::processEvents();
            off = ringPixels(target);
            target->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(target->hasFocus());
            QApplication::processEvents();
            on = ringPixels(target);
        };
        if (where == "window") {
            check(&window());
        } else if (where == "add") {
            runDialog(
                [&] {
                    return AddRecipeDialog::getRecipe(&window(), window().document().snapshot(),
                                                      TemperatureUnit::fahrenheit);
                },
                check);
        } else {
            runDialog([&] { return RecipeWizardDialog::getRecipe(&window(), TemperatureUnit::fahrenheit); },
                      [&](QWidget* d) {
                          if (where == "wizardTimer") {
                              d->findChild<QPushButton*>("nextButton")->click();
                              // Waits for the animation and a little more. While the page is still
                              // moving, the position worked out for the ring would not match the
                              // picture.
                              QTest::qWait(SlidingPages::kDurationMs + 200); // the page slides in
                          }
                          check(d);
                      });
        }
        QVERIFY2(near(on.stroke, palette::accent, 24),
                 qPrintable(QStringLiteral("%1: ring %2").arg(found, hex(on.stroke))));
        // For example, luminances of 0.30 and 0.05 give 0.35 / 0.10 = 3.5 and pass, while 0.20 and
        // 0.05 give 2.5 and fail.
        QVERIFY2(contrast(on.stroke, on.outside) >= 3.0,
                 qPrintable(QStringLiteral("%1: %2 beside %3").arg(found, hex(on.stroke), hex(on.outside))));
        // Rules out a control whose border always has the accent colour, which would pass the
        // first check without drawing a ring.
        QVERIFY2(!near(off.stroke, palette::accent, 24),
                 qPrintable(found + QStringLiteral(": ring without focus")));
    }

    // ---- Moving by keyboard ------------------------------------------------------------------

    void moveByKeyboard() {
        openRecipes({"A", "B", "C"});
        window().findChild<QWidget*>("recipeList")->setFocus(Qt::TabFocusReason);
        screen().selectRecipe(window().document().recipes()[1]);
        // B is selected, so the move swaps it with A above it, and the selection stays with B
        // instead of with row 1.
        press(Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(names(), (QStringList{"B", "A", "C"}));
        QCOMPARE(selectedName(), QStringLiteral("B"));
        QCOMPARE(window().document().undoStack()->undoText(), QStringLiteral("Move \"B\""));
        press(Qt::Key_Up, Qt::AltModifier); // at the top: nothing
        QCOMPARE(names(), (QStringList{"B", "A", "C"}));
        // A move that changes nothing must not add an undo step, or Ctrl+Z would appear to do
        // nothing.
        QCOMPARE(window().document().undoStack()->count(), 1);
        // Two presses take B from the top to the bottom: B A C becomes A B C and then A C B.
        press(Qt::Key_Down, Qt::AltModifier);
        press(Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(names(), (QStringList{"A", "C", "B"}));
        QCOMPARE(selectedName(), QStringLiteral("B"));
        press(Qt::Key_Down, Qt::AltModifier); // at the bottom: nothing
        // One step for the first move and two for the moves down: repeated moves of a recipe are
        // not merged.
        QCOMPARE(window().document().undoStack()->count(), 3);
        // Undoes just the last move, from A C B back to A B C.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(), (QStringList{"A", "B", "C"}));
        QCOMPARE(selectedName(), QStringLiteral("B"));
        QCOMPARE(focusName(), QStringLiteral("recipeList"));
    }

    // Sorted or filtered, the list does not show its own order: no move.
    void noMoveInASortedView() {
        openRecipes({"C", "A", "B"});
        // A is second in the stored order but first when sorted by name, so the two orders
        // disagree about whether it can move up.
        screen().selectRecipe(window().document().recipes()[1]);
        auto* sort = window().findChild<QComboBox*>("sortBox");
        // Finds the entry by its data and not by its label or position, so the wording and order
        // of the entries may change.
        sort->setCurrentIndex(sort->findData(QStringLiteral("name")));
        auto* moveUp = window().findChild<QAction*>("moveUpAction");
        QVERIFY(!moveUp->isEnabled());
        window().findChild<QWidget*>("recipeList")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Up, Qt::AltModifier);
        // A move applied to the stored order would have given A, C, B.
        QCOMPARE(names(), (QStringList{"C", "A", "B"}));
        // The first entry shows the list's own order again, where A has C above it and can move.
        sort->setCurrentIndex(0);
        QVERIFY(moveUp->isEnabled());
    }

    // The about box and the README list the move and selection keys with the others.
    void moveKeysAreListed_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("move") << "Alt+Up";
        QTest::newRow("extend") << "Shift+Up";
        QTest::newRow("select all") << "Ctrl+A";
    }
    void moveKeysAreListed() {
        QFETCH(QString, key);
        const QList<ShortcutRow> table = windowShortcuts();
        // Finds the row whose keys contain the given combination; a row may name several, such as
        // both directions of a move.
        const auto move = std::find_if(table.begin(), table.end(),
                                       [&key](const ShortcutRow& row) { return row.keys.contains(key); });
        QVERIFY(move != table.end());
        QStringList aboutKeys;
        runDialog(
            [&] {
                // The fake launcher stands in for opening links and stays alive until the about
                // box has closed.
                FakeUrlLauncher launcher;
                AboutDialog::about(&window(), &launcher, windowShortcuts());
                return true;
            },
            [&](QWidget* d) {
                for (auto* label : d->findChildren<QLabel*>("shortcutKeys")) {
                    aboutKeys << label->text();
                }
            });
        // Compares the complete key text of the table row, so the about box must show it exactly
        // as the table has it.
        QVERIFY(aboutKeys.contains(move->keys));
        QFile readme(QStringLiteral(CORVALEN_README_PATH));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // Looks for a Markdown table row that starts a line and has exactly this key text in its
        // first cell.
        QVERIFY(QString::fromUtf8(readme.readAll()).contains(QStringLiteral("\n| %1 |").arg(move->keys)));
    }

    // ---- Selecting several ------------------------------------------------------------------

    // Gestures on the list, one per word: "click N", "ctrl N" (Ctrl+click), "shift N"
    // (Shift+click), "up" / "down" (Shift+Up / Shift+Down), "next" (Down alone), "all" (Ctrl+A).
    void selectingSeveral_data() {
        QTest::addColumn<QString>("gestures");
        QTest::addColumn<QString>("selected"); // the selected names, in list order
        QTest::addColumn<QString>("current");
        // The click on row 1 makes B the anchor, and each Shift+Down adds the next row, C and then
        // D.
        QTest::newRow("shift down twice") << "click 1, down, down"
                                          << "B C D"
                                          << "D";
        // From the anchor C the selection grows to C D, shrinks to C, and then grows the other way
        // to B C.
        QTest::newRow("shift down then back up past the anchor") << "click 2, down, up, up"
                                                                 << "B C"
                                                                 << "B";
        // The last Ctrl+click removes A from the selection, so A cannot be the current recipe;
        // that stays E, the one clicked before.
        QTest::newRow("ctrl click adds and drops") << "click 0, ctrl 2, ctrl 4, ctrl 0"
                                                   << "C E"
                                                   << "E";
        QTest::newRow("shift click reaches from the last click") << "click 1, shift 4"
                                                                 << "B C D E"
                                                                 << "E";
        // The Ctrl+click moves the anchor to D. The Shift+click then selects from D to F and drops
        // A, which lay outside that range.
        QTest::newRow("shift click from the last ctrl click") << "click 0, ctrl 3, shift 5"
                                                              << "D E F"
                                                              << "F";
        QTest::newRow("ctrl a keeps the current") << "click 2, all"
                                                  << "A B C D E F"
                                                  << "C";
        // The range A to D has D as its current end, so a plain Down selects the next row, E, and
        // gives up the range.
        QTest::newRow("a plain step selects one") << "click 0, shift 3, next"
                                                  << "E"
                                                  << "E";
    }
    void selectingSeveral() {
        QFETCH(QString, gestures);
        QFETCH(QString, selected);
        QFETCH(QString, current);
        openRecipes({"A", "B", "C", "D", "E", "F"});
        auto* list = find<QListView>("recipeList");
        list->setFocus(Qt::TabFocusReason);
        // Gives the middle of a row in viewport coordinates, which is why the clicks below go to
        // the viewport and not to the list itself.
        const auto at = [list](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
        for (const QString& gesture : gestures.split(QStringLiteral(", "))) {
            const QStringList words = gesture.split(QLatin1Char(' '));
            // Gestures without a number, such as "down" or "all", get -1, which their branches
            // never use.
            const int row = words.size() > 1 ? words[1].toInt() : -1;
            if (words[0] == "click") {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at(row));
            } else if (words[0] == "ctrl") {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, at(row));
            } else if (words[0] == "shift") {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(row));
            } else if (words[0] == "up" || words[0] == "down") {
                // Sent with Shift to the focused widget, which is the list, so the selection is
                // extended instead of moved.
                press(words[0] == "up" ? Qt::Key_Up : Qt::Key_Down, Qt::ShiftModifier);
            } else if (words[0] == "next") {
                press(Qt::Key_Down);
            } else if (words[0] == "all") {
                press(Qt::Key_A, Qt::ControlModifier);
            }
        }
        QStringList chosen;
        // Built from the document in its own order, so the expected names are in list order
        // whatever the order of the clicks.
        for (const RecipePtr& r : document().selectedRecipes()) {
            chosen << r->name();
        }
        QCOMPARE(chosen.join(QLatin1Char(' ')), selected);
        QCOMPARE(selectedName(), current);
        // The view shows exactly the document's selection.
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), chosen.size());
        // The view has its own current index, which must agree with the document's, or the next
        // key would start from another row than the one shown in the details.
        QCOMPARE(list->currentIndex().data().toString(), current);
    }

    // Alt+Up/Down moves the selected recipes together; one undo puts them back.
    void moveSeveralByKeyboard() {
        openRecipes({"A", "B", "C", "D", "E"});
        find<QWidget>("recipeList")->setFocus(Qt::TabFocusReason);
        const RecipeList& r = document().recipes();
        // Selects B and D, which are not neighbours, with B as the current recipe.
        document().setSelection({r[1], r[3]}, r[1]);
        press(Qt::Key_Down, Qt::AltModifier);
        // Each selected recipe goes down one place and the gap between them stays: B changes
        // places with C, and D with E.
        QCOMPARE(names(), (QStringList{"A", "C", "B", "E", "D"}));
        QCOMPARE(document().undoStack()->undoText(), QStringLiteral("Move 2 Recipes"));
        QCOMPARE(document().selectedCount(), 2);
        // One selected recipe at the edge blocks the move for all of them, even though B still has
        // room below it.
        QVERIFY(!find<QAction>("moveDownAction")->isEnabled()); // D is at the bottom
        press(Qt::Key_Up, Qt::AltModifier);
        press(Qt::Key_Up, Qt::AltModifier);
        // The first Alt+Up brings back A B C D E. The second swaps B with A and D with C, which
        // puts B at the top and blocks a further move up.
        QCOMPARE(names(), (QStringList{"B", "A", "D", "C", "E"}));
        QVERIFY(!find<QAction>("moveUpAction")->isEnabled());
        // There were three moves, one down and two up, and each is a single undo step although it
        // moved two recipes.
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(names(), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(selectedName(), QStringLiteral("B"));
        // Undo restores the order without losing the selection: both recipes are still selected
        // and B is still the current one.
        QCOMPARE(document().selectedCount(), 2);
    }
};

// Creates the QApplication that widgets, focus and key events depend on, and runs the slots above
// as tests.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
