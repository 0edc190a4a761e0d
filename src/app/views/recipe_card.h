#pragma once

#include "corvalen_theme.h"
#include "models/recipe.h"
#include "temperature_unit.h"

#include <QStyledItemDelegate>
#include <QWidget>

class QPainter;

namespace corvalen {

// Item-data roles a recipe list model provides for the card delegate.
enum RecipeCardRole {
    RecipeRole = Qt::UserRole + 1, // const Recipe* (the row's recipe)
    SelectedRole,                  // bool: the row stands for a selected recipe
    CurrentRole,                   // bool: the row stands for the current recipe (of those selected)
};

// One row of the recipe list, painted: category tile, colour bar, name with the
// intensity bars and timer, and the temperature chip (in `unit`) at the right.
namespace RecipeCard {
inline constexpr int kRowHeight = 68;
void paint(QPainter& painter, const QRect& rowRect, const Recipe& recipe, TemperatureUnit unit,
           bool selected);
} // namespace RecipeCard

// Number of lit bars for an intensity: 1 for low up to 4 for high.
int intensityLevels(Intensity intensity);
// Four bars, each 4 x 10 with a gap of 2, the first `intensityLevels` lit; unlit bars are
// the border colour on every row.
void paintIntensityBadge(QPainter& painter, QPoint topLeft, Intensity intensity, bool selected = false);
inline constexpr int kIntensityBadgeWidth = 4 * 6;

// The coloured temperature label ("350°F"), in `unit`.
QSize temperatureChipSize(int temperature, TemperatureUnit unit);
// `fill` is what the chip sits on.
void paintTemperatureChip(QPainter& painter, const QRect& rect, int temperature, TemperatureUnit unit,
                          const QString& recipeName, QRgb fill = colors().surface);

class TemperatureChip : public QWidget {
    Q_OBJECT
public:
    TemperatureChip(int temperature, TemperatureUnit unit, QString recipeName, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_temperature;
    TemperatureUnit m_unit;
    QString m_recipeName;
};

// Paints every row of a recipe list as a card, its temperature in the unit it is given.
class RecipeCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RecipeCardDelegate(TemperatureUnit unit, QObject* parent = nullptr);
    // The owner repaints the view.
    void setTemperatureUnit(TemperatureUnit unit) { m_unit = unit; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TemperatureUnit m_unit;
};

} // namespace corvalen

Q_DECLARE_METATYPE(const corvalen::Recipe*)
