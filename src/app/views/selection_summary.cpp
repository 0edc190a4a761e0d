/*
 * Shows a multiple selection as a count, a scrolling block of names and two buttons for the whole
 * set. The constructor leaves title and names blank; setNames fills both from one list, so they
 * agree. It has to be called again whenever the selection changes.
 */
#include "selection_summary.h"

#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvalen {

SelectionSummary::SelectionSummary(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("selectionSummary"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(12);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("selectionTitle"));
    m_title->setProperty("textStyle", "headline");
    m_title->setAlignment(Qt::AlignCenter);
    column->addWidget(m_title);

    // Up to the whole list: the names scroll, the buttons stay.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("selectionScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the label fill the viewport's width, which its word wrap and centring need.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_names = new QLabel(scroll);
    m_names->setObjectName(QStringLiteral("selectionNames"));
    // Plain text keeps the line breaks that setNames puts between names and shows markup in a name
    // as typed.
    m_names->setTextFormat(Qt::PlainText);
    m_names->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_names->setWordWrap(true);
    scroll->setWidget(m_names);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns background filling on for the label, so this has to come after
    // it.
    m_names->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    buttons->addStretch();
    m_copy = makeOutlinedButton(tr("Copy All"), icons::copy, colors().text,
                                QStringLiteral("copySelectedButton"), this);
    m_delete = makeOutlinedButton(tr("Delete All"), icons::deleteBin, colors().error,
                                  QStringLiteral("deleteSelectedButton"), this);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    column->addLayout(buttons);
    connect(m_copy, &QPushButton::clicked, this, &SelectionSummary::copyRequested);
    connect(m_delete, &QPushButton::clicked, this, &SelectionSummary::deleteRequested);
}

// Replaces the whole display. An empty list gives "0 recipes selected" and a blank area; two
// recipes with the same name are counted and listed twice.
void SelectionSummary::setNames(const QStringList& names) {
    m_title->setText(tr("%1 recipes selected").arg(names.size()));
    m_names->setText(names.join(QLatin1Char('\n')));
    // Read as one sentence: the count, then every name.
    m_names->setAccessibleName(tr("Selected recipes: %1").arg(names.join(QStringLiteral(", "))));
}

} // namespace corvalen
