/*
 * Drives the onboarding dialog the way a user would and checks what is shown, what assistive
 * technology reads and what ends up in the preferences. Small helpers find widgets by object name
 * and read the visible title, the indicator bars and the accessible text, so the tests see the
 * dialog from outside. Page turns take time, so a test that clicks through pages waits for each
 * page to settle before the next step. Most tests build their own in-memory preferences, which
 * keeps the stored flag of one test from reaching another.
 */
#include "corvalen_theme.h"
#include "onboarding_dialog.h"
#include "settings.h"
#include "support/app_fixtures.h"
#include "support/dialog_fixtures.h"
#include "support/gestures.h"
#include "support/shortcut_rows.h"
#include "themed_prompts.h"

#include <QAccessible>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalen;

namespace {

// Asked of Settings rather than spelled out, so the tests look under the same key as the name they
// check.
const QString kFlag = corvalen::Settings::keyOf(corvalen::Settings::Name::introductionSeen);

// Searches all descendants by object name and gives null when no push button matches, so the names
// used here have to stay in step with those set in the dialog.
QPushButton* button(const QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Title of the page on screen (pages out of sight are hidden).
QString shownTitle(const QWidget* dialog) {
    // Titles are collected in a list so that two pages on screen at once give "A|B", which matches
    // no single title and fails the comparison.
    QStringList shown;
    for (const auto* label : dialog->findChildren<QLabel*>(QStringLiteral("pageTitle"))) {
        // isVisibleTo ignores whether the dialog itself is shown; it asks only whether something
        // between the label and the dialog is hidden.
        if (label->isVisibleTo(dialog)) {
            shown << label->text();
        }
    }
    return shown.join(QLatin1Char('|'));
}

// The widths come in child order, which the tests take as page order. QLabel is also a QFrame, so
// a label added inside the indicator would show up as an extra bar.
QList<int> barWidths(const QWidget* dialog) {
    QList<int> widths;
    auto* indicator = dialog->findChild<QWidget*>(QStringLiteral("pageIndicator"));
    for (const auto* bar : indicator->findChildren<QFrame*>()) {
        widths << bar->width();
    }
    return widths;
}

QString accessibleText(QObject* object) {
    // The interface is null for an object without accessibility support; that becomes an empty
    // string, which then fails a comparison with real text instead of crashing.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

// Keeps the event loop running until the page is reached, so that animations and timers can
// progress, and returns false if the default timeout passes first.
bool settledOn(const OnboardingDialog& dialog, int page) {
    return QTest::qWaitFor([&] { return dialog.currentPage() == page; });
}

} // namespace

// Qt Test runs initTestCase once before the others, and a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. QVERIFY and QCOMPARE return from the
// function they stand in when they fail, so later lines may rely on what they checked.
class TestOnboardingDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyCorvalenTheme(*qApp); }

    void shouldShow_data() {
        QTest::addColumn<std::optional<bool>>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("never stored") << std::optional<bool>() << true;
        QTest::newRow("stored false") << std::optional<bool>(false) << true;
        QTest::newRow("stored true") << std::optional<bool>(true) << false;
    }
    void shouldShow() {
        QFETCH(std::optional<bool>, stored);
        QFETCH(bool, expected);
        FakePreferences prefs(false);
        // An empty optional leaves the key out altogether, which keeps "never stored" apart from
        // "stored false".
        if (stored) {
            prefs.values[kFlag] = *stored;
        }
        QCOMPARE(OnboardingDialog::shouldShow(prefs), expected);
        // Runs for every row, so marking is also checked when the flag is already true.
        OnboardingDialog::markCompleted(prefs);
        QCOMPARE(prefs.values.value(kFlag), true);
        QVERIFY(!OnboardingDialog::shouldShow(prefs));
    }

#ifndef Q_OS_WIN // settings are a file here; Windows keeps them in the registry
    // A settings file that cannot be read must not bring the introduction back on every start.
    void unreadableSettingsShowNothing() {
        QTemporaryDir config;
        // Has to come before createPlatform, so that the settings are looked up in the temporary
        // folder.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // A folder where the file should be: no user, root included, can read it as settings.
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Corvalen/Recipe Manager.conf")));
        const Platform platform = createPlatform(createQtPrompts());
        QVERIFY(!platform.preferences->isReadable());
        // Nothing was ever stored here, and a readable store without the flag gives true (the
        // "never stored" row), so false shows that the failed read decides.
        QVERIFY(!OnboardingDialog::shouldShow(*platform.preferences));
        // The temporary folder is deleted on return, so later tests must not keep pointing at it.
        qunsetenv("XDG_CONFIG_HOME");
    }
#endif

