/*
 * Drives the recipe wizard through its real widgets and checks both what each step shows and the
 * settings bytes of the recipe it returns. A test hands runWizard a function that acts on the open
 * dialog; the small helpers find widgets by object name or button text and click through the
 * steps. What the act sees goes into locals captured by reference, and these are compared once the
 * wizard has returned. The act has to follow the order of the steps (temperature, timer, name),
 * because labels and visibility are read from the step that is current.
 */
#include "corvalen_theme.h"
#include "recipe_wizard_dialog.h"
#include "support/dialog_fixtures.h"
#include "temperature_dial.h"
#include "toggle_switch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace corvalen;

namespace {

// Opens the wizard in Fahrenheit, so the temperatures in these tests are °F. The result is empty
// when the wizard ends without creating a recipe.
std::optional<Recipe> runWizard(DialogAct act, QWidget* parent = nullptr) {
    return runDialog([parent] { return RecipeWizardDialog::getRecipe(parent, TemperatureUnit::fahrenheit); },
                     std::move(act));
}

QPushButton* nextButton(QWidget* d) {
    return d->findChild<QPushButton*>(QStringLiteral("nextButton"));
}

// The check makes a step that cannot be left fail here instead of passing over a click that does
// nothing. A failed QVERIFY returns from this helper only; the calling act goes on.
void next(QWidget* d) {
    QVERIFY(nextButton(d)->isEnabled());
    nextButton(d)->click();
}

QLineEdit* nameField(QWidget* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("nameField"));
}

// The dialog must contain a QLabel with this object name, so a label renamed in the wizard has to
// be renamed in these tests too.
QString text(QWidget* d, const char* objectName) {
    return d->findChild<QLabel*>(QLatin1String(objectName))->text();
}

// isVisible() is true only if the parents are visible as well, so a widget on a step that is not
// current counts as not shown.
bool shown(QWidget* d, const char* objectName) {
    return d->findChild<QWidget*>(QLatin1String(objectName))->isVisible();
}

// Flips the switch from whatever state it is in; calling it twice restores the first state.
void toggleTimer(QWidget* d) {
    d->findChild<ToggleSwitch*>(QStringLiteral("useTimerSwitch"))->click();
}

void click(QWidget* d, const QString& buttonText) {
    QVERIFY2(clickButton(d, buttonText), qPrintable(buttonText));
}

// Types a name on the last step and creates the recipe.
void finish(QWidget* d, const QString& name = QStringLiteral("Soup")) {
    // The name has to be typed before next(), which requires an enabled button: with an empty name
    // "Create Recipe" is disabled.
    QTest::keyClicks(nameField(d), name);
    QCOMPARE(nextButton(d)->text(), QStringLiteral("Create Recipe"));
    next(d);
}

} // namespace

class TestRecipeWizardDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        applyCorvalenTheme(*qApp);
        quietPopupWarnings();
    }

    // Defaults straight through: 350 °F (95 with the rollover bit), Med-High, no timer, which
    // is written as Manual and Off.
    void straightThrough() {
        QStringList titles;
        QList<bool> backShown;
        QString dialName;
        QString typedDialName;
        bool nameFocused = false;
        // Checks inside the lambda return from the lambda alone, so findings that decide the test
        // are stored outside and compared after the wizard has closed.
        const auto result = runWizard([&](QWidget* d) {
            auto* dial = d->findChild<TemperatureDial*>();
            dialName = dial->recipeName();
            for (int step = 0; step < 3; ++step) {
                titles << text(d, "stepTitle") + QLatin1Char('/') + text(d, "stepSubtitle");
                backShown << shown(d, "backButton");
                // Only two moves are made here. On the third step the same button reads "Create
                // Recipe", and finish() checks that text and presses it.
                if (step < 2) {
                    QCOMPARE(nextButton(d)->text(), QStringLiteral("Next"));
                    next(d);
                }
            }
            // Focus can arrive through the event loop, so this waits for it. On a timeout qWaitFor
            // returns false, which is kept for the check below.
            nameFocused = QTest::qWaitFor([d] { return nameField(d)->hasFocus(); });
            finish(d, QStringLiteral("Soup"));
            // The dial follows the name field: it starts as "New Recipe" and shows the typed name.
            // The dialog object still exists while the act runs, so the dial can be read after the
            // recipe was created.
            typedDialName = dial->recipeName();
        });
        QCOMPARE(titles, (QStringList{QStringLiteral("Set Temperature/Choose the cooking temperature"),
                                      QStringLiteral("Timer Settings/Configure the cooking timer"),
                                      QStringLiteral("Final Details/Name your recipe and review")}));
        QCOMPARE(backShown, (QList<bool>{false, true, true}));
        QCOMPARE(dialName, QStringLiteral("New Recipe"));
        QCOMPARE(typedDialName, QStringLiteral("Soup"));
        QVERIFY(nameFocused);
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Soup"));
        // The third byte 5f is 95, and 95 + 255 gives the 350 of the dial. The bytes after 8a are
        // zero because no timer is set.
        QCOMPARE(result->settings().toHex(), QByteArray("00005f8a00000000"));
    }

    // The timer switched on and left at its defaults: 10 minutes, At Temp, Off.
    void timerDefaults() {
        QStringList summary;
        QString subtitle;
        const auto result = runWizard([&](QWidget* d) {
            next(d);
            // With the timer off the step shows the hold view and says so; the same label is read
            // again after the switch to see it change.
            QCOMPARE(text(d, "useTimerSubtitle"), QStringLiteral("Temperature will be held indefinitely"));
            QVERIFY(shown(d, "holdTemperatureView"));
            toggleTimer(d);
            subtitle = text(d, "useTimerSubtitle");
            QCOMPARE(text(d, "durationLabel"), QStringLiteral("10m"));
            next(d);
            // The order of these names must match the order of the expected list below.
            for (const char* name : {"summaryTemperature", "summaryIntensity", "summaryTimer",
                                     "summaryTimerStart", "summaryTimerEnd"}) {
                summary << text(d, name);
            }
            // The start and end rows are shown only with a timer; timerSwitchedOffWritesHold
            // checks that they are hidden without one.
            QVERIFY(shown(d, "summaryTimerStart") && shown(d, "summaryTimerEnd"));
            finish(d);
        });
        QCOMPARE(subtitle, QStringLiteral("Timer will count down during cooking"));
        QCOMPARE(summary,
                 (QStringList{QStringLiteral("350°F"), QStringLiteral("Med-High"), QStringLiteral("10m"),
                              QStringLiteral("At Temp"), QStringLiteral("Off")}));
        QVERIFY(result.has_value());
        // Compared with the run without a timer, 8a becomes 89 because the start is now At Temp
        // and no longer Manual, and 0a holds the 10 minutes.
        QCOMPARE(result->settings().toHex(), QByteArray("00005f89000a0000"));
    }

    // Minus and plus move by 10 minutes within 1 to 1440.
    void timerButtons() {
        QStringList shownDurations;
        const auto result = runWizard([&](QWidget* d) {
            next(d);
            toggleTimer(d);
            auto* minus = d->findChild<QPushButton*>(QStringLiteral("timerMinus"));
            auto* plus = d->findChild<QPushButton*>(QStringLiteral("timerPlus"));
            QCOMPARE(minus->accessibleName(), QStringLiteral("Subtract 10 minutes"));
            // 10 - 10 would be 0, so the duration stops at 1, and the second click leaves it
            // there. Plus then counts from 1, which gives 11 and not 10.
            minus->click();
            shownDurations << text(d, "durationLabel");
            minus->click();
            shownDurations << text(d, "durationLabel");
            plus->click();
            shownDurations << text(d, "durationLabel");
            // 11 + 150 × 10 would be 1511 minutes, so the clicks run well past the upper limit and
            // the value has to stay at 1440.
            for (int i = 0; i < 150; ++i) {
                plus->click();
            }
            shownDurations << text(d, "durationLabel");
            next(d);
            shownDurations << text(d, "summaryTimer");
            finish(d);
        });
        QCOMPARE(shownDurations, (QStringList{"1m", "1m", "11m", "24h 0m", "24h 0m"}));
        QVERIFY(result.has_value());
        // The fifth byte holds hours and the sixth minutes: 1440 minutes are 24 hours and 0
        // minutes, written as 18 00.
        QCOMPARE(result->settings().mid(4, 3).toHex(), QByteArray("180000"));
    }

    // The rows sit around the change from minutes to hours: 59 has no hour part, while 60 keeps
    // its zero minutes as "1h 0m". 1440 is the longest duration the timer buttons reach, and it
    // stays in hours.
    void formatDuration_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << 1 << "1m";
        QTest::newRow("59") << 59 << "59m";
        QTest::newRow("60") << 60 << "1h 0m";
        QTest::newRow("90") << 90 << "1h 30m";
        QTest::newRow("120") << 120 << "2h 0m";
        QTest::newRow("1440") << 1440 << "24h 0m";
    }
    void formatDuration() {
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        // The function is static, so no dialog is opened for these rows.
        QCOMPARE(RecipeWizardDialog::formatDuration(minutes), expected);
    }

    // Arrow keys anywhere in the first step: up and down ±10, right and left ±1, within 75 to 482;
    // on an intensity chip they choose the next or previous chip instead.
    void arrowKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focus"); // the step itself, or a control in it
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("expectedIntensity");
        const QList<int> up15(15, Qt::Key_Up);
        // 350 - 30 × 10 would be 50, so these keys run into the lower limit of 75, and the Left
        // that follows must not go below it.
        QList<int> toBottom(30, Qt::Key_Down);
        const QString medHigh = QStringLiteral("Med-High");
        // 350 + 15 × 10 would be 500, so the value stops at 482.
        QTest::newRow("up stops at 482") << up15 << "temperatureStep" << 482 << medHigh;
        QTest::newRow("up then right at 482")
            << (up15 + QList<int>{Qt::Key_Right}) << "temperatureStep" << 482 << medHigh;
        // 350 + 3 - 10 = 343, which tells the two step sizes and their directions apart.
        QTest::newRow("right three, down one")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << "temperatureStep"
            << 343 << medHigh;
        QTest::newRow("left at 75") << (toBottom + QList<int>{Qt::Key_Left}) << "temperatureStep" << 75
                                    << medHigh;
        // 350 + 10 - 1 = 359: with the slider as target the keys take the same steps as on the
        // step itself, not the slider's own.
        QTest::newRow("from the slider")
            << QList<int>{Qt::Key_Up, Qt::Key_Left} << "temperatureSlider" << 359 << medHigh;
        // The temperature has to stay at 350 here, because on a chip the arrow key belongs to the
        // chips.
        QTest::newRow("on a chip: the next chip") << QList<int>{Qt::Key_Down} << "Low" << 350 << "Med-Low";
        QTest::newRow("on a chip: wraps to the first") << QList<int>{Qt::Key_Right} << "High" << 350 << "Low";
    }
    void arrowKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focus);
        QFETCH(int, expected);
        QFETCH(QString, expectedIntensity);
        int slider = 0;
        int dial = 0;
        QString intensity;
        const auto result = runWizard([&](QWidget* d) {
            // A focus value is first taken as an object name ("temperatureStep",
            // "temperatureSlider"). If no widget has that name, as with "Low" and "High", the
            // button with that text is used.
            QWidget* target = d->findChild<QWidget*>(focus);
            if (target == nullptr) {
                for (auto* button : d->findChildren<QPushButton*>()) {
                    target = button->text() == focus ? button : target;
                }
            }
            QVERIFY(target != nullptr);
            // Each key goes to the same target, even if an earlier one moved the focus. The chip
            // rows send a single key.
            for (int key : keys) {
                QTest::keyClick(target, Qt::Key(key));
            }
            // Slider and dial are read separately, because both have to follow the keys; the
            // recipe's own temperature is the third place compared.
            slider = d->findChild<QSlider*>(QStringLiteral("temperatureSlider"))->value();
            dial = d->findChild<TemperatureDial*>()->temperature();
            next(d);
            next(d);
            // The chosen intensity is read from the summary of the last step, so the two moves
            // have to come first.
            intensity = text(d, "summaryIntensity");
            finish(d);
        });
        QCOMPARE(slider, expected);
        QCOMPARE(dial, expected);
        QCOMPARE(intensity, expectedIntensity);
        QVERIFY(result.has_value());
        QCOMPARE(result->temperature(), expected);
    }

    void blankName_data() {
        QTest::addColumn<QString>("typed");
        // An empty stored name also means that no recipe comes back, so this one column gives the
        // expected button state and the expected result.
        QTest::addColumn<QString>("stored"); // empty: "Create Recipe" stays disabled
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("spaces only") << "   "
                                     << "";
        QTest::newRow("spaces around") << "  Green Tea  "
                                       << "Green Tea";
    }
    void blankName() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        bool enabled = true;
        const auto result = runWizard([&](QWidget* d) {
            next(d);
            next(d);
            QTest::keyClicks(nameField(d), typed);
            enabled = nextButton(d)->isEnabled();
            // Clicked directly and not through next(), which requires an enabled button. click()
            // on a disabled button does nothing, so in the blank rows the act ends with no recipe
            // created.
            nextButton(d)->click();
        });
        QCOMPARE(enabled, !stored.isEmpty());
        QCOMPARE(result.has_value(), !stored.isEmpty());
        if (result) {
            // Spaces around the name are removed, while the one inside "Green Tea" stays.
            QCOMPARE(result->name(), stored);
        }
    }

    // Only Latin-1 and at most 27 characters are typed into the name.
    void nameTyping() {
        const auto result = runWizard([&](QWidget* d) {
            next(d);
            next(d);
            for (const QString& typed :
                 {QStringLiteral("Caf"), QStringLiteral("é"), QString(QChar(0x0161))}) {
                // The event carries its text itself, so a character can be typed without naming a
                // key for it. é is U+00E9 and within Latin-1; U+0161 lies above 0xFF and must be
                // refused.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QApplication::sendEvent(nameField(d), &press);
            }
            // "Café" has 4 characters and " au lait with cream and" has 23, which makes 27. The
            // remaining " more" no longer fits. A refused U+0161 that still took a place would
            // show in the name.
            QTest::keyClicks(nameField(d), QStringLiteral(" au lait with cream and more"));
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("nameCounter"))->text(), QStringLiteral("27/27"));
            next(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Café au lait with cream and"));
    }

    // Choices made while the timer is on are kept but not written once it is off again.
    void timerSwitchedOffWritesHold() {
        QString summaryTimer;
        bool startRowShown = true;
        bool choicesKept = false;
        const auto result = runWizard([&](QWidget* d) {
            next(d);
            toggleTimer(d);
            click(d, QStringLiteral("Manual"));
            click(d, QStringLiteral("Repeat"));
            // 10 + 10 = 20 minutes, so the duration differs from the default and can be recognised
            // after the switch has been off.
            d->findChild<QPushButton*>(QStringLiteral("timerPlus"))->click();
            toggleTimer(d);
            next(d);
            summaryTimer = text(d, "summaryTimer");
            startRowShown = shown(d, "summaryTimerStart") || shown(d, "summaryTimerEnd");
            // The timer step has to be current again before the switch is clicked, as a user would
            // do it.
            click(d, QStringLiteral("Back"));
            toggleTimer(d);
            choicesKept = text(d, "durationLabel") == QStringLiteral("20m");
            for (const QString& chip : {QStringLiteral("Manual"), QStringLiteral("Repeat")}) {
                for (auto* button : d->findChildren<QPushButton*>()) {
                    if (button->text() == chip) {
                        choicesKept = choicesKept && button->isChecked();
                    }
                }
            }
            // Off again before the recipe is created, so the kept choices must not reach the
            // bytes.
            toggleTimer(d);
            next(d);
            finish(d);
        });
        QCOMPARE(summaryTimer, QStringLiteral("Off (hold temp)"));
        QVERIFY(!startRowShown);
        QVERIFY(choicesKept);
        QVERIFY(result.has_value());
        // The same bytes as a run that never touched the timer. Manual is what a held temperature
        // is written as anyway, so Repeat and the 20 minutes are the choices that would show here.
        QCOMPARE(result->settings().toHex(), QByteArray("00005f8a00000000"));
    }

    // A chosen chip stays chosen when clicked again.
    void intensityChips() {
        bool stillChecked = false;
        const auto result = runWizard([&](QWidget* d) {
            click(d, QStringLiteral("Low"));
            // The second click must not uncheck the chip, or no intensity would be chosen.
            click(d, QStringLiteral("Low"));
            for (auto* button : d->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Low")) {
                    stillChecked = button->isChecked();
                }
            }
            next(d);
            toggleTimer(d);
            click(d, QStringLiteral("Immediate"));
            click(d, QStringLiteral("Keep Warm"));
            next(d);
            finish(d);
        });
        QVERIFY(stillChecked);
        QVERIFY(result.has_value());
        // Rollover 0x80 + Keep Warm 0x20 + Low 0 + Immediate 0, 10 minutes.
        QCOMPARE(result->settings().toHex(), QByteArray("00005fa0000a0000"));
    }

    // Values stay when moving back, and the first step takes the focus again.
    void backKeepsValues() {
        int temperature = 0;
        bool stepFocused = false;
        runWizard([&](QWidget* d) {
            QWidget* step = d->findChild<QWidget*>(QStringLiteral("temperatureStep"));
            // One step to 351, so a reset to the default of 350 would be noticed.
            QTest::keyClick(step, Qt::Key_Right);
            next(d);
            next(d);
            click(d, QStringLiteral("Back"));
            click(d, QStringLiteral("Back"));
            temperature = d->findChild<QSlider*>(QStringLiteral("temperatureSlider"))->value();
            // The focus can come back through the event loop, so it is waited for and not read at
            // once.
            stepFocused = QTest::qWaitFor([step] { return step->hasFocus(); });
            // No recipe is needed here; the close button ends the wizard and its result is
            // ignored.
            d->findChild<QToolButton*>(QStringLiteral("closeButton"))->click();
        });
        QCOMPARE(temperature, 351);
        QVERIFY(stepFocused);
    }

    // A click outside does not end the wizard; Escape and the close button do, with nothing.
    void endsByEscapeOrCloseOnly_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("escape") << true;
        QTest::newRow("close button") << false;
    }
    void endsByEscapeOrCloseOnly() {
        QFETCH(bool, escape);
        // Declared before the wizard runs, because its window is the wizard's parent and has to
        // outlive it.
        WindowBehind behind;
        QList<bool> open;
        const auto result = runWizard(
            [&](QWidget* d) {
                next(d);
                // The click goes to the window behind. The wizard has to stay open, and the button
                // there must not receive the click, which the count of 0 confirms.
                behind.clickButton();
                open << d->isVisible();
                if (escape) {
                    // Escape is sent where a real key press would arrive, at the widget with the
                    // focus; the dialog itself takes it if there is none.
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d,
                                    Qt::Key_Escape);
                } else {
                    d->findChild<QToolButton*>(QStringLiteral("closeButton"))->click();
                }
                // The dialog object is still there while the act runs, so its visibility tells
                // whether it has ended: true after the outside click, false now.
                open << d->isVisible();
            },
            &behind.window);
        QCOMPARE(open, (QList<bool>{true, false}));
        QCOMPARE(behind.clicks, 0);
        QVERIFY(!result.has_value());
    }
};

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestRecipeWizardDialog)
#include "test_recipe_wizard_dialog.moc"
