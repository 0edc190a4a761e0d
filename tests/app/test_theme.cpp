/*
 * Checks the look of the application: recipe colours, the filled style sheet, fonts and fallbacks,
 * icon glyphs, contrast ratios and the main window. Pure functions are fed table rows, while the
 * theme tests change the running QApplication and read its palette, style sheet and fonts back.
 * Style sheets are compared with recorded files, and the icon test scans the program's own source
 * for code points. Contrast pairs come from the theme code itself, so a pair added there is tested
 * here without a new row. The contrast setting and fonts belong to the whole process, so a test
 * that changes them can affect the ones after it.
 */
#include "corvalen_app.h"
#include "corvalen_theme.h"
#include "support/app_fixtures.h"
#include "support/fake_prompts.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <cmath>

using namespace corvalen;

// Qt Test calls the private slots in the order they are declared, on one object in one process. A
// slot ending in _data fills the table for the slot of the same name, which then runs once for
// each row.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void recipeColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<uint>("color");
        QTest::newRow("milk chocolate") << "Milk Chocolate" << 400 << 0xFF8B4513u;
        // "Eggplant" and "Poached Eggs" expect the same colour: the letters "egg" are enough,
        // anywhere in the name, and they win over "poached".
        QTest::newRow("eggplant") << "Eggplant" << 350 << 0xFFFFD700u;
        QTest::newRow("poached eggs") << "Poached Eggs" << 150 << 0xFFFFD700u;
        // The poached colour depends on the temperature too. 159 still gets it, while 160 and 180
        // get 0xFFFFB347, the colour a plain "Simmer" has from 150 to 249.
        QTest::newRow("poached pear 150") << "Poached Pear" << 150 << 0xFF26A69Au;
        QTest::newRow("poached pear 159") << "Poached Pear" << 159 << 0xFF26A69Au;
        QTest::newRow("poached pear 160") << "Poached Pear" << 160 << 0xFFFFB347u;
        QTest::newRow("poached pear 180") << "Poached Pear" << 180 << 0xFFFFB347u;
        QTest::newRow("ribeye steak") << "Ribeye Steak" << 450 << 0xFF7CB342u;
        QTest::newRow("steamed rice") << "Steamed Rice" << 212 << 0xFF7CB342u;
        QTest::newRow("upper case salmon") << "SALMON" << 120 << 0xFF26A69Au;
        QTest::newRow("brown butter") << "Brown Butter" << 250 << 0xFFFFC107u;
        QTest::newRow("veal stock") << "Veal Stock" << 200 << 0xFFFF8F00u;
        QTest::newRow("blanch") << "Blanch Greens" << 212 << 0xFF66BB6Au;
        QTest::newRow("caramel") << "Caramel" << 340 << 0xFFEC407Au;
        // With the blank, "Stir Fry" has a colour of its own. Without it the name still matches a
        // rule, since 450 by temperature alone would give 0xFFFF3D00.
        QTest::newRow("stir fry needs blank") << "Stir Fry" << 450 << 0xFFC62828u;
        QTest::newRow("stirfry no blank is fry") << "Stirfry" << 450 << 0xFFFF6B00u;
        QTest::newRow("pork chop") << "Pork Chop" << 400 << 0xFFE53935u;
        // This name also contains "toast" but must not get the toast colour of the next row, so
        // whatever matches it has to be tried before the plain toast rule.
        QTest::newRow("french toast") << "French Toast" << 350 << 0xFFFF6B00u;
        QTest::newRow("toast") << "Toast" << 350 << 0xFFFF8F00u;
        // "Simmer" matches no name rule, so these rows pin the temperature bands on both sides of
        // each edge: below 150, 150 to 249, 250 to 399, and 400 upwards.
        QTest::newRow("simmer 149") << "Simmer" << 149 << 0xFF00A8E8u;
        QTest::newRow("simmer 150") << "Simmer" << 150 << 0xFFFFB347u;
        QTest::newRow("simmer 249") << "Simmer" << 249 << 0xFFFFB347u;
        QTest::newRow("simmer 250") << "Simmer" << 250 << 0xFFFF6B00u;
        QTest::newRow("simmer 399") << "Simmer" << 399 << 0xFFFF6B00u;
        QTest::newRow("simmer 400") << "Simmer" << 400 << 0xFFFF3D00u;
        QTest::newRow("empty name") << "" << 100 << 0xFF00A8E8u;
    }
    void recipeColor() {
        QFETCH(QString, name);
        QFETCH(int, temperature);
        QFETCH(uint, color);
        QCOMPARE(getRecipeColor(name, temperature), QRgb(color));
    }

    void opacityKeepsRgb() {
        const QColor c = withOpacity(0xFFFF6B00, 15);
        // The second argument is a percentage: 15% of 255 is 38.25, which becomes 38.
        QCOMPARE(c.alpha(), 38);
        // QColor::rgb() reports a fully opaque alpha whatever the colour holds, so the top byte is
        // masked off before comparing.
        QCOMPARE(c.rgb() & 0xFFFFFF, 0xFF6B00u);
    }

    void themeIsAppliedAndFontsLoad() {
        applyCorvalenTheme(*qApp);
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), palette::background);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("background:#ff6b00")));
        QVERIFY(!qApp->styleSheet().contains(QLatin1Char('@'))); // every token replaced
        QVERIFY(QFontDatabase::families().contains(monoFamily()));
        QVERIFY(QFontDatabase::families().contains(iconFamily()));
        // Monospaced as drawn: digits and letters take the same width.
        const QFontMetricsF metrics(monoFont(14));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")),
                 metrics.horizontalAdvance(QStringLiteral("WWWW")));
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("1111")),
                 metrics.horizontalAdvance(QStringLiteral("8888")));
    }

    // The style sheet as built for both colour sets at two text sizes is the one recorded in
    // tests/app/style_sheets, one rule a line. On a change the sheet built is written in the
    // working folder as <name>.actual, in the same form, to compare or to record.
    void styleSheetMatchesRecordedSheets_data() {
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<qreal>("points");
        QTest::newRow("default-9pt") << false << qreal(9);
        QTest::newRow("default-10pt") << false << qreal(10);
        QTest::newRow("high-contrast-9pt") << true << qreal(9);
        QTest::newRow("high-contrast-10pt") << true << qreal(10);
    }
    void styleSheetMatchesRecordedSheets() {
        QFETCH(bool, highContrast);
        QFETCH(qreal, points);
        const QFont systemFont = QApplication::font();
        // corvalenTheme() takes no arguments: it picks up the application font and the contrast
        // setting, so both must be in place before it is called.
        QFont font = systemFont;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        setHighContrast(highContrast);
        const QString built = corvalenTheme().styleSheet;
        // Both settings go back before the first check, because a failing QVERIFY or QFAIL returns
        // from the slot at once and would leave them changed for later tests.
        setHighContrast(false);
        QApplication::setFont(systemFont);

        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QFile recorded(QStringLiteral(CORVALEN_STYLE_SHEETS_DIR "/%1.qss").arg(name));
        // Removing the line breaks undoes the one-rule-a-line form of the recording. A file that
        // can't be opened gives an empty string, so a new row without a recording fails and still
        // writes its .actual file.
        const QString expected = recorded.open(QIODevice::ReadOnly)
                                     ? QString::fromUtf8(recorded.readAll()).remove(u'\n')
                                     : QString();
        if (built != expected) {
            QFile actual(name + QStringLiteral(".actual"));
            QVERIFY(actual.open(QIODevice::WriteOnly));
            // replace() works in place, so it is given a copy; built is still needed below to find
            // the differing rule.
            actual.write(QString(built).replace(u'}', QStringLiteral("}\n")).toUtf8());
            // The first rule that differs, for the message.
            const QStringList want = expected.split(u'}');
            const QStringList got = built.split(u'}');
            qsizetype i = 0;
            // Stops at the first difference or at the end of the shorter list. In the second case
            // value(i) gives an empty string for the list that ran out, where indexing would go
            // out of bounds. The rule number in the message counts from 0.
            while (i < want.size() && i < got.size() && want[i] == got[i]) {
                ++i;
            }
            QFAIL(qPrintable(QStringLiteral("rule %1: expected \"%2\", built \"%3\"")
                                 .arg(i)
                                 .arg(want.value(i), got.value(i))));
        }
    }

    // Every @name in the bundled sheet is a role both colour sets fill, so a misspelt one fails
    // here rather than dropping its rule without a word.
    void styleSheetNamesOnlyKnownRoles() {
        const QString source = styleSheetSource();
        // Guards against a source that is empty or failed to load, which would have no unknown
        // names and pass the checks below.
        QVERIFY(source.contains(QLatin1String("@accent;")));
        const QHash<QString, QString> standard = styleSheetRoles(defaultColors());
        const QHash<QString, QString> high = styleSheetRoles(highContrastColors());
        // The two sets must have the same keys, or a rule could be filled in one contrast mode and
        // left with a bare @name in the other.
        QCOMPARE(QSet<QString>(standard.keyBegin(), standard.keyEnd()),
                 QSet<QString>(high.keyBegin(), high.keyEnd()));
        for (const auto* roles : {&standard, &high}) {
            QStringList unknown;
            const QString filled = fillStyleSheet(source, *roles, &unknown);
            QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u' ')));
            QVERIFY(!filled.contains(u'@'));
        }

        // A name is taken whole: a role that begins another is not filled into it.
        QStringList unknown;
        // "@eror" is unknown, so it is reported and left as written. "@errorTint" must become the
        // error colour at 15% opacity, not the value of "@error" followed by "Tint".
        const QString filled = fillStyleSheet(
            QStringLiteral("QLabel { color: @eror; background: @errorTint; border-color: @error; }"),
            standard, &unknown);
        QCOMPARE(unknown, QStringList{QStringLiteral("eror")});
        QCOMPARE(filled,
                 QStringLiteral("QLabel { color: @eror; background: %1; border-color: %2; }")
                     .arg(cssColor(withOpacity(palette::error, 15).rgba()), cssColor(palette::error)));
    }

    // A text font the system lacks falls back to a sans-serif face, as the application font does.
    void missingTextFontFallsBackToSansSerif() {
        applyCorvalenTheme(*qApp);
        QCOMPARE(QApplication::font().styleHint(), QFont::SansSerif);
        // Windows sets fonts of its own for menus and lists again when its theme changes (Wine's
        // are missing); they get the fallback too.
        QApplication::setFont(QFont(QStringLiteral("A Menu Family No System Has"), 11), "QMenu");
        QWidget window;
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(&window, &themeChange);
        // QTRY_COMPARE keeps the event loop running while it waits, so the menu font may be
        // replaced after sendEvent() has returned.
        QTRY_COMPARE(QApplication::font("QMenu").styleHint(), QFont::SansSerif);
        const QFont menu = QApplication::font("QMenu");
        QCOMPARE(menu.pointSize(), 11);
        // The first family listed must be the one Qt really draws with, so the size of 11 survives
        // but the missing family does not stay in front.
        QCOMPARE(QFontInfo(menu).family(), menu.families().front());
        QCOMPARE(QApplication::font("QCheckBox"), QApplication::font()); // none of its own: none made

        // A face that exists stays first; a missing one gives way to the first installed fallback,
        // and never to the face a serif hint would give.
        QCOMPARE(withSansSerifFallback(QFont(monoFamily())).families().front(), monoFamily());
        QFont missing(QStringLiteral("A Family No System Has"));
        missing.setStyleHint(QFont::AnyStyle);
        const QFont fallback = withSansSerifFallback(missing);
        QVERIFY(!fallback.families().contains(missing.family()));
        QCOMPARE(withSansSerifFallback(fallback).families(), fallback.families()); // once
        QStringList installed;
        for (const QString& family : fallback.families()) {
            if (QFontDatabase::hasFamily(family)) {
                installed << family;
            }
        }
        // The checks above hold on any system; those below need a real fallback face to compare
        // with, so they are skipped where there is none.
        if (installed.isEmpty()) {
            QSKIP("none of the sans-serif fallbacks is installed here");
        }
        QCOMPARE(QFontInfo(fallback).family(), installed.front());
        QCOMPARE(fallback.families().front(), installed.front());
        QFont serif(missing);
        serif.setStyleHint(QFont::Serif);
        QVERIFY(QFontInfo(fallback).family() != QFontInfo(serif).family());
    }

    // The bundled icon font holds only the glyphs the program uses: every icon code point
    // written in the source must be in it (scripts/subset-icon-font.sh rebuilds it).
    void iconFontHoldsEveryGlyphUsed() {
        ensureResources();
        const QResource font(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
        QVERIFY(font.isValid());
        // QResource::data() hands out the bytes as stored, so the font has to be stored
        // uncompressed in the resources; otherwise QRawFont could not read it and the next check
        // fails.
        const QRawFont raw(QByteArray(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())),
                           24);
        QVERIFY(raw.isValid());
        // Takes four-digit values from 0xE000 to 0xFFFF. The word boundary keeps out longer colour
        // constants: in 0xFF6B00 the match would end before "00", where there is no boundary.
        const QRegularExpression codePoint(QStringLiteral("0x[eEfF][0-9a-fA-F]{3}\\b"));
        QStringList missing;
        int seen = 0;
        QDirIterator files(QStringLiteral(CORVALEN_SOURCE_DIR), {"*.h", "*.cpp"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto& match : codePoint.globalMatch(text)) {
                ++seen;
                const uint value = match.captured().toUInt(nullptr, 16);
                // Four hex digits fit one UTF-16 unit, so a single QChar is enough to ask for the
                // glyph.
                if (!raw.supportsCharacter(QChar(char16_t(value)))) {
                    missing << match.captured();
                }
            }
        }
        // Makes sure the scan really found source files and code points, since an empty scan would
        // leave nothing missing. Repeated uses of one glyph count each time.
        QVERIFY(seen > 20);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
    }

    // The WCAG 2.1 formula, against figures measured elsewhere.
    void contrastRatio_data() {
        QTest::addColumn<uint>("foreground");
        QTest::addColumn<uint>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("white on black") << 0xFFFFFFFFu << 0xFF000000u << 21.0;
        QTest::newRow("same colour") << 0xFF707070u << 0xFF707070u << 1.0;
        QTest::newRow("white on accent") << 0xFFFFFFFFu << 0xFFFF6B00u << 2.86;
        QTest::newRow("grey on window") << 0xFF707070u << 0xFF1A1A1Au << 3.51;
        QTest::newRow("grey on card") << 0xFF707070u << 0xFF2D2D2Du << 2.78;
        QTest::newRow("order does not matter") << 0xFF2D2D2Du << 0xFF707070u << 2.78;
    }
    void contrastRatio() {
        QFETCH(uint, foreground);
        QFETCH(uint, background);
        QFETCH(double, ratio);
        // The namespace is spelt out because this slot has the same name and would hide the
        // function. The result is rounded to two decimals to match the table; white on black is
        // 1.05 / 0.05 = 21.
        QCOMPARE(std::round(corvalen::contrastRatio(foreground, background) * 100) / 100, ratio);
    }

    // Every text and border pair the theme draws reaches its goal in high contrast.
    void highContrastPairs_data() {
        QTest::addColumn<uint>("foreground");
        QTest::addColumn<uint>("background");
        QTest::addColumn<double>("goal");
        // The rows are built from the theme's own pair list, and each pair carries the goal it
        // must reach.
        for (const ContrastPair& pair : contrastPairs(highContrastColors())) {
            QTest::newRow(qPrintable(pair.name))
                << uint(pair.foreground) << uint(pair.background) << pair.goal;
        }
    }
    void highContrastPairs() {
        QFETCH(uint, foreground);
        QFETCH(uint, background);
        QFETCH(double, goal);
        const double ratio = corvalen::contrastRatio(foreground, background);
        QVERIFY2(ratio >= goal, qPrintable(QStringLiteral("%1 < %2").arg(ratio, 0, 'f', 2).arg(goal)));
    }

    // Both tables, printed (pair, colours, ratio, goal); the high-contrast colours keep the
    // accent's hue, and the default table still holds the product's own colours.
    void contrastTables() {
        // " FAILS" only marks a line in the printed table and does not fail the test. The default
        // colours may miss a goal, as the 2.86:1 expected below shows; the high-contrast goals are
        // enforced in highContrastPairs().
        const auto table = [](const ThemeColors& colors) {
            QStringList lines;
            for (const ContrastPair& pair : contrastPairs(colors)) {
                const double ratio = corvalen::contrastRatio(pair.foreground, pair.background);
                lines << QStringLiteral("%1 | %2 on %3 | %4:1 | goal %5%6")
                             .arg(pair.name, -40)
                             .arg(cssColor(pair.foreground), cssColor(pair.background))
                             .arg(ratio, 5, 'f', 2)
                             .arg(pair.goal)
                             .arg(ratio < pair.goal ? QStringLiteral(" FAILS") : QString());
            }
            return lines;
        };
        const QStringList standard = table(defaultColors());
        const QStringList high = table(highContrastColors());
        QCOMPARE(standard.size(), high.size());
        qInfo().noquote() << "\nDefault theme\n" + standard.join(u'\n');
        qInfo().noquote() << "\nHigh contrast\n" + high.join(u'\n');
        // front() needs at least one line to match, so the theme's pair list must keep a name
        // containing this phrase.
        QVERIFY(standard.filter(QStringLiteral("text on accent button"))
                    .front()
                    .contains(QStringLiteral("2.86:1")));
        QCOMPARE(defaultColors().accent, palette::accent);
        // hueF() gives the hue as a fraction of the full circle, so the limit is two degrees.
        QVERIFY(std::abs(QColor::fromRgb(highContrastColors().accent).hueF() -
                         QColor::fromRgb(palette::accent).hueF()) < 2.0 / 360);
    }

    void mainWindowTitleAndIcon() {
        // The Platform parts are matched by position, so their order here must follow its
        // declaration.
        auto window = CorvalenApp::createMainWindow(
            Platform{std::make_shared<FakeFileDialogs>(), std::make_shared<FakePreferences>(),
                     std::make_shared<FakeUrlLauncher>(), std::make_shared<FakeDrives>(),
                     std::make_shared<FakePrompts>()});
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvalen Recipe Manager"));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(window->centralWidget() != nullptr);
    }
};

// Supplies main() with the QApplication that qApp refers to. The .moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTheme)
#include "test_theme.moc"
