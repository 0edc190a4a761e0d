#pragma once

#include "models/recipe.h"
#include "services/recipe_diff.h"
#include "temperature_unit.h"

#include <QList>
#include <QListWidget>
#include <QString>
#include <vector>

namespace corvalen {

// One difference between two lists of recipes, said in words.
struct ComparisonRow {
    enum class Kind { added, removed, changed, moved };
    Kind kind = Kind::changed;
    QString name;
    QString change; // "+ added", "− removed", "changed: temperature 350°F → 375°F", "moved: position 3 → 5"
};

// The fields that differ, old → new, temperatures in `unit`, in the user's language:
// "temperature 350°F → 375°F, timer 1h 0m → 45m".
QString describeFields(const Recipe& before, const Recipe& after, const QList<DiffField>& fields,
                       TemperatureUnit unit);

// The rows of `diff`, the differences of `before` against `after`, in the diff's order: added,
// removed, changed, moved. Positions are counted from 1, as the list shows them.
QList<ComparisonRow> comparisonRows(const RecipeDiff& diff, const std::vector<Recipe>& before,
                                    const std::vector<Recipe>& after, TemperatureUnit unit);

// "2 added, 1 removed, 3 changed, 1 moved": the counts that are not zero.
QString comparisonSummary(const RecipeDiff& diff);

// A list of differences, one row each: a glyph for its kind, the recipe's name and below it what
// changed, in words (never told by colour alone). Each row reads to assistive technology as
// "name, what changed". Rows can carry a check box (Space or a click toggles it); without one
// the list is read-only. The arrow keys move between rows.
class ComparisonList : public QListWidget {
    Q_OBJECT
public:
    explicit ComparisonList(QWidget* parent = nullptr);

    // A row; `checkable` gives it a check box, checked or not.
    QListWidgetItem* addRow(const ComparisonRow& row, bool checkable = false, bool checked = false);
    void addRows(const QList<ComparisonRow>& rows);

    static constexpr int kRowHeight = 52;
};

} // namespace corvalen
