#pragma once

#include <QFont>
#include <QString>

namespace corvalen {

// `font` with sans-serif faces behind its family and a sans-serif style hint: where the system's
// text font is missing (Wine has no Segoe UI), text falls back to a sans-serif face, never serif.
QFont withSansSerifFallback(QFont font);
// The system's own fonts for menus, tooltips, lists and message boxes, where it sets them, get
// the same fallback.
void fallBackInClassFonts();

// Bundled font families (loaded once from resources); system fallbacks if loading failed.
QString monoFamily();
QString iconFamily();
// Text sizes follow the system: a size the screens were designed at, in pixels at 96 dpi beside
// a 9-point system font, becomes points of the application font's size (12 pixels is 9 points,
// and 13.5 with a 13.5-point system font). Icons and the gauges' own digits keep their pixels.
inline constexpr qreal kDesignPointSize = 9;
qreal textScale();
qreal textPoints(qreal designPixels);
// The application font at a design size.
QFont textFont(qreal designPixels, QFont::Weight weight = QFont::Normal);

// The bundled monospaced font at a design size, as points (see textPoints()).
QFont monoFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont iconFont(int pixelSize);

} // namespace corvalen
