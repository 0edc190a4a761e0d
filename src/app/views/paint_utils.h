#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// Painting helpers shared by the painted gauges.
namespace corvalen::paint {

// Blurs a premultiplied ARGB32 image in place with a Gaussian of standard deviation `sigma`
// (in image pixels). Three box passes per axis stand in for the Gaussian kernel: the result
// stays within a few percent of the true curve and costs the same for any sigma. Pixels
// outside the image count as transparent. The one blur every glow and shadow goes through.
void gaussianBlur(QImage& image, qreal sigma);

// Standard deviation for a shadow given by its blur radius.
constexpr qreal sigmaForBlurRadius(qreal radius) {
    return radius > 0 ? radius * 0.57735 + 0.5 : 0;
}

// A blurred picture and where its top-left corner goes, in logical pixels.
struct BlurredLayer {
    QImage image; // its device pixel ratio gives its logical size
    QPointF origin;

    bool isNull() const { return image.isNull(); }
    void draw(QPainter& painter) const;
};

// Paints `paint` (in logical coordinates) into a transparent image covering `bounds`
// plus room for the blur, then blurs it with `sigma` logical pixels. A `resolution` below 1
// works on a coarser grid: a wide, soft glow loses nothing at 0.5 and costs a quarter, but
// drawing it then means scaling, so it suits layers that are drawn into a cache.
BlurredLayer renderBlurred(const QRectF& bounds, qreal devicePixelRatio, qreal sigma,
                           const std::function<void(QPainter&)>& paint, qreal resolution = 1.0);

// The soft shadow of a single line of text centred in `box`.
BlurredLayer textShadow(const QString& text, const QFont& font, const QColor& color, const QRectF& box,
                        qreal devicePixelRatio, qreal sigma);

// A gauge's centre number: one line of text centred in a box, in its colour, over a soft
// shadow of itself in the same colour. The blurred shadow is kept and made again only when
// the text, font, colour, box or pixel ratio changes.
class ShadowedText {
public:
    // The shadow at `shadowOpacity` percent of the colour, blurred with `shadowBlurRadius`.
    ShadowedText(int shadowOpacity, qreal shadowBlurRadius)
        : m_shadowOpacity(shadowOpacity), m_shadowBlurRadius(shadowBlurRadius) {}

    void paint(QPainter& painter, const QString& text, const QFont& font, QRgb color, const QRectF& box);

private:
    int m_shadowOpacity;
    qreal m_shadowBlurRadius;
    // What the kept shadow was made for.
    QString m_text;
    QFont m_font;
    QRgb m_color = 0;
    QRectF m_box;
    qreal m_dpr = -1;
    BlurredLayer m_shadow;
};

// A transparent premultiplied image of `logicalSize` for device pixel ratio `dpr`.
QImage transparentLayer(const QSizeF& logicalSize, qreal dpr);

} // namespace corvalen::paint
