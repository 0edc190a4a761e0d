/*
 * Checks what a screen reader would get from the window and its dialogs, by walking Qt's
 * accessibility tree instead of looking at widgets. The helpers flatten that tree, keep the nodes
 * that are showing and pick out names, descriptions and the live announcement; the tests compare
 * these with exact sentences. Modal dialogs are handled by a callback given to onNextDialog before
 * the call that runs them, while sheets are opened with open() so the test goes on beside them.
 * Expected texts are English, so the tests need the untranslated interface.
 */
#include "about_dialog.h"
#include "accessibility.h"
#include "add_recipe_dialog.h"
#include "backup_history_dialog.h"
#include "onboarding_dialog.h"
#include "recipe_wizard_dialog.h"
#include "services/backup_service.h"
#include "support/home_fixtures.h"
#include "support/shortcut_rows.h"
#include "temperature_dial.h"
#include "timer_display.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

namespace {

// Every node under `node`, depth first.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& out, int depth = 0) {
    // The depth limit ends the walk even if a node were to lead back to one of its ancestors.
    if (node == nullptr || depth > 40) {
        return;
    }
    // A parent goes in before its children; oneNodeHasFocus relies on this order.
    out << node;
    for (int i = 0; i < node->childCount(); ++i) {
        collect(node->child(i), out, depth + 1);
    }
}

// Qt owns the interfaces, so the list is only good while the objects behind them live. Callers
// build a new one for each look, since opening or closing something changes the tree. A root
// without an interface gives an empty list.
QList<QAccessibleInterface*> tree(QObject* root) {
    QList<QAccessibleInterface*> nodes;
    collect(QAccessible::queryAccessibleInterface(root), nodes);
    return nodes;
}

bool showing(QAccessibleInterface* node);

// What the window's live status node says: its last announcement. (Its alert event goes out only
// while a screen reader listens, which the offscreen platform never does; the node is what
// the reader reads on that event.)
QString announced(QWidget* window) {
    // The first showing alert node in tree order decides, so a hidden one that still holds an old
    // text is passed over. With none showing the result is empty, which fails a comparison with an
    // expected text.
    for (QAccessibleInterface* node : tree(window)) {
        if (node->role() == QAccessible::AlertMessage && showing(node)) {
            return node->text(QAccessible::Name);
        }
    }
    return {};
}

bool showing(QAccessibleInterface* node) {
    return !node->state().invisible && !node->state().offscreen;
}

// The nodes a screen reader reads: showing ones.
QStringList spokenTexts(QObject* root) {
    QStringList texts;
    for (QAccessibleInterface* node : tree(root)) {
        if (showing(node)) {
            texts << node->text(QAccessible::Name) << node->text(QAccessible::Description);
        }
    }
    return texts;
}

// U+E000 to U+F8FF is Unicode's private use area, where icon fonts put their glyphs; ordinary text
// has no characters there.
bool hasIconGlyph(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

// The name a screen reader gives `widget`: its own, or on Linux the label that labels it.
QStringList namesOf(QWidget* widget) {
    // Both routes go into one list, so a caller can ask whether it contains the name without
    // caring which route the platform takes.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    QStringList names{node->text(QAccessible::Name)};
    for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
        names << label->text(QAccessible::Name);
    }
    return names;
}

} // namespace

