/*
 * Renders soft glows and shadows by painting into an offscreen image, blurring it and drawing the
 * result at a remembered logical position. renderBlurred() makes a BlurredLayer from a paint
 * callback and hands the pixels to gaussianBlur(); textShadow() and ShadowedText build on it. The
 * blur works only down columns and transposes the picture to reach the rows, which keeps its inner
 * loop on contiguous memory. Its work buffers belong to the calling thread and are reused between
 * calls.
 */
#include "paint_utils.h"

#include "corvalen_theme.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
// Defined as 0 or 1, so it is tested with #if, not #ifdef. Without SSE2 the scalar loop in
// boxColumns() handles the whole row.
#define CORVALEN_BLUR_SSE2 1
#else
#define CORVALEN_BLUR_SSE2 0
#endif

namespace corvalen::paint {

namespace {

constexpr int kBoxPasses = 3;

// Box widths stay below 257 so that a window sum of 8-bit values, plus its rounding bias,
// fits 16 bits; that keeps the inner loop in narrow vector lanes.
constexpr int kMaxBoxWidth = 255;

// Widths of three odd boxes whose combined variance matches sigma² (Kovesi's construction).
std::array<int, kBoxPasses> boxWidths(qreal sigma) {
    // Example for sigma 2: ideal is sqrt(17), about 4.12, so lower goes from 4 to 3 and upper is
    // 5. mIdeal is -24 / -16 = 1.5, which rounds to 2, and the widths are 3, 3 and 5. A small
    // sigma such as 0.3 gives 1, 1, 1, which blurs nothing.
    const qreal n = kBoxPasses;
    const qreal ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int lower = static_cast<int>(std::floor(ideal));
    // Only an odd box has a centre pixel; an even one would shift the picture by half a pixel.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const qreal mIdeal =
        (12.0 * sigma * sigma - n * lower * lower - 4.0 * n * lower - 3.0 * n) / (-4.0 * lower - 4.0);
    const int m = static_cast<int>(std::lround(mIdeal));
    std::array<int, kBoxPasses> widths{};
    for (int i = 0; i < kBoxPasses; ++i) {
        // The cap means the blur stops growing at a sigma of about 128.
        widths[i] = std::min(i < m ? lower : upper, kMaxBoxWidth);
    }
    return widths;
}

// Scratch memory kept between calls: fresh large buffers would cost page faults every time.
struct Scratch {
    std::vector<quint32> a;
    std::vector<quint32> b;
    std::vector<quint16> sums;
    std::vector<uchar> zeros;
};

Scratch& scratch(std::size_t pixels, std::size_t rowChannels) {
    // One set of buffers per thread, so blurs on different threads don't share memory. They grow
    // but never shrink, and old contents remain: callers must fill a, b and sums before reading
    // them.
    thread_local Scratch s;
    if (s.a.size() < pixels) {
        s.a.resize(pixels);
        s.b.resize(pixels);
    }
    if (s.sums.size() < rowChannels) {
        s.sums.resize(rowChannels);
        // Stands in for rows outside the picture, so nothing may write to it. It has to be as long
        // as the longest row, which is why the caller passes the larger of width and height.
        s.zeros.assign(rowChannels, 0);
    }
    return s;
}

// One box pass of odd `boxWidth` down every column of a `width` × `height` block of 4-channel
// pixels; `src` and `dst` must differ. Running column sums keep the walk row by row, so the
// inner loop runs over whole rows. Each sum carries a bias of half the width, so the high half
// of sum × ceil(65536 / width) is the rounded mean.
void boxColumns(const uchar* __restrict src, uchar* __restrict dst, int width, int height, int boxWidth,
                quint16* __restrict sums, const uchar* zeros) {
    const std::ptrdiff_t channels = static_cast<std::ptrdiff_t>(width) * 4;
    const int radius = boxWidth / 2;
    // Rounded up. For width 3 this is 21846: values 10, 20 and 30 plus the bias 1 sum to 61, and
    // 61 × 21846 >> 16 is 20. Width 1 would need 65536, which does not fit 16 bits, so
    // blurColumns() skips such passes.
    const auto inv = static_cast<quint16>((65536 + boxWidth - 1) / boxWidth);
    std::fill(sums, sums + channels, static_cast<quint16>(boxWidth / 2));
    // Window for row 0: the rows from 0 to radius. Those above the picture count as zero and add
    // nothing.
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const uchar* in = src + y * channels;
        for (std::ptrdiff_t i = 0; i < channels; ++i) {
            sums[i] = static_cast<quint16>(sums[i] + in[i]);
        }
    }
    for (int y = 0; y < height; ++y) {
        uchar* __restrict out = dst + y * channels;
        // Rows entering and leaving the window after row y is written. With width 5 the radius is
        // 2, so after row 2 the sums gain row 5 and lose row 0.
        const uchar* __restrict in = y + radius + 1 < height ? src + (y + radius + 1) * channels : zeros;
        const uchar* __restrict old = y - radius >= 0 ? src + (y - radius) * channels : zeros;
        std::ptrdiff_t i = 0;
#if CORVALEN_BLUR_SSE2
        // The rounded mean is the high half of a 16 × 16-bit product: one instruction for eight.
        const __m128i factor = _mm_set1_epi16(static_cast<short>(inv));
        const __m128i zero = _mm_setzero_si128();
        // Sixteen channels, or four pixels, at a time; the scalar loop below finishes the rest of
        // the row. The loads are unaligned because rows can start at any multiple of four bytes.
        for (; i + 16 <= channels; i += 16) {
            __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i));
            __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i + 8));
            // The saturating pack also caps a mean of 256 at 255, matching the scalar loop.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_packus_epi16(_mm_mulhi_epu16(low, factor), _mm_mulhi_epu16(high, factor)));
            const __m128i added = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i removed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(old + i));
            low = _mm_sub_epi16(_mm_add_epi16(low, _mm_unpacklo_epi8(added, zero)),
                                _mm_unpacklo_epi8(removed, zero));
            high = _mm_sub_epi16(_mm_add_epi16(high, _mm_unpackhi_epi8(added, zero)),
                                 _mm_unpackhi_epi8(removed, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + i + 8), high);
        }
