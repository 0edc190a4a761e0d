/*
 * Shows a document's recipes as a searchable, sortable list, or an empty page with Open buttons
 * while there are none. The document's recipes pass through a list model and then a filter model
 * to the view, so a view row has to be mapped back through the filter before it names a recipe.
 * Clicks and selection keys change the document's selection, and the document's signals bring the
 * result back to the view. The search field and pickers work the same way: they set the filter,
 * and its viewChanged signal leads to refresh(), which updates the controls. The list page is
 * built on the first refresh() that finds recipes, so its widgets are null until then.
 */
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
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace corvalen {

namespace {

// In the search field, Undo and Redo go to the list's while the field has nothing of its own to
// undo or redo: a line edit takes those keys even then, and they would do nothing.
class ListUndoInField final : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter is installed on the search field alone, which is what makes the cast to QLineEdit
    // valid. Example: Ctrl+Z in a field nobody has typed in finds isUndoAvailable() false and goes
    // on to the window, while after typing it undoes the text.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* field = static_cast<QLineEdit*>(watched);
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->matches(QKeySequence::Undo) && !field->isUndoAvailable()) ||
                (key->matches(QKeySequence::Redo) && !field->isRedoAvailable())) {
                // An ignored ShortcutOverride lets Qt go on to its shortcuts, and returning true
                // keeps the field from seeing the event and accepting it. Both are needed for the
                // key to leave the field.
                event->ignore();
                return true; // the window's Undo or Redo takes the key
            }
        }
        return false;
    }
};

} // namespace

namespace {
// These values are indexes into m_pages, so they must match the order of its addWidget() calls:
// the empty page in the constructor, then the list page in ensureListPage().
enum ListPage { EmptyPage, ListPageIndex };
}

// The model and filter exist from the start, although the list page comes later, because refresh()
// and the list page's connections use them. Both must be created before the refresh() at the end.
ListPanel::ListPanel(RecipeDocument* document, Actions* actions, TemperatureUnit unit, QWidget* parent)
    : QWidget(parent), m_document(document), m_actions(actions), m_unit(unit) {
    setObjectName(QStringLiteral("listPanel"));
    setFixedWidth(350);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(this);
    outer->addWidget(m_pages);
    m_pages->addWidget(buildEmptyPage());

    m_model = new RecipeListModel(m_document, m_unit, this);
    m_filter = new RecipeFilterModel(this);
    m_filter->setSourceModel(m_model);
    // Qt calls slots in the order they were connected, so the panel is already up to date when
    // filterChanged reaches its listeners.
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &ListPanel::refresh);
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &ListPanel::filterChanged);
    connect(document, &RecipeDocument::recipesChanged, this, &ListPanel::refresh);
    connect(document, &RecipeDocument::currentRecipeChanged, this, &ListPanel::syncViewSelection);
    connect(document, &RecipeDocument::selectionChanged, this, &ListPanel::syncViewSelection);
    connect(document, &RecipeDocument::selectionChanged, this, &ListPanel::announceSelection);
    // The document may already hold recipes, and no signal would report those, so the first page
    // is chosen here.
    refresh();
}

// Runs once, from the constructor. It keeps the Open button for focusTarget() and the drive button
// for setDriveOffer(), which can therefore be called before any list page exists.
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
    // Stays hidden until setDriveOffer() gets a drive name, as the button has no text before that.
    m_driveButton->hide();
    connect(m_driveButton, &QPushButton::clicked, this, &ListPanel::driveOfferChosen);
    emptyLayout->addWidget(m_driveButton, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    return empty;
}

