#include "about_dialog.h"
#include "add_recipe_dialog.h"
#include "backup_history_dialog.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "edit_recipe_dialog.h"
#include "home_screen.h"
#include "icons.h"
#include "import_dialog.h"
#include "models/preset.h"
#include "onboarding_dialog.h"
#include "overlay_dialog.h"
#include "recipe_card.h"
#include "recipe_wizard_dialog.h"
#include "save_success_dialog.h"
#include "simple_dialogs.h"
#include "support/dialog_fixtures.h"
#include "support/home_fixtures.h"
#include "support/shortcut_rows.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

namespace {

using Open = std::function<bool(QWidget* parent)>; // true when the dialog gave a result

// Every kind of dialog the window shows, opened over `parent`.
Open opener(const QString& kind) {
    static const Recipe tea(QStringLiteral("Tea"), QByteArray::fromHex("0000b42100050000"));
    static FakeUrlLauncher launcher;
    static FakePreferences prefs(false);
    if (kind == "add") {
        return [](QWidget* p) {
            return AddRecipeDialog::getRecipe(p, {tea}, TemperatureUnit::fahrenheit).has_value();
        };
    }
    if (kind == "edit") {
        return [](QWidget* p) {
            return EditRecipeDialog::getRecipe(p, tea, {tea}, TemperatureUnit::fahrenheit).has_value();
        };
    }
    if (kind == "wizard") {
        return [](QWidget* p) {
            return RecipeWizardDialog::getRecipe(p, TemperatureUnit::fahrenheit).has_value();
        };
    }
    if (kind == "copy") {
        return [](QWidget* p) {
            return askText(p, TextQuestion{{}, "Copy Recipe", "New recipe name", "Tea Copy", Answer::copy})
                .has_value();
        };
    }
    if (kind == "delete") {
        return [](QWidget* p) {
            return ask(p, Question{{},
                                   "Delete Recipe",
                                   "Are you sure?",
                                   {},
                                   {Answer::cancel, Answer::remove},
                                   Answer::cancel,
                                   QuestionKind::destructiveConfirmation}) == Answer::remove;
        };
    }
    if (kind == "import") {
        return [](QWidget* p) { return getImportChoice(p, 3).has_value(); };
    }
    if (kind == "unsaved") {
        return [](QWidget* p) {
            return ask(p, Question{{},
                                   "Unsaved Changes",
                                   "Your recipes have unsaved changes.",
                                   {},
                                   {Answer::discard, Answer::cancel, Answer::save},
                                   Answer::save}) != Answer::cancel;
        };
    }
    if (kind == "history") {
        return [](QWidget* p) {
            static BackupFolder shelf;
            static FakePrompts prompts;
            return BackupHistoryDialog::getRestorePath(p, shelf, prompts).has_value();
        };
    }
    if (kind == "about") {
        return [](QWidget* p) {
            AboutDialog::about(p, &launcher, windowShortcuts());
            return false;
        };
    }
    if (kind == "saved") {
        return [](QWidget* p) {
            SaveSuccessDialog::inform(p, &launcher,
                                      SaveReport{QStringLiteral("/media/COOKTOP/Recipes.FA1"), {}, {}});
            return false;
        };
    }
    return [](QWidget* p) {
        OnboardingDialog::introduce(p, prefs, windowShortcuts());
        return false;
    };
}

// A window with a focused field, as the main window is when a dialog opens over it.
struct FocusedWindow : WindowBehind {
    QLineEdit* field = new QLineEdit(&window);
    FocusedWindow() {
        field->setGeometry(10, 80, 200, 30);
        field->show();
        window.activateWindow();
        field->setFocus();
    }
};

} // namespace
Q_DECLARE_METATYPE(Open)

