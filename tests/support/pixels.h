#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

// Helpers for checking painted views pixel by pixel.
namespace pixels {

inline constexpr QRgb kCanvas = 0xFF1A1A1A;

// The widget painted over the window colour, as the user sees it.
inline QImage render(QWidget& widget, QRgb background = kCanvas) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(background);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixel that contains `point`.
inline QRgb at(const QImage& image, QPointF point) {
    return image.pixel(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
}

inline int distance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

inline bool near(QRgb a, QRgb b, int tolerance) {
    return distance(a, b) <= tolerance;
}

inline QString hex(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Point at `angle` degrees clockwise on screen from three o'clock.
inline QPointF polar(QPointF centre, qreal radius, qreal angle) {
    const qreal rad = angle * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::cos(rad), centre.y() + radius * std::sin(rad)};
}

inline int countNear(const QImage& image, const QRect& area, QRgb color, int tolerance) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            count += near(image.pixel(x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

// Brightest grey (red = green = blue within 4) in an area.
inline int brightestGrey(const QImage& image, const QRect& area) {
    int best = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 4) {
                best = std::max(best, qGreen(c));
            }
        }
    }
    return best;
}

} // namespace pixels
