/*
 * Drives the add-recipe dialog with simulated clicks and key presses and checks the recipe it
 * hands back, or that it hands back none. runAdd opens the dialog and runs a callback on it; the
 * callback acts on the widgets and copies what it sees into locals of the test. Comparisons on
 * those locals and on the result follow once runAdd has returned, when the dialog can no longer be
 * asked. Tab 0 offers presets by category, tab 1 the loaded recipes to copy. Expected presets are
 * read from the Presets library, so the tests do not depend on a particular preset.
 */
#include "add_recipe_dialog.h"
#include "corvalen_theme.h"
#include "models/preset.h"
#include "notice.h"
#include "sliding_pages.h"
#include "support/dialog_fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace corvalen;

namespace {

// The callback works on the open dialog while getRecipe is still waiting for an answer. An empty
// result means that the dialog closed without a recipe.
std::optional<Recipe> runAdd(const std::vector<Recipe>& existing, DialogAct act, QWidget* parent = nullptr) {
    return runDialog(
        [&] { return AddRecipeDialog::getRecipe(parent, existing, TemperatureUnit::fahrenheit); },
        std::move(act));
}

QString notice(QWidget* d) {
    return d->findChild<Notice*>()->text();
}

// Looked up by object name, because the dialog holds two QListWidgets and a search by type alone
// could return the other one. findChild also finds a list on the page that is not showing.
QListWidget* presetList(QWidget* d) {
    return d->findChild<QListWidget*>(QStringLiteral("presetList"));
}

QListWidget* copyList(QWidget* d) {
    return d->findChild<QListWidget*>(QStringLiteral("copyList"));
}

// Waits for a page slide to end so that clicks land where the rows are.
bool pagesSettled(QWidget* d) {
    return QTest::qWaitFor([d] { return !d->findChild<SlidingPages*>()->isAnimating(); });
}

// Returns after the page has stopped moving, so a caller may click a row straight away.
void clickTab(QWidget* d, int index) {
    auto* tabs = d->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
    QVERIFY(pagesSettled(d));
}

// Walks the drop-down with the arrow keys to `category`.
void chooseCategory(QWidget* d, const QString& category) {
    auto* combo = d->findChild<QComboBox*>(QStringLiteral("categoryCombo"));
    const int target = combo->findText(category);
    // findText gives -1 for a text the box does not hold, an index the loop below could never
    // reach.
    QVERIFY(target >= 0);
    while (combo->currentIndex() != target) {
        // Each press moves one entry nearer: from index 1 to target 3 it takes Down twice. A box
        // with nothing chosen stands at -1 and therefore starts with Down as well.
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }
}

void clickRow(QListWidget* list, int row) {
    QVERIFY(row < list->count());
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list widget around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void pressAdd(QWidget* d) {
    QVERIFY(clickButton(d, QStringLiteral("Add Recipe")));
}

// The first two categories of the library that hold at least two presets.
QStringList categoriesWithTwo() {
    QStringList found;
    for (const QString& category : Presets::categories()) {
        if (Presets::byCategory(category).size() >= 2) {
            found << category;
        }
    }
    // May hold fewer than two entries; initTestCase checks the count before the tests index into
    // the list.
    return found.mid(0, 2);
}

} // namespace

class TestAddRecipeDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        applyCorvalenTheme(*qApp);
        quietPopupWarnings();
        // Qt Test skips the test functions when initTestCase fails, so they can rely on two
        // categories and on a row 1 in each.
        QCOMPARE(categoriesWithTwo().size(), 2);
    }

    void addAtOnceAsksForPreset() {
        QString shown;
        bool open = false;
        bool prompt = false;
        const auto result = runAdd(makeRecipes({"Steak"}), [&](QWidget* d) {
            // Read before the press, while no category has been chosen yet.
            prompt = d->findChild<QLabel*>(QStringLiteral("selectCategoryHint"))->isVisible();
            pressAdd(d);
            shown = notice(d);
            open = d->isVisible();
        });
        QVERIFY(prompt);
        QCOMPARE(shown, QStringLiteral("Please select a preset"));
        QVERIFY(open);
        QVERIFY(!result.has_value());
    }

    // A preset becomes a recipe under its own name, even one a loaded recipe already has.
    void presetBecomesRecipe() {
        const QString category = categoriesWithTwo().first();
        const Preset preset = Presets::byCategory(category).at(1);
        QStringList rows;
        // The loaded recipe has the preset's own name, so a dialog that renamed or refused
        // duplicates would fail here.
        const auto result = runAdd(makeRecipes({preset.name}), [&](QWidget* d) {
            chooseCategory(d, category);
            QListWidget* list = presetList(d);
            QVERIFY(list->isVisible());
            for (int i = 0; i < list->count(); ++i) {
                // The accessible text is what a screen reader announces for the row, and it
                // carries name, description and temperature together.
                rows << list->item(i)->data(Qt::AccessibleTextRole).toString();
            }
            clickRow(list, 1);
            pressAdd(d);
        });
        const std::vector<Preset> expectedRows = Presets::byCategory(category);
        QCOMPARE(rows.size(), qsizetype(expectedRows.size()));
        // The two-argument arg fills %1 and %2 in one pass, so a percent sign in a preset's name
        // is not taken for a marker; the second arg then fills %3.
        QCOMPARE(rows.at(1),
                 QStringLiteral("%1, %2, %3°F").arg(preset.name, preset.description).arg(preset.temperature));
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), preset.name);
        QCOMPARE(result->settings().toHex(), preset.toRecipe().settings().toHex());
    }

    void otherCategoryClearsPreset() {
        const QStringList categories = categoriesWithTwo();
        QString shown;
        const auto result = runAdd({}, [&](QWidget* d) {
            chooseCategory(d, categories[0]);
            clickRow(presetList(d), 0);
            chooseCategory(d, categories[1]);
            // The new category's list must start with nothing selected, or row 0 would seem to
            // carry over.
            QCOMPARE(presetList(d)->selectedItems().size(), 0);
            pressAdd(d);
            shown = notice(d);
        });
        QCOMPARE(shown, QStringLiteral("Please select a preset"));
        QVERIFY(!result.has_value());
    }

    // A copy keeps all eight settings bytes and takes the name with " Copy"; nothing shortens it.
    void copyExisting_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Steak") << "Steak"
                               << "Steak Copy";
        // The name has 27 characters and " Copy" adds five, so the expected result has 32.
        QTest::newRow("27 characters") << "Twenty Seven Characters Lon"
                                       << "Twenty Seven Characters Lon Copy";
    }
    void copyExisting() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const Recipe source(name, QByteArray::fromHex("0a0bc3ca00020077"));
        // The source stands in row 1 behind another recipe, so a dialog that copied the first row
        // would give "Tea Copy".
        const std::vector<Recipe> existing{Recipe(QStringLiteral("Tea")), source};
        QString description;
        const auto result = runAdd(existing, [&](QWidget* d) {
            clickTab(d, 1);
            description = copyList(d)->item(1)->data(Qt::AccessibleTextRole).toString();
            clickRow(copyList(d), 1);
            pressAdd(d);
        });
        QCOMPARE(description, QStringLiteral("%1, 450 degrees Fahrenheit, timer 2 minutes, intensity "
                                             "Med-High, starts by hand, ends repeat")
                                  .arg(name));
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), expected);
        QCOMPARE(result->settings().toHex(), source.settings().toHex());
    }

    // Rows are shown chosen by name, but the copy comes from the row that was clicked.
    void sharedNameShowsBothRows() {
        // Rows 0 and 2 share a name but differ in their settings, which is how the last check
        // tells which of them was copied.
        const std::vector<Recipe> existing{
            Recipe(QStringLiteral("Soup"), QByteArray::fromHex("0000c80400000000")),
            Recipe(QStringLiteral("Tea"), QByteArray::fromHex("0000b42100050000")),
            Recipe(QStringLiteral("Soup"), QByteArray::fromHex("0000d20c00100000"))};
        QList<bool> selected;
        const auto result = runAdd(existing, [&](QWidget* d) {
            clickTab(d, 1);
            clickRow(copyList(d), 2);
            for (int i = 0; i < 3; ++i) {
                selected << copyList(d)->item(i)->isSelected();
            }
            pressAdd(d);
        });
        QCOMPARE(selected, (QList<bool>{true, false, true}));
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), QStringLiteral("Soup Copy"));
        QCOMPARE(result->settings().toHex(), existing[2].settings().toHex());
    }

    // Switching tabs clears nothing, and "Add Recipe" looks only at the active tab.
    void tabsKeepTheirChoices() {
        const QString category = categoriesWithTwo().first();
        const Preset preset = Presets::byCategory(category).at(0);
        QStringList notices;
        const auto result = runAdd(makeRecipes({"Steak", "Pasta"}), [&](QWidget* d) {
            chooseCategory(d, category);
            clickRow(presetList(d), 0);
            clickTab(d, 1);
            pressAdd(d);
            // The preset chosen on tab 0 does not count here: with tab 1 active, the missing
            // recipe is what the dialog asks for.
            notices << notice(d);
            clickRow(copyList(d), 1);
            clickTab(d, 0);
            QVERIFY(presetList(d)->item(0)->isSelected());
            // Both tabs now hold a choice. Tab 0 is active, so the result is the preset and not
            // "Pasta Copy".
            pressAdd(d);
        });
        QCOMPARE(notices, QStringList{QStringLiteral("Please select a recipe to copy")});
        QVERIFY(result.has_value());
        QCOMPARE(result->name(), preset.name);
    }

    // The reverse of the case above: a recipe chosen on tab 1 does not satisfy the preset tab.
    void recipeChosenThenPresetTabAsksForPreset() {
        QString shown;
        const auto result = runAdd(makeRecipes({"Steak"}), [&](QWidget* d) {
            clickTab(d, 1);
            clickRow(copyList(d), 0);
            clickTab(d, 0);
            pressAdd(d);
            shown = notice(d);
        });
        QCOMPARE(shown, QStringLiteral("Please select a preset"));
        QVERIFY(!result.has_value());
    }

    void noLoadedRecipes() {
        // Starts at -1 so that a count of 0 can only come from the callback having run.
        int rows = -1;
        QString shown;
        runAdd({}, [&](QWidget* d) {
            clickTab(d, 1);
            rows = copyList(d)->count();
            pressAdd(d);
            shown = notice(d);
        });
        QCOMPARE(rows, 0);
        QCOMPARE(shown, QStringLiteral("Please select a recipe to copy"));
    }

    void closesWithoutResult_data() { addDismissalRows(); }
    void closesWithoutResult() {
        QFETCH(Dismissal, way);
        WindowBehind behind;
        bool closed = false;
        const auto result = runAdd(
            makeRecipes({"Steak"}),
            [&](QWidget* d) {
                clickTab(d, 1);
                // With a row chosen, pressing Add would succeed, so an empty result is due to the
                // dismissal and not to a missing choice.
                clickRow(copyList(d), 0);
                dismiss(d, way, copyList(d), behind);
                closed = !d->isVisible();
            },
            &behind.window);
        QVERIFY(closed);
        QVERIFY(!result.has_value());
        // The press that dismisses the dialog must not also reach the window behind it.
        QCOMPARE(behind.clicks, 0);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output is included after it.
QTEST_MAIN(TestAddRecipeDialog)
#include "test_add_recipe_dialog.moc"