// Every dialog behaves the same way: Escape closes with no result (the introduction excepted),
// a click outside follows its dialog's rule, the keyboard goes back to the window, and a screen
// reader meets a dialog named by its title.
class TestDialogKit : public QObject, protected WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        useTemporaryHome(m_home);
        quietPopupWarnings();
    }
    void cleanup() { closeWindow(); } // the few checks that need the window start it

    void dialogs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("escapeCloses");
        QTest::addColumn<bool>("outsideCloses");
        QTest::newRow("add") << "add"
                             << "Add Recipe" << true << true;
        QTest::newRow("edit") << "edit"
                              << "Edit Recipe" << true << true;
        QTest::newRow("wizard") << "wizard"
                                << "Recipe Wizard" << true << false;
        QTest::newRow("copy") << "copy"
                              << "Copy Recipe" << true << true;
        QTest::newRow("delete") << "delete"
                                << "Delete Recipe" << true << true;
        QTest::newRow("import") << "import"
                                << "Import 3 Recipes" << true << true;
        QTest::newRow("unsaved changes") << "unsaved"
                                         << "Unsaved Changes" << true << false;
        QTest::newRow("backup history") << "history"
                                        << "Backup History" << true << true;
        QTest::newRow("about") << "about"
                               << "About Recipe Manager" << true << true;
        QTest::newRow("file saved") << "saved"
                                    << "File Saved!" << true << true;
        QTest::newRow("introduction") << "introduction"
                                      << "Introduction" << false << false;
    }
    void dialogs() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(bool, escapeCloses);
        QFETCH(bool, outsideCloses);
        for (const bool byEscape : {true, false}) {
            FocusedWindow behind;
            QVERIFY(QTest::qWaitForWindowActive(&behind.window));
            behind.field->setFocus();
            QVERIFY(behind.field->hasFocus());
            QString name;
            int role = -1;
            bool closed = false;
            bool square = true;
            onNextDialog([&](QWidget* d) {
                QAccessibleInterface* node = QAccessible::queryAccessibleInterface(d);
                role = node != nullptr ? int(node->role()) : -1;
                name = node != nullptr ? node->text(QAccessible::Name) : QString();
                // The window is cut to its rounded surface; a dialog that covers the whole window
                // draws a rounded card instead.
                square = qobject_cast<OverlayDialog*>(d) == nullptr &&
                         (d->mask().isEmpty() || d->mask().contains(QPoint(0, 0)));
                if (byEscape) {
                    QTest::keyClick(d->focusWidget() != nullptr ? d->focusWidget() : d, Qt::Key_Escape);
                } else if (qobject_cast<OverlayDialog*>(d) != nullptr) {
                    // It covers the window: a click outside its card lands on its dimmed part.
                    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(5, 5));
                } else {
                    behind.clickButton();
                }
                closed = !d->isVisible();
                if (!closed) {
                    static_cast<QDialog*>(d)->reject();
                }
            });
            const bool result = opener(kind)(&behind.window);
            QCOMPARE(name, title);
            QCOMPARE(role, int(QAccessible::Dialog));
            QVERIFY2(closed == (byEscape ? escapeCloses : outsideCloses),
                     byEscape ? "escape" : "click outside");
            QVERIFY(!result);
            QCOMPARE(behind.clicks, 0); // a click outside only ever closes the dialog
            QVERIFY(!square);
            // The keyboard is back where it was.
            QTRY_VERIFY(behind.field->hasFocus());
        }
    }

    // A sheet drawn inside the window keeps the keyboard to itself: Tab goes round its own
    // controls, the window's shortcuts stay asleep, and it covers the window as that resizes.
    void sheetKeepsTheKeyboard_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("backup history") << "history";
        QTest::newRow("introduction") << "introduction";
    }
    void sheetKeepsTheKeyboard() {
        QFETCH(QString, kind);
        FocusedWindow behind;
        QVERIFY(QTest::qWaitForWindowActive(&behind.window));
        int fired = 0;
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Down), &behind.window);
        connect(shortcut, &QShortcut::activated, this, [&fired] { ++fired; });
        QStringList left;
        QSize covered;
        bool isWindow = true;
        onNextDialog([&](QWidget* d) {
            isWindow = d->isWindow();
            for (int i = 0; i < 8; ++i) {
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus != nullptr);
                QTest::keyClick(focus, Qt::Key_Tab);
                focus = QApplication::focusWidget();
                if (focus != d && !d->isAncestorOf(focus)) {
                    left << focus->objectName();
                }
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            behind.window.resize(1000, 760);
            covered = d->size();
            static_cast<QDialog*>(d)->done(QDialog::Rejected);
        });
        opener(kind)(&behind.window);
        QVERIFY(!isWindow);
        QCOMPARE(left, QStringList());
        QCOMPARE(fired, 0);
        QCOMPARE(covered, QSize(1000, 760));
        QTRY_VERIFY(behind.field->hasFocus());
    }

    // A property the style sheet selects on takes effect when it changes, on a widget already shown.
    void styleFollowsItsProperty_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<uint>("colour");
        QTest::newRow("accent to dim") << "accent"
                                       << "dim" << uint(colors().hintText);
        QTest::newRow("dim to accent") << "dim"
                                       << "accent" << uint(colors().accent);
        QTest::newRow("unchanged") << "accent"
                                   << "accent" << uint(colors().accent);
    }
    void styleFollowsItsProperty() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(uint, colour);
        QWidget window;
        QLabel* glyph = makeGlyphLabel(icons::flame, 20, qPrintable(from), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        setStyleProperty(glyph, "tone", to);
        QCOMPARE(glyph->property("tone").toString(), to);
        QCOMPARE(glyph->palette().color(glyph->foregroundRole()).rgba(), QRgb(colour));
    }

    // The selected card's unlit intensity bars keep the border colour; nothing lighter is drawn.
    void selectedCardBars() {
        QImage image(350, RecipeCard::kRowHeight, QImage::Format_ARGB32);
        image.fill(palette::background);
        QPainter painter(&image);
        const Recipe low(QStringLiteral("Tea"), composeSettings(180, std::chrono::minutes(0), Intensity::low,
                                                                TimerStart::atTemp, TimerEnd::off));
        RecipeCard::paint(painter, image.rect(), low, TemperatureUnit::fahrenheit, true);
        painter.end();
        // Row 68 high, card inset 8/3, tile 36 after 12 of padding, colour bar 3 wide after a gap of
        // 9, text 13 further: the bars start at x 79, 6 apart, 4 x 10 from y 39.
        QCOMPARE(image.pixel(79 + 2, 44), palette::accent);         // the one lit bar
        QCOMPARE(image.pixel(79 + 3 * 6 + 2, 44), palette::border); // the last, unlit
    }

    // The unsaved badge is a small pill centred beside the file name, not a block as high as the header.
    void unsavedBadgeIsAPill() {
        startWindow();
        MainWindow* window = m_window.get();
        window->document().addRecipe(Recipe(QStringLiteral("Tea")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* badge = window->findChild<QLabel*>("unsavedBadge");
        auto* file = window->findChild<QLabel*>("fileLabel");
        QVERIFY(badge->isVisible());
        QVERIFY2(badge->height() <= 24, qPrintable(QString::number(badge->height())));
        const int badgeMiddle = badge->mapTo(window, badge->rect().center()).y();
        const int fileMiddle = file->mapTo(window, file->rect().center()).y();
        QVERIFY(std::abs(badgeMiddle - fileMiddle) <= 2);
    }

    // Choosing the category already shown clears the chosen preset.
    void rechoosingTheCategoryClearsThePreset() {
        QString notice;
        const auto result =
            runDialog([] { return AddRecipeDialog::getRecipe(nullptr, {}, TemperatureUnit::fahrenheit); },
                      [&](QWidget* d) {
                          auto* category = d->findChild<QComboBox*>("categoryCombo");
                          category->setCurrentIndex(0);
                          emit category->activated(0);
                          auto* presets = d->findChild<QListWidget*>("presetList");
                          presets->setCurrentRow(0);
                          // The same category once more, as a user picks it again.
                          emit category->activated(0);
                          clickButton(d, "Add Recipe");
                          notice = d->isVisible() ? QStringLiteral("open") : QString();
                      });
        QVERIFY(!result.has_value());
        QCOMPARE(notice, QStringLiteral("open"));
    }

    // Tab into the list keeps the selection (none, once the filter hid the selected recipe); only
    // a click or the arrow keys change it.
    void tabIntoListKeepsSelection() {
        startWindow();
        MainWindow* window = m_window.get();
        openRecipes({"Green Tea", "Steak", "Black Tea"});
        HomeScreen& screen = window->homeScreen();
        const RecipePtr steak = window->document().recipes()[1];
        screen.selectRecipe(steak);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* search = window->findChild<QLineEdit*>("searchField");
        auto* list = window->findChild<QListView*>("recipeList");
        search->setFocus();
        QTest::keyClicks(search, "black");
        QCOMPARE(screen.filteredRecipes().size(), std::size_t(1));
        QVERIFY(!screen.selectedRecipe()); // hidden: no longer selected
        for (int i = 0; i < 8 && !list->hasFocus(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(list->hasFocus());
        QVERIFY(!screen.selectedRecipe());
        // A click on a row does select it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        QCOMPARE(screen.selectedRecipe(), window->document().recipes()[2]);
    }
};

QTEST_MAIN(TestDialogKit)
#include "test_dialog_kit.moc"