    void pages_data() {
        QTest::addColumn<int>("index");
        // Accents are 0xAARRGGBB, the layout of QRgb: 0xFFFFD54F is opaque with red 255, green 213
        // and blue 79.
        QTest::addColumn<uint>("accent");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("0")
            << 0 << 0xFFFFD54Fu << "Welcome!"
            << "Recipe Manager helps you create and organize recipes for your Velmora Corvalen "
               "induction cooktop.";
        QTest::newRow("1")
            << 1 << 0xFF4FC3F7u << "Open .FA1 Files"
            << "Load recipe files from your Corvalen. The file is named QV7305.FA1 on the USB drive.";
        QTest::newRow("2")
            << 2 << 0xFF81C784u << "Create Recipes"
            << "Add new recipes with custom temperatures, timers, and intensity settings. Choose "
               "from 50+ built-in presets.";
        QTest::newRow("3")
            << 3 << 0xFFFF8A65u << "Organize"
            << "Drag and drop to reorder recipes. Search and filter by category. Export to CSV or "
               "JSON.";
#ifdef Q_OS_MACOS
        // Both branches name this row "4", so there are six rows on each platform and only the
        // modifier name in the text differs.
        QTest::newRow("4")
            << 4 << 0xFFBA68C8u << "Keyboard Shortcuts"
            << "Use Cmd+O to open, Cmd+S to save, Cmd+N to add recipes, Cmd+Z to undo, Cmd+Shift+O to "
               "merge recipes from another file, and arrow keys to navigate.";
#else
        QTest::newRow("4")
            << 4 << 0xFFBA68C8u << "Keyboard Shortcuts"
            << "Use Ctrl+O to open, Ctrl+S to save, Ctrl+N to add recipes, Ctrl+Z to undo, Ctrl+Shift+O "
               "to merge recipes from another file, and arrow keys to navigate.";
#endif
        QTest::newRow("5")
            << 5 << 0xFFFF6B00u << "Save & Transfer"
            << "Save your recipes as an .FA1 file and copy it to your Corvalen's USB drive. That's "
               "it!";
    }
    void pages() {
        QFETCH(int, index);
        QFETCH(uint, accent);
        QFETCH(QString, title);
        QFETCH(QString, description);
        const auto table = OnboardingDialog::pages(windowShortcuts());
        // Checked before the table is indexed, so that indexes 0 to 5 are within range. The cast
        // gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(table.size(), std::size_t(6));
        QCOMPARE(table[std::size_t(index)].accent, QRgb(accent));

        // What the dialog shows on that page, and what assistive technology reads.
        FakePreferences prefs(false);
        OnboardingDialog dialog(prefs, windowShortcuts());
        dialog.open();
        // Walks there through the button: index 3 means three clicks, waiting for pages 1, 2 and 3
        // in turn, and index 0 skips the loop.
        for (int page = 0; page < index; ++page) {
            button(&dialog, "mainButton")->click();
            QVERIFY(settledOn(dialog, page + 1));
        }
        QCOMPARE(shownTitle(&dialog), title);
        QStringList read;
        for (auto* label : dialog.findChildren<QLabel*>(QStringLiteral("pageDescription"))) {
            if (label->isVisibleTo(&dialog)) {
                read << accessibleText(label);
            }
        }
        // Comparing lists also demands that exactly one description is visible; none or two would
        // fail.
        QCOMPARE(read, QStringList{description});
    }

