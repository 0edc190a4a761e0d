/*
 * Renders a temperature dial to an image and compares single pixels with positions and colours
 * that the test works out by itself. Geometry turns a temperature or an angle into a point, rampAt
 * gives the colour expected there, and Dial holds a widget with its inputs set. Angles are in
 * degrees and grow clockwise: the track starts at 135 at the lower left, passes the top at 270 and
 * ends at 405 at the lower right. Most tests set the inputs, render once and then sample.
 */
#include "corvalen_theme.h"
#include "support/pixels.h"
#include "temperature_dial.h"

#include <QApplication>
#include <QTest>

using namespace corvalen;

namespace {

// The colour of the bare track, seen where the value arc does not cover it.
constexpr QRgb kTrack = 0xFF3D3D3D;

// Geometry of a dial of side s, in widget coordinates.
struct Geometry {
    qreal side;
    // The widget is larger than the dial by the glow margin on each side, so the centre of a 150
    // dial lies at margin + 75 in both directions.
    QPointF centre() const {
        const qreal m = TemperatureDial::kGlowMargin;
        return {m + side / 2, m + side / 2};
    }
    // The arc's centre line runs 4 pixels inside the dial's edge: a side of 150 gives a radius of
    // 71, a side of 400 gives 196.
    qreal arcRadius() const { return (side - 8) / 2; }
    QPointF onArc(qreal angle) const { return pixels::polar(centre(), arcRadius(), angle); }
    QPointF dot(int temperature) const {
        // The 435 degrees from 75 to 510 spread over a sweep of 270. For 292 that is 217 / 435 *
        // 270 = 134.69, which puts the dot at 269.69, just left of the top. The clamp draws 600
        // where 510 would be.
        const qreal sweep = std::clamp((temperature - 75) / 435.0, 0.0, 1.0) * 270.0;
        return onArc(135 + sweep);
    }
};

// The value ramp as laid along the track: position 0 at 135 degrees, 1 at 405.
QRgb rampAt(qreal position) {
    struct Stop {
        qreal at;
        QRgb color;
    };
    const Stop stops[] = {{0.0, 0xFF4FC3F7}, {0.2, 0xFF81C784}, {0.4, 0xFFFFD54F},
                          {0.6, 0xFFFF9800}, {0.8, 0xFFFF5722}, {1.0, 0xFFE53935}};
    // Starts at 1 because each step blends from the stop before it. Position 0.1 lies halfway
    // between the first two stops, so its red is 104, midway between 79 and 129. Positions must
    // not be below 0; above 1 the last colour is returned.
    for (int i = 1; i < 6; ++i) {
        if (position <= stops[i].at) {
            const qreal t = (position - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
            const auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
            const QRgb a = stops[i - 1].color;
            const QRgb b = stops[i].color;
            return qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
        }
    }
    return stops[5].color;
}

// Accepts near white, since smoothing at the dot's edge can darken the sampled pixel a little.
bool isWhite(QRgb c) {
    return qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240;
}

// Holds a dial in °F with all its inputs set. The widget member is initialised before the
// constructor body runs, so the setters there have an object to work on.
struct Dial {
    explicit Dial(int temperature, int side, const QString& name = {}, bool ticks = true) {
        widget.setTemperature(temperature);
        widget.setDialSize(side);
        widget.setRecipeName(name);
        widget.setShowTicks(ticks);
    }
    QImage render() { return pixels::render(widget); }
    TemperatureDial widget{TemperatureUnit::fahrenheit};
};

} // namespace

class TestTemperatureDial : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyCorvalenTheme(*qApp); }

    void temperatureToAngle_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<double>("angle");
        QTest::newRow("below range") << -40 << 0.0;
        QTest::newRow("zero") << 0 << 0.0;
        QTest::newRow("75") << 75 << 0.0;
        // One degree F turns the dial by 270 / 435, about 0.62 degrees. The angle here is the
        // sweep from the track's start, without the 135 at which drawing begins.
        QTest::newRow("76") << 76 << 270.0 / 435.0;
        QTest::newRow("292") << 292 << 134.6897;
        QTest::newRow("293") << 293 << 135.3103;
        QTest::newRow("510") << 510 << 270.0;
        QTest::newRow("600") << 600 << 270.0;
    }
    void temperatureToAngle() {
        QFETCH(int, temperature);
        QFETCH(double, angle);
        // The tolerance leaves room for the rows that give their angle with four decimals.
        QVERIFY2(std::abs(TemperatureDial::temperatureToAngle(temperature) - angle) < 1e-3,
                 qPrintable(QString::number(TemperatureDial::temperatureToAngle(temperature))));
    }

    void dialColor_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("color");
        // The rows sit on both sides of each limit: the colour changes at 150, 250 and 400, and
        // the limit itself belongs to the hotter colour.
        QTest::newRow("149") << 149 << QString() << 0xFF00A8E8u;
        QTest::newRow("150") << 150 << QString() << 0xFFFFB347u;
        QTest::newRow("249") << 249 << QString() << 0xFFFFB347u;
        QTest::newRow("250") << 250 << QString() << 0xFFFF6B00u;
        QTest::newRow("399") << 399 << QString() << 0xFFFF6B00u;
        QTest::newRow("400") << 400 << QString() << 0xFFFF3D00u;
        // A name with a known keyword beats the temperature: at 400 the dial would otherwise be
        // 0xFFFF3D00. The next row shows that a name without one falls back to the temperature.
        QTest::newRow("named chocolate") << 400 << QStringLiteral("Milk Chocolate") << 0xFF8B4513u;
        QTest::newRow("named without keyword") << 300 << QStringLiteral("Mystery") << 0xFFFF6B00u;
    }
    void dialColor() {
        QFETCH(int, temperature);
        QFETCH(QString, name);
        QFETCH(uint, color);
        QCOMPARE(TemperatureDial::dialColor(temperature, name), QRgb(color));

        // The dot's coloured ring and the number are painted in that colour.
        Dial dial(temperature, 150, name);
        const QImage image = dial.render();
        const Geometry g{150};
        const QPointF dot = g.dot(temperature);
        int ringPixels = 0;
        for (int y = int(dot.y()) - 5; y <= int(dot.y()) + 5; ++y) {
            for (int x = int(dot.x()) - 5; x <= int(dot.x()) + 5; ++x) {
                // Measures from the middle of the pixel, hence the 0.5. The narrow band from 2.8
                // to 3.2 stays clear of the white centre and of the ring's blended outer edge.
                const qreal d = std::hypot(x + 0.5 - dot.x(), y + 0.5 - dot.y());
                if (d >= 2.8 && d <= 3.2) {
                    QVERIFY2(pixels::near(image.pixel(x, y), color, 8),
                             qPrintable(pixels::hex(image.pixel(x, y))));
                    ++ringPixels;
                }
            }
        }
        // Makes sure the band held at least one pixel; otherwise the loop could pass without
        // having compared anything.
        QVERIFY(ringPixels > 0);
        const QPointF c = g.centre();
        // The shape of the digits depends on the font, so this counts matching pixels in a box
        // around the number instead of testing fixed points.
        QVERIFY(pixels::countNear(image, QRect(int(c.x()) - 50, int(c.y()) - 40, 100, 50), color, 6) > 40);
    }

    void noArcNoDotAtOrBelow75_data() {
        QTest::addColumn<int>("temperature");
        QTest::newRow("75") << 75;
        QTest::newRow("0") << 0;
        QTest::newRow("-10") << -10;
    }
    void noArcNoDotAtOrBelow75() {
        QFETCH(int, temperature);
        Dial dial(temperature, 150, {}, false);
        const QImage image = dial.render();
        const Geometry g{150};
        // Clear of the range labels, which sit on the track's two ends.
        for (qreal angle : {150.0, 200.0, 270.0, 330.0, 390.0}) {
            const QRgb c = pixels::at(image, g.onArc(angle));
            QVERIFY2(pixels::near(c, kTrack, 2),
                     qPrintable(QStringLiteral("%1: %2").arg(angle).arg(pixels::hex(c))));
        }
        // The dot has a white centre, so an image without a single white pixel shows that no dot
        // was drawn anywhere.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(!isWhite(image.pixel(x, y)),
                         qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
            }
        }
        // The accessible name keeps the real value, such as "-10°F", although the drawing is the
        // same as at 75.
        QCOMPARE(dial.widget.accessibleName(), QStringLiteral("%1°F").arg(temperature));
    }

    // The white centre sits exactly on the arc at 135 + sweep; 292 and 293 lie either side of
    // straight up, so at a large side the mirror point across the vertical axis is not white.
    void dotCentre_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("side");
        // With a side of 800 the dot and its mirror point are about 4 pixels apart, enough to tell
        // them from each other. With a side of 150 they would be less than 1 pixel apart.
        QTest::newRow("292 left of top") << 292 << 800;
        QTest::newRow("293 right of top") << 293 << 800;
        // Below 140 there are no range labels to cover the dot at the track's ends.
        QTest::newRow("80 near start") << 80 << 139;
        QTest::newRow("350 at 150") << 350 << 150;
        QTest::newRow("510 lower right") << 510 << 120;
        QTest::newRow("600 clamped") << 600 << 80;
    }
    void dotCentre() {
        QFETCH(int, temperature);
        QFETCH(int, side);
        Dial dial(temperature, side);
        const QImage image = dial.render();
        const Geometry g{qreal(side)};
        const QPointF dot = g.dot(temperature);
        QVERIFY2(isWhite(pixels::at(image, dot)), qPrintable(pixels::hex(pixels::at(image, dot))));
        // Reflects the dot across the vertical line through the centre: x becomes twice the
        // centre's x minus the dot's x, and y stays.
        const QPointF mirror(2 * g.centre().x() - dot.x(), dot.y());
        QVERIFY(!isWhite(pixels::at(image, mirror)));
        if (temperature == 292) {
            QVERIFY(dot.x() < g.centre().x());
        } else if (temperature == 293) {
            QVERIFY(dot.x() > g.centre().x());
        }
    }

    // The ramp is laid along the whole track: a full arc runs from blue to 0xFFE53935, a short
    // arc shows only the ramp's first colours and the track beyond it.
    void rampAlongTrack_data() {
        QTest::addColumn<int>("temperature");
        QTest::addColumn<double>("angle");
        QTest::addColumn<bool>("onArc");
        QTest::newRow("full start") << 510 << 150.0 << true;
        QTest::newRow("full 200") << 510 << 200.0 << true;
        QTest::newRow("full top") << 510 << 270.0 << true;
        QTest::newRow("full 340") << 510 << 340.0 << true;
        QTest::newRow("full near end") << 510 << 392.0 << true;
        // At 150 the sweep is 75 / 435 * 270 = 46.6, so the arc ends near 181.6. Hence 177 still
        // lies on the arc, while 200 and 380 show the bare track.
        QTest::newRow("short start") << 150 << 150.0 << true;
        QTest::newRow("short end") << 150 << 177.0 << true;
        QTest::newRow("short beyond") << 150 << 200.0 << false;
        QTest::newRow("short far") << 150 << 380.0 << false;
    }
    void rampAlongTrack() {
        QFETCH(int, temperature);
        QFETCH(double, angle);
        QFETCH(bool, onArc);
        Dial dial(temperature, 400, {}, false);
        const QImage image = dial.render();
        // The colour depends on the place along the whole track and not on the arc's length: the
        // top, at 270, is position 0.5 whatever the temperature.
        const QRgb expected = onArc ? rampAt((angle - 135) / 270) : kTrack;
        const QRgb actual = pixels::at(image, Geometry{400}.onArc(angle));
        QVERIFY2(
            pixels::near(actual, expected, 6),
            qPrintable(QStringLiteral("%1 expected %2").arg(pixels::hex(actual), pixels::hex(expected))));
    }

    // A full arc starts blue, and its last visible stretch (the dot covers the very end) is the
    // ramp's red.
    void fullArcEndsRed() {
        Dial dial(510, 400, {}, false);
        const QImage image = dial.render();
        // At 392 the position is about 0.95, where the ramp is within 7 of its last colour in each
        // channel, so a tolerance of 8 is enough. The colour is given directly here, so the check
        // does not lean on rampAt.
        QVERIFY(pixels::near(pixels::at(image, Geometry{400}.onArc(392)), 0xFFE53935, 8));
        const QRgb start = pixels::at(image, Geometry{400}.onArc(150));
        QVERIFY2(qBlue(start) > qRed(start) + 60 && qBlue(start) > qGreen(start),
                 qPrintable(pixels::hex(start)));
    }

    // The glow lies under the arc on both sides and fades out inside the widget's margin.
    void glow() {
        Dial hot(450, 150, {}, false);
        // At 75 there is no arc and so no glow. This dial proves that the sampled points are plain
        // canvas otherwise, and that a difference in the hot image comes from the glow.
        Dial cold(75, 150, {}, false);
        const QImage hotImage = hot.render();
        const QImage coldImage = cold.render();
        const Geometry g{150};
        const QPointF inside = pixels::polar(g.centre(), g.arcRadius() - 7, 250);
        // The two points lie 7 pixels inside and outside the arc's radius of 71. At 78 the outer
        // one is beyond the dial's own edge of 75, in the margin.
        const QPointF outside = pixels::polar(g.centre(), g.arcRadius() + 7, 270);
        QCOMPARE(pixels::at(coldImage, inside), pixels::kCanvas);
        QCOMPARE(pixels::at(coldImage, outside), pixels::kCanvas);
        QVERIFY(pixels::distance(pixels::at(hotImage, inside), pixels::kCanvas) > 20);
        QVERIFY(pixels::distance(pixels::at(hotImage, outside), pixels::kCanvas) > 20);
        // Faded out at the widget's edge: no cut-off glow.
        QVERIFY(pixels::distance(hotImage.pixel(hotImage.width() / 2, 0), pixels::kCanvas) <= 2);
    }

    void ticks_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void ticks() {
        QFETCH(bool, shown);
        // The temperature of 75 keeps arc, dot and glow out of the picture, so nothing else can
        // colour the places where ticks are expected.
        Dial dial(75, 120, {}, shown);
        const QImage image = dial.render();
        const Geometry g{120};
        // Eleven ticks divide the sweep of 270 into ten steps of 27 degrees. With a side of 120
        // they are sampled at a radius of 50.
        for (int i = 0; i <= 10; ++i) {
            const QRgb c = pixels::at(image, pixels::polar(g.centre(), 120 / 2.0 - 10, 135 + 27 * i));
            QVERIFY2(shown ? pixels::distance(c, pixels::kCanvas) > 20 : c == pixels::kCanvas,
                     qPrintable(QStringLiteral("tick %1: %2").arg(i).arg(pixels::hex(c))));
        }
        // Between ticks there is nothing.
        QCOMPARE(pixels::at(image, pixels::polar(g.centre(), 120 / 2.0 - 10, 135 + 13.5)), pixels::kCanvas);
    }

    void rangeLabels_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("shown");
        QTest::newRow("80") << 80 << false;
        QTest::newRow("139") << 139 << false;
        QTest::newRow("140") << 140 << true;
        QTest::newRow("150") << 150 << true;
    }
    void rangeLabels() {
        QFETCH(int, side);
        QFETCH(bool, shown);
        Dial dial(75, side);
        const QImage image = dial.render();
        const int m = TemperatureDial::kGlowMargin;
        // The label areas scale with the side. At 140 the bottom line is 123 below the margin, the
        // height 14, and the left area starts 11 in and is 22 wide.
        const int bottom = m + int(side * 0.88);
        const int height = int(side * 0.1);
        const QRect left(m + int(side * 0.08), bottom - height, int(side * 0.16), height);
        const QRect right(m + side - int(side * 0.08) - int(side * 0.2), bottom - height, int(side * 0.2),
                          height);
        for (const QRect& area : {left, right}) {
            const int grey = pixels::brightestGrey(image, area);
            // The areas may include the ends of the track, whose grey is 0x3D, so up to 0x45
            // counts as no text. A label has to reach at least 0x60.
            QVERIFY2(shown ? grey >= 0x60 : grey <= 0x45, qPrintable(QString::number(grey, 16)));
        }
    }

    // Cached layers follow every change of input.
    void layersFollowChanges() {
        // The same widget is rendered after each change, so a layer kept from an earlier state
        // would show up as a wrong pixel.
        Dial dial(450, 150, {}, true);
        QImage image = dial.render();
        QVERIFY(!pixels::near(pixels::at(image, Geometry{150}.onArc(300)), kTrack, 10));

        dial.widget.setTemperature(100);
        image = dial.render();
        // At 100 the arc ends near 150.5, so the point at 300, which was covered at 450, must be
        // bare track again.
        QVERIFY(pixels::near(pixels::at(image, Geometry{150}.onArc(300)), kTrack, 2));
        QCOMPARE(dial.widget.accessibleName(), QStringLiteral("100°F"));

        dial.widget.setShowTicks(false);
        image = dial.render();
        // A radius of 65 is where the ticks of a 150 dial are sampled, and 270 is the angle of the
        // middle one.
        QCOMPARE(pixels::at(image, pixels::polar(Geometry{150}.centre(), 65, 270)), pixels::kCanvas);

        // Two inputs change before one render, so the new size and the new value have to take
        // effect together.
        dial.widget.setTemperature(510);
        dial.widget.setDialSize(80);
        QCOMPARE(dial.widget.side(), 80.0);
        image = dial.render();
        QVERIFY(pixels::near(pixels::at(image, Geometry{80}.onArc(270)), rampAt(0.5), 8));
        QVERIFY(isWhite(pixels::at(image, Geometry{80}.dot(510))));
    }
};

QTEST_MAIN(TestTemperatureDial)
#include "test_temperature_dial.moc"