class TestAccessibility : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first window; init() and cleanup() then run around every test and
    // every data row, so no window is carried over from one row to the next.
    void initTestCase() { useTemporaryHome(m_home); }

    void init() {
        startWindow();
        // Nodes of a window that is not shown are marked invisible, and showing() would drop them
        // all.
        m_window->show();
    }

    void cleanup() { closeWindow(); }

    // Notices, the unsaved badge and the filter's count are said where they appear.
    void noticesAndStateChangesAreAnnounced() {
        openRecipes({"Tea", "Steak", "Eggs"});
        screen().showNotice(QStringLiteral("Added 5 recipes"));
        QCOMPARE(announced(m_window.get()), QStringLiteral("Added 5 recipes"));

        // Two recipes remain, which is where the "of 2" below comes from; "Ste" then matches Steak
        // alone.
        m_window->document().deleteRecipe(m_window->document().recipes().back());
        QCOMPARE(announced(m_window.get()), QStringLiteral("Unsaved changes"));

        screen().findChild<QLineEdit*>(QStringLiteral("searchField"))->setText(QStringLiteral("Ste"));
        QCOMPARE(announced(m_window.get()), QStringLiteral("Showing 1 of 2 recipes"));
    }

    void wizardStepIsAnnounced() {
        QString said;
        // The handler has to be in place before getRecipe runs the dialog, and its reject() ends
        // that call. It only copies the text out: a failing QVERIFY inside a lambda would leave
        // the lambda and not the test.
        onNextDialog([&said](QWidget* dialog) {
            dialog->findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
            said = announced(dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        RecipeWizardDialog::getRecipe(m_window.get(), TemperatureUnit::fahrenheit);
        // Only the prefix is compared, so the step's title can change without breaking this test.
        QVERIFY2(said.startsWith(QStringLiteral("Step 2 of 3: ")), qPrintable(said));
    }

    void introductionPageIsAnnounced() {
        FakePreferences prefs;
        OnboardingDialog dialog(prefs, windowShortcuts(), m_window.get());
        dialog.open();
        dialog.findChild<QPushButton*>(QStringLiteral("mainButton"))->click();
        // Page indexes start at 0, so at(1) is the page announced as number 2. Its title is taken
        // from the dialog's own list, but the total of 6 is fixed here and must follow when a page
        // is added or removed.
        const QString second = OnboardingDialog::pages(windowShortcuts()).at(1).title;
        // The announcement is looked up from the main window, not from the dialog, and may need a
        // turn of the event loop to arrive.
        QTRY_COMPARE(announced(m_window.get()), QStringLiteral("Page 2 of 6: %1").arg(second));
    }

    // While a sheet is up, nothing behind it is in the tree; the sheet is modal.
    void sheetHidesTheWindow_data() {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("backup history") << "backups";
        QTest::newRow("introduction") << "introduction";
    }
    void sheetHidesTheWindow() {
        QFETCH(QString, sheet);
        openRecipes({"Tea", "Steak"});
        auto* search = screen().findChild<QLineEdit*>(QStringLiteral("searchField"));
        // Looks for the object in a freshly built tree and does not filter by showing(): behind a
        // sheet a node has to be absent, not just marked invisible.
        const auto reachable = [this](QObject* object) {
            const QList<QAccessibleInterface*> nodes = tree(m_window.get());
            return std::any_of(nodes.cbegin(), nodes.cend(),
                               [object](QAccessibleInterface* node) { return node->object() == object; });
        };
        // Without this check the negated ones below would also pass for a field that was never in
        // the tree.
        QVERIFY(reachable(search));
        FakePreferences prefs;
        BackupFolder shelf;
        FakePrompts prompts;
        // Declared after the fakes it is built with, so it is destroyed before them.
        std::unique_ptr<QDialog> dialog;
        if (sheet == u"backups") {
            dialog = std::make_unique<BackupHistoryDialog>(m_window.get(), shelf, prompts);
        } else {
            dialog = std::make_unique<OnboardingDialog>(prefs, windowShortcuts(), m_window.get());
        }
        dialog->open();
        QVERIFY(!reachable(search));
        QVERIFY(!reachable(&screen()));
        QVERIFY(reachable(dialog.get()));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(dialog.get());
        QCOMPARE(node->role(), QAccessible::Dialog);
        QVERIFY(node->state().modal);
        dialog->reject();
        // Closing the sheet must put the window's content back in the tree at once; nothing waits
        // here.
        QVERIFY(reachable(search));
    }

    // The first column is the object name the box is found by, the second the label text it must
    // be known under.
    void pickersAreNamedByTheirLabel_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::newRow("category") << "categoryBox"
                                  << "Category";
        QTest::newRow("sort") << "sortBox"
                              << "Sort";
    }
    void pickersAreNamedByTheirLabel() {
        QFETCH(QString, box);
        QFETCH(QString, name);
        openRecipes({"Tea"});
        QVERIFY(namesOf(screen().findChild<QComboBox*>(box)).contains(name));
    }

    // No icon glyph is read out, on the main window nor in the dialogs that show them.
    void iconGlyphsAreSilent() {
        openRecipes({"Tea", "Steak"});
        for (const QString& text : spokenTexts(m_window.get())) {
            // A glyph would be unreadable in the failure message, so the text is printed as UTF-8
            // hex: U+E000 shows as ee8080.
            QVERIFY2(!hasIconGlyph(text), qPrintable(text.toUtf8().toHex()));
        }
        QStringList wizardTexts;
        onNextDialog([&wizardTexts](QWidget* dialog) {
            for (int step = 0; step < 3; ++step) {
                // Read before the click, so the first step's texts are included.
                wizardTexts << spokenTexts(dialog);
                dialog->findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
            }
            static_cast<QDialog*>(dialog)->reject();
        });
        RecipeWizardDialog::getRecipe(m_window.get(), TemperatureUnit::fahrenheit);
        // An empty list would pass the loop below without checking anything.
        QVERIFY(!wizardTexts.isEmpty());
        for (const QString& text : std::as_const(wizardTexts)) {
            QVERIFY2(!hasIconGlyph(text), qPrintable(text.toUtf8().toHex()));
        }
        // The backup history shows glyphs in its header, on its empty page and in its footer.
        BackupService::clearAllBackups();
        BackupFolder shelf;
        FakePrompts prompts;
        BackupHistoryDialog history(m_window.get(), shelf, prompts);
        history.open();
        // Waits for the empty page, so that the scan below covers its texts as well.
        QTRY_VERIFY(spokenTexts(&history).contains(QStringLiteral("No backups yet")));
        for (const QString& text : spokenTexts(&history)) {
            QVERIFY2(!hasIconGlyph(text), qPrintable(text.toUtf8().toHex()));
        }
    }

    // The enums travel through the table as int and are cast back when the ControlInfo is built.
    void listRowsAreSentences_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("timer, keep warm")
            << 180 << 300 << int(Intensity::low) << int(TimerStart::atTemp) << int(TimerEnd::keepWarm)
            << "Tea, 180 degrees Fahrenheit, timer 5 minutes, intensity Low, starts at temperature, ends "
               "keep warm";
        // Without a timer the sentence leaves out how it starts and ends, although both values are
        // set.
        QTest::newRow("no timer") << 350 << 0 << int(Intensity::high) << int(TimerStart::immediate)
                                  << int(TimerEnd::off)
                                  << "Tea, 350 degrees Fahrenheit, no timer, intensity High";
        // 3601 seconds are 1 hour, 0 minutes and 1 second: the zero part is not spoken, and a
        // count of one takes the singular.
        QTest::newRow("hours and seconds, repeat")
            << 212 << 3601 << int(Intensity::medLow) << int(TimerStart::manual) << int(TimerEnd::repeat)
            << "Tea, 212 degrees Fahrenheit, timer 1 hour 1 second, intensity Med-Low, starts by hand, ends "
               "repeat";
    }
    void listRowsAreSentences() {
        QFETCH(int, temperature);
        QFETCH(int, seconds);
        QFETCH(int, intensity);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, sentence);
        Recipe tea(QStringLiteral("Tea"));
        tea.setTemperature(temperature);
        tea.setTimer(std::chrono::seconds(seconds));
        tea.setControlInfo(ControlInfo{false, TimerEnd(end), Intensity(intensity), TimerStart(start)});
        m_window->document().load({tea}, m_home.filePath(QStringLiteral("Tea.FA1")));
        auto* list = screen().findChild<QListView*>(QStringLiteral("recipeList"));
        // Asks the model for the text directly, so the row need not be painted or scrolled into
        // view.
        QCOMPARE(list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), sentence);
    }

    void copyListSaysTheTemperatureOnce() {
        openRecipes({"Tea", "Steak"});
        QStringList rows;
        onNextDialog([&rows](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("copyList"));
            for (int i = 0; i < list->count(); ++i) {
                // The items belong to the dialog's list, so their texts are copied while it is
                // still open.
                rows << list->item(i)->data(Qt::AccessibleTextRole).toString();
            }
            static_cast<QDialog*>(dialog)->reject();
        });
        AddRecipeDialog::getRecipe(m_window.get(), {makeRecipes({"Tea", "Steak"}, 180)},
                                   TemperatureUnit::fahrenheit);
        QCOMPARE(rows.size(), 2);
        for (const QString& row : std::as_const(rows)) {
            // Adding the two counts lets one check serve both rows: a single mention of either
            // temperature gives 1, a repeated one gives 2 and a missing one 0.
            QCOMPARE(row.count(QStringLiteral("180")) + row.count(QStringLiteral("181")), 1);
            QVERIFY2(!row.contains(u'['), qPrintable(row));
        }
    }

    void aboutBoxSaysEachShortcutOnce() {
        QStringList texts;
        onNextDialog([&texts](QWidget* dialog) {
            texts = spokenTexts(dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        FakeUrlLauncher launcher;
        AboutDialog::about(m_window.get(), &launcher, windowShortcuts());
        QVERIFY(!texts.isEmpty());
        for (const ShortcutRow& row : windowShortcuts()) {
            // A node's name and description are separate entries in `texts`, so an action found in
            // both counts twice. An action text that is part of another row's action would count
            // twice as well, so the action texts must not contain each other.
            const auto times = std::count_if(texts.cbegin(), texts.cend(), [&row](const QString& text) {
                return text.contains(row.action);
            });
            QVERIFY2(times == 1, qPrintable(QStringLiteral("%1: %2 times").arg(row.action).arg(times)));
        }
    }

    // Only the focused control reads as focused (a list with its current row, which is the
    // row a screen reader is on); no row of the list while the search field has the focus.
    void oneNodeHasFocus_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("nodes");
        QTest::newRow("search field") << "searchField" << 1;
        // Two nodes: the list itself and its current row.
        QTest::newRow("list") << "recipeList" << 2;
        QTest::newRow("category") << "categoryBox" << 1;
    }
    void oneNodeHasFocus() {
        QFETCH(QString, focus);
        QFETCH(int, nodes);
        openRecipes({"Tea", "Steak"});
        m_window->activateWindow();
        // A widget gets the keyboard focus only in an active window, so without this wait
        // hasFocus() below could stay false.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* widget = screen().findChild<QWidget*>(focus);
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QList<QAccessibleInterface*> focused;
        for (QAccessibleInterface* node : tree(m_window.get())) {
            // Hidden nodes are counted too, so a stray focused state anywhere in the window fails
            // the test.
            if (node->state().focused) {
                focused << node;
            }
        }
        QCOMPARE(focused.size(), nodes);
        // The walk puts parents first, so the focused widget is at the front and, for the list,
        // its row at the back.
        QCOMPARE(focused.front()->object(), widget);
        if (nodes == 2) {
            QCOMPARE(focused.back()->parent()->object(), widget);
            // A row's name is a whole sentence such as "Tea, 180 degrees Fahrenheit, ..."; the
            // part before the first comma is the recipe's name.
            QCOMPARE(focused.back()->text(QAccessible::Name).section(u',', 0, 0), QStringLiteral("Tea"));
        }
    }

    // In the unit the dial is given, also when it is told another unit later.
    void dialTellsItsValue_data() {
        QTest::addColumn<TemperatureUnit>("made");
        QTest::addColumn<TemperatureUnit>("unit");
        QTest::addColumn<QList<int>>("values"); // at 350 °F, the range's ends, at 120 °F
        QTest::addColumn<QString>("spoken");
        const auto f = TemperatureUnit::fahrenheit;
        const auto c = TemperatureUnit::celsius;
        const QList<int> inF{350, kMinTemperature, kMaxTemperature, 120};
        // Written out instead of computed, so the dial's conversion is checked against independent
        // numbers: 350 °F is 176.67 °C and rounds to 177, 120 °F is 48.89 °C and rounds to 49.
        const QList<int> inC{177, 24, 266, 49};
        QTest::newRow("°F") << f << f << inF << QStringLiteral("350 degrees Fahrenheit");
        QTest::newRow("°C") << c << c << inC << QStringLiteral("177 degrees Celsius");
        // The last two rows switch units after construction; they fail if the node keeps the unit
        // the dial was made with.
        QTest::newRow("°F, then °C") << f << c << inC << QStringLiteral("177 degrees Celsius");
        QTest::newRow("°C, then °F") << c << f << inF << QStringLiteral("350 degrees Fahrenheit");
    }
    void dialTellsItsValue() {
        QFETCH(TemperatureUnit, made);
        QFETCH(TemperatureUnit, unit);
        QFETCH(QList<int>, values);
        QFETCH(QString, spoken);
        TemperatureDial dial(made);
        // The setter takes °F whatever unit the dial shows: a dial made for °C must read 177 after
        // this call.
        dial.setTemperature(350);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&dial);
        // Fetched once, before the unit changes, and used to the end, so it has to report the
        // dial's present state and not a copy.
        QAccessibleValueInterface* value = node->valueInterface();
        QVERIFY(value != nullptr);
        dial.setTemperatureUnit(unit);
        QCOMPARE(value->currentValue().toInt(), values[0]);
        QCOMPARE(value->minimumValue().toInt(), values[1]);
        QCOMPARE(value->maximumValue().toInt(), values[2]);
        QCOMPARE(node->text(QAccessible::Value), spoken);
        // Set after the unit change, to show that the argument is still °F and that the value
        // follows later changes.
        dial.setTemperature(120);
        QCOMPARE(value->currentValue().toInt(), values[3]);
    }

    void timerTellsItsValue_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("five minutes") << 300 << "5 minutes";
        // 7265 seconds, with each part non-zero and the single minute in the singular.
        QTest::newRow("hours, minutes, seconds") << 2 * 3600 + 60 + 5 << "2 hours 1 minute 5 seconds";
        QTest::newRow("none") << 0 << "no timer";
    }
    void timerTellsItsValue() {
        QFETCH(int, seconds);
        QFETCH(QString, spoken);
        TimerDisplay timer;
        timer.setTimer(std::chrono::seconds(seconds));
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&timer);
        QAccessibleValueInterface* value = node->valueInterface();
        QVERIFY(value != nullptr);
        // The numeric value is the whole timer in seconds, while the text below is the same time
        // in words, with "no timer" for 0.
        QCOMPARE(value->currentValue().toInt(), seconds);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(node->text(QAccessible::Value), spoken);
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in this source file, so its generated moc code is included after it.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
