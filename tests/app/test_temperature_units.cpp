/*
 * Checks that the choice of °F or °C changes what is shown while the stored records stay in °F.
 * The tests climb from the conversion functions through chips, dials and cards to the dialogs and
 * the whole main window. Window tests write a recipe file into a temporary home, open it in a
 * window built on fake preferences and file dialogs, and read back accessible texts and painted
 * cards. Dialog tests give runDialog a call that opens the dialog and an act to perform in it,
 * then compare the returned recipe with the one put in.
 */
#include "add_recipe_dialog.h"
#include "edit_recipe_dialog.h"
#include "recipe_card.h"
#include "recipe_detail.h"
#include "recipe_list_model.h"
#include "recipe_wizard_dialog.h"
#include "settings.h"
#include "support/dialog_fixtures.h"
#include "support/home_fixtures.h"
#include "temperature_dial.h"
#include "temperature_unit.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSlider>
#include <QTest>

using namespace corvalen;

namespace {

// The edit dialog and the wizard use the same object name for their slider, so this serves both.
QSlider* slider(QWidget* d) {
    return d->findChild<QSlider*>(QStringLiteral("temperatureSlider"));
}
// An absent label gives "(none)", which makes a comparison fail with a readable text instead of
// crashing. A hidden label still gives its text, so visibility needs its own check.
QString labelText(QWidget* d, const char* name) {
    auto* label = d->findChild<QLabel*>(QLatin1String(name));
    return label != nullptr ? label->text() : QStringLiteral("(none)");
}

// A recipe at `fahrenheit` with the cooktop's own bytes 0 and 1 set, which a save carries along.
Recipe oddRecipe(int fahrenheit) {
    // The timer of 75 seconds comes back in the spoken text of a card as "1 minute 15 seconds".
    Recipe recipe(QStringLiteral("Broth"),
                  composeSettings(fahrenheit, std::chrono::seconds(75), Intensity::medLow, TimerStart::atTemp,
                                  TimerEnd::keepWarm));
    // Changes a local copy of the settings and builds a second recipe from it. A dialog that
    // composed the settings afresh instead of carrying them over would lose these two bytes and
    // fail the byte comparisons.
    QByteArray settings = recipe.settings();
    settings[0] = char(0x12);
    settings[1] = char(0x34);
    return Recipe(recipe.name(), settings);
}

// Passes the recipe itself as the list of recipes, since the one being edited is normally among
// them. The result is empty unless the act saves.
std::optional<Recipe> runEdit(const Recipe& recipe, TemperatureUnit unit, DialogAct act) {
    return runDialog([&] { return EditRecipeDialog::getRecipe(nullptr, recipe, {recipe}, unit); },
                     std::move(act));
}

QImage paintedCard(const std::function<void(QPainter&, const QRect&)>& paint) {
    QImage image(350, RecipeCard::kRowHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without this fill, two identical cards could differ
    // wherever the painting leaves the background alone.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, image.rect());
    return image;
}

TemperatureUnit unitOf(bool celsius) {
    return celsius ? TemperatureUnit::celsius : TemperatureUnit::fahrenheit;
}

// Can be null, because the panel is not built until it is needed. Callers look the dial up again
// after a change rather than keep a pointer from before it.
TemperatureDial* detailDial(MainWindow& window) {
    return window.homeScreen().findChild<TemperatureDial*>(QStringLiteral("temperatureDial"));
}

// The temperature the window shows for a recipe of 350 °F: its detail panel's dial, with the
// recipe of `path` open and selected.
QString shownTemperature(MainWindow& window, const QString& path) {
    // The file has to be open before a recipe can be selected, and the selection is what brings
    // the dial up. Each failure returns its own text, so a failed comparison says which step went
    // wrong.
    if (!window.fileFlow().openPath(path)) {
        return QStringLiteral("(not opened)");
    }
    window.homeScreen().selectRecipe(window.document().recipes().front());
    const TemperatureDial* dial = detailDial(window);
    return dial != nullptr ? dial->accessibleName() : QStringLiteral("(no dial)");
}

} // namespace

// Temperatures in °F or °C: the records always hold °F, the window shows the chosen unit in
// whole degrees, and a value the user did not move is stored byte for byte as it was.
class TestTemperatureUnits : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase() {
        useTemporaryHome(m_home);
        quietPopupWarnings();
    }
    // Qt Test calls this after each test and each data row, also after a failed one, so a locale
    // set by defaultByLocale does not leak into the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void conversions_data() {
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<int>("celsius");
        QTest::newRow("lowest the cooktop takes") << 75 << 24; // 23.9
        QTest::newRow("highest a record holds") << 510 << 266; // 265.6
        QTest::newRow("slider's top") << 482 << 250;
        QTest::newRow("water boils") << 212 << 100;
        QTest::newRow("the wizard's start") << 350 << 177; // 176.7
        QTest::newRow("181 rounds down") << 181 << 83;     // 82.8
        QTest::newRow("182 rounds up") << 182 << 83;       // 83.3
        QTest::newRow("freezing") << 32 << 0;
        QTest::newRow("below zero, half away from zero") << 23 << -5; // -5.0
        // The value is (0 - 32) * 5 / 9 = -17.8. Cutting off the decimals would give -17, so this
        // row shows that negative values are rounded as well.
        QTest::newRow("zero, as a chip may show") << 0 << -18;        // -17.8
    }
    void conversions() {
        QFETCH(int, fahrenheit);
        QFETCH(int, celsius);
        QCOMPARE(fahrenheitToCelsius(fahrenheit), celsius);
    }

    // Every whole °C of the cooktop's range has one whole °F that shows as that °C again, so a
    // slider step in °C always lands where it was pointed.
    void everyCelsiusComesBack() {
        for (int c = fahrenheitToCelsius(kMinTemperature); c <= fahrenheitToCelsius(kMaxTemperature); ++c) {
            // Works because rounding to a whole °F is off by at most 0.5 °F, about 0.28 °C, which
            // is less than half a degree C. For example, 83 °C is 181.4 °F, stored as 181, which
            // is 82.8 °C and shows as 83. The other way round does not hold: 181 and 182 °F both
            // show as 83 °C.
            QCOMPARE(fahrenheitToCelsius(celsiusToFahrenheit(c)), c);
        }
    }

    void defaultByLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
        QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << true;
        QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << true;
        QTest::newRow("Japan") << QLocale(QLocale::Japanese, QLocale::Japan) << true;
        QTest::newRow("United Kingdom (imperial)")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << false;
        QTest::newRow("C (no LANG): the US formats") << QLocale::c() << false;
    }
    // The window starts in the locale's unit until the user chooses one; then the choice stays.
    void defaultByLocale() {
        QFETCH(QLocale, locale);
        QFETCH(bool, celsius);
        QCOMPARE(defaultTemperatureUnit(locale) == TemperatureUnit::celsius, celsius);

        // Has to come before the window is built, because the window falls back on the default
        // locale when no unit is stored.
        QLocale::setDefault(locale);
        const QString path =
            writeFile(m_home.filePath("Locale.FA1"), FileService::buildFileData({oddRecipe(350)}));
        auto prefs = std::make_shared<FakePreferences>();
        // Takes out any unit the fake preferences start with, so that the locale decides.
        prefs->values.remove(Settings::keyOf(Settings::Name::temperatureUnit));
        auto window = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        QCOMPARE(shownTemperature(*window, path),
                 celsius ? QStringLiteral("177°C") : QStringLiteral("350°F"));
        QCOMPARE(window->findChild<QAction*>("celsiusAction")->isChecked(), celsius);
        QCOMPARE(window->findChild<QAction*>("fahrenheitAction")->isChecked(), !celsius);
        // Starting up must not store the locale's unit. A stored value would count as the user's
        // choice and win over the locale from then on.
        QVERIFY(
            !prefs->values.contains(Settings::keyOf(Settings::Name::temperatureUnit))); // nothing chosen yet

        // A stored choice wins over the locale.
        prefs->values[Settings::keyOf(Settings::Name::temperatureUnit)] = !celsius;
        window = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        QCOMPARE(shownTemperature(*window, path),
                 celsius ? QStringLiteral("350°F") : QStringLiteral("177°C"));
    }

    // The choice in More Options is stored and every shown temperature follows it at once:
    // the list's cards, the detail panel's dial. The file is not touched.
    void menuChoiceShowsAndIsRemembered() {
        auto prefs = std::make_shared<FakePreferences>();
        auto window = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        const QString path = writeFile(m_home.filePath("Units.FA1"),
                                       FileService::buildFileData({oddRecipe(350), oddRecipe(181)}));
        QVERIFY(window->fileFlow().openPath(path));
        window->show();
        window->homeScreen().selectRecipe(window->document().recipes().front());
        auto* dial = window->homeScreen().findChild<TemperatureDial*>(QStringLiteral("temperatureDial"));
        QVERIFY(dial != nullptr);
        QCOMPARE(dial->accessibleName(), QStringLiteral("350°F"));

        trigger(*window, QStringLiteral("celsius"));
        QCOMPARE(prefs->values.value(Settings::keyOf(Settings::Name::temperatureUnit)), true);
        // Looks the dial up again, since a pointer from before the switch would dangle if the
        // panel had been rebuilt.
        dial = window->homeScreen().findChild<TemperatureDial*>(QStringLiteral("temperatureDial"));
        QCOMPARE(dial->accessibleName(), QStringLiteral("177°C"));
        QCOMPARE(dial->temperature(), 350); // the value stays in °F
        auto* list = window->homeScreen().findChild<QAbstractItemView*>();
        QVERIFY(list != nullptr);
        // Row 1 is the recipe of 181 °F, which shows as 83 °C. Checking the row that is not
        // selected shows that the whole list follows the choice and not just the panel.
        const QString second = list->model()->index(1, 0).data(Qt::AccessibleTextRole).toString();
        QVERIFY2(second.startsWith(QStringLiteral("Broth, 83 degrees Celsius, timer 1 minute 15 seconds")),
                 qPrintable(second));
        QVERIFY(!window->document().isModified());
        // Rebuilds the expected bytes from the same two recipes, so any write to the file with
        // converted temperatures would show.
        QCOMPARE(readFile(path), FileService::buildFileData({oddRecipe(350), oddRecipe(181)}));

        trigger(*window, QStringLiteral("fahrenheit"));
        QCOMPARE(prefs->values.value(Settings::keyOf(Settings::Name::temperatureUnit)), false);
        dial = window->homeScreen().findChild<TemperatureDial*>(QStringLiteral("temperatureDial"));
        QCOMPARE(dial->accessibleName(), QStringLiteral("350°F"));
    }

    // A choice holds for every view on show and for what is built after it: the list and the
    // detail panel, which the window builds when first needed, and the dialogs it opens.
    void viewsAndDialogsFollowTheChoice_data() {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("openFirst"); // the list and the panel built before the choice
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // Gives four rows: each direction of the switch, once with the list and panel already
        // built and once with them built afterwards.
        for (const bool openFirst : {true, false}) {
            const char* when = openFirst ? ", list on show" : ", list built after";
            QTest::addRow("°F to °C%s", when)
                << true << openFirst << QStringLiteral("177°C") << QStringLiteral("177 degrees Celsius");
            QTest::addRow("°C to °F%s", when)
                << false << openFirst << QStringLiteral("350°F") << QStringLiteral("350 degrees Fahrenheit");
        }
    }
    void viewsAndDialogsFollowTheChoice() {
        QFETCH(bool, celsius);
        QFETCH(bool, openFirst);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        auto prefs = std::make_shared<FakePreferences>();
        // Starts in the other unit, so that the choice is a real change in each row.
        prefs->values[Settings::keyOf(Settings::Name::temperatureUnit)] = !celsius;
        auto window = makeMainWindow(std::make_shared<FakeFileDialogs>(), prefs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString path =
            writeFile(m_home.filePath("Later.FA1"), FileService::buildFileData({oddRecipe(350)}));
        const auto choose = [&] {
            trigger(*window, celsius ? QStringLiteral("celsius") : QStringLiteral("fahrenheit"));
        };
        // The two branches differ just in order: open then choose, or choose then open. Everything
        // after them must come out the same.
        if (openFirst) {
            QCOMPARE(shownTemperature(*window, path),
                     celsius ? QStringLiteral("350°F") : QStringLiteral("177°C"));
            choose();
            QCOMPARE(detailDial(*window)->accessibleName(), shown);
        } else {
            choose();
            QCOMPARE(shownTemperature(*window, path), shown);
        }
        auto* list = window->homeScreen().findChild<QAbstractItemView*>();
        QVERIFY(list != nullptr);
        const QModelIndex row = list->model()->index(0, 0);
        QVERIFY2(row.data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Broth, ") + spoken),
                 qPrintable(row.data(Qt::AccessibleTextRole).toString()));

        // The card as the list paints it is the card in the chosen unit, not the other.
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 350, RecipeCard::kRowHeight);
        // The delegate takes its area from the option, not from the rectangle handed to the
        // callback. Both are 350 by kRowHeight, so the images can be compared pixel by pixel.
        const QImage card =
            paintedCard([&](QPainter& p, const QRect&) { list->itemDelegate()->paint(&p, option, row); });
        const Recipe& recipe = *window->document().recipes().front();
        // The reference card needs the same selection state as the row; otherwise the images would
        // differ for a reason that has nothing to do with the unit.
        const bool selected = row.data(SelectedRole).toBool();
        const auto cardIn = [&](TemperatureUnit unit) {
            return paintedCard(
                [&](QPainter& p, const QRect& rect) { RecipeCard::paint(p, rect, recipe, unit, selected); });
        };
        QCOMPARE(card, cardIn(unitOf(celsius)));
        // Shows that the unit really changes the picture, without which the equality above would
        // prove nothing.
        QVERIFY(card != cardIn(unitOf(!celsius)));

        QString edited;
        // The callback is set before the trigger because the dialog blocks until it closes. It
        // gets a plain QWidget, so `reject` is called by name, which needs no cast to QDialog and
        // closes without saving.
        onNextDialog([&](QWidget* d) {
            edited = labelText(d, "temperatureValue");
            QMetaObject::invokeMethod(d, "reject");
        });
        trigger(*window, QStringLiteral("edit"));
        QCOMPARE(edited, shown);
        QString hint;
        onNextDialog([&](QWidget* d) {
            hint = labelText(d, "keyHint");
            QMetaObject::invokeMethod(d, "reject");
        });
        trigger(*window, QStringLiteral("wizard"));
        // The last two characters of the expected text are the unit: "177°C" gives "°C". arg()
        // replaces both places marked %1, so the hint reads ±10°C and ±1°C.
        QCOMPARE(hint, QStringLiteral("↑↓ ±10%1  ←→ ±1%1").arg(shown.right(2)));
        QString copy;
        onNextDialog([&](QWidget* d) {
            // The add dialog lists the recipes of the open file for copying, and those rows must
            // speak the chosen unit too.
            auto* copies = d->findChild<QListWidget*>(QStringLiteral("copyList"));
            copy = copies != nullptr && copies->count() > 0
                       ? copies->item(0)->data(Qt::AccessibleTextRole).toString()
                       : QStringLiteral("(no row)");
            QMetaObject::invokeMethod(d, "reject");
        });
        trigger(*window, QStringLiteral("add"));
        QVERIFY2(copy.startsWith(QStringLiteral("Broth, ") + spoken), qPrintable(copy));
    }

    void chipsAndDialInEachUnit_data() {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("°F") << false << 181 << QStringLiteral("181°F");
        QTest::newRow("°C") << true << 181 << QStringLiteral("83°C");
        QTest::newRow("°C, top of the range") << true << 510 << QStringLiteral("266°C");
        // A stored 0 lies below the slider's range but is shown as it is, not raised to the lowest
        // setting.
        QTest::newRow("°C, below the range as stored") << true << 0 << QStringLiteral("-18°C");
    }
    void chipsAndDialInEachUnit() {
        QFETCH(bool, celsius);
        QFETCH(int, fahrenheit);
        QFETCH(QString, shown);
        const TemperatureUnit unit = unitOf(celsius);
        QCOMPARE(temperatureText(fahrenheit, unit), shown);
        TemperatureChip chip(fahrenheit, unit, QStringLiteral("Broth"));
        QCOMPARE(chip.accessibleName(), shown);
        TemperatureDial dial(unit);
        dial.setTemperature(fahrenheit);
        QCOMPARE(dial.accessibleName(), shown);
        // A dial told the unit after its value shows the same.
        TemperatureDial switched(unitOf(!celsius));
        switched.setTemperature(fahrenheit);
        switched.setTemperatureUnit(unit);
        QCOMPARE(switched.accessibleName(), shown);
        // Switching the unit changes the text alone; the dial still holds the same number of °F.
        QCOMPARE(switched.temperature(), fahrenheit);
    }

    // In °C, a recipe saved without moving the slider keeps its exact bytes, whatever else
    // changed; the dialog shows °C and, beside it, the °F the cooktop gets.
    void untouchedTemperatureStaysByteForByte_data() {
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("181 °F (82.8 °C)") << 181 << QStringLiteral("83°C");
        // This row catches a save that converts the slider back: 83 °C is 181.4 °F and would be
        // stored as 181 instead of 182.
        QTest::newRow("182 °F (83.3 °C)") << 182 << QStringLiteral("83°C");
        QTest::newRow("75 °F, the slider's end") << 75 << QStringLiteral("24°C");
        QTest::newRow("255 °F, last without rollover") << 255 << QStringLiteral("124°C");
        // The slider ends at 250 °C, which is 482 °F, so a value read back from it would pull this
        // recipe down from 500.
        QTest::newRow("500 °F, past the slider") << 500 << QStringLiteral("260°C");
    }
    void untouchedTemperatureStaysByteForByte() {
        QFETCH(int, fahrenheit);
        QFETCH(QString, shown);
        const Recipe original = oddRecipe(fahrenheit);
        const auto result = runEdit(original, TemperatureUnit::celsius, [&](QWidget* d) {
            QCOMPARE(labelText(d, "temperatureValue"), shown);
            QCOMPARE(labelText(d, "storedTemperature"), QStringLiteral("Cooktop: %1°F").arg(fahrenheit));
            QVERIFY(d->findChild<QLabel*>(QStringLiteral("storedTemperature"))->isVisible());
            // Changes something other than the temperature, so the save has real work to do while
            // the slider stays where it was.
            replaceText(d->findChild<QLineEdit*>(QStringLiteral("nameField")), QStringLiteral("Renamed"));
            QVERIFY(clickButton(d, QStringLiteral("Save Changes")));
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Renamed"));
        // Compares all the settings, including the two bytes set by oddRecipe. As hex, a failure
        // prints readable values.
        QCOMPARE(result->settings().toHex(), original.settings().toHex());
    }

    // The slider walks whole °C and stores the nearest whole °F; walking back to the starting
    // degree gives the starting value back.
    void sliderStepsInCelsius_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("steps"); // right when positive
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // 181 °F starts the slider at 83 °C. One step up is 84 °C, or 183.2 °F, stored as 183; one
        // step down is 82 °C, or 179.6 °F, stored as 180.
        QTest::newRow("one up") << 181 << 1 << QStringLiteral("84°C") << 183;
        QTest::newRow("one down") << 181 << -1 << QStringLiteral("82°C") << 180;
        // Zero steps stand for one press to the right and one back. The slider ends on 83 °C
        // again, and the stored value has to be the starting 182, not the 181 that 83 °C converts
        // to.
        QTest::newRow("up and back") << 182 << 0 << QStringLiteral("83°C") << 182;
        // 470 °F starts at 243 °C, so 50 presses go far past the end. The slider stops at 250 °C,
        // which is 482 °F.
        QTest::newRow("to the top") << 470 << 50 << QStringLiteral("250°C") << 482;
        QTest::newRow("to the bottom") << 80 << -50 << QStringLiteral("24°C") << 75;
    }
    void sliderStepsInCelsius() {
        QFETCH(int, start);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        const Recipe original = oddRecipe(start);
        const auto result = runEdit(original, TemperatureUnit::celsius, [&](QWidget* d) {
            QSlider* s = slider(d);
            // The slider itself counts whole °C, so its ends are 75 °F and 482 °F converted, and
            // one key press is one degree C.
            QCOMPARE(s->minimum(), 24);
            QCOMPARE(s->maximum(), 250);
            if (steps == 0) {
                QTest::keyClick(s, Qt::Key_Right);
                QTest::keyClick(s, Qt::Key_Left);
            }
            for (int i = 0; i < std::abs(steps); ++i) {
                QTest::keyClick(s, steps > 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            QCOMPARE(labelText(d, "temperatureValue"), shown);
            QCOMPARE(labelText(d, "storedTemperature"), QStringLiteral("Cooktop: %1°F").arg(stored));
            // The description holds both values, so a screen reader user hears the °F that the
            // cooktop gets as well.
            QCOMPARE(s->accessibleDescription(), shown + QStringLiteral(", Cooktop: %1°F").arg(stored));
            QVERIFY(clickButton(d, QStringLiteral("Save Changes")));
        });
        QVERIFY(result.has_value());
        QCOMPARE(result->temperature(), stored);
        // Back at the starting value, the whole record must match and not just its temperature.
        if (stored == start) {
            QCOMPARE(result->settings().toHex(), original.settings().toHex());
        }
    }

    // In °F the dialog shows no second value.
    void fahrenheitShowsNoStoredValue() {
        const auto result = runEdit(oddRecipe(181), TemperatureUnit::fahrenheit, [&](QWidget* d) {
            QCOMPARE(labelText(d, "temperatureValue"), QStringLiteral("181°F"));
            // The label exists in °F too but is hidden, so the check is on its visibility and not
            // on its presence.
            QVERIFY(!d->findChild<QLabel*>(QStringLiteral("storedTemperature"))->isVisible());
            QCOMPARE(slider(d)->maximum(), 482);
        });
        // The act presses no Save button, so the dialog returns no recipe.
        QVERIFY(!result.has_value());
    }

    // The wizard's slider, keys, labels and summary count °C; the recipe gets the nearest °F.
    void wizardInCelsius() {
        const auto result = runDialog(
            [] { return RecipeWizardDialog::getRecipe(nullptr, TemperatureUnit::celsius); },
            [](QWidget* d) {
                QSlider* s = slider(d);
                QCOMPARE(s->minimum(), 24);
                QCOMPARE(s->maximum(), 250);
                // The wizard starts at 350 °F, which is 176.7 °C and shows as 177.
                QCOMPARE(s->value(), 177);
                QCOMPARE(labelText(d, "keyHint"), QStringLiteral("↑↓ ±10°C  ←→ ±1°C"));
                // The keys go to the step's own widget and not to the slider, because the step
                // handles the arrows itself: up adds 10 and right adds 1.
                auto* step = d->findChild<QWidget*>(QStringLiteral("temperatureStep"));
                QTest::keyClick(step, Qt::Key_Up);    // 187 °C
                QTest::keyClick(step, Qt::Key_Right); // 188 °C
                QCOMPARE(s->value(), 188);
                QCOMPARE(d->findChild<TemperatureDial*>()->accessibleName(), QStringLiteral("188°C"));
                // Two presses of Next lead past the remaining settings to the page that holds the
                // name field and the summary.
                QVERIFY(clickButton(d, QStringLiteral("Next")));
                QVERIFY(clickButton(d, QStringLiteral("Next")));
                QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("nameField")),
                                 QStringLiteral("Fry"));
                QCOMPARE(labelText(d, "summaryTemperature"), QStringLiteral("188°C"));
                QVERIFY(clickButton(d, QStringLiteral("Create Recipe")));
            });
        QVERIFY(result.has_value());
        QCOMPARE(result->temperature(), 370); // 188 °C = 370.4 °F
    }

    // The wizard left at its starting value gives exactly 350 °F, not 177 °C converted back.
    void wizardUntouchedKeepsItsStart() {
        const auto result =
            runDialog([] { return RecipeWizardDialog::getRecipe(nullptr, TemperatureUnit::celsius); },
                      [](QWidget* d) {
                          QVERIFY(clickButton(d, QStringLiteral("Next")));
                          QVERIFY(clickButton(d, QStringLiteral("Next")));
                          QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("nameField")),
                                           QStringLiteral("Fry"));
                          QVERIFY(clickButton(d, QStringLiteral("Create Recipe")));
                      });
        QVERIFY(result.has_value());
        // 177 °C converts to 350.6 °F, which would be stored as 351. The exact 350 shows that the
        // start value is kept until the slider moves.
        QCOMPARE(result->temperature(), 350);
    }

    // Preset rows show their temperature in °C too.
    void presetsInCelsius() {
        runDialog([] { return AddRecipeDialog::getRecipe(nullptr, {}, TemperatureUnit::celsius); },
                  [](QWidget* d) {
                      auto* category = d->findChild<QComboBox*>(QStringLiteral("categoryCombo"));
                      // Finds the category by its data rather than by its place in the list, so
                      // the order of the categories does not matter.
                      category->setCurrentIndex(category->findData(QStringLiteral("Searing")));
                      auto* presets = d->findChild<QListWidget*>(QStringLiteral("presetList"));
                      QVERIFY(presets->count() > 0);
                      bool found = false;
                      for (int i = 0; i < presets->count(); ++i) {
                          const QString text = presets->item(i)->data(Qt::AccessibleTextRole).toString();
                          // One preset has °F in its own name, "Sear 450°F", so that name is the
                          // one exception allowed. In any other row °F would mean a temperature
                          // left unconverted.
                          QVERIFY2(!text.contains(QStringLiteral("°F")) ||
                                       text.startsWith(QStringLiteral("Sear 450°F")),
                                   qPrintable(text));
                          // The name keeps its 450°F while the temperature after it is converted:
                          // 450 °F is 232.2 °C, shown as 232. The flag makes the test fail if this
                          // preset is not in the list.
                          found |= text == QStringLiteral("Sear 450°F, High heat sear, 232°C");
                      }
                      QVERIFY(found);
                  });
    }
};

QTEST_MAIN(TestTemperatureUnits)
#include "test_temperature_units.moc"
