/*
 * Blurs images and builds the small transparent layers that painting code draws from. A Gaussian
 * blur is approximated by three sliding box averages, run first along the rows and then down the
 * columns, so the work per pixel does not grow with sigma. renderBlurred lets a callback paint in
 * logical coordinates onto a padded device-pixel image, blurs that, and returns it with the
 * logical origin where draw puts it back; textShadow supplies one such callback. The other helpers
 * make an empty layer and a glyph icon without blurring.
 */
#include "widgets/paint_utils.h"

#include "theme/corvalen_theme.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace corvalen::paint {

namespace {

constexpr int kBoxPasses = 3;

// Widths of three odd boxes whose combined variance matches sigma² (Kovesi's construction).
std::array<int, kBoxPasses> boxWidths(qreal sigma) {
    // The passes use two neighbouring odd widths, and m says how many of them take the smaller
    // one. For sigma 2 the ideal is √17 ≈ 4.12, so lower is 3, upper 5, mIdeal 1.5, m 2 and the
    // widths 3, 3, 5. Sigma 0.5 gives 1, 1, 1, which leaves the pixels as they are.
    const qreal n = kBoxPasses;
    const qreal ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    // An odd box has a centre pixel, so it reaches width / 2 to both sides and does not shift the
    // image.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const qreal mIdeal =
        (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) / (-4.0 * lower - 4.0);
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, kBoxPasses> widths{};
    for (int i = 0; i < kBoxPasses; ++i) {
        widths[i] = i < m ? lower : upper;
    }
    return widths;
}

// Multiplier that turns a window sum into its mean in 16.16 fixed point.
inline quint32 reciprocal(int width) {
    return static_cast<quint32>((65536 + width / 2) / width);
}

// Adding 32768 rounds to nearest. The reciprocal is rounded too, so a very wide, full window can
// come out above 255; the clamp keeps the cast from wrapping round to a dark value.
inline uchar mean(quint32 sum, quint32 inv) {
    return static_cast<uchar>(std::min<quint32>(255u, (sum * inv + 32768u) >> 16));
}

// One box pass over `count` pixels of 4 interleaved channels; `src` and `dst` must differ.
void boxRow(const uchar* src, uchar* dst, int count, int radius, quint32 inv) {
    // Pixels beyond the ends add nothing, yet the sum is still divided by the full width, so
    // content fades at the edges: a lone pixel of 90 with radius 1 becomes 30.
    std::array<quint32, 4> sum{};
    for (int i = 0; i <= std::min(radius, count - 1); ++i) {
        for (int c = 0; c < 4; ++c) {
            sum[c] += src[i * 4 + c];
        }
    }
    for (int x = 0; x < count; ++x) {
        for (int c = 0; c < 4; ++c) {
            dst[x * 4 + c] = mean(sum[c], inv);
        }
        const int in = x + radius + 1;
        const int out = x - radius;
        if (in < count) {
            for (int c = 0; c < 4; ++c) {
                sum[c] += src[in * 4 + c];
            }
        }
        // The pixel leaving the window lies behind x, where dst is already written; with one
        // shared buffer this would subtract blurred values.
        if (out >= 0) {
            for (int c = 0; c < 4; ++c) {
                sum[c] -= src[out * 4 + c];
            }
        }
    }
}

// One vertical box pass; column sums keep the walk row by row, which suits the cache.
void boxColumns(const QImage& src, QImage& dst, int radius, quint32 inv, std::vector<quint32>& sums) {
    const int w = src.width();
    const int h = src.height();
    const int channels = w * 4;
    // The caller reuses one buffer of width * 4 sums for every pass, so the totals of the last
    // pass must go first.
    std::fill(sums.begin(), sums.end(), 0u);
    for (int y = 0; y <= std::min(radius, h - 1); ++y) {
        const uchar* row = src.constScanLine(y);
        for (int i = 0; i < channels; ++i) {
            sums[i] += row[i];
        }
    }
    for (int y = 0; y < h; ++y) {
        uchar* out = dst.scanLine(y);
        for (int i = 0; i < channels; ++i) {
            out[i] = mean(sums[i], inv);
        }
        const int in = y + radius + 1;
        const int old = y - radius;
        if (in < h) {
            const uchar* row = src.constScanLine(in);
            for (int i = 0; i < channels; ++i) {
                sums[i] += row[i];
            }
        }
        if (old >= 0) {
            const uchar* row = src.constScanLine(old);
            for (int i = 0; i < channels; ++i) {
                sums[i] -= row[i];
            }
        }
    }
}

} // namespace

