/*
 * Drives the recipe edit dialog through its real widgets and checks what comes back: no value when
 * it is dismissed or refuses to save, otherwise a recipe whose name and settings are compared. The
 * tests go through runEdit, which opens the dialog and hands it to a lambda that types, presses
 * keys and clicks Save while it is open; the result is checked once runEdit returns. Settings are
 * eight bytes: temperature in byte 2 with a rollover bit in byte 3, the other control bits in byte
 * 3, then timer hours, minutes and seconds in bytes 4 to 6. Much of the checking is that bytes the
 * user did not touch survive.
 */
#include "corvalen_theme.h"
#include "edit_recipe_dialog.h"
#include "support/dialog_fixtures.h"
#include "temperature_dial.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace corvalen;

namespace {

// Opens the edit dialog, lets `act` drive it, and returns what the dialog returned.
std::optional<Recipe> runEdit(const Recipe& recipe, const std::vector<Recipe>& existing, DialogAct act,
                              QWidget* parent = nullptr) {
    // The lambda holds references to the arguments, which is fine because the dialog opens and
    // closes within this call. Temperatures are shown in Fahrenheit throughout, so the tests can
    // compare degrees with the stored value directly.
    return runDialog(
        [&] { return EditRecipeDialog::getRecipe(parent, recipe, existing, TemperatureUnit::fahrenheit); },
        std::move(act));
}

// For tests where the duplicate name check does not matter: the edited recipe is the only one in
// the list, so a name can clash with nothing but itself.
std::optional<Recipe> runEdit(const Recipe& recipe, DialogAct act) {
    return runEdit(recipe, {recipe}, std::move(act));
}

// The object names in these lookups are a contract with the dialog: rename one there and findChild
// returns null here.
QLineEdit* nameField(QWidget* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("nameField"));
}
QLineEdit* timerEdit(QWidget* d) {
    return d->findChild<QLineEdit*>(QStringLiteral("timerField"));
}
QSlider* slider(QWidget* d) {
    return d->findChild<QSlider*>(QStringLiteral("temperatureSlider"));
}
// Gives an empty string when the label is hidden. It asks isHidden rather than isVisible because a
// closed dialog makes its children invisible too; isHidden reports only the label's own state, so
// a message left on after a successful Save is still noticed. The name must belong to a QLabel in
// the dialog.
QString shownError(QWidget* d, const char* name) {
    auto* label = d->findChild<QLabel*>(QLatin1String(name));
    return label->isHidden() ? QString() : label->text();
}

// A failed QVERIFY marks the test as failed but returns only from this helper, so the calling
// lambda runs on after it.
void save(QWidget* d) {
    QVERIFY(clickButton(d, QStringLiteral("Save Changes")));
}

// Takes the settings as hex, two digits a byte. In "0000c80800050000" byte 2 is 0xC8, 200 degrees,
// byte 3 is the control byte 0x08 and byte 5 is a timer of 5 minutes.
Recipe recipeWithSettings(const QString& name, const char* hex) {
    return Recipe(name, QByteArray::fromHex(hex));
}

} // namespace