// Built when the first recipes arrive: a start shows the empty page, and the search field,
// pickers and list view cost start-up time and memory that nothing shows yet.
void ListPanel::ensureListPage() {
    // m_listView doubles as the sign that the page is built. refresh() calls this each time there
    // are recipes, and a second build would add another page and replace the member pointers.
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
    // Has to be the second page added, so that its index equals ListPageIndex.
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
    // The field is the filter object's parent, so the two are destroyed together.
    m_searchField->installEventFilter(new ListUndoInField(m_searchField));
    m_searchField->addAction(glyphIcon(icons::search, colors().secondaryText), QLineEdit::LeadingPosition);
    m_clearSearchAction = m_searchField->addAction(glyphIcon(icons::close, colors().secondaryText, 16),
                                                   QLineEdit::TrailingPosition);
    m_clearSearchAction->setText(tr("Clear search"));
    m_clearSearchAction->setToolTip(tr("Clear search"));
    connect(m_clearSearchAction, &QAction::triggered, this, [this] { m_searchField->clear(); });
    // textChanged also fires when code sets the text, so the clear action needs no filter call of
    // its own, and showControlsAsFiltered() has to block signals when it writes to the field.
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
    // Connected after the items are added: the first item put into an empty combo box becomes
    // current and emits currentIndexChanged, which would set the filter while the page is still
    // being built.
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
    // A view does not take ownership of its delegate, so the view is passed as the parent to have
    // it freed. The delegate starts with m_unit, which setTemperatureUnit() keeps current even
    // before this page exists.
    m_cards = new RecipeCardDelegate(m_unit, m_listView);
    m_listView->setItemDelegate(m_cards);
    column->addWidget(m_listView, 1);
    // Drags happen only in the list's own order, where a view row is a list row.
    connect(m_listView, &RecipeListView::moveRequested, this,
            [this](int from, int to) { m_model->moveRows({}, from, 1, {}, to); });
    // Only a click, Shift+Up/Down and Ctrl+A select from the view (the plain arrow keys belong to
    // the screen): focus coming in by Tab, or rows filtered away, move the view's current row
    // but never the selection.
    connect(m_listView, &RecipeListView::rowPressed, this, &ListPanel::rowPressed);
    connect(m_listView, &RecipeListView::extendRequested, this, &ListPanel::extendSelection);
    connect(m_listView, &RecipeListView::selectAllRequested, this, &ListPanel::selectAllShown);
}

// Turns a press into a document selection and leaves the view's own selection to
// syncViewSelection(). Shift selects from the anchor without moving it, so successive Shift+clicks
// pivot on one row: with A to E shown, a click on B, then Shift+click on D, selects B to D, and a
// further Shift+click on A selects A and B. A plain click or Ctrl+click moves the anchor.
void ListPanel::rowPressed(const QModelIndex& index, Qt::KeyboardModifiers modifiers) {
    const RecipePtr recipe = m_model->recipeAt(m_filter->mapToSource(index).row());
    if (!recipe) {
        return;
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        RecipePtr anchor = m_anchor.lock();
        // The anchor is unusable once its recipe is freed, has left the list or is filtered out.
        // The range then starts from the current recipe, or from the pressed one when there is no
        // current recipe.
        if (!anchor || !m_filter->mapFromSource(m_model->index(m_model->rowOf(anchor.get()))).isValid()) {
            anchor = m_document->currentRecipe() ? m_document->currentRecipe() : recipe;
        }
        RecipeList range = shownBetween(anchor, recipe);
        // Ctrl+Shift adds the range to what was selected. The two lists may overlap, so
        // setSelection() can be given a recipe twice and in an order other than the list's.
        if (modifiers.testFlag(Qt::ControlModifier)) {
            const RecipeList before = m_document->selectedRecipes();
            range.insert(range.end(), before.begin(), before.end());
        }
        m_document->setSelection(range, recipe);
        return;
    }
    // Set before the document is changed, because syncViewSelection() may run during that change
    // and moves the anchor to the current recipe when just one stays selected.
    m_anchor = recipe;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        RecipeList selected = m_document->selectedRecipes();
        const auto it = std::find(selected.begin(), selected.end(), recipe);
        if (it != selected.end()) {
            selected.erase(it);
            // The current recipe is passed on unchanged, even when it is the one just dropped.
            m_document->setSelection(selected, m_document->currentRecipe());
        } else {
            selected.push_back(recipe);
            m_document->setSelection(selected, recipe);
        }
        return;
    }
    m_document->setCurrentRecipe(recipe);
}

// The result is in list order whichever end comes first: with A to E shown, from D to B gives B,
// C, D. If `from` is not shown the result is `to` alone, and if `to` is not shown it is empty.
RecipeList ListPanel::shownBetween(const RecipePtr& from, const RecipePtr& to) const {
    const RecipeList shown = filteredRecipes();
    const auto a = std::find(shown.begin(), shown.end(), from);
    const auto b = std::find(shown.begin(), shown.end(), to);
    if (a == shown.end() || b == shown.end()) {
        return b == shown.end() ? RecipeList{} : RecipeList{to};
    }
    return a <= b ? RecipeList(a, b + 1) : RecipeList(b, a + 1);
}

