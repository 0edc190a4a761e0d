/*
 * Shows how two recipe lists differ and, when given an accept text, lets the user agree to the
 * change. The constructor compares the lists once and fills the summary and the rows from that one
 * result. compare() wraps this in a modal run and reduces the outcome to a bool, leaving the
 * change itself to the caller.
 */
#include "comparison_dialog.h"

#include "dialog_layout.h"
#include "icons.h"
#include "recipe_comparison.h"
#include "services/recipe_diff.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

// Both lists are read only during construction, so they need not outlive it. An empty `acceptText`
// makes the dialog purely informative, with Close as its only button in the bottom row.
ComparisonDialog::ComparisonDialog(QWidget* parent, const QString& title, const QString& intro,
                                   const std::vector<Recipe>& before, const std::vector<Recipe>& after,
                                   TemperatureUnit unit, const QString& acceptText)
    : OverlayDialog(parent, title, QSize(540, 540), ClickOutside::closes) {
    setObjectName(QStringLiteral("comparisonDialog"));
    auto* layout = new QVBoxLayout(card());
    layout->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    layout->setSpacing(12);
    auto* close = makeCloseButton(card());
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    layout->addLayout(makeDialogHeader(icons::search, title, close, card()));

    auto* introLabel = makeRoleLabel(intro, "dialogMessage", card());
    introLabel->setObjectName(QStringLiteral("comparisonIntro"));
    introLabel->setTextFormat(Qt::PlainText);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    const RecipeDiff diff = RecipeDiff::compare(before, after);
    const QString summary = diff.isEmpty()
                                ? tr("No differences: both hold the same recipes in the same order.")
                                : comparisonSummary(diff);
    auto* summaryLabel = makeRoleLabel(summary, "secondary", card());
    summaryLabel->setObjectName(QStringLiteral("comparisonSummary"));
    summaryLabel->setWordWrap(true);
    layout->addWidget(summaryLabel);

    m_list = new ComparisonList(card());
    m_list->setObjectName(QStringLiteral("comparisonList"));
    m_list->setAccessibleName(tr("Differences"));
    m_list->setAccessibleDescription(summary);
    m_list->addRows(comparisonRows(diff, before, after, unit));
    if (m_list->count() > 0) {
        // Starts with a selected row, so the arrow keys have a place to move from once the list
        // gets the focus.
        m_list->setCurrentRow(0);
    }
    m_list->setVisible(!diff.isEmpty());
    layout->addWidget(m_list, 1);
    if (diff.isEmpty()) {
        // The hidden list no longer fills the middle; the stretch takes its place and keeps the
        // buttons at the bottom.
        layout->addStretch(1);
    }
    setAccessibleDescription(intro + QLatin1Char(' ') + summary);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_close = new QPushButton(tr("Close"), card());
    m_close->setObjectName(QStringLiteral("closeDialogButton"));
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_close);
    if (!acceptText.isEmpty()) {
        // The list changes only on a deliberate press: Enter closes.
        m_close->setProperty("variant", "outlined");
        auto* accept = new QPushButton(acceptText, card());
        accept->setObjectName(QStringLiteral("acceptButton"));
        accept->setAutoDefault(false);
        connect(accept, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(accept);
    }
    // Neither button is auto-default, so Close stays the default even when the focus moves to the
    // accept button.
    m_close->setDefault(true);
    layout->addLayout(buttons);
}

// The list gets the focus if it has something to show, otherwise Close does. compare() asks before
// the dialog is shown, when isVisible() would still be false, hence isVisibleTo().
QWidget* ComparisonDialog::firstFocus() const {
    return m_list->isVisibleTo(this) ? static_cast<QWidget*>(m_list) : m_close;
}

bool ComparisonDialog::compare(QWidget* parent, const QString& title, const QString& intro,
                               const std::vector<Recipe>& before, const std::vector<Recipe>& after,
                               TemperatureUnit unit, const QString& acceptText) {
    // On the heap: the parent may go away while the dialog runs.
    QPointer<ComparisonDialog> dialog =
        new ComparisonDialog(parent, title, intro, before, after, unit, acceptText);
    dialog->firstFocus()->setFocus();
    const int result = dialog->run();
    // The null check covers a dialog destroyed together with its parent during run(). Without an
    // accept text the answer is false whatever the result code, since nothing was offered to agree
    // to.
    const bool accepted = !dialog.isNull() && result == QDialog::Accepted && !acceptText.isEmpty();
    delete dialog.data();
    return accepted;
}

} // namespace corvalen
