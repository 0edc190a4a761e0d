#include "list_panel.h"

#include "accessibility.h"
#include "actions.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "keyboard.h"
#include "recipe_card.h"
#include "recipe_filter_model.h"
#include "recipe_list_model.h"
#include "recipe_list_view.h"
#include "utils/recipe_category.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace corvalen {

namespace {
enum ListPage { EmptyPage, ListPageIndex };
}

ListPanel::ListPanel(RecipeDocument* document, Actions* actions, QWidget* parent)
    : QWidget(parent), m_document(document), m_actions(actions) {
    setObjectName(QStringLiteral("listPanel"));
    setFixedWidth(350);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);
    m_pages->addWidget(buildEmptyPage());

    m_model = new RecipeListModel(m_document, this);
    m_filter = new RecipeFilterModel(this);
    m_filter->setSourceModel(m_model);
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &ListPanel::refresh);
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &ListPanel::filterChanged);
    connect(document, &RecipeDocument::recipesChanged, this, &ListPanel::refresh);
    connect(document, &RecipeDocument::currentRecipeChanged, this, &ListPanel::syncViewSelection);
    refresh();
}

QWidget* ListPanel::buildEmptyPage() {
    auto* empty = new QWidget(m_pages);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    emptyLayout->addWidget(makeGlyphLabel(icons::folderOpen, 64, "dim", empty));
    auto* emptyText = new QLabel(tr("No recipes loaded"), empty);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setProperty("role", "emptyTitle");
    emptyLayout->addWidget(emptyText);
    auto* openLink = new QPushButton(tr("Open .FA1 file"), empty);
    m_emptyOpenButton = openLink;
    openLink->setObjectName(QStringLiteral("emptyOpenButton"));
    openLink->setProperty("variant", "text");
    openLink->setCursor(Qt::PointingHandCursor);
    connect(openLink, &QPushButton::clicked, m_actions->open, &QAction::trigger);
    emptyLayout->addWidget(openLink, 0, Qt::AlignHCenter);
    // The cooktop's file on a plugged-in drive, one click away.
    m_driveButton = new QPushButton(empty);
    m_driveButton->setObjectName(QStringLiteral("driveOpenButton"));
    m_driveButton->setProperty("variant", "text");
    m_driveButton->setCursor(Qt::PointingHandCursor);
    m_driveButton->setIcon(glyphIcon(icons::usb, colors().accent));
    m_driveButton->hide();
    connect(m_driveButton, &QPushButton::clicked, this, &ListPanel::driveOfferChosen);
    emptyLayout->addWidget(m_driveButton, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    return empty;
}

// Built when the first recipes arrive: a start shows the empty page, and the search field,
// pickers and list view cost start-up time and memory that nothing shows yet.
void ListPanel::ensureListPage() {
    if (m_listView != nullptr) {
        return;
    }
    auto* list = new QWidget(m_pages);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(10);
    addSearchField(list, column);
    column->addLayout(buildPickers(list));
    column->addLayout(buildCounterRow(list));
    column->addWidget(makeDivider(list));
    addListView(list, column);
    m_pages->addWidget(list);

    // Tab order follows the screen: search, category, sort, clear, list.
    setTabOrder(m_searchField, m_categoryBox);
    setTabOrder(m_categoryBox, m_sortBox);
    setTabOrder(m_sortBox, m_clearFiltersButton);
    setTabOrder(m_clearFiltersButton, m_listView);
}

void ListPanel::addSearchField(QWidget* page, QVBoxLayout* column) {
    m_searchField = new QLineEdit(page);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(tr("Search recipes..."));
    m_searchField->setAccessibleName(tr("Search recipes"));
    setArrowKeysStepList(m_searchField);
    m_searchField->addAction(glyphIcon(icons::search, colors().secondaryText), QLineEdit::LeadingPosition);
    m_clearSearchAction = m_searchField->addAction(glyphIcon(icons::close, colors().secondaryText, 16),
                                                   QLineEdit::TrailingPosition);
    m_clearSearchAction->setText(tr("Clear search"));
    m_clearSearchAction->setToolTip(tr("Clear search"));
    connect(m_clearSearchAction, &QAction::triggered, this, [this] { m_searchField->clear(); });
    connect(m_searchField, &QLineEdit::textChanged, m_filter, &RecipeFilterModel::setSearchQuery);
    column->addWidget(m_searchField);
}

QHBoxLayout* ListPanel::buildPickers(QWidget* page) {
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(8);
    m_categoryBox = new QComboBox(page);
    m_categoryBox->setObjectName(QStringLiteral("categoryBox"));
    m_categoryBox->setAccessibleName(tr("Category"));
    labelForAssistiveTechnology(m_categoryBox, m_categoryBox->accessibleName());
    // Shown in the user's language; the filter's own key is the item's data.
    m_categoryBox->addItem(tr("All"), QStringLiteral("All"));
    for (RecipeCategory category : kRecipeCategories) {
        m_categoryBox->addItem(displayLabel(category), label(category));
    }
    connect(m_categoryBox, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setCategory(m_categoryBox->currentData().toString()); });
    pickers->addWidget(m_categoryBox, 1);
    m_sortBox = new QComboBox(page);
    m_sortBox->setObjectName(QStringLiteral("sortBox"));
    m_sortBox->setAccessibleName(tr("Sort"));
    labelForAssistiveTechnology(m_sortBox, m_sortBox->accessibleName());
    m_sortBox->addItem(tr("Custom"), QStringLiteral("custom"));
    m_sortBox->addItem(tr("Name"), QStringLiteral("name"));
    m_sortBox->addItem(tr("Temp"), QStringLiteral("temp"));
    connect(m_sortBox, &QComboBox::currentIndexChanged, this,
            [this] { m_filter->setSortBy(m_sortBox->currentData().toString()); });
    pickers->addWidget(m_sortBox);
    return pickers;
}

