#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace corvalen {

// The palette shared by every screen (ARGB).
namespace palette {
inline constexpr QRgb background = 0xFF1A1A1A; // window, app bar, canvas
inline constexpr QRgb pageBackground = 0xFF121212;
inline constexpr QRgb surface = 0xFF2D2D2D; // cards, dialogs, chips
inline constexpr QRgb border = 0xFF3D3D3D;  // borders, dividers, inactive track, selected row
inline constexpr QRgb accent = 0xFFFF6B00;
inline constexpr QRgb secondaryAccent = 0xFF00A8E8;
inline constexpr QRgb error = 0xFFF44336;
inline constexpr QRgb errorHover = 0xFFE53935;
inline constexpr QRgb warning = 0xFFFF9800;  // the unsaved badge, a backup that could not be made
inline constexpr QRgb success = 0xFF4CAF50;  // "File Saved!"
inline constexpr QRgb donation = 0xFFFFDD00; // the donation button
inline constexpr QRgb noticeFill = 0xFF333333;
inline constexpr QRgb secondaryText = 0xFFB0B0B0;
inline constexpr QRgb hintText = 0xFF707070;
inline constexpr QRgb text = 0xFFFFFFFF;
inline constexpr QRgb sliderOverlay = 0x29FF6B00;
inline constexpr QRgb fieldFill = 0xFF242424; // filled text fields
inline constexpr QRgb accentHover = 0xFFFF7F24;
inline constexpr QRgb accentPressed = 0xFFE05E00;
inline constexpr QRgb hoverTint = 0x14FFFFFF; // white at 8 %, under hovered flat buttons
inline constexpr QRgb scrim = 0x8A000000;     // black at 54 %: the window dimmed behind a sheet
inline constexpr QRgb knob = 0xFFFFFFFF;      // a switched-on knob, the centre of the dial's dot

// Light tones: the timer's colours by length and the introduction's page icons.
namespace tone {
inline constexpr QRgb sky = 0xFF4FC3F7;
inline constexpr QRgb green = 0xFF81C784;
inline constexpr QRgb amber = 0xFFFFD54F;
inline constexpr QRgb coral = 0xFFFF8A65;
inline constexpr QRgb purple = 0xFFBA68C8;
} // namespace tone

// The dial's value ramp, from the track's start to its end.
namespace ramp {
inline constexpr QRgb sky = tone::sky;
inline constexpr QRgb green = tone::green;
inline constexpr QRgb amber = tone::amber;
inline constexpr QRgb orange = 0xFFFF9800;
inline constexpr QRgb deepOrange = 0xFFFF5722;
inline constexpr QRgb red = 0xFFE53935;
} // namespace ramp

// One colour per temperature band (see temperatureBand()).
namespace band {
inline constexpr QRgb cold = 0xFF00A8E8;
inline constexpr QRgb warm = 0xFFFFB347;
inline constexpr QRgb hot = 0xFFFF6B00;
inline constexpr QRgb searing = 0xFFFF3D00;
} // namespace band
} // namespace palette

// The colours the screens draw with. Two sets: the default (the colours the product was designed
// with) and high contrast, which keeps the accent's hue and brings every text to 4.5:1 and every
// control border and focus ring to 3:1 against what is behind it.
struct ThemeColors {
    QRgb background;
    QRgb pageBackground;
    QRgb surface;
    QRgb border;
    QRgb fieldBorder;
    QRgb selection;        // the selected row's fill
    QRgb selectionHint;    // dim text on the selected row
    QRgb selectedBarLit;   // the intensity bars of the selected row, lit
    QRgb selectedBarUnlit; // and unlit
    QRgb accent;
    QRgb onAccent; // text on accent and error fills
    QRgb secondaryAccent;
    QRgb error;
    QRgb errorHover;
    QRgb warning;
    QRgb success;
    QRgb donation;
    QRgb noticeFill;
    QRgb secondaryText;
    QRgb hintText;
    QRgb text;
    QRgb sliderOverlay;
    QRgb fieldFill;
    QRgb accentHover;
    QRgb accentPressed;
    QRgb hoverTint;
    QRgb scrim;
    QRgb knob;
    bool liftsColors; // recipe and band colours are lightened until they read on their fill
};
const ThemeColors& defaultColors();
const ThemeColors& highContrastColors();
// The set in use (the theme keeps it: corvalen_theme.cpp).
const ThemeColors& colors();
bool isHighContrast();
// Switches the set; an applied theme is applied again and every widget repainted.
void setHighContrast(bool on);

// WCAG 2.1 contrast ratio of two opaque colours (1 to 21).
double contrastRatio(QRgb a, QRgb b);
// `over` painted on `under` (an opaque colour).
QRgb composite(QRgb over, QRgb under);
// `color` as text on `fill`: unchanged in the default colours; in high contrast mixed toward
// white (or black on a light fill) until it reaches 4.5:1, so it keeps its hue where it can.
QRgb readableOn(QRgb color, QRgb fill, const ThemeColors& set = colors());

// One pair the theme draws: a text or a border over its fill, with the ratio it must reach in
// high contrast.
struct ContrastPair {
    QString name;
    QRgb foreground;
    QRgb background;
    double goal; // 4.5 for text, 3 for borders and focus rings
};
std::vector<ContrastPair> contrastPairs(const ThemeColors& colors);

// A colour at `percent` % opacity: same red, green and blue, alpha = percent/100 of 255.
QColor withOpacity(QRgb argb, int percent);
// The faint fills the style sheet paints under accent, error and warning texts: the colour at
// 15 % (20 % for the warning), translucent; composite() gives what shows over a fill.
QRgb accentTint(const ThemeColors& c);
QRgb errorTint(const ThemeColors& c);
QRgb warningTint(const ThemeColors& c);
// A temperature chip's fill: the chip's colour at 15 %, translucent.
QRgb chipTint(QRgb color);
// "#AARRGGBB"-free CSS form for style sheets: rgba(r, g, b, a).
QString cssColor(QRgb argb);

} // namespace corvalen
