/*
 * Supplies the two colour sets and the arithmetic that judges and adjusts their contrast. Tints
 * are made translucent with withOpacity() and must be flattened with composite() before
 * contrastRatio() sees them, because luminance() ignores alpha. readableOn() uses both to move a
 * colour towards white or black until it can be read on its fill, but only for a set with
 * liftsColors. contrastPairs() runs a set through the same steps and lists each foreground with
 * its fill and the ratio it is to reach; it does not compare the two itself.
 */
#include "palette.h"

#include "recipe_colors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvalen {

// Replaces the alpha that the colour had instead of scaling it. The integer division rounds down:
// 15 percent gives 38 of 255, and 20 percent gives 51.
QColor withOpacity(QRgb argb, int percent) {
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(percent * 255 / 100);
    return c;
}

QRgb accentTint(const ThemeColors& c) {
    return withOpacity(c.accent, 15).rgba();
}

QRgb errorTint(const ThemeColors& c) {
    return withOpacity(c.error, 15).rgba();
}

QRgb warningTint(const ThemeColors& c) {
    return withOpacity(c.warning, 20).rgba();
}

QRgb chipTint(QRgb color) {
    return withOpacity(color, 15).rgba();
}

// Opaque colours become "#rrggbb"; others keep their alpha as a number from 0 to 255, not as a
// fraction. For example, 0x29FF8A3D becomes "rgba(255,138,61,41)".
QString cssColor(QRgb argb) {
    if (qAlpha(argb) == 255) {
        return QColor::fromRgb(argb).name(QColor::HexRgb);
    }
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(qRed(argb))
        .arg(qGreen(argb))
        .arg(qBlue(argb))
        .arg(qAlpha(argb));
}

// With liftsColors false, readableOn() hands back recipe and band colours unchanged for this set.
// Several roles share one palette constant here, so changing palette::border also changes the
// field borders, the selected row and its unlit bars.
const ThemeColors& defaultColors() {
    static const ThemeColors colors{
        .background = palette::background,
        .pageBackground = palette::pageBackground,
        .surface = palette::surface,
        .border = palette::border,
        .fieldBorder = palette::border,
        .selection = palette::border,
        .selectionHint = palette::hintText,
        .selectedBarLit = palette::accent,
        .selectedBarUnlit = palette::border,
        .accent = palette::accent,
        .onAccent = palette::text,
        .secondaryAccent = palette::secondaryAccent,
        .error = palette::error,
        .errorHover = palette::errorHover,
        .warning = palette::warning,
        .success = palette::success,
        .donation = palette::donation,
        .noticeFill = palette::noticeFill,
        .secondaryText = palette::secondaryText,
        .hintText = palette::hintText,
        .text = palette::text,
        .sliderOverlay = palette::sliderOverlay,
        .fieldFill = palette::fieldFill,
        .accentHover = palette::accentHover,
        .accentPressed = palette::accentPressed,
        .hoverTint = palette::hoverTint,
        .scrim = palette::scrim,
        .knob = palette::knob,
        .liftsColors = false,
    };
    return colors;
}

// The values depend on each other. The selected row's 0xFF6B6B6B, for instance, has about 5.3:1
// under white text and 3.3:1 against the card: a much lighter grey would lose the 4.5 text goal, a
// much darker one the 3.0 border goal. Check contrastPairs() after changing a colour.
const ThemeColors& highContrastColors() {
    // Black behind, a lighter orange of the same hue with black text on it, borders and dim
    // texts light enough to read on the cards.
    static const ThemeColors colors{
        .background = 0xFF000000,
        .pageBackground = 0xFF000000,
        .surface = 0xFF1A1A1A,
        .border = 0xFF8A8A8A,
        .fieldBorder = 0xFF8A8A8A,
        .selection = 0xFF6B6B6B,
        .selectionHint = 0xFFFFFFFF,
        .selectedBarLit = 0xFFFFB381, // the accent lightened to 3:1 on the selected row
        .selectedBarUnlit = 0xFF1A1A1A,
        .accent = 0xFFFF8A3D,
        .onAccent = 0xFF000000,
        .secondaryAccent = 0xFF33BBFF,
        .error = 0xFFFF6659,
        .errorHover = 0xFFFF7A70,
        .warning = 0xFFFF9800,
        .success = 0xFF5CC160,
        .donation = 0xFFFFDD00,
        .noticeFill = 0xFF1A1A1A,
        .secondaryText = 0xFFD6D6D6,
        .hintText = 0xFFBDBDBD,
        .text = 0xFFFFFFFF,
        .sliderOverlay = 0x29FF8A3D,
        .fieldFill = 0xFF000000,
        .accentHover = 0xFFFF9F5F,
        .accentPressed = 0xFFFF7A1A,
        .hoverTint = 0x29FFFFFF,
        .scrim = 0xB3000000,
        .knob = 0xFFFFFFFF,
        .liftsColors = true,
    };
    return colors;
}