// Each slot without a _data partner runs once; one with a partner runs once for every row, with a
// freshly opened dialog, so no row depends on another.
class TestEditRecipeDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests. The theme has to be in place before a dialog is built, since
    // temperatureFromSlider compares the colour of the value label.
    void initTestCase() {
        applyCorvalenTheme(*qApp);
        quietPopupWarnings();
    }

    // Saving without touching anything gives the very bytes back: bytes 0, 1, 6 and 7, seconds,
    // stray control bits and a temperature the slider cannot reach all stay.
    void saveUnchanged_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("settings");
        // Byte 3 is 0x21: timer start 1 in bits 0 and 1, timer end 1 in bits 5 and 6. The timer is
        // 0x01 hours, 0x1E = 30 minutes and 0x2D = 45 seconds; the field counts whole minutes, so
        // the seconds are lost if the timer is rebuilt from its text.
        QTest::newRow("1h 30m 45s, bytes 0 1 7 set") << "Steak" << QByteArray::fromHex("0102b421011e2d55");
        QTest::newRow("4m 59s") << "Tea" << QByteArray::fromHex("0000c80800043b00");
        QTest::newRow("45 s only") << "Egg" << QByteArray::fromHex("0000c80800002d00");
        // 0x5B is 0x40 + 0x10 + 0x08 + 0x03: bit 4 belongs to none of the drop-downs, and 3 is not
        // a defined timer start.
        QTest::newRow("start bits 3 and bit 4") << "Soup" << QByteArray::fromHex("0000c85b00050000");
        // With the rollover bit 0x80 set in byte 3, byte 2 counts on from 255: 0xF5 is 245, and
        // 255 + 245 = 500. The slider ends at 482, so a value read back from it would change the
        // recipe.
        QTest::newRow("500 F above the slider") << "Sear" << QByteArray::fromHex("0000f5ab00000000");
        QTest::newRow("0 F below the slider") << "Cold" << QByteArray::fromHex("0000000000000000");
        // One character more than can be typed into the name field. The limit must not cut a name
        // that was loaded longer.
        QTest::newRow("28 characters from a file")
            << "Twenty Eight Characters Long" << QByteArray::fromHex("0000960400000000");
    }
    // Compares as hex so that a failure prints readable bytes.
    void saveUnchanged() {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        const Recipe original(name, settings);
        const auto result = runEdit(original, [&](QWidget* d) { save(d); });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), name);
        QCOMPARE(result->settings().toHex(), settings.toHex());
        QCOMPARE(original.settings(), settings); // the edited recipe is never written into
    }

    // A new name changes no settings byte: bytes 0, 1 and 7, stray control bits and a
    // temperature the slider never moved all stay.
    void saveRenamed_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QByteArray>("expected");
        // The expected bytes equal the input in these rows. saveUnchanged alone would pass if the
        // dialog simply handed back the original when nothing was edited; a changed name rules
        // that out.
        QTest::newRow("1h 30m 45s, bytes 0 1 7 set")
            << QByteArray::fromHex("0102b421011e2d55") << QByteArray::fromHex("0102b421011e2d55");
        QTest::newRow("start bits 3 and bit 4")
            << QByteArray::fromHex("0000c85b00050000") << QByteArray::fromHex("0000c85b00050000");
        QTest::newRow("control byte 0x10")
            << QByteArray::fromHex("0000b41000000000") << QByteArray::fromHex("0000b41000000000");
        QTest::newRow("500 F above the slider")
            << QByteArray::fromHex("0000f5ab00000000") << QByteArray::fromHex("0000f5ab00000000");
        QTest::newRow("0 F below the slider")
            << QByteArray::fromHex("0000000000000000") << QByteArray::fromHex("0000000000000000");
    }
    void saveRenamed() {
        QFETCH(QByteArray, settings);
        QFETCH(QByteArray, expected);
        const auto result = runEdit(Recipe(QStringLiteral("Old"), settings), [](QWidget* d) {
            replaceText(nameField(d), QStringLiteral("Renamed"));
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Renamed"));
        QCOMPARE(result->settings().toHex(), expected.toHex());
    }

    // The slider moved by the keyboard: byte 2 and the rollover bit, the dial, and the value text
    // in its temperature band's colour.
    void temperatureFromSlider_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<quint32>("colour");
        // The start recipe has control byte 0x08, Med-High, which has to stay in every result. 149
        // and 150 sit on either side of a colour change.
        QTest::newRow("75") << 75 << QByteArray::fromHex("00004b0800000000") << quint32(0xFF00A8E8);
        QTest::newRow("149") << 149 << QByteArray::fromHex("0000950800000000") << quint32(0xFF00A8E8);
        QTest::newRow("150") << 150 << QByteArray::fromHex("0000960800000000") << quint32(0xFFFFB347);
        QTest::newRow("255") << 255 << QByteArray::fromHex("0000ff0800000000") << quint32(0xFFFF6B00);
        // 255 is the last temperature that fits byte 2 alone. For 256 the rollover bit turns 0x08
        // into 0x88 and byte 2 restarts at 1; 300 gives 45 = 0x2D and 482 gives 227 = 0xE3.
        QTest::newRow("256") << 256 << QByteArray::fromHex("0000018800000000") << quint32(0xFFFF6B00);
        QTest::newRow("300") << 300 << QByteArray::fromHex("00002d8800000000") << quint32(0xFFFF6B00);
        QTest::newRow("400") << 400 << QByteArray::fromHex("0000918800000000") << quint32(0xFFFF3D00);
        QTest::newRow("482") << 482 << QByteArray::fromHex("0000e38800000000") << quint32(0xFFFF3D00);
    }
    // The recipe starts at 200, which is not among the targets, so in every row the slider really
    // has to move for the bytes to match.
    void temperatureFromSlider() {
        QFETCH(int, target);
        QFETCH(QByteArray, expected);
        QFETCH(quint32, colour);
        const auto result = runEdit(recipeWithSettings("Simmer", "0000c80800000000"), [&](QWidget* d) {
            QSlider* s = slider(d);
            // Home and End reach the ends; arrows walk from the nearer end.
            const bool fromTop = target > 300;
            // For 300 this is Home and 225 steps right; for 400 it is End and 82 steps left. 75
            // and 482 need no arrows. The count relies on one arrow key press being one degree.
            QTest::keyClick(s, fromTop ? Qt::Key_End : Qt::Key_Home);
            const int steps = fromTop ? 482 - target : target - 75;
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(s, fromTop ? Qt::Key_Left : Qt::Key_Right);
            }
            auto* value = d->findChild<QLabel*>(QStringLiteral("temperatureValue"));
            QCOMPARE(value->text(), QString::number(target) + QStringLiteral("°F"));
            QCOMPARE(value->palette().color(value->foregroundRole()).rgba(), QRgb(colour));
            QCOMPARE(d->findChild<TemperatureDial*>()->temperature(), target);
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->settings().toHex(), expected.toHex());
    }

    // The timer field reads the whole text as an integer on every edit; Save refuses what a
    // record cannot hold and stays open with the message under the field.
    void timerField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hours"); // -1: refused
        QTest::addColumn<int>("minutes");
        QTest::newRow("90") << "90" << 1 << 30;
        QTest::newRow("59") << "59" << 0 << 59;
        QTest::newRow("0") << "0" << 0 << 0;
        QTest::newRow("cleared") << "" << 0 << 0;
        // Text that is not a number counts as 0 and saves, replacing the stored timer; "12abc"
        // likewise gives 0, not 12.
        QTest::newRow("abc") << "abc" << 0 << 0;
        // A 0x prefix is read as hexadecimal, 0x1E = 30, yet a leading zero does not mean octal:
        // "010" is 10, not 8.
        QTest::newRow("0x1E") << "0x1E" << 0 << 30;
        QTest::newRow("spaces and plus") << " +15 " << 0 << 15;
        QTest::newRow("010 is decimal") << "010" << 0 << 10;
        QTest::newRow("12abc") << "12abc" << 0 << 0;
        // The hours have one byte, so the largest timer is 255 * 60 + 59 = 15359 minutes. One more
        // would need 256 hours, which would wrap to 0.
        QTest::newRow("15359") << "15359" << 255 << 59;
        QTest::newRow("15360") << "15360" << -1 << 0;
        QTest::newRow("-5") << "-5" << -1 << 0;
        // Too large even for a 64-bit integer. It must be refused as out of range, not taken for
        // text that is no number, which would save as 0.
        QTest::newRow("twenty digits") << "99999999999999999999" << -1 << 0;
    }
    void timerField() {
        QFETCH(QString, typed);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        bool stayedOpen = false;
        QString message;
        // The recipe starts with a 5 minute timer, so the rows expecting 0 prove that the old
        // value was replaced. Visibility and message are read inside the lambda, while the dialog
        // is there to be asked.
        const auto result = runEdit(recipeWithSettings("Stew", "0000c80800050000"), [&](QWidget* d) {
            replaceText(timerEdit(d), typed);
            save(d);
            stayedOpen = d->isVisible();
            message = shownError(d, "timerError");
        });
        if (hours < 0) {
            QVERIFY(stayedOpen);
            QVERIFY(!result.has_value());
            QCOMPARE(message, QStringLiteral("Timer must be 0-15359 minutes"));
            return;
        }
        QVERIFY(result.has_value());
        QCOMPARE(message, QString());
        QCOMPARE(int(quint8(result->settings()[4])), hours);
        QCOMPARE(int(quint8(result->settings()[5])), minutes);
        QCOMPARE(int(quint8(result->settings()[6])), 0);
    }

    // A refused Save leaves the dialog usable. Typing a valid value does not take the message away
    // by itself; the next Save checks again and goes through.
    void timerMessageGoesOnceCorrected() {
        const auto result = runEdit(recipeWithSettings("Stew", "0000c80800050000"), [&](QWidget* d) {
            replaceText(timerEdit(d), QStringLiteral("20000"));
            save(d);
            QVERIFY(d->isVisible());
            replaceText(timerEdit(d), QStringLiteral("45"));
            QCOMPARE(shownError(d, "timerError"), QStringLiteral("Timer must be 0-15359 minutes"));
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->timer(), std::chrono::seconds(45 * 60));
    }

    // An empty message means that Save is accepted. The edited recipe is "Steak", so changing only
    // its case is no clash, while other recipes are matched regardless of case. Nothing is
    // trimmed: three spaces are a name, and " Pasta" differs from "Pasta".
    void nameValidation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("case only") << "STEAK"
                                   << "";
        QTest::newRow("unchanged") << "Steak"
                                   << "";
        QTest::newRow("other recipe, other case") << "pasta"
                                                  << "A recipe with this name already exists";
        QTest::newRow("other recipe") << "Pasta"
                                      << "A recipe with this name already exists";
        QTest::newRow("empty") << ""
                               << "Please enter a recipe name";
        QTest::newRow("three spaces") << "   "
                                      << "";
        QTest::newRow("untrimmed other name") << " Pasta"
                                              << "";
    }
    // The extra "x" is typed in the accepted rows too, after the Save, and the result must still
    // hold the name as it was saved.
    void nameValidation() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const std::vector<Recipe> existing = makeRecipes({"Steak", "Pasta", "Soup"});
        QString shown;
        QString stillShown;
        const auto result = runEdit(existing[0], existing, [&](QWidget* d) {
            replaceText(nameField(d), typed);
            save(d);
            shown = shownError(d, "nameError");
            // The message stays while typing, until the next Save.
            QTest::keyClicks(nameField(d), QStringLiteral("x"));
            stillShown = shownError(d, "nameError");
        });
        QCOMPARE(shown, message);
        if (message.isEmpty()) {
            QVERIFY(result.has_value());
            QCOMPARE(result->name(), typed);
            QCOMPARE(result->settings().toHex(), existing[0].settings().toHex());
        } else {
            QVERIFY(!result.has_value());
            QCOMPARE(stillShown, message);
        }
    }

    // Two loaded recipes share a name: either may keep it.
    void sharedNameMayStay() {
        // Edits the second of the two, so a recipe of the same name stands before it in the list.
        // A check that refused any match would make such a recipe impossible to save without
        // renaming it.
        const std::vector<Recipe> existing = makeRecipes({"Soup", "Soup"});
        const auto result = runEdit(existing[1], existing, [](QWidget* d) { save(d); });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Soup"));
    }

    // The file keeps one byte per character: anything above U+00FF is refused as typed, and the
    // field takes 27 characters.
    void nameTyping() {
        QString counter;
        const auto result = runEdit(recipeWithSettings("Tea", "0000b42100050000"), [&](QWidget* d) {
            QLineEdit* field = nameField(d);
            // Puts the cursor at the end with nothing selected, so the typed characters are added
            // to "Tea" instead of replacing it.
            field->end(false);
            for (const QString& typed : {QStringLiteral("é"), QString(QChar(0x20AC)), QStringLiteral("ß")}) {
                // The events are built by hand because QTest::keyClicks converts its characters to
                // Latin-1, and the euro sign, U+20AC, has no place there. The field has to receive
                // it in order to refuse it.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
                QApplication::sendEvent(field, &press);
            }
            QCOMPARE(field->text(), QStringLiteral("Teaéß"));
            QTest::keyClicks(field, QStringLiteral(" with a very long name here"));
            counter = d->findChild<QLabel*>(QStringLiteral("nameCounter"))->text();
            save(d);
        });
        QVERIFY(result.has_value());
        // "Teaéß" is 5 characters and " with a very long name" 22 more, which fills the 27; the
        // final " here" is dropped.
        QCOMPARE(result->name(), QStringLiteral("Teaéß with a very long name"));
        QCOMPARE(result->name().size(), 27);
        QCOMPARE(counter, QStringLiteral("27/27"));
        // Byte 3 follows "Tea". é is stored as the single byte 0xE9, not as the two bytes UTF-8
        // would use.
        QCOMPARE(result->toBytes().at(3), char(0xE9));
    }

    // A name made elsewhere with characters a file cannot hold stays editable.
    void foreignNameStaysEditable() {
        // U+0107 is above U+00FF, so it could not be typed. Already in the name, it must neither
        // be stripped nor block the typing of further characters.
        const QString name = QStringLiteral("Caf") + QChar(0x0107);
        const auto result = runEdit(Recipe(name, QByteArray::fromHex("0000b42100050000")), [](QWidget* d) {
            QTest::keyClick(nameField(d), Qt::Key_End);
            QTest::keyClicks(nameField(d), QStringLiteral(" 2"));
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), name + QStringLiteral(" 2"));
    }

    // The drop-downs moved by the keyboard, all three at once.
    void dropDownsChooseControlByte() {
        // Starts from control byte 0, the first entry of the lists, so the number of Down presses
        // is the value stored: 3 for intensity, 1 for timer start, 2 for timer end.
        const auto result = runEdit(recipeWithSettings("Fry", "0000c80000000000"), [](QWidget* d) {
            auto* intensity = d->findChild<QComboBox*>(QStringLiteral("intensityCombo"));
            auto* start = d->findChild<QComboBox*>(QStringLiteral("timerStartCombo"));
            auto* end = d->findChild<QComboBox*>(QStringLiteral("timerEndCombo"));
            QCOMPARE(intensity->currentText(), QStringLiteral("Low"));
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(intensity, Qt::Key_Down);
            }
            QTest::keyClick(start, Qt::Key_Down);
            QTest::keyClick(end, Qt::Key_Down);
            QTest::keyClick(end, Qt::Key_Down);
            QCOMPARE(intensity->currentText(), QStringLiteral("High"));
            QCOMPARE(start->currentText(), QStringLiteral("At Temp"));
            QCOMPARE(end->currentText(), QStringLiteral("Repeat"));
            save(d);
        });
        QVERIFY(result.has_value());
        // Repeat 0x40 + High 0x0C + At Temp 0x01.
        QCOMPARE(result->settings().toHex(), QByteArray("0000c84d00000000"));
    }

    // Only the intensity changes: the rest of a control byte of 0x7F (bit 4, the undefined
    // value 3 of timer start and timer end) and byte 7 stay.
    void intensityOnlyKeepsTheOtherBits() {
        // 0x7F is timer end 3 (0x60), bit 4 (0x10), intensity 3 (0x0C) and timer start 3 (0x03).
        // One step up makes the intensity 2 (0x08), and 0x60 + 0x10 + 0x08 + 0x03 = 0x7B. Writing
        // back the two untouched drop-downs could not keep their undefined 3.
        const auto result = runEdit(recipeWithSettings("Fry", "0000c87f000500aa"), [](QWidget* d) {
            auto* intensity = d->findChild<QComboBox*>(QStringLiteral("intensityCombo"));
            QCOMPARE(intensity->currentText(), QStringLiteral("High"));
            QTest::keyClick(intensity, Qt::Key_Up);
            QCOMPARE(intensity->currentText(), QStringLiteral("Med-High"));
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->settings().toHex(), QByteArray("0000c87b000500aa"));
    }

    // A stored temperature below the cooktop's range is kept until the slider moves; then the
    // recipe saves with the slider's value.
    void temperatureBelowRange() {
        const auto result = runEdit(recipeWithSettings("Cold", "0000000000000000"), [](QWidget* d) {
            QCOMPARE(d->findChild<QLabel*>(QStringLiteral("temperatureValue"))->text(),
                     QStringLiteral("0°F"));
            // The slider rests at its lower end while the label shows the stored 0, so the two
            // disagree until the first move. One step right then counts from 75, not from 0, and
            // gives 76.
            QCOMPARE(slider(d)->value(), 75);
            QTest::keyClick(slider(d), Qt::Key_Right);
            save(d);
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->temperature(), 76);
    }

    // The rows, one for each way to dismiss a dialog, come from the shared dialog fixtures.
    void closesWithoutResult_data() { addDismissalRows(); }
    void closesWithoutResult() {
        QFETCH(Dismissal, way);
        WindowBehind behind;
        bool closed = false;
        bool blocked = false;
        const Recipe tea = recipeWithSettings("Tea", "0000b42100050000");
        const auto result = runEdit(
            tea, {tea},
            [&](QWidget* d) {
                // Leaves an unsaved change behind, so that closing must discard it rather than
                // hand it back as a result.
                replaceText(nameField(d), QStringLiteral("Changed"));
                // The window behind takes no input while the dialog is open.
                QTest::keyClick(behind.button, Qt::Key_Space);
                // Read before the dismissal, as the dialog must still be open here and the button
                // behind it must not have counted the key press.
                blocked = behind.clicks == 0 && d->isVisible();
                dismiss(d, way, nameField(d), behind);
                closed = !d->isVisible();
            },
            &behind.window);
        QVERIFY(blocked);
        QVERIFY(closed);
        QVERIFY(!result.has_value());
        QCOMPARE(behind.clicks, 0); // the click outside only closes the dialog
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestEditRecipeDialog)
#include "test_edit_recipe_dialog.moc"
