/*
 * Paints one row of the recipe list as a rounded card, and the temperature chip as a widget of its
 * own. The delegate takes the recipe and its selected flag from the model and hands them to the
 * card painter. That places the tile and colour bar from the left edge and the chip from the
 * right, then fits the name and details into the width left between them. The painting functions
 * save and restore the painter, so pens, brushes and fonts set in one do not leak into its caller.
 * Measuring and drawing the chip share one font and one text helper, which keeps the label inside
 * its box.
 */
#include "recipe_card.h"

#include "corvalen_theme.h"
#include "icons.h"
#include "temperature_unit.h"
#include "utils/recipe_category.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace corvalen {

namespace {

constexpr int kCardMarginX = 8;
// Used both to inset the card and to work out the row height in the delegate's sizeHint, so a
// change here moves the two together.
constexpr int kCardMarginY = 3;
constexpr int kPadding = 12;
constexpr int kTileSize = 36;

QFont nameFont() {
    return textFont(14, QFont::Medium);
}

QFont detailFont() {
    return textFont(12);
}

QFont chipFont() {
    return monoFont(12, QFont::Bold);
}

QString chipText(int temperature, TemperatureUnit unit) {
    return temperatureText(temperature, unit);
}

} // namespace

// The lowest value is 0 and still lights one bar, so an intensity never shows as an empty badge.
int intensityLevels(Intensity intensity) {
    return value(intensity) + 1;
}

void paintIntensityBadge(QPainter& painter, QPoint topLeft, Intensity intensity, bool selected) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const int lit = intensityLevels(intensity);
    const ThemeColors& c = colors();
    for (int i = 0; i < 4; ++i) {
        // Unlit bars are the border colour; the selected row has bars of its own that read on it.
        const QRgb color =
            selected ? (i < lit ? c.selectedBarLit : c.selectedBarUnlit) : (i < lit ? c.accent : c.border);
        painter.setBrush(QColor::fromRgba(color));
        // Bars start every 6 pixels, 4 for the bar and 2 for the gap: at 0, 6, 12 and 18. The last
        // one ends at 22, so the badge's width of 24 includes a trailing gap.
        painter.drawRoundedRect(QRectF(topLeft.x() + i * 6, topLeft.y(), 4, 10), 1, 1);
    }
    painter.restore();
}

// Adds 8 pixels on the left and right of the text and 4 above and below. The font must be the one
// the chip is painted with, or the label could outgrow its box.
QSize temperatureChipSize(int temperature, TemperatureUnit unit) {
    const QFontMetrics fm(chipFont());
    return {fm.horizontalAdvance(chipText(temperature, unit)) + 16, fm.height() + 8};
}

// The colour is looked up from the temperature as stored, without the unit, so switching units
// changes the label but not the colour.
void paintTemperatureChip(QPainter& painter, const QRect& rect, int temperature, TemperatureUnit unit,
                          const QString& recipeName, QRgb fill) {
    const QRgb color = getRecipeColor(recipeName, temperature);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withOpacity(color, 30), 1));
    painter.setBrush(QColor::fromRgba(chipTint(color)));
    // The half-pixel inset centres the 1-pixel outline on whole pixels; without it the line would
    // be smeared over two rows of pixels by antialiasing.
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The text colour is chosen against the tint laid over `fill`, the background really seen
    // behind it. The caller therefore has to pass the fill it painted, as the card does for a
    // selected row.
    painter.setPen(QColor::fromRgba(readableOn(color, composite(chipTint(color), fill))));
    painter.setFont(chipFont());
    painter.drawText(rect, Qt::AlignCenter, chipText(temperature, unit));
    painter.restore();
}

