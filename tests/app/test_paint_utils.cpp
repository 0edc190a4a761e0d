#include "paint_utils.h"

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

    // A blurred square drawn onto a high-density target: opaque in its middle, soft at its
    // edge, gone three sigmas out; the layer reaches that far on every side.
    void blurredLayerOnTarget_data() {
        QTest::addColumn<double>("sigma");
        QTest::addColumn<double>("resolution");
        QTest::newRow("narrow") << 1.0 << 1.0;
        QTest::newRow("wide") << 4.0 << 1.0;
        QTest::newRow("wide, half resolution") << 4.0 << 0.5;
    }
    void blurredLayerOnTarget() {
        QFETCH(double, sigma);
        QFETCH(double, resolution);
        const QRectF square(20, 20, 20, 20);
        const paint::BlurredLayer layer = paint::renderBlurred(
            square, 2.0, sigma, [&](QPainter& p) { p.fillRect(square, Qt::white); }, resolution);
        QCOMPARE(layer.image.devicePixelRatio(), 2.0 * resolution);
        const QSizeF logicalSize = QSizeF(layer.image.size()) / layer.image.devicePixelRatio();
        QVERIFY(layer.origin.x() <= 20 - 3 * sigma && layer.origin.y() <= 20 - 3 * sigma);
        QVERIFY(layer.origin.x() + logicalSize.width() >= 40 + 3 * sigma);
        QVERIFY(layer.origin.y() + logicalSize.height() >= 40 + 3 * sigma);

        QImage target(120, 120, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(2.0);
        target.fill(Qt::transparent);
        {
            QPainter p(&target);
            layer.draw(p);
        }
        const auto alphaAt = [&](qreal x, qreal y) { return qAlpha(target.pixel(int(x * 2), int(y * 2))); };
        QVERIFY(alphaAt(30, 30) >= 245);
        const int edge = alphaAt(40, 30);
        QVERIFY2(edge > 90 && edge < 165, qPrintable(QString::number(edge))); // half way down
        QVERIFY(alphaAt(40 + 3.5 * sigma, 30) <= 3);
        QCOMPARE(alphaAt(30, 40 + 3.5 * sigma + 1), 0);
    }
};

QTEST_MAIN(TestPaintUtils)
#include "test_paint_utils.moc"