// Moves the current row by `step` and selects from the anchor to it, so stepping back towards the
// anchor shrinks the selection: with the anchor on row 1 and the current recipe on row 3, a step
// of -1 selects rows 1 and 2.
void ListPanel::extendSelection(int step) {
    const RecipeList shown = filteredRecipes();
    if (shown.empty()) {
        return;
    }
    const RecipePtr current = m_document->currentRecipe();
    const auto at = std::find(shown.begin(), shown.end(), current);
    const int last = int(shown.size()) - 1;
    const int row = at == shown.end() ? -1 : int(at - shown.begin());
    // The target stays inside the list: of 5 rows, row 3 with a step of 5 gives row 4. When the
    // current recipe is not shown, a positive step enters at the first row and a negative one at
    // the last.
    const int target = row < 0 ? (step > 0 ? 0 : last) : std::clamp(row + step, 0, last);
    RecipePtr anchor = m_anchor.lock();
    if (!anchor || std::find(shown.begin(), shown.end(), anchor) == shown.end()) {
        // Without a usable anchor the range starts at the current row, or at the target when the
        // current recipe is not shown, which selects that single row. It is stored so that the
        // next step extends from the same place.
        anchor = row >= 0 ? current : shown[std::size_t(target)];
        m_anchor = anchor;
    }
    m_document->setSelection(shownBetween(anchor, shown[std::size_t(target)]), shown[std::size_t(target)]);
}

// The current recipe is passed on as it is, rather than moving to the first or last row. With no
// rows shown the selection is left alone.
void ListPanel::selectAllShown() {
    const RecipeList shown = filteredRecipes();
    if (!shown.empty()) {
        m_document->setSelection(shown, m_document->currentRecipe());
    }
}

// Example: B, C and D are selected with B current, and a search leaves C and D. Two of three are
// kept, so the selection becomes C and D with C current. A true result tells syncViewSelection()
// to stop, since the selection change starts it afresh.
bool ListPanel::keepSelectionShown() {
    const int selected = m_document->selectedCount();
    if (selected == 0) {
        return false;
    }
    RecipeList kept;
    for (const RecipePtr& r : filteredRecipes()) {
        if (m_document->isSelected(r.get())) {
            kept.push_back(r);
        }
    }
    // Comparing counts is enough because `kept` holds nothing but selected recipes. Equal counts
    // also end the round of calls that setSelection() starts, as the second pass has nothing to
    // drop.
    if (int(kept.size()) == selected) {
        return false;
    }
    // The current one gives way to the first selected recipe the list still shows, or to none.
    const RecipePtr current = m_document->currentRecipe();
    const bool currentShown = std::find(kept.begin(), kept.end(), current) != kept.end();
    m_document->setSelection(kept, currentShown ? current : (kept.empty() ? nullptr : kept.front()));
    return true;
}

// Below two the remembered text is forgotten, so going from 3 selected to 1 and back to 3 is
// spoken again, while repeated signals with the same counts stay silent.
void ListPanel::announceSelection() {
    const int count = m_document->selectedCount();
    if (count < 2) {
        m_selectionSaid.clear();
        return;
    }
    const QString text = tr("%1 of %2 recipes selected").arg(count).arg(m_filter->rowCount());
    if (text != m_selectionSaid) {
        m_selectionSaid = text;
        announce(this, text);
    }
}

// Walks the filter's rows and maps each back to the model, which gives the order on screen. The
// list is built anew on each call, so callers keep a copy while they work with iterators.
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

void ListPanel::focusList() {
    // The list page can be current only after ensureListPage() has run, so this check also covers
    // m_listView still being null.
    if (m_pages->currentIndex() == ListPageIndex) {
        m_listView->setFocus(Qt::OtherFocusReason);
    }
}

void ListPanel::focusSearch() {
    // On the empty page the search field is hidden or not yet built, so there is nothing to focus.
    if (m_pages->currentIndex() != ListPageIndex) {
        return;
    }
    m_searchField->selectAll();
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    // Gaining focus can move the caret; select again once it has settled.
    QTimer::singleShot(0, m_searchField, [field = m_searchField] { field->selectAll(); });
}

// Resets the filter alone. The search field and pickers take their state from it in
// showControlsAsFiltered(), which refresh() runs on viewChanged.
void ListPanel::clearFilters() {
    m_filter->clear();
}