    void nextLeadsToGetStarted() {
        FakePreferences prefs(false);
        OnboardingDialog dialog(prefs, windowShortcuts());
        dialog.open();
        QCOMPARE(dialog.card()->size(), QSize(480, 400));
        for (int page = 0; page < 5; ++page) {
            QCOMPARE(dialog.currentPage(), page);
            QCOMPARE(shownTitle(&dialog),
                     OnboardingDialog::pages(windowShortcuts())[std::size_t(page)].title);
            // Six entries of 8, with the current page widened: page 2 gives 8, 8, 24, 8, 8, 8. The
            // parentheses matter, as braces would make a list of the two numbers 6 and 8.
            QList<int> widths(6, 8);
            widths[page] = 24;
            QCOMPARE(barWidths(&dialog), widths);
            QCOMPARE(button(&dialog, "skipButton")->text(), QStringLiteral("Skip"));
            QCOMPARE(button(&dialog, "mainButton")->text(), QStringLiteral("Next"));
            button(&dialog, "mainButton")->click();
            QVERIFY(settledOn(dialog, page + 1));
        }
        QCOMPARE(shownTitle(&dialog), QStringLiteral("Save & Transfer"));
        // The outer parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(barWidths(&dialog), (QList<int>{8, 8, 8, 8, 8, 24}));
        QCOMPARE(button(&dialog, "mainButton")->text(), QStringLiteral("Get Started"));
        QPushButton* skip = button(&dialog, "skipButton");
        // On the last page the skip button loses only its text. It stays visible and clickable,
        // and its accessible name still tells a screen reader what it does.
        QCOMPARE(skip->text(), QString());
        QVERIFY(skip->isVisible() && skip->isEnabled());
        QCOMPARE(skip->accessibleName(), QStringLiteral("Skip"));
        // Reaching the last page is not completion: nothing is written until a button ends the
        // dialog.
        QVERIFY(!prefs.values.contains(kFlag));
    }

    void completingStoresTheFlag_data() {
        QTest::addColumn<int>("nextClicks");
        QTest::addColumn<QString>("finalButton");
        QTest::newRow("Skip on the first page") << 0 << "skipButton";
        QTest::newRow("Skip on the fourth page") << 3 << "skipButton";
        QTest::newRow("Get Started on the last page") << 5 << "mainButton";
        QTest::newRow("blank Skip on the last page") << 5 << "skipButton";
    }
    void completingStoresTheFlag() {
        QFETCH(int, nextClicks);
        QFETCH(QString, finalButton);
        FakePreferences prefs(false);
        // Starts from a stored false, so the test shows that completing overwrites an existing
        // value.
        prefs.values[kFlag] = false;
        WindowBehind behind;
        QWidget& window = behind.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Both start at the failing value, so the test cannot pass if the callback never runs or
        // meets some other dialog.
        bool storedEarly = true;
        bool closed = false;
        // Registered before introduce, because the clicks have to happen while that call is
        // showing the dialog; the results are checked once it returns.
        onNextDialog([&](QWidget* shown) {
            auto* dialog = qobject_cast<OnboardingDialog*>(shown);
            if (dialog != nullptr) {
                for (int i = 0; i < nextClicks; ++i) {
                    button(dialog, "mainButton")->click();
                    // A QVERIFY here would leave only the lambda and skip the close below, so the
                    // result is not asserted.
                    settledOn(*dialog, i + 1);
                }
                storedEarly = prefs.values.value(kFlag);
                button(dialog, qPrintable(finalButton))->click();
            }
            // Read before the close on the next line, which would hide the dialog anyway. That
            // close makes sure nothing stays open if the clicked button did not end the dialog.
            closed = !shown->isVisible();
            shown->close();
        });
        OnboardingDialog::introduce(&window, prefs, windowShortcuts());
        QVERIFY(!storedEarly);
        QVERIFY(closed);
        QCOMPARE(prefs.values.value(kFlag), true);
        QVERIFY(!OnboardingDialog::shouldShow(prefs));
    }

    void staysOpenOnClickOutsideAndEscape() {
        FakePreferences prefs(false);
        WindowBehind behind;
        QWidget& window = behind.window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        OnboardingDialog dialog(prefs, windowShortcuts(), &window);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The dialog covers the whole window, so a click beside the card lands on the dialog and
        // not on the window behind it.
        QCOMPARE(dialog.size(), window.size());
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        // Neither action may count as completing, so the flag must still be absent.
        QVERIFY(!prefs.values.contains(kFlag));
    }

