/*
 * Builds detail panels from recipes composed in memory and checks what they show: setting rows,
 * title, dial, intensity bars, raw bytes and buttons. Widgets are found by object name, so
 * renaming one in the panel breaks these tests. Several tests hand a second recipe to the same
 * panel, because it is reused and must drop the state of the one before. Most read properties
 * without showing the panel; where width or colour matters, it is shown or rendered first.
 */
#include "corvalen_theme.h"
#include "recipe_detail.h"
#include "support/pixels.h"
#include "temperature_dial.h"
#include "timer_display.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvalen;
using namespace std::chrono_literals;

// QTest keeps column values in QVariant, which needs these enums known as meta types. The macro
// has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(corvalen::Intensity)
Q_DECLARE_METATYPE(corvalen::TimerStart)
Q_DECLARE_METATYPE(corvalen::TimerEnd)

namespace {

// The defaults let a test name only what it is about; the panel gets the settings as packed bytes,
// the same form that the raw data test reads back.
Recipe makeRecipe(const QString& name, int temperature, std::chrono::seconds timer,
                  Intensity intensity = Intensity::medHigh, TimerStart start = TimerStart::atTemp,
                  TimerEnd end = TimerEnd::keepWarm) {
    return Recipe(name, composeSettings(temperature, timer, intensity, start, end));
}

struct Row {
    QString label;
    QString value; // empty for the intensity row, which shows its indicator
};

// Collects the rows by object name in the order of the widget tree, which the tests take as the
// order on screen. Visibility isn't checked, so a row that is merely hidden, or still waiting for
// deleteLater, would be counted as well.
QList<Row> settingRows(const RecipeDetail& panel) {
    QList<Row> rows;
    for (QWidget* row : panel.findChildren<QWidget*>(QStringLiteral("settingRow"))) {
        const auto* label = row->findChild<QLabel*>(QStringLiteral("settingLabel"));
        const auto* value = row->findChild<QLabel*>(QStringLiteral("settingValue"));
        // A row without a value label gives an empty string instead of failing, as the intensity
        // row does.
        rows.append({label ? label->text() : QString(), value ? value->text() : QString()});
    }
    return rows;
}

QStringList labels(const QList<Row>& rows) {
    QStringList out;
    for (const Row& r : rows) {
        out << r.label;
    }
    return out;
}

} // namespace

class TestRecipeDetail : public QObject {
    Q_OBJECT
private slots:
    // The theme goes on the application once, before the first panel exists, so that all tests
    // measure and draw with the same styling.
    void initTestCase() { applyCorvalenTheme(*qApp); }

    void withoutTimer() {
        RecipeDetail panel(makeRecipe(QStringLiteral("Simmer Sauce"), 180, 0s), TemperatureUnit::fahrenheit);
        const QList<Row> rows = settingRows(panel);
        QCOMPARE(labels(rows), (QStringList{"Intensity", "Timer"}));
        QCOMPARE(rows[1].value, QStringLiteral("None (hold temp)"));
        // The panel is never shown here, so isVisible() would be false for everything; isHidden()
        // tells whether the timer itself was hidden.
        QVERIFY(panel.timerDisplay()->isHidden());
        QCOMPARE(panel.findChild<QLabel*>(QStringLiteral("recipeName"))->text(),
                 QStringLiteral("Simmer Sauce"));
    }

