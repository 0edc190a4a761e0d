/*
 * Opens the program's small modal dialogs under Qt Test and checks what they show and which answer
 * they return. Opening such a dialog blocks until it closes, so a test first registers a callback
 * with onNextDialog and then makes the call that opens it. The callback copies texts into the
 * test's local variables and presses a button; the comparisons that need those texts mostly follow
 * once the call has returned. The about box tests share one helper that opens the box, runs a
 * check on it and closes it again.
 */
#include "about_dialog.h"
#include "corvalen_theme.h"
#include "donation_button.h"
#include "simple_dialogs.h"
#include "support/app_fixtures.h"
#include "support/fake_prompts.h"
#include "support/shortcut_rows.h"
#include "themed_prompts.h"

#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace corvalen;

namespace {

// The texts of the labels in `dialog`, as shown.
QStringList labelTexts(QWidget* dialog) {
    // Has to run while the dialog is open: isVisible() is false for a child of a hidden window, so
    // a call after closing would return an empty list. The order is that of findChildren, not the
    // order on screen.
    QStringList texts;
    for (auto* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible()) {
            texts << label->text();
        }
    }
    return texts;
}

// The texts of the buttons in `dialog`, left to right.
QStringList buttonTexts(QWidget* dialog) {
    QList<QAbstractButton*> buttons;
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        // A button without text, such as one with just an icon, is left out so that it adds no
        // empty entry to the list.
        if (button->isVisible() && !button->text().isEmpty()) {
            buttons << button;
        }
    }
    // findChildren gives no screen order, and x() is relative to each button's own parent. Global
    // positions can be compared even when buttons sit in different containers.
    std::sort(buttons.begin(), buttons.end(), [](QWidget* a, QWidget* b) {
        return a->mapToGlobal(QPoint(0, 0)).x() < b->mapToGlobal(QPoint(0, 0)).x();
    });
    QStringList texts;
    for (auto* button : buttons) {
        texts << button->text();
    }
    return texts;
}

} // namespace

