/*
 * Runs a RecipeDocument through its list changes and checks objects, bytes, file path, selection
 * and undo history after the change, its undo and its redo. The table-driven tests take a change
 * as data, load a small known list, apply the change, then walk the document's QUndoStack back and
 * forth. Two snapshot helpers compare the list by object identity as well as by content, so an
 * undo that rebuilt equal recipes would fail. The remaining tests pin down which calls push no
 * step, which recipe becomes current, and how loading and saving move the clean state. Signal
 * spies are created after the setup calls, so that the signals of the setup stay out of the
 * counts.
 */
#include "recipe_document.h"
#include "services/file_service.h"
#include "support/app_fixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace corvalen;

namespace {

// What a list is, byte for byte and object for object.
struct ListState {
    // Shared pointers compare by address, so equality here asks for the same objects in the same
    // order. Holding them also keeps a deleted recipe alive, so its address cannot be reused by a
    // new one and match by accident.
    RecipeList pointers;
    // The content has to be kept apart from the pointers: an edit changes a recipe in place, which
    // leaves the pointers equal and shows up only here.
    QList<QByteArray> records;
    // The defaulted comparison needs both members to match: same objects in the same places, and
    // same bytes in each.
    friend bool operator==(const ListState&, const ListState&) = default;
};

// Takes the snapshot by value, so later changes to the document leave it as it was. The byte
// arrays are copied out at this moment for the same reason; reading them later through the
// pointers would give the edited values.
ListState stateOf(const RecipeDocument& document) {
    ListState state{document.recipes(), {}};
    for (const RecipePtr& r : document.recipes()) {
        state.records << r->toBytes() + r->settings(); // settings byte 7 is not in the record
    }
    return state;
}

using Change = std::function<void(RecipeDocument&)>;

} // namespace
// The macro specialises a Qt template at global scope, so it has to stand outside the anonymous
// namespace. Without these declarations the two types could not serve as test columns in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(std::optional<QString>)

// Every change is one undoable step: undo gives back the very objects, bytes and places,
// redo does it again, and "modified" follows the saved state.
class TestDocument : public QObject {
    Q_OBJECT

