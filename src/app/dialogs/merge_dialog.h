#pragma once

#include "models/recipe.h"
#include "overlay_dialog.h"
#include "services/recipe_diff.h"
#include "temperature_unit.h"

#include <QList>
#include <optional>
#include <vector>

class QLabel;
class QListWidgetItem;
class QPushButton;

namespace corvalen {

class ComparisonList;

// What the user chose to take from the other file: indexes into the diff's `added` and
// `changed`, in the diff's order.
struct MergeChoice {
    QList<int> added;
    QList<int> changed;
};

// "Merge Recipes": the other file's recipes that the list lacks (checked) and those it holds with
// other settings (unchecked; a checked one takes the file's settings), each saying what it would
// change, and one line for those that are the same. It counts what the list will hold against
// what the cooktop file holds, and "Merge" waits until that fits and something is checked.
// Temperatures show in `unit`.
class MergeDialog : public OverlayDialog {
    Q_OBJECT
public:
    // Modal; nothing when cancelled. `diff` compares `list` with `other`.
    static std::optional<MergeChoice> getChoice(QWidget* parent, const std::vector<Recipe>& list,
                                                const std::vector<Recipe>& other, const RecipeDiff& diff,
                                                const QString& fileName, TemperatureUnit unit);

    MergeDialog(QWidget* parent, const std::vector<Recipe>& list, const std::vector<Recipe>& other,
                const RecipeDiff& diff, const QString& fileName, TemperatureUnit unit);

    MergeChoice choice() const;
    // How many recipes the list will hold after the merge.
    int resultingCount() const;

protected:
    QWidget* firstFocus() const override;

private:
    void refresh();

    int m_listSize = 0;
    QList<QListWidgetItem*> m_addedRows;
    QList<QListWidgetItem*> m_changedRows;
    ComparisonList* m_list = nullptr;
    QLabel* m_countLabel = nullptr;
    QPushButton* m_merge = nullptr;
};

} // namespace corvalen