// The static helpers stand above `private slots:` so that Qt Test does not run them as tests. A
// slot named like another with `_data` at the end supplies its rows, and the test then runs once
// for each row. A QCOMPARE or QVERIFY that fails returns just from the function or lambda it
// stands in, though the test is still marked as failed.
class TestSmallDialogs : public QObject {
    Q_OBJECT
    static void checkAboutTexts(QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("aboutDialog"));
        // Collects hidden labels too, unlike labelTexts, so these checks cover the wording and not
        // whether it can be seen.
        QStringList texts;
        for (auto* label : dialog->findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Recipe Manager")));
        QVERIFY(texts.contains(QStringLiteral("for Corvalen")));
        QVERIFY(texts.contains(QStringLiteral("Version 1.0.2")));
        QVERIFY(
            texts.contains(QStringLiteral("Create, edit, and organize your .FA1 recipe files for the Velmora "
                                          "Corvalen induction cooktop.\n\nNot affiliated with Velmora.")));
        const QString builtBy = dialog->findChild<QLabel*>(QStringLiteral("builtBy"))->text();
        QVERIFY(builtBy.contains(QStringLiteral("Built by ")) &&
                builtBy.contains(QStringLiteral("Quintrel")));
        // The expected value is worked out at run time: with an empty donationUrl() the button
        // must be absent, otherwise it must be there. The test thus holds for either setting.
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("donationButton")) != nullptr,
                 !donationUrl().isEmpty());
        QCOMPARE(dialog->width(), 360);
    }

    static void checkShortcutRow(QWidget* dialog, const QString& action, const QString& keys) {
        auto* section = dialog->findChild<QWidget*>(QStringLiteral("shortcutSection"));
        QVERIFY(section != nullptr);
        auto* grid = section->findChild<QGridLayout*>();
        QVERIFY(grid != nullptr);
        // Column 0 of the grid holds the keys and column 1 the action. The loop goes on after a
        // match so that a second row with the same action fails as listed twice; -1 means not
        // found yet.
        int found = -1;
        for (int row = 0; row < grid->rowCount(); ++row) {
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
            if (label != nullptr && label->text() == action) {
                QVERIFY2(found < 0, "listed twice");
                found = row;
            }
        }
        QVERIFY2(found >= 0, "not listed");
        auto* keyLabel = qobject_cast<QLabel*>(grid->itemAtPosition(found, 0)->widget());
        QVERIFY(keyLabel != nullptr);
        QCOMPARE(keyLabel->text(), keys);
        // A screen reader hears both columns from the key label alone, for example "Ctrl+O: Open a
        // recipe file".
        QCOMPARE(keyLabel->accessibleName(), keys + ": " + action);
        // Nothing is cut off: a description that wraps gets the lines it needs, within the width.
        QCOMPARE(dialog->width(), 360);
        for (auto* label : {keyLabel, qobject_cast<QLabel*>(grid->itemAtPosition(found, 1)->widget())}) {
            QVERIFY(label->isVisible());
            // A wrapping label may well be narrower than its size hint, so it just needs some
            // width here, and the next check asks for the height that this width calls for. A
            // label that does not wrap needs its full hint width.
            QVERIFY(label->width() >= (label->wordWrap() ? 1 : label->sizeHint().width()));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->text() + " is cut off"));
        }
    }

    // Opens the about box over a window, runs `check` on it and closes it with its Close button.
    static void withAboutDialog(const std::function<void(QWidget*)>& check) {
        FakeUrlLauncher launcher;
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        bool checked = false;
        onNextDialog([&](QWidget* dialog) {
            // If a check inside fails, it returns from `check` alone. The click on Close below
            // still happens, so the blocking about() call can end.
            check(dialog);
            checked = true;
            dialog->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        });
        AboutDialog::about(&parent, &launcher, windowShortcuts());
        // Without this flag the test would pass with no check made if the dialog had not opened at
        // all.
        QVERIFY(checked);
        // A dialog that was merely hidden would still be found as a child of the window, so this
        // also checks that the box is gone after closing.
        QVERIFY(parent.findChild<QDialog*>(QStringLiteral("aboutDialog")) == nullptr);
    }

