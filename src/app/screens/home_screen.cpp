#include "screens/home_screen.h"

#include "screens/actions.h"
#include "screens/recipe_filter_model.h"
#include "screens/recipe_list_model.h"
#include "screens/recipe_list_view.h"
#include "screens/shortcuts.h"
#include "theme/corvalen_theme.h"
#include "theme/icons.h"
#include "utils/recipe_category.h"
#include "widgets/accessibility.h"
#include "widgets/dialog_layout.h"
#include "widgets/keyboard.h"
#include "widgets/notice.h"
#include "widgets/recipe_card.h"
#include "widgets/recipe_detail.h"
#include "widgets/spinner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

enum ListPage { BusyPage, EmptyPage, ListPageIndex };
enum DetailPage { EmptyDetailPage, RecipeDetailPage };

// The part of a path after its last "/" or "\".
QString fileNameOf(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The app bar's square icon buttons, which click focus too.
QToolButton* appBarButton(char16_t glyph, const QString& name, QWidget* parent) {
    QToolButton* button = makeIconButton(glyph, 22, name, parent);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(40, 40);
    return button;
}

// The logo as a clickable 56 x 56 image with rounded corners.
class LogoButton : public QToolButton {
public:
    explicit LogoButton(QWidget* parent) : QToolButton(parent) {
        setFixedSize(56, 56);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QCoreApplication::translate("corvalen::HomeScreen", "About Recipe Manager"));
        setToolTip(QCoreApplication::translate("corvalen::HomeScreen", "About"));
        setProperty("role", "logo");
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, logoPixmap(width(), 0, kCornerRadius));
        if (hasFocus()) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor::fromRgba(colors().accent), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
        }
    }

private:
    static constexpr qreal kCornerRadius = 12;
};

// `button` is enabled and described as `action` is.
void followAction(QAbstractButton* button, QAction* action) {
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setToolTip(action->toolTip());
    };
    QObject::connect(action, &QAction::changed, button, follow);
    follow();
}

} // namespace

HomeScreen::HomeScreen(RecipeDocument* document, Actions* actions, QWidget* parent)
    : QWidget(parent), m_document(document), m_actions(actions) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_StyledBackground, true);
    // The background is no Tab stop: the keyboard lives on the list and the controls.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Recipe Manager"));

    // While rows come and go, the view's current row must not drag the selection along.
    // Connected before the list model is, so this holds before the view hears of a change.
    for (auto signal : {&RecipeDocument::rowsAboutToBeInserted, &RecipeDocument::rowsAboutToBeRemoved,
                        &RecipeDocument::rowAboutToBeMoved}) {
        connect(document, signal, this, [this] { m_syncingSelection = true; });
    }
    connect(document, &RecipeDocument::aboutToBeReset, this, [this] { m_syncingSelection = true; });

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildHeader());
    page->addWidget(makeDivider(this));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(buildRecipeList());
    body->addWidget(makeDivider(this, Qt::Vertical));
    body->addWidget(buildDetailArea(), 1);
    page->addLayout(body, 1);

    m_notice = new Notice(this);
    buildShortcuts();

    connect(document, &RecipeDocument::recipesChanged, this, [this] {
        m_syncingSelection = false;
        if (m_selectedRecipe && m_document->indexOf(m_selectedRecipe.get()) < 0) {
            m_selectedRecipe.reset(); // gone from the list; the command's touch picks the next
        }
        refresh();
    });
    connect(document, &RecipeDocument::rowChanged, this, [this](int row) {
        // An edit of the recipe on show gives it a fresh panel.
        if (row >= 0 && m_document->recipes()[row] == m_selectedRecipe) {
            m_detailShown.reset();
            refreshDetail();
        }
    });
    connect(document, &RecipeDocument::touched, this, &HomeScreen::followTouch);
    connect(document, &RecipeDocument::filePathChanged, this, &HomeScreen::refreshHeader);
    connect(document, &RecipeDocument::modifiedChanged, this, &HomeScreen::refreshHeader);
    refresh();
}

HomeScreen::~HomeScreen() = default;

void bindButton(QAbstractButton* button, QAction* action) {
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    followAction(button, action);
}

