/*
 * Checks the timer dial in two ways: the static helpers of TimerDisplay are called directly, and
 * the widget is drawn into an image whose pixels are then probed. Data slots supply times on both
 * sides of each limit, and the slot of the same name without _data runs once per row. Probe points
 * are worked out from the dial's centre and kHaloMargin, so they move with the margin. Most
 * comparisons allow a small colour distance because edges are smoothed; a few demand the exact
 * canvas colour to prove that nothing was painted there.
 */
#include "corvalen_theme.h"
#include "icons.h"
#include "support/pixels.h"
#include "timer_display.h"

#include <QApplication>
#include <QTest>

using namespace corvalen;
using namespace std::chrono_literals;

// QFETCH and addColumn carry values through QVariant, which needs these two types declared as
// metatypes at global scope, ahead of their first use.
Q_DECLARE_METATYPE(std::chrono::seconds)
Q_DECLARE_METATYPE(corvalen::TimerStart)

namespace {

// Opaque greys with three equal channels, which is what lets isColourful() and the legend scan
// tell them from the timer colours.
constexpr QRgb kTrack = 0xFF3D3D3D;
constexpr QRgb kPill = 0xFF2D2D2D;

// The dial is a 100 by 100 square inset by the halo margin, so its middle lies 50 past the margin
// on both axes.
QPointF centre() {
    const qreal m = TimerDisplay::kHaloMargin;
    return {m + 50, m + 50};
}

// Point at `degrees` clockwise from twelve o'clock, `radius` from the centre.
QPointF clockPoint(qreal radius, qreal degrees) {
    // Twelve o'clock becomes -90 and three o'clock becomes 0, the direction from which polar()
    // counts.
    return pixels::polar(centre(), radius, degrees - 90);
}

QImage renderTimer(std::chrono::seconds timer, TimerStart start = TimerStart::immediate) {
    TimerDisplay display;
    display.setTimer(timer);
    display.setTimerStart(start);
    return pixels::render(display);
}

// Measures the gap between the strongest and the weakest channel. The track grey 3D3D3D gives 0,
// while the blue 4FC3F7 gives 247 - 79 = 168; the limit of 40 lets a faintly tinted grey pass as
// grey.
bool isColourful(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 40;
}

} // namespace

class TestTimerDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyCorvalenTheme(*qApp); }

    // The digits change shape at one hour: 59:59 still has two pairs, 1:00:00 has three, and the
    // legend gains its H at the same step. Hours are not cut to two digits, as the 100 h row
    // shows. The explicit std::chrono::seconds turns values such as 5min or 1h into the column's
    // exact type, which QtTest insists on.
    void formatTime_data() {
        QTest::addColumn<std::chrono::seconds>("timer");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("legend");
        QTest::newRow("45 s") << std::chrono::seconds(45s) << "00:45"
                              << "M    S";
        QTest::newRow("4:59") << std::chrono::seconds(4min + 59s) << "04:59"
                              << "M    S";
        QTest::newRow("5:00") << std::chrono::seconds(5min) << "05:00"
                              << "M    S";
        QTest::newRow("59:59") << std::chrono::seconds(59min + 59s) << "59:59"
                               << "M    S";
        QTest::newRow("1:00:00") << std::chrono::seconds(1h) << "01:00:00"
                                 << "H    M    S";
        QTest::newRow("2:00:00") << std::chrono::seconds(2h) << "02:00:00"
                                 << "H    M    S";
        QTest::newRow("100 h") << std::chrono::seconds(100h) << "100:00:00"
                               << "H    M    S";
        QTest::newRow("255:59:59") << std::chrono::seconds(255h + 59min + 59s) << "255:59:59"
                                   << "H    M    S";
    }
    void formatTime() {
        QFETCH(std::chrono::seconds, timer);
        QFETCH(QString, digits);
        QFETCH(QString, legend);
        QCOMPARE(TimerDisplay::formatTime(timer), digits);
        const auto s = timer.count();
        // The overload with separate parts must agree with the one that takes a duration. For
        // 255:59:59, 921599 s splits into 921599 / 3600 = 255, 921599 / 60 % 60 = 59 and 921599 %
        // 60 = 59.
        QCOMPARE(TimerDisplay::formatTime(int(s / 3600), int(s / 60 % 60), int(s % 60)), digits);
        QCOMPARE(TimerDisplay::unitLegend(timer), legend);
    }

    // The colour bands begin at 5 minutes, 30 minutes and 2 hours, and the limit itself belongs to
    // the upper band. Each limit has a row one second below it and a row exactly on it, so an
    // off-by-one comparison shows up.
    void timerColor_data() {
        QTest::addColumn<std::chrono::seconds>("timer");
        QTest::addColumn<uint>("color");
        QTest::newRow("4:59") << std::chrono::seconds(4min + 59s) << 0xFF4FC3F7u;
        QTest::newRow("5:00") << std::chrono::seconds(5min) << 0xFF81C784u;
        QTest::newRow("29:59") << std::chrono::seconds(29min + 59s) << 0xFF81C784u;
        QTest::newRow("30:00") << std::chrono::seconds(30min) << 0xFFFFD54Fu;
        QTest::newRow("1:59:59") << std::chrono::seconds(1h + 59min + 59s) << 0xFFFFD54Fu;
        QTest::newRow("2:00:00") << std::chrono::seconds(2h) << 0xFFFF8A65u;
    }
    void timerColor() {
        QFETCH(std::chrono::seconds, timer);
        QFETCH(uint, color);
        QCOMPARE(TimerDisplay::getTimerColor(timer), QRgb(color));
        // The digits are painted in it.
        const QImage image = renderTimer(timer);
        const QPointF c = centre();
        // Asks for more than 20 matching pixels in the digit area, so that a few stray edge pixels
        // cannot pass for painted digits.
        QVERIFY(pixels::countNear(image, QRect(int(c.x()) - 45, int(c.y()) - 14, 90, 20), color, 6) > 20);
    }

    // A full ring stands for 99:59:59, which is 99 * 3600 + 59 * 60 + 59 = 359999 s. The row one
    // second shorter must stay below 1.0, and longer times are held at 1.0 instead of running past
    // the ring.
    void progress_data() {
        QTest::addColumn<std::chrono::seconds>("timer");
        QTest::addColumn<double>("progress");
        QTest::newRow("zero") << std::chrono::seconds(0s) << 0.0;
        QTest::newRow("5 min") << std::chrono::seconds(5min) << 300.0 / 359999.0;
        QTest::newRow("2 h") << std::chrono::seconds(2h) << 7200.0 / 359999.0;
        QTest::newRow("99:59:58") << std::chrono::seconds(99h + 59min + 58s) << 359998.0 / 359999.0;
        QTest::newRow("99:59:59") << std::chrono::seconds(99h + 59min + 59s) << 1.0;
        QTest::newRow("255:59:59") << std::chrono::seconds(255h + 59min + 59s) << 1.0;
    }
    void progress() {
        QFETCH(std::chrono::seconds, timer);
        QFETCH(double, progress);
        QCOMPARE(TimerDisplay::getProgress(timer), progress);
    }

    void startIndicator_data() {
        QTest::addColumn<TimerStart>("start");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<QString>("text");
        QTest::newRow("immediate") << TimerStart::immediate << int(icons::play) << "NOW";
        QTest::newRow("at temp") << TimerStart::atTemp << int(icons::thermostat) << "@TEMP";
        QTest::newRow("manual") << TimerStart::manual << int(icons::touchApp) << "MANUAL";
    }
    void startIndicator() {
        QFETCH(TimerStart, start);
        QFETCH(int, glyph);
        QFETCH(QString, text);
        const TimerDisplay::StartIndicator indicator = TimerDisplay::startIndicator(start);
        QCOMPARE(int(indicator.glyph), glyph);
        QCOMPARE(indicator.text, text);
        // The pill sits 12 below the top of the square, text in grey on the raised surface.
        const QImage image = renderTimer(10min, start);
        const qreal m = TimerDisplay::kHaloMargin;
        // The probe lies 1.5 below the pill's upper edge, where it meets the fill and not the
        // lettering. The timer above has to be non-zero, since a zero timer shows no pill.
        QVERIFY(pixels::near(pixels::at(image, {m + 50, m + 13.5}), kPill, 3));
        // The fill is only 0x2D, so a grey brighter than 0x90 in this box must come from the
        // pill's content.
        QVERIFY(pixels::brightestGrey(image, QRect(int(m) + 20, int(m) + 12, 60, 16)) > 0x90);
    }

    // Half a ring: from twelve o'clock clockwise to six, over a halo; the left half is track only.
    void arcStartsAtTwelve() {
        // 50 h is 180000 of 359999 s, so the arc ends almost exactly at 180 degrees. The probes on
        // the filled side run from 8 to 172 degrees and so keep clear of both ends.
        const QImage image = renderTimer(50h);
        const QRgb color = TimerDisplay::getTimerColor(50h);
        for (qreal degrees : {8.0, 45.0, 90.0, 135.0, 172.0}) {
            const QRgb c = pixels::at(image, clockPoint(48, degrees));
            QVERIFY2(pixels::near(c, color, 6),
                     qPrintable(QStringLiteral("%1: %2").arg(degrees).arg(pixels::hex(c))));
        }
        // Far enough from both ends that the halo does not tint the track (the digits' shadow
        // may, faintly).
        for (qreal degrees : {205.0, 225.0, 270.0, 315.0, 335.0}) {
            const QRgb c = pixels::at(image, clockPoint(48, degrees));
            QVERIFY2(pixels::near(c, kTrack, 6),
                     qPrintable(QStringLiteral("%1: %2").arg(degrees).arg(pixels::hex(c))));
        }
        // Halo on both sides of the filled half only.
        QVERIFY(pixels::distance(pixels::at(image, clockPoint(43, 135)), pixels::kCanvas) > 4);
        QVERIFY(pixels::distance(pixels::at(image, clockPoint(53, 90)), pixels::kCanvas) > 4);
        // Radii 43 and 53 lie 5 inside and 5 outside the ring's radius of 48. Beside the empty
        // half the canvas must be untouched, hence the exact comparison.
        QCOMPARE(pixels::at(image, clockPoint(43, 225)), pixels::kCanvas);
    }

    void shortArcBeginsAtTwelve() {
        const QImage image = renderTimer(2h); // 2 % of the ring: 7.2 degrees
        const QRgb color = TimerDisplay::getTimerColor(2h);
        // The arc covers 0 to 7.2 degrees, so 4 degrees falls inside it. An arc running the wrong
        // way would miss this point and colour the track before twelve instead.
        QVERIFY(pixels::near(pixels::at(image, clockPoint(48, 4)), color, 6));
        QVERIFY(pixels::near(pixels::at(image, clockPoint(48, 30)), kTrack, 2));
        QVERIFY(pixels::near(pixels::at(image, clockPoint(48, -20)), kTrack, 2));
    }

    // Both times give a progress of 1.0, so reaching the maximum and exceeding it must look the
    // same.
    void fullRingWithoutHalo_data() {
        QTest::addColumn<std::chrono::seconds>("timer");
        QTest::newRow("99:59:59") << std::chrono::seconds(99h + 59min + 59s);
        QTest::newRow("255:59:59") << std::chrono::seconds(255h + 59min + 59s);
    }
    void fullRingWithoutHalo() {
        QFETCH(std::chrono::seconds, timer);
        const QImage image = renderTimer(timer);
        const QRgb color = TimerDisplay::getTimerColor(timer);
        for (qreal degrees = 0; degrees < 360; degrees += 30) {
            QVERIFY(pixels::near(pixels::at(image, clockPoint(48, degrees)), color, 6));
        }
        // No glow beside the ring; one level of edge smoothing is no halo (Windows' raster rounds so).
        QVERIFY(pixels::near(pixels::at(image, clockPoint(43, 135)), pixels::kCanvas, 2));
        QVERIFY(pixels::near(pixels::at(image, clockPoint(53, 90)), pixels::kCanvas, 2));
        // Long digits keep clear of the ring: the columns just inside it hold no digit ink.
        const QPointF c = centre();
        for (int y = int(c.y()) - 8; y <= int(c.y()) + 8; ++y) {
            // For a centre on whole pixels, pixel x covers x to x + 1, so offsets -45 and +44 are
            // mirror images. The wide tolerance of 30 makes this check stricter, as partly blended
            // digit edges count as ink too.
            for (int x : {int(c.x()) - 45, int(c.x()) + 44}) {
                QVERIFY2(!pixels::near(image.pixel(x, y), color, 30),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // The hours legend stays inside the ring, its H and S under the outer digit pairs.
    void legendInsideRing_data() {
        QTest::addColumn<std::chrono::seconds>("timer");
        QTest::newRow("minutes") << std::chrono::seconds(12min);
        QTest::newRow("hours") << std::chrono::seconds(1h + 30min);
    }
    void legendInsideRing() {
        QFETCH(std::chrono::seconds, timer);
        const QImage image = renderTimer(timer);
        const QPointF c = centre();
        // The starting values lie outside the image on opposite sides, so the first legend pixel
        // found replaces both.
        int left = image.width();
        int right = -1;
        for (int y = int(c.y()) + 8; y <= int(c.y()) + 22; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Legend pixels are nearly neutral and at least 0x50 bright. That leaves out the
                // coloured arc by its hue and the track, at 0x3D, by its brightness, so the scan
                // can run over the full width.
                const bool grey = std::abs(qRed(p) - qBlue(p)) <= 4 && std::abs(qRed(p) - qGreen(p)) <= 4;
                if (grey && qGreen(p) >= 0x50) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left >= c.x() - 44 && right <= c.x() + 44,
                 qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        if (timer >= 1h) {
            QVERIFY(left <= c.x() - 30 && right >= c.x() + 30); // spans the three pairs
        }
    }

    // No timer: the track ring and the crossed-out glyph only.
    void zeroTimer() {
        // No setter is called, so this also pins down the widget's initial state.
        TimerDisplay display;
        const QImage image = pixels::render(display);
        for (qreal degrees = 0; degrees < 360; degrees += 45) {
            QVERIFY(pixels::near(pixels::at(image, clockPoint(48, degrees)), kTrack, 2));
        }
        // Scans the whole image instead of single points, because a stray arc, halo or coloured
        // digit could appear anywhere.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(!isColourful(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
        const qreal m = TimerDisplay::kHaloMargin;
        // The same point that must show the pill's fill in startIndicator().
        QCOMPARE(pixels::at(image, {m + 50, m + 13.5}), pixels::kCanvas);                       // no pill
        QVERIFY(pixels::brightestGrey(image, QRect(int(m) + 35, int(m) + 35, 30, 30)) >= 0x60); // glyph
        // The upper bound keeps the glyph muted; the lower one proves it was drawn.
        QVERIFY(pixels::brightestGrey(image, QRect(int(m) + 35, int(m) + 35, 30, 30)) <= 0x72);
        QCOMPARE(display.accessibleName(), QStringLiteral("No timer"));
    }

    // The accessible texts must be current straight after the setters, without a render in
    // between. The description spells out "At Temp", not the pill's short "@TEMP".
    void accessibleText() {
        TimerDisplay display;
        display.setTimer(1h + 30min);
        display.setTimerStart(TimerStart::atTemp);
        QCOMPARE(display.accessibleName(), QStringLiteral("Timer 01:30:00"));
        QVERIFY(display.accessibleDescription().contains(QStringLiteral("At Temp")));
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so its generated moc code has to be included after it.
QTEST_MAIN(TestTimerDisplay)
#include "test_timer_display.moc"