QHBoxLayout* ListPanel::buildCounterRow(QWidget* page) {
    auto* counterRow = new QHBoxLayout;
    m_counterLabel = new QLabel(page);
    m_counterLabel->setObjectName(QStringLiteral("counterLabel"));
    m_counterLabel->setProperty("role", "counter");
    counterRow->addWidget(m_counterLabel, 1);
    m_clearFiltersButton = new QPushButton(tr("Clear"), page);
    m_clearFiltersButton->setObjectName(QStringLiteral("clearFiltersButton"));
    m_clearFiltersButton->setProperty("variant", "text");
    m_clearFiltersButton->setAccessibleName(tr("Clear search and filters"));
    m_clearFiltersButton->setProperty("size", "small");
    connect(m_clearFiltersButton, &QPushButton::clicked, this, &ListPanel::clearFilters);
    counterRow->addWidget(m_clearFiltersButton);
    return counterRow;
}

void ListPanel::addListView(QWidget* page, QVBoxLayout* column) {
    m_listView = new RecipeListView(page);
    m_listView->setObjectName(QStringLiteral("recipeList"));
    m_listView->setAccessibleName(tr("Recipes"));
    m_listView->setModel(m_filter);
    m_listView->setItemDelegate(new RecipeCardDelegate(m_listView));
    column->addWidget(m_listView, 1);
    // Drags happen only in the list's own order, where a view row is a list row.
    connect(m_listView, &RecipeListView::moveRequested, this,
            [this](int from, int to) { m_model->moveRows({}, from, 1, {}, to); });
    // Only a click selects from the view (the arrow keys belong to the screen): focus coming in
    // by Tab, or rows filtered away, move the view's current row but never the selection.
    connect(m_listView, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            m_document->setCurrentRecipe(m_model->recipeAt(m_filter->mapToSource(index).row()));
        }
    });
}