    void clickOutsideKeepsTheFocusedButton() {
        FakePreferences prefs(false);
        WindowBehind behind;
        QWidget& window = behind.window;
        QApplication::setActiveWindow(&window);
        // focusWidget reports a widget only while a window of the application is active, so the
        // focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        OnboardingDialog dialog(prefs, windowShortcuts(), &window);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* skip = dialog.findChild<QPushButton*>(QStringLiteral("skipButton"));
        QVERIFY(skip != nullptr);
        skip->setFocus(Qt::TabFocusReason);
        // Confirms the starting point; otherwise the same check after the click would prove
        // little.
        QCOMPARE(QApplication::focusWidget(), skip);
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), skip);
    }

    // The window activated after the sheet opened hands the keyboard to the sheet itself.
    void focusOnTheSheetGoesToTheMainButton() {
        FakePreferences prefs(false);
        WindowBehind behind;
        QWidget& window = behind.window;
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        OnboardingDialog dialog(prefs, windowShortcuts(), &window);
        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* main = dialog.findChild<QPushButton*>(QStringLiteral("mainButton"));
        QVERIFY(main != nullptr);
        // Focus is taken from both buttons first, so that it can reach the main button only
        // through the setFocus call on the dialog.
        dialog.findChild<QPushButton*>(QStringLiteral("skipButton"))->clearFocus();
        main->clearFocus();
        dialog.setFocus(Qt::ActiveWindowFocusReason);
        QCOMPARE(QApplication::focusWidget(), main);
    }

    void swipeTurnsPages_data() {
        // Negative deltas go forward and positive ones back. A drag of 30 is too short and 150 is
        // enough; for the wheel, 120 is one notch and 60 is half of one. At either end the page
        // stays where it is.
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("drag left") << 0 << "drag" << -150 << 1;
        QTest::newRow("short drag stays") << 0 << "drag" << -30 << 0;
        QTest::newRow("drag right") << 2 << "drag" << 150 << 1;
        QTest::newRow("drag right on the first page") << 0 << "drag" << 150 << 0;
        QTest::newRow("drag left on the last page") << 5 << "drag" << -150 << 5;
        QTest::newRow("scroll right") << 0 << "wheel" << -120 << 1;
        QTest::newRow("scroll left") << 2 << "wheel" << 120 << 1;
        QTest::newRow("scroll left on the first page") << 0 << "wheel" << 120 << 0;
        QTest::newRow("half a notch") << 0 << "wheel" << -60 << 0;
    }
    void swipeTurnsPages() {
        QFETCH(int, startPage);
        QFETCH(QString, kind);
        QFETCH(int, delta);
        QFETCH(int, expected);
        FakePreferences prefs(false);
        OnboardingDialog dialog(prefs, windowShortcuts());
        dialog.open();
        for (int page = 1; page <= startPage; ++page) {
            button(&dialog, "mainButton")->click();
            QVERIFY(settledOn(dialog, page));
        }
        auto* view = dialog.findChild<QWidget*>(QStringLiteral("pageView"));
        if (kind == QStringLiteral("drag")) {
            dragAcross(view, delta);
        } else {
            scrollAcross(view, delta);
        }
        // Checked without waiting, since in rows that expect no turn the current page already
        // matches and settledOn could succeed at once. The target shows whether a turn was
        // started.
        QCOMPARE(dialog.targetPage(), expected);
        QVERIFY(settledOn(dialog, expected));
        // Settled: only that page is on screen, also after a drag too short to turn it.
        const QString title = OnboardingDialog::pages(windowShortcuts())[std::size_t(expected)].title;
        // Needs its own wait: after a short drag currentPage may equal the expected page while a
        // neighbour is still sliding out, and shownTitle would then return two titles.
        QVERIFY(QTest::qWaitFor([&] { return shownTitle(&dialog) == title; }));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include below belongs with
// it, because a Q_OBJECT class declared in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestOnboardingDialog)
#include "test_onboarding_dialog.moc"
