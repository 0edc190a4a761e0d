#include "logo.h"

#include "theme_resources.h"

#include <QApplication>
#include <QHash>
#include <QImageReader>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace corvalen {

void roundCorners(QImage& image, qreal radius) {
    const int w = image.width();
    const int h = image.height();
    const int reach = qCeil(radius);
    for (int y = 0; y < h; ++y) {
        const qreal dy = std::max({radius - (y + 0.5), (y + 0.5) - (h - radius), 0.0});
        if (dy <= 0) {
            continue;
        }
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (x >= reach && x < w - reach) {
                continue;
            }
            const qreal dx = std::max({radius - (x + 0.5), (x + 0.5) - (w - radius), 0.0});
            const qreal coverage = std::clamp(radius - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
            if (coverage < 1.0) {
                const QRgb p = row[x];
                row[x] = qRgba(qRound(qRed(p) * coverage), qRound(qGreen(p) * coverage),
                               qRound(qBlue(p) * coverage), qRound(qAlpha(p) * coverage));
            }
        }
    }
}

QPixmap logoPixmap(int side, qreal devicePixelRatio, qreal cornerRadius) {
    if (devicePixelRatio <= 0) {
        devicePixelRatio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    }
    const int pixels = qCeil(side * devicePixelRatio);
    constexpr int kSmallLogo = 64;
    // Made at the size it is drawn, once: scaling on every paint costs more than the paint.
    static QHash<quint64, QPixmap> cache;
    const quint64 key = (quint64(pixels) << 40) | (quint64(qRound(devicePixelRatio * 100)) << 20) |
                        quint64(qRound(cornerRadius * 100));
    auto it = cache.find(key);
    if (it == cache.end()) {
        ensureResources();
        // The smallest bundled picture that is big enough: decoding the full one costs as much
        // as the rest of the window's first frame.
        QImageReader reader(
            pixels <= kSmallLogo ? QStringLiteral(":/logo-64.png") : QStringLiteral(":/logo.png"), "png");
        // Otherwise the reader loads every image format plugin to ask it about the file.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (image.width() != pixels) {
            image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (cornerRadius > 0) {
            roundCorners(image, cornerRadius * devicePixelRatio);
        }
        QPixmap logo = QPixmap::fromImage(std::move(image));
        logo.setDevicePixelRatio(devicePixelRatio);
        it = cache.insert(key, logo);
    }
    return *it;
}

QIcon logoIcon() {
    // One size: window managers scale it to theirs.
    return QIcon(logoPixmap(64, 1.0));
}

} // namespace corvalen