RecipeList ListPanel::filteredRecipes() const {
    RecipeList visible;
    visible.reserve(std::size_t(m_filter->rowCount()));
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        visible.push_back(m_model->recipeAt(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    }
    return visible;
}

bool ListPanel::isFiltered() const {
    return m_filter->isFiltered();
}

void ListPanel::setDriveOffer(const QString& driveName) {
    m_driveButton->setText(tr("Open Recipes.FA1 from %1").arg(driveName));
    m_driveButton->setVisible(!driveName.isEmpty());
}

QWidget* ListPanel::focusTarget() const {
    switch (m_pages->currentIndex()) {
    case ListPageIndex:
        return m_listView; // its current row is the selected recipe
    case EmptyPage:
        return m_emptyOpenButton;
    default:
        return nullptr;
    }
}

void ListPanel::focusSearch() {
    if (m_pages->currentIndex() != ListPageIndex) {
        return;
    }
    m_searchField->selectAll();
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    // Gaining focus can move the caret; select again once it has settled.
    QTimer::singleShot(0, m_searchField, [field = m_searchField] { field->selectAll(); });
}

void ListPanel::clearFilters() {
    m_filter->clear();
}

void ListPanel::repaintCards() {
    if (m_listView) {
        m_listView->viewport()->update();
    }
}

void ListPanel::refresh() {
    if (m_document->isEmpty()) {
        m_pages->setCurrentIndex(EmptyPage);
        return;
    }
    ensureListPage();
    // From the empty page the keyboard goes to the list, not to whatever comes first in it.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusLeavesPage = m_pages->currentIndex() != ListPageIndex && focus != nullptr &&
                                 m_pages->currentWidget()->isAncestorOf(focus);
    m_pages->setCurrentIndex(ListPageIndex);
    if (focusLeavesPage) {
        m_listView->setFocus(Qt::OtherFocusReason);
    }
    showControlsAsFiltered();
    refreshCounter();
    syncViewSelection();
}

// The controls follow the filter without feeding back into it.
void ListPanel::showControlsAsFiltered() {
    {
        const QSignalBlocker blockSearch(m_searchField);
        if (m_searchField->text() != m_filter->searchQuery()) {
            m_searchField->setText(m_filter->searchQuery());
        }
        const QSignalBlocker blockCategory(m_categoryBox);
        m_categoryBox->setCurrentIndex(std::max(0, m_categoryBox->findData(m_filter->category())));
        const QSignalBlocker blockSort(m_sortBox);
        m_sortBox->setCurrentIndex(std::max(0, m_sortBox->findData(m_filter->sortBy())));
    }
    m_clearSearchAction->setVisible(!m_filter->searchQuery().isEmpty());
    const bool filtered = m_filter->isFiltered();
    m_model->setReorderable(!filtered);
    m_listView->setDragEnabled(!filtered);
    m_clearFiltersButton->setVisible(filtered);
}

void ListPanel::refreshCounter() {
    const bool filtered = m_filter->isFiltered();
    const int total = int(m_document->recipes().size());
    const QString before = m_counterLabel->text();
    if (filtered) {
        m_counterLabel->setText(tr("SHOWING %1 OF %2").arg(m_filter->rowCount()).arg(total));
        m_counterLabel->setAccessibleName(
            tr("Showing %1 of %2 recipes").arg(m_filter->rowCount()).arg(total));
    } else {
        m_counterLabel->setText(tr("RECIPES (%1)").arg(total));
        m_counterLabel->setAccessibleName(total == 1 ? tr("1 recipe") : tr("%1 recipes").arg(total));
    }
    // A search or filter changes what the list shows without moving the focus: say so.
    if (filtered && m_counterLabel->text() != before) {
        announce(this, m_counterLabel->accessibleName());
    }
}

void ListPanel::syncViewSelection() {
    if (m_listView == nullptr) {
        return;
    }
    const QSignalBlocker blockSelection(m_listView->selectionModel());
    const int row = m_model->rowOf(m_document->currentRecipe().get());
    const QModelIndex index = row >= 0 ? m_filter->mapFromSource(m_model->index(row)) : QModelIndex();
    if (index.isValid()) {
        // The current row only while the list has the focus: it is what reads as focused.
        if (m_listView->hasFocus()) {
            m_listView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        } else {
            m_listView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
        }
        m_listView->scrollTo(index);
    } else {
        m_listView->selectionModel()->clear();
    }
    m_listView->viewport()->update();
}

} // namespace corvalen