private slots:
    void initTestCase() { applyCorvalenTheme(*qApp); }

    void donationButtonOpensAddress() {
        FakeUrlLauncher launcher;
        QWidget parent;
        // An empty address gives no button at all, rather than one that leads nowhere.
        QVERIFY(createDonationButton(launcher, &parent, QString(), QStringLiteral("Support")) == nullptr);
        QPushButton* button =
            createDonationButton(launcher, &parent, QStringLiteral("https://example.org/give"),
                                 QStringLiteral("Support development"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Support development"));
        button->click();
        // The fake launcher records addresses in a list. Comparing the whole list also catches a
        // click that opens the address twice.
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/give"))});
    }

    void aboutDialogTexts() { withAboutDialog(checkAboutTexts); }

    // The about box lists each command with the keys that really trigger it on this platform.
    void aboutDialogShortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
#ifdef Q_OS_MACOS
        const QString cmd = QStringLiteral("Cmd");
#else
        const QString cmd = QStringLiteral("Ctrl");
#endif
        // Whether Ctrl+Y redoes depends on the platform, so the expected text comes from Qt's own
        // bindings: "Ctrl+Shift+Z or Ctrl+Y" where it is bound, else just the first. Qt writes the
        // Command key as Ctrl in key sequences on macOS, so the lookup works there as well.
        const bool ctrlY =
            QKeySequence::keyBindings(QKeySequence::Redo).contains(QKeySequence(QStringLiteral("Ctrl+Y")));
        QTest::newRow("open") << "Open a recipe file" << cmd + "+O";
        QTest::newRow("undo") << "Undo" << cmd + "+Z";
        QTest::newRow("redo") << "Redo" << (ctrlY ? cmd + "+Shift+Z or " + cmd + "+Y" : cmd + "+Shift+Z");
        QTest::newRow("wizard") << "Recipe wizard" << cmd + "+Shift+N";
        QTest::newRow("escape") << "Clear the search, category and sort"
                                << "Escape";
    }
    void aboutDialogShortcuts() {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        withAboutDialog([&](QWidget* dialog) { checkShortcutRow(dialog, action, keys); });
    }

    void confirmAndPrompt() {
        // The answers are listed as cancel, remove, and the buttons must appear in that order, as
        // "Cancel" and "Delete".
        const Question deletion{QStringLiteral("deleteRecipeDialog"),
                                QStringLiteral("Delete Recipe"),
                                QStringLiteral("Sure?"),
                                {},
                                {Answer::cancel, Answer::remove},
                                Answer::cancel,
                                QuestionKind::destructiveConfirmation};
        QStringList buttons;
        QString looks;
        onNextDialog([&](QWidget* dialog) {
            buttons = buttonTexts(dialog);
            // Joins the style variants in child order, each followed by a space. The result "text
            // danger " means a plain Cancel and a warning look for Delete; a button without a
            // variant would add a lone space.
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                looks += button->property("variant").toString() + QLatin1Char(' ');
            }
            clickButton(dialog, QStringLiteral("Delete"));
        });
        QCOMPARE(ask(nullptr, deletion), Answer::remove);
        QCOMPARE(buttons, (QStringList{"Cancel", "Delete"}));
        QCOMPARE(looks, QStringLiteral("text danger "));
        onNextDialog([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Cancel")); });
        QCOMPARE(ask(nullptr, deletion), Answer::cancel);

        onNextDialog([](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("promptField"));
            // Empties the field first, so that the answer consists of nothing but what is typed
            // here.
            field->clear();
            QTest::keyClicks(field, QStringLiteral("Caf"));
            for (const QString& typed :
                 {QStringLiteral("é"), QString(QChar(0x20AC))}) { // the euro sign is refused
                // Sends the character as the text of a hand-built key event, since these two have
                // no plain ASCII key to click. The field takes "é" and drops the euro sign, so
                // "Caf" ends up as "Café".
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QApplication::sendEvent(field, &press);
            }
            clickButton(dialog, QStringLiteral("Copy"));
        });
        QCOMPARE(askText(nullptr, TextQuestion{{}, "Copy Recipe", "New recipe name", "x", Answer::copy}),
                 std::optional<QString>("Café"));
    }

    // The file flow's questions as the program shows them: the title, text and detail, one
    // button for each answer in the given order, and the answer of the button pressed.
    void promptsShowTheQuestion_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("discard") << "Discard" << Answer::discard;
        QTest::newRow("cancel") << "Cancel" << Answer::cancel;
        QTest::newRow("save") << "Save" << Answer::save;
        // The empty button text stands for the Escape key. It must answer cancel even though the
        // question's last field is save.
        QTest::newRow("escape") << "" << Answer::cancel;
    }
    void promptsShowTheQuestion() {
        QFETCH(QString, button);
        QFETCH(Answer, answer);
        const Question asked{QStringLiteral("unsavedChangesDialog"),
                             QStringLiteral("Unsaved Changes"),
                             QStringLiteral("Your recipes have unsaved changes."),
                             QStringLiteral("Cut\nhere"),
                             {Answer::discard, Answer::cancel, Answer::save},
                             Answer::save};
        QString title;
        QString name;
        QStringList labels;
        QStringList buttons;
        bool pressed = false;
        onNextDialog([&](QWidget* dialog) {
            title = dialog->windowTitle();
            name = dialog->objectName();
            labels = labelTexts(dialog);
            buttons = buttonTexts(dialog);
            if (button.isEmpty()) {
                // Key presses go to the widget with the focus, as they would for a user; the
                // dialog itself is the fallback when no widget has it.
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
                pressed = true;
            } else {
                pressed = clickButton(dialog, button);
            }
        });
        QCOMPARE(createQtPrompts()->ask(nullptr, asked), answer);
        QVERIFY(pressed);
        QCOMPARE(title, asked.title);
        QCOMPARE(name, asked.id);
        QVERIFY2(labels.contains(asked.text), qPrintable(labels.join('|')));
        // Joined with line breaks, the two-line detail is found whether the dialog puts it in one
        // label or in one label for each line.
        QVERIFY2(labels.join('\n').contains(asked.detail), qPrintable(labels.join('|')));
        QCOMPARE(buttons, (QStringList{"Discard", "Cancel", "Save"}));
    }

    void promptsAskHowToImport_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("found");
        QTest::newRow("add") << "Add to Existing" << Answer::add << 3 << "Import 3 Recipes"
                             << "Found 3 recipes to import.";
        QTest::newRow("replace") << "Replace All" << Answer::replace << 3 << "Import 3 Recipes"
                                 << "Found 3 recipes to import.";
        QTest::newRow("cancel") << "Cancel" << Answer::cancel << 3 << "Import 3 Recipes"
                                << "Found 3 recipes to import.";
        // A count of 1 checks the singular, "Import 1 Recipe" and "1 recipe", against the plural
        // in the rows with 3.
        QTest::newRow("one recipe") << "Add to Existing" << Answer::add << 1 << "Import 1 Recipe"
                                    << "Found 1 recipe to import.";
    }
    void promptsAskHowToImport() {
        QFETCH(QString, button);
        QFETCH(Answer, answer);
        QFETCH(int, count);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, found);
        QString title;
        QString body;
        bool pressed = false;
        onNextDialog([&](QWidget* dialog) {
            title = dialog->windowTitle();
            body = labelTexts(dialog).join('|');
            pressed = clickButton(dialog, button);
        });
        QCOMPARE(createQtPrompts()->askImport(nullptr, count), answer);
        QVERIFY(pressed);
        QCOMPARE(title, expectedTitle);
        // The bar is the separator from the join above, so this also requires the question to be
        // the very next visible label after the count.
        QVERIFY2(body.contains(found + "|How would you like to import them?"), qPrintable(body));
    }

    // The confirmation after a save names the path; a backup that could not be made is said
    // with its reason in place of the donation question.
    void promptsConfirmTheSave_data() {
        QTest::addColumn<QString>("backupFailure");
        QTest::newRow("backup made") << "";
        QTest::newRow("no backup") << "No space left on device";
    }
    void promptsConfirmTheSave() {
        QFETCH(QString, backupFailure);
        FakeUrlLauncher launcher;
        const SaveReport report{QStringLiteral("/media/COOKTOP/Recipes.FA1"), {}, backupFailure};
        QString warning = QStringLiteral("<none>");
        QStringList labels;
        bool closed = false;
        onNextDialog([&](QWidget* dialog) {
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("backupWarning"));
            warning = label ? label->text() : QString();
            labels = labelTexts(dialog);
            closed = clickButton(dialog, QStringLiteral("Close"));
        });
        createQtPrompts()->confirmSaved(nullptr, report, &launcher);
        QVERIFY(closed);
        // The dialog shows the path with the platform's separators, so on Windows the expected
        // text has backslashes.
        QVERIFY2(labels.contains(QDir::toNativeSeparators(report.path)), qPrintable(labels.join('|')));
        if (backupFailure.isEmpty()) {
            QCOMPARE(warning, QString());
            QVERIFY(labels.contains(QStringLiteral("Enjoying Recipe Manager?")));
        } else {
            QCOMPARE(warning, QStringLiteral("No backup could be made: No space left on device"));
            QVERIFY(!labels.contains(QStringLiteral("Enjoying Recipe Manager?")));
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSmallDialogs)
#include "test_small_dialogs.moc"