QWidget* HomeScreen::buildHeader() {
    auto* header = new QFrame(this);
    header->setProperty("role", "appBar");
    header->setObjectName(QStringLiteral("header"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 10, 16, 10);
    row->setSpacing(12);

    row->addWidget(makeGlyphLabel(icons::flame, 30, "accent", header));

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(tr("RECIPE MANAGER"), header);
    title->setObjectName(QStringLiteral("appTitle"));
    QFont titleFont = monoFont(18, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    title->setFont(titleFont);
    auto* subtitle = new QLabel(tr("for Corvalen"), header);
    subtitle->setProperty("role", "appSubtitle");
    titles->addWidget(title);
    titles->addWidget(subtitle);
    row->addLayout(titles);
    row->addSpacing(12);

    m_fileLabel = new QLabel(header);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setProperty("role", "fileName");
    row->addWidget(m_fileLabel);

    m_unsavedBadge = new QLabel(tr("UNSAVED"), header);
    m_unsavedBadge->setObjectName(QStringLiteral("unsavedBadge"));
    m_unsavedBadge->setProperty("role", "badge");
    m_unsavedBadge->setAccessibleName(tr("Unsaved changes"));
    // A small pill beside the file name, not a block as high as the header.
    m_unsavedBadge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(m_unsavedBadge, 0, Qt::AlignVCenter);
    row->addStretch(1);

    auto* open = appBarButton(icons::folderOpen, tr("Open"), header);
    open->setObjectName(QStringLiteral("openButton"));
    bindButton(open, m_actions->open);
    row->addWidget(open);

    auto* save = appBarButton(icons::save, tr("Save As"), header);
    save->setObjectName(QStringLiteral("saveButton"));
    bindButton(save, m_actions->saveAs);
    row->addWidget(save);

    auto* add = new QPushButton(glyphIcon(icons::add, colors().onAccent), tr("Add"), header);
    add->setObjectName(QStringLiteral("addButton"));
    add->setCursor(Qt::PointingHandCursor);
    bindButton(add, m_actions->add);
    row->addWidget(add);

    auto* wizard = new QPushButton(glyphIcon(icons::wand, colors().text), tr("Wizard"), header);
    wizard->setObjectName(QStringLiteral("wizardButton"));
    wizard->setProperty("variant", "outlined");
    wizard->setCursor(Qt::PointingHandCursor);
    bindButton(wizard, m_actions->wizard);
    row->addWidget(wizard);

    auto* more = appBarButton(icons::moreVert, tr("More Options"), header);
    more->setObjectName(QStringLiteral("moreButton"));
    more->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("moreMenu"));
    menu->addAction(m_actions->undo);
    menu->addAction(m_actions->redo);
    menu->addAction(m_actions->moveUp);
    menu->addAction(m_actions->moveDown);
    menu->addSeparator();
    menu->addAction(m_actions->backupHistory);
    menu->addSeparator();
    menu->addAction(m_actions->exportCsv);
    menu->addAction(m_actions->exportJson);
    menu->addSeparator();
    menu->addAction(m_actions->importCsv);
    menu->addAction(m_actions->importJson);
    menu->addSeparator();
    menu->addMenu(m_actions->recentMenu);
    menu->addSeparator();
    menu->addMenu(m_actions->unitMenu);
    menu->addAction(m_actions->highContrast);
    more->setMenu(menu);
    row->addWidget(more);

    auto* logo = new LogoButton(header);
    logo->setObjectName(QStringLiteral("logoButton"));
    connect(logo, &QToolButton::clicked, m_actions->about, &QAction::trigger);
    row->addSpacing(4);
    row->addWidget(logo);
    return header;
}

QWidget* HomeScreen::buildRecipeList() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("listPanel"));
    panel->setFixedWidth(350);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    m_listPages = new QStackedWidget(panel);
    outer->addWidget(m_listPages);

    // Busy.
    auto* busy = new QWidget(m_listPages);
    auto* busyLayout = new QVBoxLayout(busy);
    busyLayout->addStretch();
    busyLayout->addWidget(new Spinner(busy), 0, Qt::AlignCenter);
    busyLayout->addStretch();
    m_listPages->addWidget(busy);

    // Nothing loaded.
    auto* empty = new QWidget(m_listPages);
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
    connect(m_driveButton, &QPushButton::clicked, this, &HomeScreen::driveOfferChosen);
    emptyLayout->addWidget(m_driveButton, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_listPages->addWidget(empty);

    m_model = new RecipeListModel(m_document, this);
    m_filter = new RecipeFilterModel(this);
    m_filter->setSourceModel(m_model);
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &HomeScreen::refreshList);
    connect(m_filter, &RecipeFilterModel::viewChanged, this, &HomeScreen::listOrderShownChanged);
    return panel;
}

