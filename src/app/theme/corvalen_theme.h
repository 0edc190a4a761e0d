#pragma once

// The theme: what the other layers include. Its parts, by job:
#include "fonts.h"         // bundled fonts, text sizes, the sans-serif fallback
#include "glyph_icons.h"   // icons drawn from the icon font
#include "logo.h"          // the logo and the window icon
#include "palette.h"       // the colour sets and contrast arithmetic
#include "recipe_colors.h" // temperature bands and recipes' colours
#include "style_sheet.h"   // the style sheet, filled from the colour set in use
#include "theme_resources.h"

#include <QPalette>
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

} // namespace corvalen
