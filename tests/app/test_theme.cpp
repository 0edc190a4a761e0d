#include "corvalen_app.h"
#include "theme/corvalen_theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QTest>

using namespace corvalen;

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void recipeColor_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<uint>("color");
        QTest::newRow("milk chocolate") << "Milk Chocolate" << 400 << 0xFF8B4513u;
        QTest::newRow("eggplant") << "Eggplant" << 350 << 0xFFFFD700u;
        QTest::newRow("poached eggs") << "Poached Eggs" << 150 << 0xFFFFD700u;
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
        QTest::newRow("stir fry needs blank") << "Stir Fry" << 450 << 0xFFC62828u;
        QTest::newRow("stirfry no blank is fry") << "Stirfry" << 450 << 0xFFFF6B00u;
        QTest::newRow("pork chop") << "Pork Chop" << 400 << 0xFFE53935u;
        QTest::newRow("french toast") << "French Toast" << 350 << 0xFFFF6B00u;
        QTest::newRow("toast") << "Toast" << 350 << 0xFFFF8F00u;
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
        QCOMPARE(c.alpha(), 38);
        QCOMPARE(c.rgb() & 0xFFFFFF, 0xFF6B00u);
    }

    void themeIsAppliedAndFontsLoad() {
        applyCorvalenTheme(*qApp);
        QCOMPARE(QApplication::palette().color(QPalette::Window).rgba(), palette::background);
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("rgba(255, 107, 0, 255)")));
        QVERIFY(!qApp->styleSheet().contains(QLatin1Char('@'))); // every token replaced
        QVERIFY(QFontDatabase::families().contains(monoFamily()));
        QVERIFY(QFontDatabase::families().contains(iconFamily()));
        QVERIFY(QFontInfo(monoFont(14)).fixedPitch());
    }

    void mainWindowTitleAndIcon() {
        auto window = CorvalenApp::createMainWindow(Platform{});
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvalen Recipe Manager"));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(window->centralWidget() != nullptr);
    }
};

QTEST_MAIN(TestTheme)
#include "test_theme.moc"