// Built when the first recipes arrive: a start shows the empty page, and the search field,
// pickers and list view cost start-up time and memory that nothing shows yet.
void HomeScreen::ensureListPage() {
    if (m_listView != nullptr) {
        return;
    }
    auto* list = new QWidget(m_listPages);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(10);

    m_searchField = new QLineEdit(list);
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
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QScopedValueRollback guard(m_syncingSelection, true);
        m_filter->setSearchQuery(text);
    });
    column->addWidget(m_searchField);

    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(8);
    m_categoryBox = new QComboBox(list);
    m_categoryBox->setObjectName(QStringLiteral("categoryBox"));
    m_categoryBox->setAccessibleName(tr("Category"));
    labelForAssistiveTechnology(m_categoryBox, m_categoryBox->accessibleName());
    // Shown in the user's language; the filter's own key is the item's data.
    m_categoryBox->addItem(tr("All"), QStringLiteral("All"));
    for (RecipeCategory category : kRecipeCategories) {
        m_categoryBox->addItem(displayLabel(category), label(category));
    }
    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, [this] {
        const QScopedValueRollback guard(m_syncingSelection, true);
        m_filter->setCategory(m_categoryBox->currentData().toString());
    });
    pickers->addWidget(m_categoryBox, 1);
    m_sortBox = new QComboBox(list);
    m_sortBox->setObjectName(QStringLiteral("sortBox"));
    m_sortBox->setAccessibleName(tr("Sort"));
    labelForAssistiveTechnology(m_sortBox, m_sortBox->accessibleName());
    m_sortBox->addItem(tr("Custom"), QStringLiteral("custom"));
    m_sortBox->addItem(tr("Name"), QStringLiteral("name"));
    m_sortBox->addItem(tr("Temp"), QStringLiteral("temp"));
    connect(m_sortBox, &QComboBox::currentIndexChanged, this, [this] {
        const QScopedValueRollback guard(m_syncingSelection, true);
        m_filter->setSortBy(m_sortBox->currentData().toString());
    });
    pickers->addWidget(m_sortBox);
    column->addLayout(pickers);

    auto* counterRow = new QHBoxLayout;
    m_counterLabel = new QLabel(list);
    m_counterLabel->setObjectName(QStringLiteral("counterLabel"));
    m_counterLabel->setProperty("role", "counter");
    counterRow->addWidget(m_counterLabel, 1);
    m_clearFiltersButton = new QPushButton(tr("Clear"), list);
    m_clearFiltersButton->setObjectName(QStringLiteral("clearFiltersButton"));
    m_clearFiltersButton->setProperty("variant", "text");
    m_clearFiltersButton->setAccessibleName(tr("Clear search and filters"));
    m_clearFiltersButton->setProperty("size", "small");
    connect(m_clearFiltersButton, &QPushButton::clicked, this, &HomeScreen::clearFilters);
    counterRow->addWidget(m_clearFiltersButton);
    column->addLayout(counterRow);
    column->addWidget(makeDivider(list));

    m_listView = new RecipeListView(list);
    m_listView->setObjectName(QStringLiteral("recipeList"));
    m_listView->setAccessibleName(tr("Recipes"));
    m_listView->setModel(m_filter);
    m_listView->setItemDelegate(new RecipeCardDelegate(m_listView));
    column->setContentsMargins(12, 12, 12, 0);
    column->addWidget(m_listView, 1);
    // Drags happen only in the list's own order, where a view row is a list row.
    connect(m_listView, &RecipeListView::moveRequested, this,
            [this](int from, int to) { m_model->moveRows({}, from, 1, {}, to); });
    // Only a click selects from the view (the arrow keys belong to the screen): focus coming in
    // by Tab, or rows filtered away, move the view's current row but never the selection.
    connect(m_listView, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            selectRecipe(m_model->recipeAt(m_filter->mapToSource(index).row()));
        }
    });
    m_listPages->addWidget(list);

    // Tab order follows the screen: search, category, sort, clear, list.
    setTabOrder(m_searchField, m_categoryBox);
    setTabOrder(m_categoryBox, m_sortBox);
    setTabOrder(m_sortBox, m_clearFiltersButton);
    setTabOrder(m_clearFiltersButton, m_listView);
}

QWidget* HomeScreen::buildDetailArea() {
    m_detailPages = new QStackedWidget(this);
    m_detailPages->setObjectName(QStringLiteral("detailArea"));
    m_detailPages->addWidget(new EmptyRecipeDetail(m_detailPages));
    return m_detailPages;
}