#endif
        for (; i < channels; ++i) {
            const auto m = static_cast<quint16>((static_cast<quint32>(sums[i]) * inv) >> 16);
            // The factor is rounded up, so a full window can exceed 255: at width 255 the sum is
            // 65152 and the factor 258, which gives 256. Without the cap an opaque pixel would
            // wrap to 0.
            out[i] = static_cast<uchar>(m > 255 ? 255 : m);
            sums[i] = static_cast<quint16>(sums[i] + in[i] - old[i]);
        }
    }
}

// Three vertical box passes; afterwards `a` points at the result.
void blurColumns(quint32*& a, quint32*& b, int width, int height, const std::array<int, kBoxPasses>& widths,
                 quint16* sums, const uchar* zeros) {
    for (int w : widths) {
        if (w <= 1) {
            continue;
        }
        boxColumns(reinterpret_cast<const uchar*>(a), reinterpret_cast<uchar*>(b), width, height, w, sums,
                   zeros);
        // The pointers are references, so the caller's `a` follows the result, whether or not a
        // pass was skipped.
        std::swap(a, b);
    }
}

// Works in 16 × 16 blocks so that the reads and the writes both stay within a few cache lines. In
// a picture 5 wide and 3 high, the pixel at x 4, y 1 moves from index 9 to index 13.
void transpose(const quint32* __restrict src, quint32* __restrict dst, int width, int height) {
    constexpr int kBlock = 16;
    for (int y0 = 0; y0 < height; y0 += kBlock) {
        for (int x0 = 0; x0 < width; x0 += kBlock) {
            const int yEnd = std::min(y0 + kBlock, height);
            const int xEnd = std::min(x0 + kBlock, width);
            for (int y = y0; y < yEnd; ++y) {
                for (int x = x0; x < xEnd; ++x) {
                    dst[static_cast<std::ptrdiff_t>(x) * height + y] =
                        src[static_cast<std::ptrdiff_t>(y) * width + x];
                }
            }
        }
    }
}

} // namespace

