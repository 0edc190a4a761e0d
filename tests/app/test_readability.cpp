/*
 * Checks the main window and its dialogs for legibility: the high contrast switch, text that grows
 * with the application font, and text cut off by its widget. The fixture builds a fresh window
 * before each test row, the row changes the font or the colours, and the widgets are then read
 * back or measured by cutTexts. Font and colours belong to the whole application, so cleanup puts
 * both back before the next row.
 */
#include "about_dialog.h"
#include "add_recipe_dialog.h"
#include "backup_history_dialog.h"
#include "corvalen_app.h"
#include "onboarding_dialog.h"
#include "recipe_card.h"
#include "recipe_wizard_dialog.h"
#include "settings.h"
#include "support/home_fixtures.h"
#include "support/shortcut_rows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvalen;

namespace {

// Texts on screen under `root` that do not fit their widget: one line each, "name: text".
QStringList cutTexts(QWidget* root) {
    // An empty list means everything fits; the callers join the lines into the failure message.
    QStringList cut;
    for (auto* label : root->findChildren<QLabel*>()) {
        // Skips labels where the width of a single line says nothing: wrapped text breaks over
        // several lines, rich text would be measured with its tags, and a pixmap is no text. A
        // null pixmap has cache key 0.
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap() ||
            label->textFormat() == Qt::RichText || label->pixmap().cacheKey() != 0) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        const QSize needed(metrics.horizontalAdvance(label->text()), metrics.height());
        // One pixel of slack in each direction absorbs rounding: text 101 wide passes in a room of
        // 100, text 102 wide is reported.
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1) {
            cut << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(label->objectName(), label->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
        }
    }
    for (auto* button : root->findChildren<QAbstractButton*>()) {
        // Tool buttons are left out of the check altogether, even those with text.
        if (!button->isVisible() || button->text().isEmpty() ||
            qobject_cast<QToolButton*>(button) != nullptr) {
            continue;
        }
        const QFontMetrics metrics(button->font());
        // The icon takes its own width plus 4 pixels of gap from the text: with a 16 pixel icon,
        // 80 pixels of text need 100. The sum is held against the full button width, padding
        // included and without slack.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QSize needed(metrics.horizontalAdvance(button->text()) + icon, metrics.height());
        if (needed.width() > button->width() || needed.height() > button->height()) {
            cut << QStringLiteral("button %1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(button->objectName(), button->text())
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(button->width())
                       .arg(button->height());
        }
    }
    return cut;
}

} // namespace

// The window, its preferences and the temporary home come from the fixture; this class adds just
// the system font, the base for each scale.
class TestReadability : public QObject, protected WindowFixture {
    Q_OBJECT

    QFont m_systemFont;

    // Starts from the saved font and not from the current one, so repeated calls don't multiply:
    // 1.5 after 2.0 gives 1.5 times the design size.
    void setTextScale(qreal scale) {
        QFont font = m_systemFont;
        font.setPointSizeF(kDesignPointSize * scale);
        QApplication::setFont(font);
    }

private slots:
    // Runs once, before the first window is made: the home must already be temporary by then, and
    // the font must be saved before a test scales it.
    void initTestCase() {
        useTemporaryHome(m_home);
        m_systemFont = QApplication::font();
    }

    void init() { startWindow(); }

    // Runs after a failed row too, so a test that stops half way leaves neither its colours nor
    // its font to the next one.
    void cleanup() {
        closeWindow();
        setHighContrast(false);
        QApplication::setFont(m_systemFont);
    }