// Built on the first selection: a start shows no recipe, and the panel with its gauges is the
// largest part of the window.
RecipeDetail* HomeScreen::recipeDetail() {
    if (m_detail == nullptr) {
        m_detail = new RecipeDetail(m_detailPages);
        connect(m_detail, &RecipeDetail::editRequested, m_actions->edit, &QAction::trigger);
        connect(m_detail, &RecipeDetail::copyRequested, m_actions->duplicate, &QAction::trigger);
        connect(m_detail, &RecipeDetail::deleteRequested, m_actions->remove, &QAction::trigger);
        // The panel's buttons show their command's state, and no notice hides them.
        const QList<QPushButton*> buttons = m_detail->commandButtons();
        const QList<QAction*> commands{m_actions->edit, m_actions->duplicate, m_actions->remove};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            followAction(buttons[i], commands[i]);
            m_notice->keepClearOf(buttons[i]);
        }
        m_detailPages->insertWidget(RecipeDetailPage, m_detail);
    }
    return m_detail;
}

void HomeScreen::buildShortcuts() {
    // Moving through the list is no command: these keys stay with the screen.
    const auto bind = [this](const QKeySequence& keys, auto&& action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(true);
        // Keys belong to the home screen only while no dialog is open over it.
        connect(shortcut, &QShortcut::activated, this, [action] {
            if (QApplication::activeModalWidget() == nullptr &&
                QApplication::activePopupWidget() == nullptr) {
                action();
            }
        });
    };
    bind(QKeySequence(kCommandModifier | Qt::Key_F), [this] { focusSearch(); });
    bind(QKeySequence(Qt::Key_Up), [this] { selectPreviousRecipe(); });
    bind(QKeySequence(Qt::Key_Down), [this] { selectNextRecipe(); });
    bind(QKeySequence(Qt::Key_Escape), [this] { escapePressed(); });
}

void HomeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        // Keys work without a first click.
        if (QWidget* target = focusTarget()) {
            target->setFocus(Qt::OtherFocusReason);
        }
    }
}

QWidget* HomeScreen::focusTarget() const {
    switch (m_listPages->currentIndex()) {
    case ListPageIndex:
        return m_listView; // its current row is the selected recipe
    case EmptyPage:
        return m_emptyOpenButton;
    default:
        return nullptr;
    }
}