void gaussianBlur(QImage& image, qreal sigma) {
    if (image.isNull() || sigma <= 0) {
        return;
    }
    // With premultiplied colour the channels can be averaged separately, as transparent pixels
    // have no colour to bleed into their neighbours. The passes also rely on its 4 bytes per
    // pixel.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    const std::array<int, kBoxPasses> widths = boxWidths(sigma);
    const int w = image.width();
    const int h = image.height();

    // Horizontal: all passes on one row while it is hot.
    std::vector<uchar> a(static_cast<std::size_t>(w) * 4);
    std::vector<uchar> b(a.size());
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        std::memcpy(a.data(), line, a.size());
        uchar* from = a.data();
        uchar* to = b.data();
        for (int width : widths) {
            boxRow(from, to, w, width / 2, reciprocal(width));
            std::swap(from, to);
        }
        std::memcpy(line, from, a.size());
    }

    // Vertical: ping-pong between the image and a scratch copy.
    QImage scratch(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<quint32> sums(static_cast<std::size_t>(w) * 4);
    QImage* from = &image;
    QImage* to = &scratch;
    for (int width : widths) {
        boxColumns(*from, *to, width / 2, reciprocal(width), sums);
        std::swap(from, to);
    }
    // After each swap `from` is the image just written. Three passes end in scratch, so the two
    // trade places, and the result has scratch's pixel ratio of 1.
    if (from != &image) {
        image.swap(scratch);
    }
}

void BlurredLayer::draw(QPainter& painter) const {
    if (!image.isNull()) {
        painter.drawImage(origin, image);
    }
}

BlurredLayer renderBlurred(const QRectF& bounds, qreal devicePixelRatio, qreal sigma,
                           const std::function<void(QPainter&)>& paint) {
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Each box reaches about sigma to either side, so three of them stay within this margin and
    // the blur is not cut off.
    const qreal margin = std::ceil(3.0 * sigma) + 1.0;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    // Snap to the device pixel grid so the layer is drawn without resampling.
    const QPoint deviceTopLeft(static_cast<int>(std::floor(area.left() * dpr)),
                               static_cast<int>(std::floor(area.top() * dpr)));
    // Rounding outwards keeps the whole area: bounds 0 to 10 with sigma 2 and ratio 1.5 give -7 to
    // 17, hence device pixels -11 to 26.
    const QPoint deviceBottomRight(static_cast<int>(std::ceil(area.right() * dpr)),
                                   static_cast<int>(std::ceil(area.bottom() * dpr)));
    const QSize deviceSize(deviceBottomRight.x() - deviceTopLeft.x(),
                           deviceBottomRight.y() - deviceTopLeft.y());
    if (deviceSize.isEmpty()) {
        return {};
    }
    BlurredLayer layer;
    layer.origin = QPointF(deviceTopLeft) / dpr;
    layer.image = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
    layer.image.fill(Qt::transparent);
    {
        // The block ends this painter before the blur writes to the same image.
        QPainter p(&layer.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(dpr, dpr);
        p.translate(-layer.origin);
        paint(p);
    }
    gaussianBlur(layer.image, sigma * dpr);
    // Set last, because the painter above already scales by dpr and would do so twice, and because
    // the blur can swap in an image without the ratio.
    layer.image.setDevicePixelRatio(dpr);
    return layer;
}

BlurredLayer textShadow(const QString& text, const QFont& font, const QColor& color, const QRectF& box,
                        qreal devicePixelRatio, qreal sigma) {
    return renderBlurred(box, devicePixelRatio, sigma, [&](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(box, Qt::AlignCenter, text);
    });
}

// Rounds up so that a fractional edge keeps its pixel: 101 wide at 1.5 gives 152. The ratio is set
// here, so callers paint in logical units without scaling; dpr must be positive.
QImage transparentLayer(const QSizeF& logicalSize, qreal dpr) {
    QImage image(static_cast<int>(std::ceil(logicalSize.width() * dpr)),
                 static_cast<int>(std::ceil(logicalSize.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

QIcon glyphIcon(char16_t codePoint, const QColor& color, int pixelSize) {
    constexpr qreal kScale = 2.0; // sharp on high-density screens too
    QPixmap pixmap(QSize(pixelSize, pixelSize) * kScale);
    pixmap.setDevicePixelRatio(kScale);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(iconFont(pixelSize));
        p.setPen(color);
        p.drawText(QRectF(0, 0, pixelSize, pixelSize), Qt::AlignCenter, QString(QChar(codePoint)));
    }
    return QIcon(pixmap);
}

} // namespace corvalen::paint