    // A checkable entry of More Options switches the colours, and the choice is kept.
    void highContrastChoice() {
        auto* menu = m_window->findChild<QMenu*>(QStringLiteral("moreMenu"));
        QAction* choice = m_window->findChild<QAction*>(QStringLiteral("highContrastAction"));
        QVERIFY(choice != nullptr);
        QVERIFY(menu->actions().contains(choice));
        QVERIFY(choice->isCheckable());
        QVERIFY(!choice->isChecked());
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), palette::background);

        choice->trigger();
        QVERIFY(isHighContrast());
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), highContrastColors().background);
        QVERIFY(qApp->styleSheet().contains(cssColor(highContrastColors().accent)));
        // The fallback is the opposite of what is expected, here and in the last check of this
        // test, so that a missing value can't pass for a stored one.
        QVERIFY(m_prefs->boolValue(Settings::keyOf(Settings::Name::highContrast), false));

        // The next start takes the kept choice.
        m_window.reset();
        // Clears the application-wide state by hand; otherwise the new window would find high
        // contrast still on, and the test wouldn't prove that it came from the preferences.
        setHighContrast(false);
        m_window = makeMainWindow(m_dialogs, m_prefs);
        // The earlier action was destroyed with its window, so the pointer must be looked up
        // again.
        choice = m_window->findChild<QAction*>(QStringLiteral("highContrastAction"));
        QVERIFY(choice->isChecked());
        QVERIFY(isHighContrast());

        choice->trigger();
        QVERIFY(!isHighContrast());
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), palette::background);
        QVERIFY(!m_prefs->boolValue(Settings::keyOf(Settings::Name::highContrast), true));
    }

    // Text sizes are points of the application font: a larger system font makes them larger.
    void textSizesFollowTheApplicationFont_data() {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("system size") << 1.0;
        QTest::newRow("one and a half") << 1.5;
        QTest::newRow("double") << 2.0;
    }
    void textSizesFollowTheApplicationFont() {
        QFETCH(qreal, scale);
        setTextScale(scale);
        // A size in pixels would ignore the application font, so the style sheet may not hold even
        // one.
        QVERIFY(!qApp->styleSheet().contains(QRegularExpression(QStringLiteral("font-size:\\d+px"))));
        openRecipes({"Tea"});
        m_window->show();
        auto* counter = m_window->findChild<QLabel*>(QStringLiteral("counterLabel"));
        counter->ensurePolished();
        // Design sizes are pixels at 96 dpi, where one pixel is 0.75 points: 11 becomes 8.25
        // points at scale 1, 12.375 at 1.5 and 16.5 at 2. The window was built before the scale
        // changed, so this also shows that an existing label follows.
        QCOMPARE(counter->font().pointSizeF(), 11 * 0.75 * scale);
        QCOMPARE(monoFont(12).pointSizeF(), 12 * 0.75 * scale);
        QCOMPARE(textFont(14).pointSizeF(), 14 * 0.75 * scale);
    }

    // At one and a half times the system size, no text of the window or its dialogs is cut.
    void noTextCutWhenLarger_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("window") << "window";
        QTest::newRow("add") << "add";
        QTest::newRow("wizard") << "wizard";
        QTest::newRow("about") << "about";
        QTest::newRow("backup history") << "backups";
        QTest::newRow("introduction") << "introduction";
    }
    void noTextCutWhenLarger() {
        QFETCH(QString, screen);
        setTextScale(1.5);
        // The smallest permitted window leaves the least room, which makes it the hardest case.
        m_window->resize(CorvalenApp::kMinimumSize);
        m_window->show();
        openRecipes({"Tea", "Steak"});
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStringList cut;
        if (screen == u"window") {
            cut = cutTexts(m_window.get());
        } else if (screen == u"backups" || screen == u"introduction") {
            FakePreferences prefs;
            BackupFolder shelf;
            FakePrompts prompts;
            // Declared after the preferences, folder and prompts it is given, so it is destroyed
            // before them.
            std::unique_ptr<QDialog> sheet;
            if (screen == u"backups") {
                sheet = std::make_unique<BackupHistoryDialog>(m_window.get(), shelf, prompts);
            } else {
                sheet = std::make_unique<OnboardingDialog>(prefs, windowShortcuts(), m_window.get());
            }
            // Returns at once, unlike the static calls below, so the sheet can be measured right
            // here after a short wait for its layout.
            sheet->open();
            QTest::qWait(50);
            cut = cutTexts(sheet.get());
        } else {
            // Must be set up before the dialog is started, since the static calls below return
            // only once their dialog is closed. The callback measures the open dialog and then
            // rejects it, which lets the call return.
            onNextDialog([&cut](QWidget* dialog) {
                QTest::qWait(50);
                cut = cutTexts(dialog);
                static_cast<QDialog*>(dialog)->reject();
            });
            if (screen == u"add") {
                AddRecipeDialog::getRecipe(m_window.get(), makeRecipes({"Tea"}), TemperatureUnit::fahrenheit);
            } else if (screen == u"wizard") {
                RecipeWizardDialog::getRecipe(m_window.get(), TemperatureUnit::fahrenheit);
            } else {
                FakeUrlLauncher launcher;
                AboutDialog::about(m_window.get(), &launcher, windowShortcuts());
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
};

QTEST_MAIN(TestReadability)
#include "test_readability.moc"