bool HomeScreen::canTakeFocus(const QWidget* widget) const {
    return widget != nullptr && isAncestorOf(widget) && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void HomeScreen::takeFocusBack() {
    // Frameless overlays leave no focus behind when they close; without it the keys
    // of the shortcut table would go nowhere.
    if (!canTakeFocus(QApplication::focusWidget())) {
        restoreFocus(nullptr);
    }
}

void HomeScreen::restoreFocus(QWidget* previous) {
    if (QApplication::activeModalWidget() != nullptr || !isVisible()) {
        return; // a dialog still holds the keyboard
    }
    QWidget* target = canTakeFocus(previous) ? previous : focusTarget();
    if (target != nullptr) {
        activateWindow();
        target->setFocus(Qt::OtherFocusReason);
    }
}

// ---- State and refresh ---------------------------------------------------

RecipeList HomeScreen::filteredRecipes() const {
    RecipeList visible;
    visible.reserve(std::size_t(m_filter->rowCount()));
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        visible.push_back(m_model->recipeAt(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    }
    return visible;
}

bool HomeScreen::showsListOrder() const {
    return !m_filter->isFiltered();
}

QString HomeScreen::noticeText() const {
    return m_notice->text();
}

void HomeScreen::setLoading(bool loading) {
    m_isLoading = loading;
    refreshList();
}

void HomeScreen::showNotice(const QString& text) {
    m_notice->showMessage(text);
}

void HomeScreen::setDriveOffer(const QString& driveName) {
    m_driveButton->setText(tr("Open Recipes.FA1 from %1").arg(driveName));
    m_driveButton->setVisible(!driveName.isEmpty());
}

void HomeScreen::refresh() {
    refreshHeader();
    refreshList();
    refreshDetail();
}

void HomeScreen::refreshHeader() {
    const std::optional<QString>& path = m_document->filePath();
    m_fileLabel->setText(path ? fileNameOf(*path) : tr("No file loaded"));
    // The name alone can stand for two files; the full path tells them apart.
    const QString fullPath = path ? QDir::toNativeSeparators(*path) : QString();
    m_fileLabel->setToolTip(fullPath);
    m_fileLabel->setAccessibleDescription(fullPath);
    const bool appears = m_document->isModified() && m_unsavedBadge->isHidden();
    m_unsavedBadge->setVisible(m_document->isModified());
    if (appears) {
        announce(this, m_unsavedBadge->accessibleName());
    }
}

void HomeScreen::refreshList() {
    if (m_isLoading) {
        m_listPages->setCurrentIndex(BusyPage);
        return;
    }
    if (m_document->isEmpty()) {
        m_listPages->setCurrentIndex(EmptyPage);
        return;
    }
    ensureListPage();
    // From the empty page the keyboard goes to the list, not to whatever comes first in it.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusLeavesPage = m_listPages->currentIndex() != ListPageIndex && focus != nullptr &&
                                 m_listPages->currentWidget()->isAncestorOf(focus);
    m_listPages->setCurrentIndex(ListPageIndex);
    if (focusLeavesPage) {
        m_listView->setFocus(Qt::OtherFocusReason);
    }

    // Controls follow the view without feeding back into it.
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
    m_clearFiltersButton->setVisible(filtered);
    syncViewSelection();
}

void HomeScreen::syncViewSelection() {
    if (m_listView == nullptr) {
        return;
    }
    m_model->setSelected(m_selectedRecipe.get());
    const QScopedValueRollback guard(m_syncingSelection, true);
    const QSignalBlocker blockSelection(m_listView->selectionModel());
    const int row = m_model->rowOf(m_selectedRecipe.get());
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

void HomeScreen::temperatureUnitChanged() {
    m_detailShown.reset(); // rebuilt in the new unit
    refreshDetail();
    update(); // every painted temperature: cards, chips, dial
    if (m_listView) {
        m_listView->viewport()->update();
    }
}

void HomeScreen::refreshDetail() {
    if (!m_selectedRecipe) {
        m_detailShown.reset();
        m_detailPages->setCurrentIndex(EmptyDetailPage);
        return;
    }
    // A new recipe gets a fresh panel (raw data collapsed); other refreshes keep it as it is.
    if (m_detailShown.lock() != m_selectedRecipe) {
        recipeDetail()->setRecipe(*m_selectedRecipe);
        m_detailShown = m_selectedRecipe;
    }
    m_detailPages->setCurrentIndex(RecipeDetailPage);
}

// ---- Selection and list ----------------------------------------------------

void HomeScreen::followTouch(const RecipePtr& recipe) {
    if (recipe) {
        selectRecipe(recipe);
    } else if (!m_selectedRecipe || m_document->indexOf(m_selectedRecipe.get()) < 0) {
        // The selected recipe went away: the first one takes its place.
        const RecipeList& recipes = m_document->recipes();
        selectRecipe(recipes.empty() ? nullptr : recipes.front());
    }
}

void HomeScreen::selectRecipe(const RecipePtr& recipe) {
    if (recipe == m_selectedRecipe) {
        return;
    }
    m_selectedRecipe = recipe;
    syncViewSelection();
    refreshDetail();
    emit selectionChanged();
}

void HomeScreen::selectNextRecipe() {
    const RecipeList visible = filteredRecipes();
    if (visible.empty()) {
        return;
    }
    if (!m_selectedRecipe) {
        selectRecipe(visible.front());
        return;
    }
    // Stepping moves from the selected object's own row, even among equal names.
    const auto it = std::find(visible.begin(), visible.end(), m_selectedRecipe);
    const qsizetype i = it == visible.end() ? -1 : it - visible.begin();
    if (i < qsizetype(visible.size()) - 1) {
        selectRecipe(visible[i + 1]);
    }
}

void HomeScreen::selectPreviousRecipe() {
    const RecipeList visible = filteredRecipes();
    if (visible.empty()) {
        return;
    }
    if (!m_selectedRecipe) {
        selectRecipe(visible.back());
        return;
    }
    const auto it = std::find(visible.begin(), visible.end(), m_selectedRecipe);
    if (it != visible.end() && it != visible.begin()) {
        selectRecipe(*(it - 1));
    }
}

void HomeScreen::clearFilters() {
    const QScopedValueRollback guard(m_syncingSelection, true);
    m_filter->clear();
}

void HomeScreen::escapePressed() {
    if (m_filter->isFiltered()) {
        clearFilters();
    }
}

void HomeScreen::focusSearch() {
    if (m_listPages->currentIndex() != ListPageIndex) {
        return;
    }
    m_searchField->selectAll();
    m_searchField->setFocus(Qt::ShortcutFocusReason);
    // Gaining focus can move the caret; select again once it has settled.
    QTimer::singleShot(0, m_searchField, [field = m_searchField] { field->selectAll(); });
}

} // namespace corvalen