    // A name wider than the panel is cut at its end, never on both sides; the full name stays
    // its tooltip and what a screen reader reads. Names with spaces wrap between words.
    void longNameIsCutAtItsEnd_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        // Without a space there is nowhere to wrap, so the name has to be shortened. The next row
        // has a space, but its second word alone is still too wide.
        QTest::newRow("one long word") << QString(27, QLatin1Char('W')) << true;
        QTest::newRow("a long word after a short one") << "Big " + QString(23, QLatin1Char('W')) << true;
        QTest::newRow("words that wrap") << "Slow Poached Chicken Breast" << false;
    }
    void longNameIsCutAtItsEnd() {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        RecipeDetail panel(makeRecipe(name, 180, 0s), TemperatureUnit::fahrenheit);
        panel.resize(420, 600);
        panel.show();
        // What gets cut depends on the real width of the label, so the panel must be laid out
        // before the title is read.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* title = panel.findChild<QLabel*>(QStringLiteral("recipeName"));
        QCOMPARE(title->accessibleName(), name);
        // U+2026 is the ellipsis, expected exactly when the name was shortened.
        QCOMPARE(title->text().endsWith(QChar(0x2026)), cut);
        // The tooltip stays empty for a name shown in full, as it would only repeat the title.
        QCOMPARE(title->toolTip(), cut ? name : QString());
        const QString firstWord = name.section(QLatin1Char(' '), 0, 0);
        QVERIFY(title->text().startsWith(firstWord.left(3))); // the start is never cut
        // A wrapped title may be wider in total than its label, so each word is measured alone:
        // one that is too wide can't be wrapped and would be clipped.
        for (const QString& word : title->text().split(QLatin1Char(' '))) {
            QVERIFY2(title->fontMetrics().horizontalAdvance(word) <= title->contentsRect().width(),
                     qPrintable(word));
        }
        // The title may not solve the problem by growing past the panel either.
        QVERIFY(title->width() <= panel.width());
    }

    void withTimer_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<TimerStart>("start");
        QTest::addColumn<TimerEnd>("end");
        QTest::addColumn<QStringList>("values");
        // 5400 seconds are 3600 + 1800, hence 1h 30m. The hour form has a space between its parts
        // while the minute form, 330 = 5 × 60 + 30, is written 5m30s without one.
        QTest::newRow("1h 30m") << 5400 << TimerStart::atTemp << TimerEnd::keepWarm
                                << QStringList{"1h 30m", "At Temp", "Keep Warm"};
        QTest::newRow("45s") << 45 << TimerStart::manual << TimerEnd::repeat
                             << QStringList{"45s", "Manual", "Repeat"};
        QTest::newRow("5m30s") << 330 << TimerStart::immediate << TimerEnd::off
                               << QStringList{"5m30s", "Immediate", "Off"};
    }
    void withTimer() {
        QFETCH(int, seconds);
        QFETCH(TimerStart, start);
        QFETCH(TimerEnd, end);
        QFETCH(QStringList, values);
        RecipeDetail panel(
            makeRecipe(QStringLiteral("Egg"), 150, std::chrono::seconds(seconds), Intensity::low, start, end),
            TemperatureUnit::fahrenheit);
        const QList<Row> rows = settingRows(panel);
        // A timer adds two rows, start and end, to the two that a recipe without one has.
        QCOMPARE(labels(rows), (QStringList{"Intensity", "Timer", "Timer Start", "Timer End"}));
        QCOMPARE((QStringList{rows[1].value, rows[2].value, rows[3].value}), values);
        QVERIFY(!panel.timerDisplay()->isHidden());
        QCOMPARE(panel.timerDisplay()->timer().count(), seconds);
        QVERIFY(panel.timerDisplay()->timerStart() == start);
    }

    // The panel is reused across selections: nothing of the previous recipe stays behind.
    void followsNewRecipe() {
        // Goes from four rows to two and back to four, so both leftover and missing rows would
        // show.
        RecipeDetail panel(makeRecipe(QStringLiteral("Seared Scallops"), 450, 2min),
                           TemperatureUnit::fahrenheit);
        panel.setRecipe(makeRecipe(QStringLiteral("Hold Warm"), 140, 0s));
        QCOMPARE(labels(settingRows(panel)), (QStringList{"Intensity", "Timer"}));
        QVERIFY(panel.timerDisplay()->isHidden());
        panel.setRecipe(makeRecipe(QStringLiteral("Tea"), 180, 5min));
        QCOMPARE(labels(settingRows(panel)), (QStringList{"Intensity", "Timer", "Timer Start", "Timer End"}));
        QVERIFY(!panel.timerDisplay()->isHidden());
        int dividers = 0;
        for (QFrame* frame :
             panel.findChild<QFrame*>(QStringLiteral("settingsBox"))->findChildren<QFrame*>()) {
            // QLabel is itself a QFrame, so the search also returns the labels in the box; the
            // role property picks out the dividers.
            dividers += frame->property("role").toString() == QLatin1String("divider") ? 1 : 0;
        }
        // One divider between each pair of neighbours: four rows make three. Dividers left from
        // the earlier recipes would raise the count.
        QCOMPARE(dividers, 3);
    }

    // The dial takes its temperature and name from the recipe, and its accessible name carries the
    // unit, so that a screen reader gets more than a bare number.
    void dialConfiguration() {
        RecipeDetail panel(makeRecipe(QStringLiteral("Milk Chocolate"), 88, 0s), TemperatureUnit::fahrenheit);
        const TemperatureDial* dial = panel.dial();
        QCOMPARE(dial->temperature(), 88);
        QCOMPARE(dial->recipeName(), QStringLiteral("Milk Chocolate"));
        QVERIFY(dial->showTicks());
        QCOMPARE(dial->side(), 140.0);
        QCOMPARE(dial->accessibleName(), QStringLiteral("88°F"));
    }

    void intensityIndicator_data() {
        QTest::addColumn<Intensity>("intensity");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lit");
        // The number of lit bars is the place of the intensity in the scale, from 1 to 4.
        QTest::newRow("low") << Intensity::low << "Low" << 1;
        QTest::newRow("med-low") << Intensity::medLow << "Med-Low" << 2;
        QTest::newRow("med-high") << Intensity::medHigh << "Med-High" << 3;
        QTest::newRow("high") << Intensity::high << "High" << 4;
    }
    void intensityIndicator() {
        QFETCH(Intensity, intensity);
        QFETCH(QString, text);
        QFETCH(int, lit);
        RecipeDetail panel(makeRecipe(QStringLiteral("Any"), 300, 0s, intensity),
                           TemperatureUnit::fahrenheit);
        QWidget* indicator = panel.findChild<QWidget*>(QStringLiteral("intensityIndicator"));
        QVERIFY(indicator);
        QCOMPARE(indicator->findChild<QLabel*>(QStringLiteral("intensityLabel"))->text(), text);
        QWidget* bars = indicator->findChild<QWidget*>(QStringLiteral("intensityBars"));
        // Four bars share 32 pixels, 8 for each with its gap; the sampling below depends on this
        // size.
        QCOMPARE(bars->size(), QSize(32, 14));
        const QImage image = pixels::render(*bars, 0xFF2D2D2D);
        for (int i = 0; i < 4; ++i) {
            const QRgb expected = i < lit ? 0xFFFF6B00 : 0xFF3D3D3D;
            // Samples inside each bar at x = 5, 13, 21 and 29, half way down. For Med-High, with 3
            // lit, the first three must be orange and the one at 29 grey. A difference of 2 is
            // allowed for drawing.
            QVERIFY2(pixels::near(image.pixel(2 + 8 * i + 3, 7), expected, 2),
                     qPrintable(QString::number(i)));
            QCOMPARE(image.pixel(8 * i, 7), 0xFF2D2D2Du); // the gap before each bar
        }
    }

    void rawData() {
        QByteArray settings = composeSettings(212, 0s, Intensity::high, TimerStart::immediate, TimerEnd::off);
        // These two bytes are overwritten with marks to show that the text prints the stored bytes
        // as they are, not a set composed anew from the decoded values.
        settings[0] = char(0x01);
        settings[1] = char(0xAB);
        RecipeDetail panel(Recipe(QStringLiteral("Rice"), settings), TemperatureUnit::fahrenheit);
        auto* text = panel.findChild<QLabel*>(QStringLiteral("rawDataText"));
        // Eight bytes give sixteen capital hex digits without separators, and 0x01 keeps its
        // leading zero.
        QCOMPARE(text->text(), QStringLiteral("01ABD40C00000000"));
        // The text can be selected for copying but not changed.
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!(text->textInteractionFlags() & Qt::TextEditable));

        // Collapsed at first, expands on request, collapses again for the next recipe.
        auto* toggle = panel.findChild<QToolButton*>(QStringLiteral("rawDataToggle"));
        auto* box = panel.findChild<QFrame*>(QStringLiteral("rawDataBox"));
        QCOMPARE(toggle->text(), QStringLiteral("RAW DATA"));
        QVERIFY(box->isHidden());
        toggle->click();
        QVERIFY(!box->isHidden());
        panel.setRecipe(makeRecipe(QStringLiteral("Next"), 300, 0s));
        QVERIFY(box->isHidden());
        QVERIFY(!toggle->isChecked());
        // The marks 01 and AB are gone, so the text was replaced along with the recipe even though
        // the box is closed.
        QCOMPARE(text->text(), QStringLiteral("00002DA900000000"));
    }

    void buttons() {
        RecipeDetail panel(makeRecipe(QStringLiteral("Any"), 300, 0s), TemperatureUnit::fahrenheit);
        QSignalSpy edit(&panel, &RecipeDetail::editRequested);
        QSignalSpy copy(&panel, &RecipeDetail::copyRequested);
        QSignalSpy remove(&panel, &RecipeDetail::deleteRequested);
        // Looks the button up at each use, so no pointer is kept across setRecipe.
        const auto button = [&](const char* name) {
            return panel.findChild<QPushButton*>(QLatin1String(name));
        };
        QCOMPARE(button("editButton")->accessibleName(), QStringLiteral("Edit"));
        QCOMPARE(button("copyButton")->accessibleName(), QStringLiteral("Copy"));
        QCOMPARE(button("deleteButton")->accessibleName(), QStringLiteral("Delete"));

        QTest::mouseClick(button("copyButton"), Qt::LeftButton);
        // Counts of all three signals are compared together, so a click that also set off a
        // neighbour's signal would fail.
        QCOMPARE((QList<qsizetype>{edit.count(), copy.count(), remove.count()}), (QList<qsizetype>{0, 1, 0}));
        // Changing the recipe between clicks checks that the buttons still work afterwards, and
        // that the change itself sends none of these signals.
        panel.setRecipe(makeRecipe(QStringLiteral("Other"), 200, 0s));
        QTest::mouseClick(button("editButton"), Qt::LeftButton);
        QTest::mouseClick(button("deleteButton"), Qt::LeftButton);
        QCOMPARE((QList<qsizetype>{edit.count(), copy.count(), remove.count()}), (QList<qsizetype>{1, 1, 1}));

        // Only Delete is drawn in red.
        panel.resize(600, 700);
        // The buttons need their final size and style before they are grabbed as images.
        panel.show();
        const QRgb red = 0xFFF44336;
        // The two tolerances differ so that both checks are strict: Delete needs more than 20
        // pixels within 12 of the red, while Edit may not have a single one even within 40.
        QVERIFY(pixels::countNear(button("deleteButton")->grab().toImage(), QRect(0, 0, 200, 60), red, 12) >
                20);
        QCOMPARE(pixels::countNear(button("editButton")->grab().toImage(), QRect(0, 0, 200, 60), red, 40), 0);
    }

    // The placeholder for no selection takes no recipe, so it offers no buttons: there would be
    // nothing to edit, copy or delete.
    void emptyDetail() {
        EmptyRecipeDetail empty;
        QStringList texts;
        for (QLabel* label : empty.findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Select a recipe")));
        QVERIFY(texts.contains(QStringLiteral("Choose a recipe from the list to view details")));
        QCOMPARE(texts.size(), 3); // glyph, title, line
        QVERIFY(empty.findChildren<QAbstractButton*>().isEmpty());
    }
};

QTEST_MAIN(TestRecipeDetail)
#include "test_recipe_detail.moc"