void ListPanel::setTemperatureUnit(TemperatureUnit unit) {
    // Kept even when there is no list page yet, since addListView() later hands it to the card
    // delegate.
    m_unit = unit;
    m_model->setTemperatureUnit(unit);
    if (m_listView) {
        m_cards->setTemperatureUnit(unit);
        m_listView->viewport()->update();
    }
}

// Brings the whole panel in line with the document and filter. The early return for an empty
// document comes before any use of the list page's widgets, which may not exist.
// syncViewSelection() comes last because it may change the document's selection and so set off
// further signals.
void ListPanel::refresh() {
    if (m_document->isEmpty()) {
        m_pages->setCurrentIndex(EmptyPage);
        return;
    }
    ensureListPage();
    // From the empty page the keyboard goes to the list, not to whatever comes first in it.
    const QWidget* focus = QApplication::focusWidget();
    // Worked out before the page is switched, because hiding the focused widget makes Qt move the
    // focus elsewhere. Focus outside the page being left, such as in a dialog, is not touched.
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
        // Without the blockers, each control written here would set the filter again and could
        // start another refresh().
        const QSignalBlocker blockSearch(m_searchField);
        // setText() moves the caret to the end and drops the undo history, so the field is written
        // only when it differs. Otherwise typing in the middle of a word would throw the caret to
        // its end.
        if (m_searchField->text() != m_filter->searchQuery()) {
            m_searchField->setText(m_filter->searchQuery());
        }
        const QSignalBlocker blockCategory(m_categoryBox);
        // findData() returns -1 for a key the box does not hold, and max() turns that into 0, the
        // \"All\" entry. The sort box falls back to \"Custom\" in the same way.
        m_categoryBox->setCurrentIndex(std::max(0, m_categoryBox->findData(m_filter->category())));
        const QSignalBlocker blockSort(m_sortBox);
        m_sortBox->setCurrentIndex(std::max(0, m_sortBox->findData(m_filter->sortBy())));
    }
    m_clearSearchAction->setVisible(!m_filter->searchQuery().isEmpty());
    const bool filtered = m_filter->isFiltered();
    // The move handler passes view rows on as list rows. If a search showed list rows 4 and 9 as
    // view rows 0 and 1, a drag would move the wrong recipe, so reordering and dragging go off
    // together while the filter is active.
    m_model->setReorderable(!filtered);
    m_listView->setDragEnabled(!filtered);
    m_clearFiltersButton->setVisible(filtered);
}

// With 12 recipes and a search that leaves 3, the label reads \"SHOWING 3 OF 12\" and the change
// is announced. Another search that also leaves 3 gives the same text and is not announced, and
// neither is the return to the unfiltered count.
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

// The document's signals can arrive before the list page is built, hence the null check. Hidden
// recipes are dropped from the selection first, so the rows set below stand for the whole
// selection.
void ListPanel::syncViewSelection() {
    if (m_listView == nullptr || keepSelectionShown()) {
        return; // a change of the selection comes back here
    }
    // Blocking the selection model also keeps the view from hearing of the new rows, which is why
    // the viewport is repainted explicitly at the end.
    const QSignalBlocker blockSelection(m_listView->selectionModel());
    // Gives an invalid index both for a recipe that is not in the model and for one the filter
    // hides.
    const auto shownIndex = [this](const Recipe* recipe) {
        const int row = m_model->rowOf(recipe);
        return row >= 0 ? m_filter->mapFromSource(m_model->index(row)) : QModelIndex();
    };
    QItemSelection rows;
    for (const RecipePtr& r : m_document->selectedRecipes()) {
        if (const QModelIndex index = shownIndex(r.get()); index.isValid()) {
            rows.select(index, index);
        }
    }
    const QModelIndex current = shownIndex(m_document->currentRecipe().get());
    if (current.isValid()) {
        m_listView->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        // The current row only while the list has the focus: it is what reads as focused.
        if (m_listView->hasFocus()) {
            // NoUpdate moves the current row without touching the rows just selected.
            m_listView->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        }
        m_listView->scrollTo(current);
    } else {
        m_listView->selectionModel()->clear();
    }
    // A single selected recipe becomes the anchor however it was chosen, so a later Shift+click
    // reaches from it. With several selected the anchor stays where it was.
    if (m_document->selectedCount() == 1) {
        m_anchor = m_document->currentRecipe();
    }
    m_listView->viewport()->update();
}

} // namespace corvalen
