#pragma once

#include "palette.h"
#include "recipe_colors.h"
#include "style_sheet.h"
#include "theme_resources.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QString>

class QApplication;

namespace corvalen {

// The application's theme: built once on first use and shared.
struct Theme {
    QPalette palette;
    QString styleSheet;
};
const Theme& corvalenTheme();

// Fusion style, dark palette, the style sheet and the bundled fonts.
void applyCorvalenTheme(QApplication& app);

// `font` with sans-serif faces behind its family and a sans-serif style hint: where the system's
// text font is missing (Wine has no Segoe UI), text falls back to a sans-serif face, never serif.
QFont withSansSerifFallback(QFont font);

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
// The bundled logo decoded at `side` × `devicePixelRatio` pixels (0: the screen's), once per size,
// its corners cut round to `cornerRadius` (in the same units as `side`) when that is above 0.
QPixmap logoPixmap(int side, qreal devicePixelRatio = 0, qreal cornerRadius = 0);
// Cuts the corners of a premultiplied image round (radius in pixels), with one pixel of
// antialiasing. Done on the pixels: a painter filling a rounded shape of more than a few dozen
// rows hands the rows to a pool of threads, which costs start-up time and memory.
void roundCorners(QImage& image, qreal radius);
// The window icon: the logo at the sizes a window manager shows.
QIcon logoIcon();
// An icon drawn from one glyph of the icon font, for buttons and menu entries.
QIcon glyphIcon(char16_t codePoint, QRgb color, int pixelSize = 18);
// The same at 18 pixels, greyed out while its button is disabled.
QIcon buttonIcon(char16_t glyph, QRgb color);

} // namespace corvalen
