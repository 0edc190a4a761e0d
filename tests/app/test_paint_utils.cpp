#include "widgets/paint_utils.h"

#include <QPainter>
#include <QTest>
#include <cmath>

using namespace corvalen;

class TestPaintUtils : public QObject {
    Q_OBJECT
private slots:
    // An opaque square spreads into a round, symmetric bell: its weight is kept and its spread
    // grows by sigma² (a 9-pixel square alone has a variance of 80/12 per axis).
    void blurOfOnePixel_data() {
        QTest::addColumn<double>("sigma");
        QTest::newRow("4") << 4.0;
        QTest::newRow("5.1") << 5.1;
        QTest::newRow("6.27") << 6.27;
        QTest::newRow("8") << 8.0;
    }
    void blurOfOnePixel() {
        QFETCH(double, sigma);
        constexpr int n = 81;
        constexpr int c = n / 2;
        QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int y = c - 4; y <= c + 4; ++y) {
            for (int x = c - 4; x <= c + 4; ++x) {
                image.setPixel(x, y, 0xFFFFFFFF);
            }
        }
        paint::gaussianBlur(image, sigma);

        double total = 0;
        double varianceX = 0;
        double varianceY = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const QRgb p = image.pixel(x, y);
                QCOMPARE(qRed(p), qAlpha(p)); // premultiplied white stays white
                const double a = qAlpha(p);
                total += a;
                varianceX += a * (x - c) * (x - c);
                varianceY += a * (y - c) * (y - c);
            }
        }
        QVERIFY2(std::abs(total - 81 * 255) < 81 * 255 * 0.02, qPrintable(QString::number(total)));
        const double sigmaX = std::sqrt(varianceX / total - 80.0 / 12);
        const double sigmaY = std::sqrt(varianceY / total - 80.0 / 12);
        QVERIFY2(std::abs(sigmaX - sigma) < sigma * 0.08, qPrintable(QString::number(sigmaX)));
        QVERIFY2(std::abs(sigmaY - sigma) < sigma * 0.08, qPrintable(QString::number(sigmaY)));
        for (int d = 1; d < 16; ++d) {
            const int a = qAlpha(image.pixel(c + d, c));
            QCOMPARE(qAlpha(image.pixel(c - d, c)), a);
            QVERIFY(std::abs(qAlpha(image.pixel(c, c + d)) - a) <= 1); // rows and columns round apart
            QVERIFY(a <= qAlpha(image.pixel(c + d - 1, c)));           // falls off from the centre
        }
    }

    void blurredLayerLeavesRoomForTheBlur() {
        const paint::BlurredLayer layer =
            paint::renderBlurred(QRectF(10, 10, 20, 20), 2.0, 4.0,
                                 [](QPainter& p) { p.fillRect(QRectF(10, 10, 20, 20), Qt::white); });
        QCOMPARE(layer.image.devicePixelRatio(), 2.0);
        // The layer reaches at least three sigmas beyond the painted square on every side.
        QVERIFY(layer.origin.x() <= 10 - 12 && layer.origin.y() <= 10 - 12);
        QVERIFY(layer.origin.x() + layer.image.width() / 2.0 >= 30 + 12);
        // Edges are transparent, the middle is still opaque.
        QCOMPARE(qAlpha(layer.image.pixel(0, 0)), 0);
        const QPointF middle = (QPointF(20, 20) - layer.origin) * 2;
        QVERIFY(qAlpha(layer.image.pixel(middle.toPoint())) >= 245);
    }
};

QTEST_MAIN(TestPaintUtils)
#include "test_paint_utils.moc"