    // Three recipes whose settings carry bytes a recomposition would lose.
    static std::vector<Recipe> fixture() {
        // The recipes are handed over as plain values and the document makes its own objects from
        // them, so tests must fetch pointers from recipes() after load. This helper stands outside
        // the private slots, which keeps Qt Test from running it as a test.
        return {Recipe(QStringLiteral("Tea"), QByteArray::fromHex("0102b421011e2d55")),
                Recipe(QStringLiteral("Steak"), QByteArray::fromHex("0000f5ab00000000")),
                Recipe(QStringLiteral("Egg"), QByteArray::fromHex("0000c80800002d00"))};
    }

private slots:
    // Each row holds a change, the undo text it must produce, the names in list order afterwards
    // and the expected file path. The changes look recipes up by position when they run, because
    // the document does not exist yet while the table is built.
    void undoRedoEachKind_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<std::optional<QString>>("path"); // the file the list belongs to after the change
        const std::optional<QString> stick = QStringLiteral("/stick/Recipes.FA1");
        QTest::newRow("add") << Change([](RecipeDocument& d) { d.addRecipe(Recipe(QStringLiteral("Soup"))); })
                             << "Add \"Soup\"" << QStringList{"Tea", "Steak", "Egg", "Soup"} << stick;
        // The copy goes to the end of the list, not next to its original, and the undo text names
        // the original.
        QTest::newRow("duplicate") << Change([](RecipeDocument& d) {
            d.duplicateRecipe(d.recipes()[1], QStringLiteral("Steak 2"));
        }) << "Duplicate \"Steak\"" << QStringList{"Tea", "Steak", "Egg", "Steak 2"}
                                   << stick;
        // A failing QVERIFY in the lambda returns from the lambda, not from the test that called
        // it, so the later comparisons still run. The undo text uses the new name, not the one
        // being replaced.
        QTest::newRow("edit") << Change([](RecipeDocument& d) {
            QVERIFY(d.editRecipe(d.recipes()[0], Recipe(QStringLiteral("Green Tea"))));
        }) << "Edit \"Green Tea\""
                              << QStringList{"Green Tea", "Steak", "Egg"} << stick;
        QTest::newRow("delete middle") << Change([](RecipeDocument& d) { d.deleteRecipe(d.recipes()[1]); })
                                       << "Delete \"Steak\"" << QStringList{"Tea", "Egg"} << stick;
        // The second argument is a gap counted before the recipe is taken out: with three recipes,
        // gap 3 is behind the last one. Tea therefore ends at index 2.
        QTest::newRow("move first to end") << Change([](RecipeDocument& d) { QVERIFY(d.moveRecipe(0, 3)); })
                                           << "Move \"Tea\"" << QStringList{"Steak", "Egg", "Tea"} << stick;
        QTest::newRow("move last to front") << Change([](RecipeDocument& d) { QVERIFY(d.moveRecipe(2, 0)); })
                                            << "Move \"Egg\"" << QStringList{"Egg", "Tea", "Steak"} << stick;
        QTest::newRow("import add") << Change([](RecipeDocument& d) {
            d.importRecipes(makeRecipes({"A", "B"}));
        }) << "Import 2 Recipes" << QStringList{"Tea", "Steak", "Egg", "A", "B"}
                                    << stick;
        QTest::newRow("replace all") << Change([](RecipeDocument& d) {
            d.replaceRecipes(makeRecipes({"New"}), QStringLiteral("Replace All"));
        }) << "Replace All" << QStringList{"New"}
                                     << stick; // an import keeps the file
        // The recipes are passed last one first on purpose: the result must not depend on the
        // order in which they are handed over.
        QTest::newRow("delete several") << Change([](RecipeDocument& d) {
            d.deleteRecipes({d.recipes()[2], d.recipes()[0]});
        }) << "Delete 2 Recipes" << QStringList{"Steak"}
                                        << stick;
        // Egg is passed before Tea, yet the copies are appended in list order: Tea Copy, then Egg
        // Copy.
        QTest::newRow("duplicate several") << Change([](RecipeDocument& d) {
            d.duplicateRecipes({d.recipes()[2], d.recipes()[0]}, QStringLiteral(" Copy"));
        }) << "Duplicate 2 Recipes" << QStringList{"Tea", "Steak", "Egg", "Tea Copy", "Egg Copy"}
                                           << stick;
        // Here the second argument is a direction, not a gap as in moveRecipe. Tea and Steak both
        // go one place down, so Egg, which stood behind them, comes to the front.
        QTest::newRow("move two down") << Change([](RecipeDocument& d) {
            QVERIFY(d.moveRecipes({d.recipes()[0], d.recipes()[1]}, 1));
        }) << "Move 2 Recipes" << QStringList{"Egg", "Tea", "Steak"}
                                       << stick;
        // The one row whose path differs from the loaded one, so it shows that undo brings the
        // path back and redo drops it again.
        QTest::newRow("restore") << Change([](RecipeDocument& d) { d.restoreRecipes(makeRecipes({"Old"})); })
                                 << "Restore Backup" << QStringList{"Old"}
                                 << std::optional<QString>(); // a backup's list belongs to no file
    }
    // Runs one row through change, undo and redo. The snapshot after the change is compared again
    // after the redo, so a redo has to put back the same objects the first run created, not fresh
    // ones with equal content.
    void undoRedoEachKind() {
        QFETCH(Change, change);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QFETCH(std::optional<QString>, path);
        RecipeDocument document;
        // Loading comes before the spy and the first snapshot: the loaded list is the clean state
        // that undo has to return to.
        document.load(fixture(), QStringLiteral("/stick/Recipes.FA1"));
        const ListState before = stateOf(document);
        QSignalSpy modified(&document, &RecipeDocument::modifiedChanged);
        QVERIFY(!document.isModified());

        change(document);
        QStringList now;
        for (const RecipePtr& r : document.recipes()) {
            now << r->name();
        }
        QCOMPARE(now, names);
        QVERIFY(document.isModified());
        QCOMPARE(document.undoStack()->undoText(), text);
        QCOMPARE(document.filePath(), path);
        // Has to be taken before the undo, as it is what the redo is measured against.
        const ListState after = stateOf(document);

        document.undoStack()->undo();
        QVERIFY(stateOf(document) == before);
        QVERIFY(!document.isModified()); // back at the saved state: nothing unsaved
        QCOMPARE(document.filePath(), std::optional<QString>(QStringLiteral("/stick/Recipes.FA1")));
        QCOMPARE(document.undoStack()->redoText(), text);

        document.undoStack()->redo();
        QVERIFY(stateOf(document) == after);
        QCOMPARE(document.filePath(), path);
        QVERIFY(document.isModified());
        // One signal for each switch: modified after the change, unmodified after the undo,
        // modified after the redo. A step that signalled twice, or a switch without a signal,
        // would change the count.
        QCOMPARE(modified.size(), 3);
    }

    // A change of several selected recipes is one step; undo puts every one back at its own place
    // (gaps and all) and selects them again. The file image before and after undo is the same.
    void severalAtOnce_data() {
        QTest::addColumn<QList<int>>("rows");
        // Moves are stored doubled so that "down" does not collide with 1 for duplicate; the test
        // halves the value to get the direction, -1 or 1.
        QTest::addColumn<int>("change"); // 0 delete, 1 duplicate, -2 / 2 move up / down
        QTest::addColumn<QStringList>("after");
        // Rows are given out of order, here 5, 1, 3. The first one listed becomes the current
        // recipe, so the current one need not be the topmost of the selection.
        QTest::newRow("delete apart") << QList<int>{5, 1, 3} << 0 << QStringList{"R0", "R2", "R4", "R6"};
        QTest::newRow("delete ends and a pair")
            << QList<int>{0, 6, 3, 4} << 0 << QStringList{"R1", "R2", "R5"};
        QTest::newRow("delete all") << QList<int>{0, 1, 2, 3, 4, 5, 6} << 0 << QStringList{};
        QTest::newRow("duplicate apart")
            << QList<int>{4, 1} << 1
            << QStringList{"R0", "R1", "R2", "R3", "R4", "R5", "R6", "R1 Copy", "R4 Copy"};
        // Each run of selected rows steps over its unselected neighbour: R1 and R2 pass R0, and R4
        // passes R3. The gap between the runs stays, which gives R1 R2 R0 R4 R3 R5 R6.
        QTest::newRow("move up with gaps")
            << QList<int>{1, 2, 4} << -2 << QStringList{"R1", "R2", "R0", "R4", "R3", "R5", "R6"};
        // The same towards the end: R0 passes R1, while R2 and R3 together pass R4. R5 and R6 are
        // not touched.
        QTest::newRow("move down with gaps")
            << QList<int>{0, 2, 3} << 2 << QStringList{"R1", "R0", "R4", "R2", "R3", "R5", "R6"};
    }
    // Applies one change to a group of seven numbered recipes, then checks that the whole group
    // was pushed as a single step and that its undo restores list, file image, selection and
    // current recipe.
    void severalAtOnce() {
        QFETCH(QList<int>, rows);
        QFETCH(int, change);
        QFETCH(QStringList, after);
        RecipeDocument document;
        document.load(makeRecipes({"R0", "R1", "R2", "R3", "R4", "R5", "R6"}), QStringLiteral("Recipes.FA1"));
        // Collects the pointers before anything changes, since row numbers stop being valid once
        // recipes are removed or moved.
        RecipeList chosen;
        for (int row : rows) {
            chosen.push_back(document.recipes()[std::size_t(row)]);
        }
        document.setSelection(chosen, chosen.front());
        QCOMPARE(document.selectedCount(), int(rows.size()));
        // The image is built from a snapshot of the document, so comparing it after the undo
        // covers what would be written to a file, in addition to the objects in memory.
        const QByteArray image = FileService::buildFileData(document.snapshot());
        const ListState before = stateOf(document);
        // Read back from the document rather than taken from chosen, because the document reports
        // its selection in list order: rows 5, 1, 3 come back as R1, R3, R5.
        const RecipeList selectedBefore = document.selectedRecipes();
        switch (change) {
        case 0:
            document.deleteRecipes(chosen);
            break;
        case 1:
            QCOMPARE(int(document.duplicateRecipes(chosen, QStringLiteral(" Copy")).size()),
                     int(rows.size()));
            QCOMPARE(document.selectedCount(), int(rows.size())); // the copies
            // The selection moves from the originals to the copies, so an original must no longer
            // be selected even though it is still in the list.
            QVERIFY(!document.isSelected(chosen.front().get()));
            break;
        default:
            // Halving turns -2 and 2 into the directions -1 and 1. The rows are chosen so that the
            // move is possible, hence the required true.
            QVERIFY(document.moveRecipes(chosen, change / 2));
            QCOMPARE(document.selectedRecipes().size(), selectedBefore.size());
            break;
        }
        QStringList now;
        for (const RecipePtr& r : document.recipes()) {
            now << r->name();
        }
        QCOMPARE(now, after);
        // One step for the whole group; with a step per recipe, a single undo would restore only
        // part of it.
        QCOMPARE(document.undoStack()->count(), 1);
        const ListState changed = stateOf(document);

        document.undoStack()->undo();
        QVERIFY(stateOf(document) == before);
        QCOMPARE(FileService::buildFileData(document.snapshot()), image);
        // Undo restores the whole selection, also after a duplication, where it returns from the
        // copies to the originals.
        QCOMPARE(document.selectedRecipes(), selectedBefore);
        // The current recipe is the one set before the change, for rows 5, 1, 3 that is R5, and
        // not simply the first of the selection.
        QCOMPARE(document.currentRecipe(), chosen.front());
        document.undoStack()->redo();
        QVERIFY(stateOf(document) == changed);
    }

    // A block at the edge it moves towards does not move, and nothing is pushed.
    void blockAtTheEdgeStays() {
        RecipeDocument document;
        document.load(makeRecipes({"A", "B", "C"}), QStringLiteral("Recipes.FA1"));
        const RecipeList& r = document.recipes();
        // A is already at the top, and that holds back C as well, although C has B in front of it
        // to pass. The move is refused as a whole rather than carried out in part.
        QVERIFY(!document.moveRecipes({r[0], r[2]}, -1));
        // B and C touch the end as one block, so there is nothing below for either to pass.
        QVERIFY(!document.moveRecipes({r[1], r[2]}, 1));
        QCOMPARE(document.undoStack()->count(), 0);
    }

    // The selection holds only recipes of the list; the current one is always among them.
    void selectionFollowsTheList() {
        RecipeDocument document;
        document.load(makeRecipes({"A", "B", "C", "D"}), QStringLiteral("Recipes.FA1"));
        // A copy, not a reference: D is deleted below, and r[3] must go on naming it and keep it
        // alive.
        const RecipeList r = document.recipes();
        const auto stranger = std::make_shared<Recipe>(QStringLiteral("X"));
        // The request is out of order, names B twice and contains a recipe the document does not
        // hold, which is also asked for as current. The document drops the stranger, keeps B once
        // and sorts by place, leaving B and D.
        document.setSelection({r[3], stranger, r[1], r[1]}, stranger);
        QCOMPARE(document.selectedRecipes(), (RecipeList{r[1], r[3]}));
        QCOMPARE(document.currentRecipe(), r[1]); // the first selected, in list order
        document.setSelection({r[1], r[3]}, r[3]);
        // Deleting the current recipe while another is still selected hands the role to that one:
        // B becomes current, not A at the head of the list.
        document.deleteRecipe(r[3]);
        QCOMPARE(document.selectedRecipes(), RecipeList{r[1]});
        QCOMPARE(document.currentRecipe(), r[1]);
        // Clearing the current recipe empties the selection too, since a selection without a
        // current recipe is not allowed.
        document.setCurrentRecipe(nullptr);
        QCOMPARE(document.selectedCount(), 0);
    }

    // Undo selects what it changed: the deleted recipe comes back selected.
    void undoSelectsTheRecipe() {
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        const RecipePtr steak = document.recipes()[1];
        document.setCurrentRecipe(steak);
        // The spy is kept for the whole test. Its takeLast calls read the newest signal, so a
        // selection has to have changed just before each of them.
        QSignalSpy current(&document, &RecipeDocument::currentRecipeChanged);
        document.deleteRecipe(steak);
        QCOMPARE(document.currentRecipe(), document.recipes().front()); // the first takes its place
        document.undoStack()->undo();
        // Deleting made Tea current, so the undo has to announce Steak again. Checking the signal
        // as well as currentRecipe() shows that listeners are told, not just that the state is
        // right.
        QCOMPARE(current.takeLast().at(0).value<RecipePtr>(), steak);
        QCOMPARE(document.currentRecipe(), steak);
        QCOMPARE(document.recipes()[1], steak);
        QVERIFY(document.editRecipe(steak, Recipe(QStringLiteral("Rib"))));
        // Selects another recipe first. If Steak were still current, undoing the edit would change
        // nothing in the selection and there would be no signal to read.
        document.setCurrentRecipe(document.recipes()[2]);
        document.undoStack()->undo();
        QCOMPARE(current.takeLast().at(0).value<RecipePtr>(), steak);
        QCOMPARE(steak->name(), QStringLiteral("Steak"));
        // A move taken back selects the recipe that moved, in its old place.
        const RecipePtr tea = document.recipes()[0];
        QVERIFY(document.moveRecipe(0, 3));
        // Moves the selection away from Tea for the same reason, so that the undo has to bring it
        // back.
        document.setCurrentRecipe(steak);
        document.undoStack()->undo();
        QCOMPARE(current.takeLast().at(0).value<RecipePtr>(), tea);
        QCOMPARE(document.recipes()[0], tea);
        document.setCurrentRecipe(steak);
        document.undoStack()->redo();
        QCOMPARE(current.takeLast().at(0).value<RecipePtr>(), tea);
        // Gap 3 was counted with Tea still in the list; once it is taken out of index 0, the last
        // place is index 2.
        QCOMPARE(document.recipes()[2], tea);
    }

    // The current recipe after each change, its undo and its redo, starting with "Steak"
    // selected. Names stand for the recipes; "" is none.
    void currentRecipeAcrossChanges_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("afterChange");
        QTest::addColumn<QString>("afterUndo");
        QTest::addColumn<QString>("afterRedo");
        // Undo does not return to the earlier selection here: Soup disappears while it is current,
        // so the first recipe takes over and the result is Tea, not Steak.
        QTest::newRow("add selects the new one")
            << Change([](RecipeDocument& d) { d.addRecipe(Recipe(QStringLiteral("Soup"))); }) << "Soup"
            << "Tea"
            << "Soup";
        QTest::newRow("duplicate selects the copy")
            << Change([](RecipeDocument& d) { d.duplicateRecipe(d.recipes()[1], QStringLiteral("Steak 2")); })
            << "Steak 2"
            << "Tea"
            << "Steak 2";
        QTest::newRow("import selects the first imported") << Change([](RecipeDocument& d) {
            d.importRecipes(makeRecipes({"A", "B"}));
        }) << "A"
                                                           << "Tea"
                                                           << "A";
        // Egg is edited while Steak is selected, so the selection moves to the edited recipe. Undo
        // keeps that same object selected, and just its name goes back to Egg.
        QTest::newRow("edit selects the edited one") << Change([](RecipeDocument& d) {
            QVERIFY(d.editRecipe(d.recipes()[2], Recipe(QStringLiteral("Boiled Egg"))));
        }) << "Boiled Egg"
                                                     << "Egg"
                                                     << "Boiled Egg";
        QTest::newRow("delete the selected: the first follows")
            << Change([](RecipeDocument& d) { d.deleteRecipe(d.recipes()[1]); }) << "Tea"
            << "Steak"
            << "Tea";
        // Steak stays current as Egg is deleted. Undo brings Egg back and selects it, so the redo
        // deletes the current recipe and falls back to the first, Tea. Change and redo therefore
        // end differently although the list is the same.
        QTest::newRow("delete another: the selection stays")
            << Change([](RecipeDocument& d) { d.deleteRecipe(d.recipes()[2]); }) << "Steak"
            << "Egg"
            << "Tea"; // the redo takes away the selected one again
        // The first move leaves the selection alone, but undo and redo go to the recipe they
        // moved. Tea is expected both times, first at index 0 and then at index 2.
        QTest::newRow("move keeps the selection, undo and redo select the moved one")
            << Change([](RecipeDocument& d) { QVERIFY(d.moveRecipe(0, 3)); }) << "Steak"
            << "Tea"
            << "Tea";
        QTest::newRow("replace selects the first") << Change([](RecipeDocument& d) {
            d.replaceRecipes(makeRecipes({"New", "Newer"}), QStringLiteral("Replace All"));
        }) << "New"
                                                   << "Tea"
                                                   << "New";
        QTest::newRow("restore selects the first")
            << Change([](RecipeDocument& d) { d.restoreRecipes(makeRecipes({"Old"})); }) << "Old"
            << "Tea"
            << "Old";
        // Restoring an empty list still counts as a change with an undo step, unlike importing
        // nothing, which pushes none.
        QTest::newRow("restore of nothing selects none")
            << Change([](RecipeDocument& d) { d.restoreRecipes({}); }) << ""
            << "Tea"
            << "";
    }
    // Starts with Steak selected, neither first nor last, so that staying on it can be told apart
    // from falling back to the first recipe.
    void currentRecipeAcrossChanges() {
        QFETCH(Change, change);
        QFETCH(QString, afterChange);
        QFETCH(QString, afterUndo);
        QFETCH(QString, afterRedo);
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        document.setCurrentRecipe(document.recipes()[1]);
        const auto currentName = [&document] {
            const RecipePtr& current = document.currentRecipe();
            // The current recipe is always one of the list's own objects.
            if (current && document.indexOf(current.get()) < 0) {
                return QStringLiteral("<not in the list>");
            }
            return current ? current->name() : QString();
        };
        change(document);
        QCOMPARE(currentName(), afterChange);
        document.undoStack()->undo();
        QCOMPARE(currentName(), afterUndo);
        document.undoStack()->redo();
        QCOMPARE(currentName(), afterRedo);
    }

    // Opening a file selects its first recipe; a recipe outside the list selects none.
    void currentRecipeOnLoadAndOutsideTheList() {
        RecipeDocument document;
        QVERIFY(!document.currentRecipe());
        QSignalSpy current(&document, &RecipeDocument::currentRecipeChanged);
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        QCOMPARE(document.currentRecipe(), document.recipes().front());
        const RecipePtr stranger = std::make_shared<Recipe>(QStringLiteral("Stranger"));
        document.setCurrentRecipe(stranger);
        QVERIFY(!document.currentRecipe());
        // The count is taken after the stranger has already cleared the current recipe, so setting
        // null now asks for the state that is already there.
        const qsizetype heard = current.size();
        document.setCurrentRecipe(nullptr); // no change, no signal
        QCOMPARE(current.size(), heard);
        // This local pointer keeps the old recipe alive through the next load. The document
        // therefore has to drop it because it left the list, not because it was destroyed.
        const RecipePtr before = document.recipes().back();
        document.setCurrentRecipe(before);
        document.load(makeRecipes({"Other"}), QStringLiteral("Other.FA1"));
        QCOMPARE(document.currentRecipe(), document.recipes().front()); // the old object is let go
        document.load({}, QStringLiteral("Empty.FA1"));
        QVERIFY(!document.currentRecipe());
    }

    // An edit is one step that changes exactly what the user changed, whichever part it is.
    void editChangesExactlyThat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("settings");
        const QByteArray teaSettings = QByteArray::fromHex("0102b421011e2d55");
        QTest::newRow("name only") << "Green Tea" << teaSettings;
        QTest::newRow("settings only") << "Tea" << QByteArray::fromHex("0102c821011e2d55");
        // The serialised record does not contain this byte, so comparing records alone would miss
        // the edit. The document has to compare the settings themselves to see that something
        // changed.
        QTest::newRow("byte 7 only") << "Tea" << QByteArray::fromHex("0102b421011e2d56");
        QTest::newRow("both") << "Green Tea" << QByteArray::fromHex("0000aa0000000000");
    }
    // Edits the first recipe through a replacement value and checks that the name and all settings
    // arrive in the existing object, while the others keep their bytes.
    void editChangesExactlyThat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, settings);
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        const ListState before = stateOf(document);
        const RecipePtr tea = document.recipes()[0];
        QVERIFY(document.editRecipe(tea, Recipe(name, settings)));
        QCOMPARE(document.undoStack()->count(), 1);
        QCOMPARE(document.recipes()[0], tea); // the same object, changed in place
        QCOMPARE(tea->name(), name);
        QCOMPARE(tea->settings(), settings);
        // Starts from the old snapshot and replaces the first record alone. As the pointers are
        // left as they were, the comparison also fails if any object was exchanged.
        ListState expected = before;
        expected.records[0] = tea->toBytes() + tea->settings();
        QVERIFY(stateOf(document) == expected); // the others are untouched
        document.undoStack()->undo();
        QVERIFY(stateOf(document) == before);
    }

    // Two edits of one recipe in a row are two steps: one undo takes back only the second.
    void twoEditsAreTwoSteps() {
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        const RecipePtr tea = document.recipes()[0];
        const QByteArray first = QByteArray::fromHex("0102c821011e2d55");
        QVERIFY(document.editRecipe(tea, Recipe(QStringLiteral("Green Tea"), first)));
        const QByteArray second = QByteArray::fromHex("0000aa0000000000");
        QVERIFY(document.editRecipe(tea, Recipe(QStringLiteral("Black Tea"), second)));
        // QUndoStack can merge successive commands on the same object; the count of two shows that
        // these edits are kept apart.
        QCOMPARE(document.undoStack()->count(), 2);
        document.undoStack()->undo();
        QCOMPARE(tea->name(), QStringLiteral("Green Tea"));
        QCOMPARE(tea->settings(), first);
        // One edit still separates the list from the loaded state, so the document stays modified
        // until the second undo.
        QVERIFY(document.isModified());
        document.undoStack()->undo();
        QCOMPARE(tea->name(), QStringLiteral("Tea"));
        QVERIFY(!document.isModified());
    }

    // Nothing the user did not change is recorded; a no-op never marks the file modified.
    void noChangeNoStep() {
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("Recipes.FA1"));
        const RecipePtr tea = document.recipes()[0];
        // A replacement with equal name and settings is compared with the recipe and refused, so
        // the return value tells callers whether a step was pushed.
        QVERIFY(!document.editRecipe(tea, Recipe(tea->name(), tea->settings())));
        // Gap 1 is right in front of the recipe at index 1 and gap 2 right behind it, so both
        // leave it in place and count as no move.
        QVERIFY(!document.moveRecipe(1, 1));
        QVERIFY(!document.moveRecipe(1, 2)); // in front of the next one: where it is
        // With three recipes the last gap is 3. A target of 9 is refused, not clamped to the end.
        QVERIFY(!document.moveRecipe(0, 9));
        QVERIFY(document.importRecipes({}).empty());
        QCOMPARE(document.undoStack()->count(), 0);
        QVERIFY(!document.isModified());
    }

    // Saving marks the clean state; a new file clears the history.
    void saveAndLoad() {
        RecipeDocument document;
        document.load(fixture(), QStringLiteral("a.FA1"));
        document.deleteRecipe(document.recipes()[0]);
        // Saving changes the path and makes the present position in the history the clean one, but
        // keeps the history itself, so the deletion can still be undone afterwards.
        document.markSaved(QStringLiteral("b.FA1"));
        QVERIFY(!document.isModified());
        QCOMPARE(*document.filePath(), QStringLiteral("b.FA1"));
        document.undoStack()->undo(); // away from the saved state
        QVERIFY(document.isModified());
        document.undoStack()->redo();
        QVERIFY(!document.isModified());
        // Makes the document modified before the spy exists, so that the load below has a modified
        // state to clear and its signal is the one counted.
        document.addRecipe(Recipe(QStringLiteral("X")));
        QSignalSpy modified(&document, &RecipeDocument::modifiedChanged);
        document.load(makeRecipes({"Other"}), QStringLiteral("c.FA1"));
        QVERIFY(!document.isModified());
        QCOMPARE(modified.size(), 1);
        // The old steps refer to recipes of the previous list, so they must not outlive it.
        QVERIFY(!document.undoStack()->canUndo());
        QCOMPARE(document.recipes().size(), std::size_t(1));
    }
};

// Supplies main and runs the private slots as tests, pairing a slot with its _data slot by name.
// The class is declared in this source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestDocument)
#include "test_document.moc"