void gaussianBlur(QImage& image, qreal sigma) {
    if (image.isNull() || sigma <= 0) {
        return;
    }
    // Averaging is only right on premultiplied colours; otherwise the colour of transparent pixels
    // would bleed into the edges. The caller's image keeps the new format.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    const std::array<int, kBoxPasses> widths = boxWidths(sigma);
    const int w = image.width();
    const int h = image.height();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    Scratch& s = scratch(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                         static_cast<std::size_t>(std::max(w, h)) * 4);
    quint32* a = s.a.data();
    quint32* b = s.b.data();

    // Down the columns, then down the columns of the transposed picture (the original rows).
    for (int y = 0; y < h; ++y) {
        std::memcpy(a + static_cast<std::ptrdiff_t>(y) * w, image.constScanLine(y), rowBytes);
    }
    blurColumns(a, b, w, h, widths, s.sums.data(), s.zeros.data());
    transpose(a, b, w, h);
    std::swap(a, b);
    // Width and height trade places here because the picture now lies on its side.
    blurColumns(a, b, h, w, widths, s.sums.data(), s.zeros.data());
    transpose(a, b, h, w);
    for (int y = 0; y < h; ++y) {
        // Read from b, since the last transpose wrote there and no swap followed.
        std::memcpy(image.scanLine(y), b + static_cast<std::ptrdiff_t>(y) * w, rowBytes);
    }
}

void BlurredLayer::draw(QPainter& painter) const {
    if (image.isNull()) {
        return;
    }
    // With equal ratios one image pixel meets one device pixel, so no smoothing is needed.
    if (image.devicePixelRatio() == painter.device()->devicePixelRatioF()) {
        painter.drawImage(origin, image);
        return;
    }
    // Made at low resolution: scale up smoothly.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origin, QSizeF(image.size()) / image.devicePixelRatio()), image);
    painter.restore();
}

BlurredLayer renderBlurred(const QRectF& bounds, qreal devicePixelRatio, qreal sigma,
                           const std::function<void(QPainter&)>& paint, qreal resolution) {
    const qreal scale = (devicePixelRatio > 0 ? devicePixelRatio : 1.0) * std::clamp(resolution, 0.1, 1.0);
    // Three standard deviations hold nearly all of a Gaussian, so the blur fades out before the
    // image edge. With sigma 2 the margin is 7.
    const qreal margin = std::ceil(3.0 * sigma) + 1.0;
    const QRectF area = bounds.adjusted(-margin, -margin, margin, margin);
    // Snap to the layer's pixel grid so that a full-resolution layer is drawn without resampling.
    const QPoint topLeft(static_cast<int>(std::floor(area.left() * scale)),
                         static_cast<int>(std::floor(area.top() * scale)));
    const QPoint bottomRight(static_cast<int>(std::ceil(area.right() * scale)),
                             static_cast<int>(std::ceil(area.bottom() * scale)));
    const QSize size(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    if (size.isEmpty()) {
        return {};
    }
    BlurredLayer layer;
    layer.origin = QPointF(topLeft) / scale;
    layer.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    layer.image.fill(Qt::transparent);
    {
        // The scale is applied by hand because the image has no pixel ratio yet; setting it
        // earlier would scale twice. The block ends the painter before the blur touches the
        // pixels.
        QPainter p(&layer.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        p.translate(-layer.origin);
        paint(p);
    }
    // The blur counts in image pixels, hence the conversion from logical ones.
    gaussianBlur(layer.image, sigma * scale);
    layer.image.setDevicePixelRatio(scale);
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

void ShadowedText::paint(QPainter& painter, const QString& text, const QFont& font, QRgb color,
                         const QRectF& box) {
    const qreal dpr = painter.device()->devicePixelRatioF();
    if (m_shadow.isNull() || text != m_text || font != m_font || color != m_color || box != m_box ||
        dpr != m_dpr) {
        // Blur only around the text, not across the whole box.
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text) + 4;
        // Shares its centre with `box`, so the shadow lines up with the text drawn below: a box
        // 200 wide and a text width of 50 start at 75.
        const QRectF textBox(box.left() + (box.width() - textWidth) / 2, box.top(), textWidth, box.height());
        m_shadow = textShadow(text, font, withOpacity(color, m_shadowOpacity), textBox, dpr,
                              sigmaForBlurRadius(m_shadowBlurRadius));
        m_text = text;
        m_font = font;
        m_color = color;
        m_box = box;
        m_dpr = dpr;
    }
    m_shadow.draw(painter);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(color));
    painter.drawText(box, Qt::AlignCenter, text);
}

QImage transparentLayer(const QSizeF& logicalSize, qreal dpr) {
    // Rounded up so that a fractional size is still covered: 100.5 at ratio 1.5 gives 151 pixels.
    // The fill is needed because a new QImage holds undefined pixels.
    QImage image(static_cast<int>(std::ceil(logicalSize.width() * dpr)),
                 static_cast<int>(std::ceil(logicalSize.height() * dpr)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

} // namespace corvalen::paint