namespace {

// Undoes the sRGB encoding of one 0 to 255 component, giving linear light from 0 to 1. The curve
// is a straight line near black and a power above it, so the middle value 128 comes out at about
// 0.22, not 0.5.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Green counts most, as the eye is
// most sensitive to it.
double luminance(QRgb color) {
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) + 0.0722 * channel(qBlue(color));
}

} // namespace

// The order of the arguments does not matter, since the lighter colour goes on top of the
// fraction. The result runs from 1 for equal colours to 21 for black and white (1.05 / 0.05). Both
// colours are taken as opaque.
double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends by the alpha of `over` alone; `under` is taken as opaque and the result is opaque. Adding
// 127 rounds to the nearest value. A 15 percent tint of 0xFFFF8A3D on 0xFF1A1A1A has alpha 38, so
// its red is (255 * 38 + 26 * 217 + 127) / 255 = 60, and the whole colour is 0xFF3C2B1F.
QRgb composite(QRgb over, QRgb under) {
    const int a = qAlpha(over);
    const auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

// Returns the least mixed step that reaches the goal, so the colour keeps as much of its hue as it
// can. In the high-contrast set, black on the card 0xFF1A1A1A starts at about 1.2:1, has about
// 4.3:1 at step 10 and is returned at step 11 as 0xFF8C8C8C, with about 5.2:1. `fill` must be
// opaque, so a tint has to be composited first.
QRgb readableOn(QRgb color, QRgb fill, const ThemeColors& set) {
    constexpr double kTextGoal = 4.5;
    if (!set.liftsColors || contrastRatio(color, fill) >= kTextGoal) {
        return color;
    }
    // White and black contrast equally with a fill of luminance near 0.18, at about 4.6:1.
    // Choosing the side by that value means that the target itself meets the goal on any fill.
    const QRgb target = luminance(fill) < 0.18 ? 0xFFFFFFFF : 0xFF000000;
    for (int step = 1; step <= 20; ++step) {
        // The target's own alpha is cleared and the step's put in its place, from 12 at step 1 to
        // 255 at step 20, which is the target itself.
        const QRgb mixed = composite((target & 0x00FFFFFF) | (QRgb(step * 255 / 20) << 24), color);
        if (contrastRatio(mixed, fill) >= kTextGoal) {
            return mixed;
        }
    }
    return target;
}

namespace {

// The same value as kTextGoal in readableOn(). Raising only this one would leave lifted colours
// short of the goal listed for them.
constexpr double kText = 4.5;
constexpr double kBorder = 3.0;

// The texts and borders every screen draws, over their fills.
std::vector<ContrastPair> drawnPairs(const ThemeColors& c) {
    // The tints are translucent, so each is flattened on the surface it is drawn over. Passed on
    // as they are, they would be measured as solid accent, error or warning colour.
    const QRgb accentOnCard = composite(accentTint(c), c.surface);
    const QRgb errorOnCard = composite(errorTint(c), c.surface);
    const QRgb warningOnWindow = composite(warningTint(c), c.background);
    std::vector<ContrastPair> pairs{
        {QStringLiteral("text on window"), c.text, c.background, kText},
        {QStringLiteral("text on card"), c.text, c.surface, kText},
        {QStringLiteral("text in field"), c.text, c.fieldFill, kText},
        {QStringLiteral("text on notice"), c.text, c.noticeFill, kText},
        {QStringLiteral("text on selected row"), c.text, c.selection, kText},
        {QStringLiteral("secondary on window"), c.secondaryText, c.background, kText},
        {QStringLiteral("secondary on card"), c.secondaryText, c.surface, kText},
        {QStringLiteral("secondary in field"), c.secondaryText, c.fieldFill, kText},
        {QStringLiteral("dim on window"), c.hintText, c.background, kText},
        {QStringLiteral("dim on card"), c.hintText, c.surface, kText},
        {QStringLiteral("placeholder in field"), c.hintText, c.fieldFill, kText},
        {QStringLiteral("dim on selected row"), c.selectionHint, c.selection, kText},
        {QStringLiteral("accent text on window"), c.accent, c.background, kText},
        {QStringLiteral("accent text on card"), c.accent, c.surface, kText},
        {QStringLiteral("accent text on accent tint"), c.accent, accentOnCard, kText},
        {QStringLiteral("text on accent button"), c.onAccent, c.accent, kText},
        {QStringLiteral("text on hovered accent button"), c.onAccent, c.accentHover, kText},
        {QStringLiteral("text on pressed accent button"), c.onAccent, c.accentPressed, kText},
        {QStringLiteral("text on danger button"), c.onAccent, c.error, kText},
        {QStringLiteral("text on hovered danger button"), c.onAccent, c.errorHover, kText},
        {QStringLiteral("error on window"), c.error, c.background, kText},
        {QStringLiteral("error on card"), c.error, c.surface, kText},
        {QStringLiteral("error on error tint"), c.error, errorOnCard, kText},
        {QStringLiteral("unsaved badge"), c.warning, warningOnWindow, kText},
        {QStringLiteral("warning on card"), c.warning, c.surface, kText},
        {QStringLiteral("success on card"), c.success, c.surface, kText},
        {QStringLiteral("donation on window"), c.donation, c.background, kText},
        {QStringLiteral("field border on field"), c.fieldBorder, c.fieldFill, kBorder},
        {QStringLiteral("field border on card"), c.fieldBorder, c.surface, kBorder},
        {QStringLiteral("field border on window"), c.fieldBorder, c.background, kBorder},
        {QStringLiteral("border on card"), c.border, c.surface, kBorder},
        {QStringLiteral("border on window"), c.border, c.background, kBorder},
        {QStringLiteral("lit intensity bar on selected row"), c.selectedBarLit, c.selection, kBorder},
        {QStringLiteral("unlit intensity bar on selected row"), c.selectedBarUnlit, c.selection, kBorder},
        {QStringLiteral("selected row on cards"), c.selection, c.surface, kBorder},
        {QStringLiteral("selected row on window"), c.selection, c.background, kBorder},
        {QStringLiteral("focus ring on window"), c.accent, c.background, kBorder},
        {QStringLiteral("focus ring on card"), c.accent, c.surface, kBorder},
        {QStringLiteral("focus ring on field"), c.accent, c.fieldFill, kBorder},
        {QStringLiteral("danger border on card"), c.error, c.surface, kBorder},
        {QStringLiteral("donation border on window"), c.donation, c.background, kBorder},
    };
    return pairs;
}

// The temperatures in their band's colour on a card, and the list's temperature badges: the
// recipe's colour on a faint fill of itself.
void addRecipeColorPairs(std::vector<ContrastPair>& pairs, const ThemeColors& c) {
    // The bands are named one by one: a new band is not covered until it is added here.
    for (const TemperatureBand band :
         {TemperatureBand::cold, TemperatureBand::warm, TemperatureBand::hot, TemperatureBand::searing}) {
        pairs.push_back({QStringLiteral("%1 temperature on card").arg(QLatin1String(bandName(band))),
                         readableOn(bandColor(band), c.surface, c), c.surface, kText});
    }
    for (const QRgb color : recipeColors()) {
        for (const auto& [where, fill] : {std::pair{QStringLiteral("card"), c.surface},
                                          std::pair{QStringLiteral("selected row"), c.selection}}) {
            // The chip is tinted with the recipe's original colour, and only the text on it is
            // lifted. The lift is worked out against the flattened chip, not the bare card or row,
            // because the chip is what lies behind the text.
            const QRgb chip = composite(chipTint(color), fill);
            pairs.push_back({QStringLiteral("badge %1 on %2").arg(cssColor(color), where),
                             readableOn(color, chip, c), chip, kText});
        }
    }
}

} // namespace

std::vector<ContrastPair> contrastPairs(const ThemeColors& c) {
    std::vector<ContrastPair> pairs = drawnPairs(c);
    addRecipeColorPairs(pairs, c);
    return pairs;
}

} // namespace corvalen
