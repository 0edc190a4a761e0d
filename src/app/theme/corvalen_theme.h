#pragma once

// The theme: what the other layers include. Its parts, by job:
#include "fonts.h"         // bundled fonts, text sizes, the sans-serif fallback
#include "palette.h"       // the colour sets and contrast arithmetic
#include "recipe_colors.h" // temperature bands and recipes' colours
#include "style_sheet.h"   // the style sheet, filled from the colour set in use
#include "theme_resources.h"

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
