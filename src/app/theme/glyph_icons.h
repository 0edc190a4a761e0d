#pragma once

#include <QColor>
#include <QIcon>

namespace corvalen {

// An icon drawn from one glyph of the icon font, for buttons and menu entries.
QIcon glyphIcon(char16_t codePoint, QRgb color, int pixelSize = 18);
// The same at 18 pixels, greyed out while its button is disabled.
QIcon buttonIcon(char16_t glyph, QRgb color);

} // namespace corvalen
