/*
 * Turns a ready comparison of two recipe lists into a checklist and reports which of its entries
 * the user wants. The constructor adds a row for each added and each changed entry and keeps the
 * rows in two lists whose positions match the diff's. A change to a row runs refresh(), which
 * works out the count text and the state of the Merge button from the check boxes. The selection
 * is not stored anywhere else, so getChoice() reads the boxes once the dialog has been accepted.
 */
#include "merge_dialog.h"

#include "dialog_layout.h"
#include "icons.h"
#include "recipe_comparison.h"
#include "services/file_service.h"
#include "temperature_unit.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

// The positions in `diff` are used directly as indexes, so it must have been made from these same
// two vectors, in this order. Only the size of `list` is kept for later counts; the row texts are
// composed here.
MergeDialog::MergeDialog(QWidget* parent, const std::vector<Recipe>& list, const std::vector<Recipe>& other,
                         const RecipeDiff& diff, const QString& fileName, TemperatureUnit unit)
    : OverlayDialog(parent, tr("Merge Recipes"), QSize(540, 560), ClickOutside::staysOpen),
      m_listSize(int(list.size())) {
    setObjectName(QStringLiteral("mergeDialog"));
    auto* layout = new QVBoxLayout(card());
    layout->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    layout->setSpacing(12);
    auto* close = makeCloseButton(card());
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    layout->addLayout(makeDialogHeader(icons::upload, tr("Merge Recipes"), close, card()));

    const QString intro = tr("Check the recipes to take from %1. New recipes go to the end of the list; a "
                             "checked recipe that differs takes the settings it has there.")
                              .arg(fileName);
    auto* introLabel = makeRoleLabel(intro, "dialogMessage", card());
    introLabel->setObjectName(QStringLiteral("mergeIntro"));
    // A file name may hold characters that look like markup; plain text shows them as they are.
    introLabel->setTextFormat(Qt::PlainText);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    m_list = new ComparisonList(card());
    m_list->setObjectName(QStringLiteral("mergeList"));
    m_list->setAccessibleName(tr("Recipes in %1").arg(fileName));
    using Kind = ComparisonRow::Kind;
    for (const RecipeDiff::Added& added : diff.added) {
        const Recipe& recipe = other[std::size_t(added.position)];
        // The row's place in m_addedRows equals the entry's index in diff.added, and choice()
        // relies on that. Skipping an entry here would shift the later indexes.
        m_addedRows << m_list->addRow(
            {Kind::added, added.name, tr("+ new: %1").arg(recipeDescription(recipe, unit))}, true, true);
    }
    for (const RecipeDiff::Changed& changed : diff.changed) {
        // positionA belongs to `list` and positionB to `other`; swapping them would compare
        // unrelated recipes.
        const QString fields = describeFields(list[std::size_t(changed.positionA)],
                                              other[std::size_t(changed.positionB)], changed.fields, unit);
        m_changedRows << m_list->addRow({Kind::changed, changed.name, tr("differs: %1").arg(fields)}, true,
                                        false);
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
    }
    layout->addWidget(m_list, 1);

    // What is neither added nor changed is the same: 40 recipes in the other file with 3 added and
    // 2 changed leave 35. This holds as long as the diff names each of those recipes at most once.
    const int same = int(other.size()) - int(diff.added.size()) - int(diff.changed.size());
    auto* sameLabel = makeRoleLabel(same == 1 ? tr("1 recipe is the same in both")
                                              : tr("%1 recipes are the same in both").arg(same),
                                    "secondary", card());
    sameLabel->setObjectName(QStringLiteral("sameCount"));
    sameLabel->setVisible(same > 0);
    layout->addWidget(sameLabel);

    m_countLabel = new QLabel(card());
    m_countLabel->setObjectName(QStringLiteral("resultCount"));
    m_countLabel->setWordWrap(true);
    layout->addWidget(m_countLabel);

    auto* cancel = new QPushButton(tr("Cancel"), card());
    m_merge = new QPushButton(tr("Merge"), card());
    m_merge->setObjectName(QStringLiteral("mergeButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_merge, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(makeButtonRow(cancel, m_merge));

    // Connected after the rows, the label and the button exist, because refresh() uses them all.
    // The call below sets the first state, which no signal has reported.
    connect(m_list, &QListWidget::itemChanged, this, &MergeDialog::refresh);
    refresh();
}

// Reads the boxes afresh on each call. With the first and third of three added rows checked,
// `added` is {0, 2}, so the indexes come out in rising order.
MergeChoice MergeDialog::choice() const {
    MergeChoice chosen;
    for (int i = 0; i < m_addedRows.size(); ++i) {
        if (m_addedRows[i]->checkState() == Qt::Checked) {
            chosen.added << i;
        }
    }
    for (int i = 0; i < m_changedRows.size(); ++i) {
        if (m_changedRows[i]->checkState() == Qt::Checked) {
            chosen.changed << i;
        }
    }
    return chosen;
}

// Only added recipes lengthen the list; a changed one takes new settings in its place. A list of
// 20 with 5 added and 4 changed rows checked gives 25.
int MergeDialog::resultingCount() const {
    return m_listSize + int(choice().added.size());
}

void MergeDialog::refresh() {
    const MergeChoice chosen = choice();
    const int count = resultingCount();
    const int limit = FileService::kMaxRecipes;
    const bool fits = count <= limit;
    // Exactly the limit still fits. At three over it, the text names 3 as the excess.
    const QString text = fits
                             ? tr("The list will hold %1 of %2 recipes.").arg(count).arg(limit)
                             : tr("The list would hold %1 recipes, %2 more than the cooktop file holds (%3). "
                                  "Uncheck some new recipes.")
                                   .arg(count)
                                   .arg(count - limit)
                                   .arg(limit);
    m_countLabel->setText(text);
    m_countLabel->setAccessibleName(text);
    setStyleProperty(m_countLabel, "role", fits ? "secondary" : "errorText");
    // Both conditions are needed: an empty selection fits whenever the list does, but there would
    // be nothing to merge.
    m_merge->setEnabled(fits && (!chosen.added.isEmpty() || !chosen.changed.isEmpty()));
}

QWidget* MergeDialog::firstFocus() const {
    return m_list;
}

std::optional<MergeChoice> MergeDialog::getChoice(QWidget* parent, const std::vector<Recipe>& list,
                                                  const std::vector<Recipe>& other, const RecipeDiff& diff,
                                                  const QString& fileName, TemperatureUnit unit) {
    // On the heap: the parent may go away while the dialog runs.
    QPointer<MergeDialog> dialog = new MergeDialog(parent, list, other, diff, fileName, unit);
    dialog->firstFocus()->setFocus();
    const int result = dialog->run();
    std::optional<MergeChoice> chosen;
    // The pointer turns null if the dialog was destroyed during run(), so it is tested before use.
    // The boxes must be read before the delete below, which does nothing on null.
    if (!dialog.isNull() && result == QDialog::Accepted) {
        chosen = dialog->choice();
    }
    delete dialog.data();
    return chosen;
}

} // namespace corvalen