void RecipeCard::paint(QPainter& painter, const QRect& rowRect, const Recipe& recipe, TemperatureUnit unit,
                       bool selected) {
    // A row 68 high leaves a card 62 high; with the row's top at 0 the card spans 3 to 64 and its
    // middle, midY, is 33. Tile, bar, chip and both text lines are all placed from midY.
    const QRect card = rowRect.adjusted(kCardMarginX, kCardMarginY, -kCardMarginX, -kCardMarginY);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor::fromRgba(colors().border), 1));
    const QRgb fill = selected ? colors().selection : colors().surface;
    painter.setBrush(QColor::fromRgba(fill));
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    const int midY = card.center().y();
    const int temperature = recipe.temperature();

    // Category tile.
    const RecipeCategory category = RecipeCategoryUtils::getCategory(recipe.name());
    const QRgb categoryColor = color(category);
    const QRect tile(card.left() + kPadding, midY - kTileSize / 2, kTileSize, kTileSize);
    painter.setPen(QPen(withOpacity(categoryColor, 40), 1));
    painter.setBrush(withOpacity(categoryColor, 20));
    painter.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.setPen(QColor::fromRgba(categoryColor));
    painter.setFont(iconFont(20));
    painter.drawText(tile, Qt::AlignCenter, icons::glyph(icon(category)));

    // Recipe colour bar.
    const QRect bar(tile.right() + 9, midY - 18, 3, 36);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(getRecipeColor(recipe.name(), temperature)));
    painter.drawRoundedRect(bar, 2, 2);

    // Temperature chip at the right end.
    const QSize chipSize = temperatureChipSize(temperature, unit);
    // The + 1 makes the chip's last pixel fall exactly kPadding inside the card's: with
    // card.right() at 331 and a chip 60 wide, it spans 260 to 319.
    const QRect chip(card.right() - kPadding - chipSize.width() + 1, midY - chipSize.height() / 2,
                     chipSize.width(), chipSize.height());
    paintTemperatureChip(painter, chip, temperature, unit, recipe.name(), fill);

    // Name and details between bar and chip.
    const int textLeft = bar.right() + 13;
    // The name gets what lies between bar and chip less a gap of 10, and is cut with an ellipsis
    // there. A wider chip, such as one with a longer temperature, shortens the name.
    const int textWidth = chip.left() - 10 - textLeft;
    const QFont name = nameFont();
    const QFontMetrics nameMetrics(name);
    const QRect nameRect(textLeft, midY - nameMetrics.height() - 1, textWidth, nameMetrics.height());
    painter.setFont(name);
    painter.setPen(QColor::fromRgba(colors().text));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     nameMetrics.elidedText(recipe.name(), Qt::ElideRight, textWidth));

    const int detailTop = midY + 4;
    // The bars are 10 high and the timer glyph's box is 14, so 2 pixels down centres them on the
    // same line.
    paintIntensityBadge(painter, QPoint(textLeft, detailTop + 2), recipe.controlInfo().intensity, selected);
    if (recipe.hasTimer()) {
        int x = textLeft + kIntensityBadgeWidth + 8;
        painter.setPen(QColor::fromRgba(selected ? colors().selectionHint : colors().hintText));
        painter.setFont(iconFont(13));
        painter.drawText(QRect(x, detailTop, 14, 14), Qt::AlignCenter, icons::glyph(icons::timer));
        x += 17;
        painter.setFont(detailFont());
        const int detailHeight = std::max(16, QFontMetrics(detailFont()).height());
        // The width is held at 0 or more, since a narrow row can put the text's start beyond the
        // chip.
        painter.drawText(QRect(x, detailTop - 1, std::max(0, chip.left() - 10 - x), detailHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, timerText(recipe));
    }
    painter.restore();
}

TemperatureChip::TemperatureChip(int temperature, TemperatureUnit unit, QString recipeName, QWidget* parent)
    : QWidget(parent), m_temperature(temperature), m_unit(unit), m_recipeName(std::move(recipeName)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The label is only painted, so assistive technology would find no text in the widget without
    // this name.
    setAccessibleName(chipText(temperature, unit));
}

QSize TemperatureChip::sizeHint() const {
    return temperatureChipSize(m_temperature, m_unit);
}

void TemperatureChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTemperatureChip(painter, rect(), m_temperature, m_unit, m_recipeName);
}

RecipeCardDelegate::RecipeCardDelegate(TemperatureUnit unit, QObject* parent)
    : QStyledItemDelegate(parent), m_unit(unit) {}

// Does not call the base class, so the style draws no background, selection or focus frame of its
// own. The selected look follows the model's SelectedRole, not the view's selection state. An
// index without a recipe leaves its row unpainted.
void RecipeCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const auto* recipe = index.data(RecipeRole).value<const Recipe*>();
    if (recipe == nullptr) {
        return;
    }
    RecipeCard::paint(*painter, option.rect, *recipe, m_unit, index.data(SelectedRole).toBool());
}

QSize RecipeCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // Taller than designed when the system's text is larger: name and details must fit.
    const int texts = QFontMetrics(nameFont()).height() + QFontMetrics(detailFont()).height() + 5;
    const int needed = texts + 2 * (kCardMarginY + 8);
    // The needed height is the texts plus 22, so the row grows beyond 68 once the two font heights
    // add up to more than 41. The width falls back to 340 while the view has not given one.
    return {option.rect.width() > 0 ? option.rect.width() : 340, std::max(RecipeCard::kRowHeight, needed)};
}

} // namespace corvalen
