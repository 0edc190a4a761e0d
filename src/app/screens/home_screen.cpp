#include "screens/home_screen.h"

#include "errors.h"
#include "screens/recipe_list_view.h"
#include "screens/shortcuts.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "theme/corvalen_theme.h"
#include "theme/icons.h"
#include "utils/recipe_category.h"
#include "widgets/about_dialog.h"
#include "widgets/add_recipe_dialog.h"
#include "widgets/backup_history_dialog.h"
#include "widgets/edit_recipe_dialog.h"
#include "widgets/import_dialog.h"
#include "widgets/notice.h"
#include "widgets/onboarding_dialog.h"
#include "widgets/recipe_card.h"
#include "widgets/recipe_detail.h"
#include "widgets/recipe_wizard_dialog.h"
#include "widgets/save_success_dialog.h"
#include "widgets/simple_dialogs.h"
#include "widgets/spinner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

enum ListPage { BusyPage, EmptyPage, ListPageIndex };
enum DetailPage { EmptyDetailPage, RecipeDetailPage };

const QString kDefaultFileName = QStringLiteral("Recipes.FA1");

// The part of a path after its last "/" or "\".
QString fileNameOf(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// The reason a notice gives for the exception being handled: ours carry a text for the
// user; anything else gets a plain reason, never a library's own text.
QString currentErrorText() {
    try {
        throw;
    } catch (const CorvalenError& e) {
        return e.message();
    } catch (const std::bad_alloc&) {
        return HomeScreen::tr("not enough memory");
    } catch (...) {
        return HomeScreen::tr("unexpected error");
    }
}

// A name as one short line for a message: control characters made visible, long ones cut.
QString shortName(const QString& name) {
    constexpr qsizetype kShown = 40;
    QString text = name.left(kShown + 1);
    for (QChar& c : text) {
        if (c.unicode() < 0x20) {
            c = QChar::ReplacementCharacter; // shown where the name holds a control character
        }
    }
    return text.size() > kShown ? text.left(kShown - 1) + QChar(0x2026) : text;
}

// The folder of the loaded file joined with `name`; `name` alone when nothing is loaded.
QString besideLoadedFile(const std::optional<QString>& loaded, const QString& name) {
    return loaded ? QFileInfo(*loaded).dir().filePath(name) : name;
}

RecipeList toRecipeList(std::vector<Recipe> recipes) {
    RecipeList list;
    list.reserve(recipes.size());
    for (Recipe& r : recipes) {
        list.push_back(std::make_shared<Recipe>(std::move(r)));
    }
    return list;
}

QFrame* divider(QWidget* parent, bool vertical) {
    auto* line = new QFrame(parent);
    line->setProperty("role", "divider");
    if (vertical) {
        line->setFixedWidth(1);
    } else {
        line->setFixedHeight(1);
    }
    return line;
}

QLabel* glyphLabel(char16_t codePoint, int size, QRgb color, QWidget* parent) {
    auto* label = new QLabel(icons::glyph(codePoint), parent);
    label->setFont(iconFont(size));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(QString());
    return label;
}

QToolButton* iconButton(char16_t codePoint, const QString& name, const QString& tooltip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(icons::glyph(codePoint));
    button->setFont(iconFont(22));
    button->setToolTip(tooltip);
    button->setAccessibleName(name);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(40, 40);
    return button;
}

// The logo as a clickable 56 x 56 image with rounded corners.
class LogoButton : public QToolButton {
public:
    explicit LogoButton(QWidget* parent) : QToolButton(parent) {
        setFixedSize(56, 56);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(tr("About Recipe Manager"));
        setToolTip(tr("About"));
        setStyleSheet(QStringLiteral("QToolButton { padding: 0; border: none; background: transparent; }"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap& logo = logoPixmap();
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 12, 12);
        painter.setClipPath(clip);
        painter.drawPixmap(rect(), logo);
        if (hasFocus()) {
            painter.setClipping(false);
            painter.setPen(QPen(QColor::fromRgba(palette::accent), 2));
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
        }
    }
};

} // namespace

HomeScreen::HomeScreen(Platform platform, QWidget* parent)
    : QWidget(parent), m_platform(std::move(platform)) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Recipe Manager"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(buildHeader());
    page->addWidget(divider(this, false));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(buildRecipeList());
    body->addWidget(divider(this, true));
    body->addWidget(buildDetailArea(), 1);
    page->addLayout(body, 1);

    m_notice = new Notice(this);
    buildShortcuts();
    refresh();
}

HomeScreen::~HomeScreen() = default;

QWidget* HomeScreen::buildHeader() {
    auto* header = new QFrame(this);
    header->setProperty("role", "appBar");
    header->setObjectName(QStringLiteral("header"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 10, 16, 10);
    row->setSpacing(12);

    row->addWidget(glyphLabel(icons::flame, 30, palette::accent, header));

    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    auto* title = new QLabel(tr("RECIPE MANAGER"), header);
    title->setObjectName(QStringLiteral("appTitle"));
    QFont titleFont = monoFont(18, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette::text)));
    auto* subtitle = new QLabel(tr("for Corvalen"), header);
    subtitle->setStyleSheet(
        QStringLiteral("color: %1; font-size: 11px;").arg(cssColor(palette::secondaryText)));
    titles->addWidget(title);
    titles->addWidget(subtitle);
    row->addLayout(titles);
    row->addSpacing(12);

    m_fileLabel = new QLabel(header);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setStyleSheet(
        QStringLiteral("color: %1; font-size: 12px;").arg(cssColor(palette::hintText)));
    row->addWidget(m_fileLabel);

    m_unsavedBadge = new QLabel(tr("UNSAVED"), header);
    m_unsavedBadge->setObjectName(QStringLiteral("unsavedBadge"));
    QFont badgeFont;
    badgeFont.setPixelSize(10);
    badgeFont.setBold(true);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_unsavedBadge->setFont(badgeFont);
    m_unsavedBadge->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 3px 8px;")
            .arg(cssColor(0xFFFF9800), cssColor(withOpacity(0xFFFF9800, 20).rgba())));
    m_unsavedBadge->setAccessibleName(tr("Unsaved changes"));
    row->addWidget(m_unsavedBadge);
    row->addStretch(1);

    auto* open =
        iconButton(icons::folderOpen, tr("Open"), withShortcut(tr("Open"), QStringLiteral("O")), header);
    open->setObjectName(QStringLiteral("openButton"));
    connect(open, &QToolButton::clicked, this, &HomeScreen::openFile);
    row->addWidget(open);

    m_saveButton =
        iconButton(icons::save, tr("Save As"), withShortcut(tr("Save As"), QStringLiteral("S")), header);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    connect(m_saveButton, &QToolButton::clicked, this, &HomeScreen::saveFileAs);
    row->addWidget(m_saveButton);

    auto* add = new QPushButton(glyphIcon(icons::add, palette::text), tr("Add"), header);
    add->setObjectName(QStringLiteral("addButton"));
    add->setCursor(Qt::PointingHandCursor);
    connect(add, &QPushButton::clicked, this, &HomeScreen::addRecipe);
    row->addWidget(add);

    auto* wizard = new QPushButton(glyphIcon(icons::wand, palette::text), tr("Wizard"), header);
    wizard->setObjectName(QStringLiteral("wizardButton"));
    wizard->setProperty("variant", "outlined");
    wizard->setCursor(Qt::PointingHandCursor);
    connect(wizard, &QPushButton::clicked, this, &HomeScreen::openRecipeWizard);
    row->addWidget(wizard);

    auto* more = iconButton(icons::moreVert, tr("More Options"), tr("More Options"), header);
    more->setObjectName(QStringLiteral("moreButton"));
    more->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more);
    menu->setObjectName(QStringLiteral("moreMenu"));
    const QRgb menuIcon = palette::secondaryText;
    const auto entry = [&](char16_t glyph, const QString& text, const char* value) {
        menu->addAction(glyphIcon(glyph, menuIcon), text)->setData(QString::fromLatin1(value));
    };
    entry(icons::history, tr("Backup History"), "backup_history");
    menu->addSeparator();
    entry(icons::download, tr("Export to CSV"), "export_csv");
    entry(icons::download, tr("Export to JSON"), "export_json");
    menu->addSeparator();
    entry(icons::upload, tr("Import from CSV"), "import_csv");
    entry(icons::upload, tr("Import from JSON"), "import_json");
    connect(menu, &QMenu::triggered, this,
            [this](QAction* action) { dispatchMenuValue(action->data().toString()); });
    more->setMenu(menu);
    row->addWidget(more);

    auto* logo = new LogoButton(header);
    logo->setObjectName(QStringLiteral("logoButton"));
    connect(logo, &QToolButton::clicked, this, &HomeScreen::showAboutDialog);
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
    emptyLayout->addWidget(glyphLabel(icons::folderOpen, 64, palette::hintText, empty));
    auto* emptyText = new QLabel(tr("No recipes loaded"), empty);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setStyleSheet(QStringLiteral("color: %1; font-size: 15px;").arg(cssColor(palette::hintText)));
    emptyLayout->addWidget(emptyText);
    auto* openLink = new QPushButton(tr("Open .FA1 file"), empty);
    openLink->setObjectName(QStringLiteral("emptyOpenButton"));
    openLink->setProperty("variant", "text");
    openLink->setCursor(Qt::PointingHandCursor);
    connect(openLink, &QPushButton::clicked, this, &HomeScreen::openFile);
    emptyLayout->addWidget(openLink, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_listPages->addWidget(empty);

    m_model = new RecipeListModel(this);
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
    m_searchField->addAction(glyphIcon(icons::search, palette::secondaryText), QLineEdit::LeadingPosition);
    m_clearSearchAction = m_searchField->addAction(glyphIcon(icons::close, palette::secondaryText, 16),
                                                   QLineEdit::TrailingPosition);
    m_clearSearchAction->setText(tr("Clear search"));
    m_clearSearchAction->setToolTip(tr("Clear search"));
    connect(m_clearSearchAction, &QAction::triggered, this, [this] { m_searchField->clear(); });
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_view.searchQuery = text;
        refreshList();
    });
    column->addWidget(m_searchField);

    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(8);
    m_categoryBox = new QComboBox(list);
    m_categoryBox->setObjectName(QStringLiteral("categoryBox"));
    m_categoryBox->setAccessibleName(tr("Category"));
    m_categoryBox->addItems(RecipeCategoryUtils::categoryNames());
    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, [this] {
        m_view.category =
            m_categoryBox->currentText().isEmpty() ? QStringLiteral("All") : m_categoryBox->currentText();
        refreshList();
    });
    pickers->addWidget(m_categoryBox, 1);
    m_sortBox = new QComboBox(list);
    m_sortBox->setObjectName(QStringLiteral("sortBox"));
    m_sortBox->setAccessibleName(tr("Sort order"));
    m_sortBox->addItem(tr("Custom"), QStringLiteral("custom"));
    m_sortBox->addItem(tr("Name"), QStringLiteral("name"));
    m_sortBox->addItem(tr("Temp"), QStringLiteral("temp"));
    connect(m_sortBox, &QComboBox::currentIndexChanged, this, [this] {
        const QString key = m_sortBox->currentData().toString();
        m_view.sortBy = key.isEmpty() ? QStringLiteral("custom") : key;
        refreshList();
    });
    pickers->addWidget(m_sortBox);
    column->addLayout(pickers);

    auto* counterRow = new QHBoxLayout;
    m_counterLabel = new QLabel(list);
    m_counterLabel->setObjectName(QStringLiteral("counterLabel"));
    QFont counterFont;
    counterFont.setPixelSize(11);
    counterFont.setBold(true);
    counterFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    m_counterLabel->setFont(counterFont);
    m_counterLabel->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette::hintText)));
    counterRow->addWidget(m_counterLabel, 1);
    m_clearFiltersButton = new QPushButton(tr("Clear"), list);
    m_clearFiltersButton->setObjectName(QStringLiteral("clearFiltersButton"));
    m_clearFiltersButton->setProperty("variant", "text");
    m_clearFiltersButton->setAccessibleName(tr("Clear search and filters"));
    m_clearFiltersButton->setStyleSheet(QStringLiteral("padding: 2px 8px; font-size: 12px;"));
    connect(m_clearFiltersButton, &QPushButton::clicked, this, &HomeScreen::clearFilters);
    counterRow->addWidget(m_clearFiltersButton);
    column->addLayout(counterRow);
    column->addWidget(divider(list, false));

    m_listView = new RecipeListView(list);
    m_listView->setObjectName(QStringLiteral("recipeList"));
    m_listView->setAccessibleName(tr("Recipes"));
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(new RecipeCardDelegate(m_listView));
    column->setContentsMargins(12, 12, 12, 0);
    column->addWidget(m_listView, 1);
    connect(m_listView, &RecipeListView::moveRequested, this, &HomeScreen::reorderRecipe);
    connect(m_listView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!m_syncingSelection && index.isValid() && index.row() < int(m_model->rows().size())) {
                    selectRecipe(m_model->rows()[index.row()]);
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
        m_detail->setObjectName(QStringLiteral("recipeDetail"));
        connect(m_detail, &RecipeDetail::editRequested, this, &HomeScreen::editRecipe);
        connect(m_detail, &RecipeDetail::copyRequested, this, &HomeScreen::copyRecipe);
        connect(m_detail, &RecipeDetail::deleteRequested, this, &HomeScreen::deleteRecipe);
        m_detailPages->insertWidget(RecipeDetailPage, m_detail);
    }
    return m_detail;
}

void HomeScreen::buildShortcuts() {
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
    const auto whenSelected = [this](void (HomeScreen::*command)()) {
        return [this, command] {
            if (m_selectedRecipe) {
                (this->*command)();
            }
        };
    };
    bind(QKeySequence(kCommandModifier | Qt::Key_O), [this] { openFile(); });
    bind(QKeySequence(kCommandModifier | Qt::Key_S), [this] {
        if (!m_recipes.empty()) {
            saveFileAs();
        }
    });
    bind(QKeySequence(kCommandModifier | Qt::Key_N), [this] { addRecipe(); });
    bind(QKeySequence(kCommandModifier | Qt::ShiftModifier | Qt::Key_N), [this] { openRecipeWizard(); });
    bind(QKeySequence(kCommandModifier | Qt::Key_B), [this] { showBackupHistory(); });
    bind(QKeySequence(kCommandModifier | Qt::Key_F), [this] { focusSearch(); });
    bind(QKeySequence(Qt::Key_Up), [this] { selectPreviousRecipe(); });
    bind(QKeySequence(Qt::Key_Down), [this] { selectNextRecipe(); });
    bind(QKeySequence(Qt::Key_Return), whenSelected(&HomeScreen::editRecipe));
    bind(QKeySequence(Qt::Key_Delete), whenSelected(&HomeScreen::deleteRecipe));
    bind(QKeySequence(Qt::Key_Backspace), whenSelected(&HomeScreen::deleteRecipe));
    bind(QKeySequence(kCommandModifier | Qt::Key_D), whenSelected(&HomeScreen::copyRecipe));
    bind(QKeySequence(Qt::Key_Escape), [this] { escapePressed(); });
}

void HomeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_focusedOnce) {
        m_focusedOnce = true;
        setFocus(Qt::OtherFocusReason); // keys work without a first click
        // The introduction opens over the first painted frame, once per user.
        QTimer::singleShot(0, this, &HomeScreen::checkOnboarding);
    }
}

void HomeScreen::takeFocusBack() {
    // Frameless overlays leave no focus behind when they close; without it the keys
    // of the shortcut table would go nowhere.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus)) {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}

void HomeScreen::checkOnboarding() {
    if (m_platform.preferences && OnboardingDialog::shouldShow(*m_platform.preferences)) {
        OnboardingDialog::show(this, *m_platform.preferences);
        takeFocusBack();
    }
}

// ---- State and refresh ---------------------------------------------------

RecipeList HomeScreen::filteredRecipes() const {
    return filterRecipes(m_recipes, m_view);
}

QString HomeScreen::noticeText() const {
    return m_notice->text();
}

void HomeScreen::refresh() {
    refreshHeader();
    refreshList();
    refreshDetail();
}

void HomeScreen::refreshHeader() {
    m_fileLabel->setText(m_currentFilePath ? fileNameOf(*m_currentFilePath) : tr("No file loaded"));
    m_unsavedBadge->setVisible(m_hasUnsavedChanges);
    m_saveButton->setEnabled(!m_recipes.empty());
}

void HomeScreen::refreshList() {
    if (m_isLoading) {
        m_listPages->setCurrentIndex(BusyPage);
        return;
    }
    if (m_recipes.empty()) {
        m_listPages->setCurrentIndex(EmptyPage);
        m_model->setRows({}, false);
        return;
    }
    ensureListPage();
    m_listPages->setCurrentIndex(ListPageIndex);

    // Controls follow the state without feeding back into it.
    {
        const QSignalBlocker blockSearch(m_searchField);
        if (m_searchField->text() != m_view.searchQuery) {
            m_searchField->setText(m_view.searchQuery);
        }
        const QSignalBlocker blockCategory(m_categoryBox);
        m_categoryBox->setCurrentText(m_view.category);
        const QSignalBlocker blockSort(m_sortBox);
        m_sortBox->setCurrentIndex(std::max(0, m_sortBox->findData(m_view.sortBy)));
    }
    m_clearSearchAction->setVisible(!m_view.searchQuery.isEmpty());

    const bool filtered = m_view.isFiltered();
    RecipeList visible = filtered ? filterRecipes(m_recipes, m_view) : m_recipes;
    const std::size_t visibleCount = visible.size();
    m_model->setRows(std::move(visible), !filtered);
    m_model->setSelected(m_selectedRecipe.get());
    m_listView->setDragEnabled(!filtered);

    if (filtered) {
        m_counterLabel->setText(tr("SHOWING %1 OF %2").arg(visibleCount).arg(m_recipes.size()));
    } else {
        m_counterLabel->setText(tr("RECIPES (%1)").arg(m_recipes.size()));
    }
    m_clearFiltersButton->setVisible(filtered);

    const QSignalBlocker blockSelection(m_listView->selectionModel());
    m_syncingSelection = true;
    const int row = m_model->rowOf(m_selectedRecipe.get());
    if (row >= 0) {
        const QModelIndex index = m_model->index(row);
        m_listView->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        m_listView->scrollTo(index);
    } else {
        m_listView->selectionModel()->clear();
    }
    m_syncingSelection = false;
    m_listView->viewport()->update();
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

void HomeScreen::showNotice(const QString& text) {
    m_notice->showMessage(text);
}

std::vector<Recipe> HomeScreen::snapshot() const {
    std::vector<Recipe> copy;
    copy.reserve(m_recipes.size());
    for (const RecipePtr& r : m_recipes) {
        copy.push_back(*r);
    }
    return copy;
}

// ---- Selection and list ----------------------------------------------------

void HomeScreen::selectRecipe(const RecipePtr& recipe) {
    if (recipe == m_selectedRecipe) {
        return;
    }
    m_selectedRecipe = recipe;
    m_model->setSelected(recipe.get());
    const int row = m_model->rowOf(recipe.get());
    if (row >= 0 && m_listView != nullptr) {
        m_syncingSelection = true;
        m_listView->selectionModel()->setCurrentIndex(m_model->index(row),
                                                      QItemSelectionModel::ClearAndSelect);
        m_listView->scrollTo(m_model->index(row));
        m_syncingSelection = false;
    }
    refreshDetail();
}

void HomeScreen::selectNextRecipe() {
    const RecipeList visible = filteredRecipes();
    if (m_recipes.empty() || visible.empty()) {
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
    if (m_recipes.empty() || visible.empty()) {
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

void HomeScreen::reorderRecipe(int oldIndex, int newIndex) {
    const int count = int(m_recipes.size());
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex > count) {
        return;
    }
    if (oldIndex < newIndex) {
        --newIndex;
    }
    RecipePtr moved = m_recipes[oldIndex];
    m_recipes.erase(m_recipes.begin() + oldIndex);
    m_recipes.insert(m_recipes.begin() + newIndex, std::move(moved));
    m_hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::replaceAllRecipes(std::vector<Recipe> recipes) {
    m_recipes = toRecipeList(std::move(recipes));
    m_selectedRecipe = m_recipes.empty() ? nullptr : m_recipes.front();
    m_hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::clearFilters() {
    m_view = ListView{};
    refreshList();
}

void HomeScreen::escapePressed() {
    if (m_view.isFiltered()) {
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

// ---- Open and save -----------------------------------------------------------

bool HomeScreen::confirmDiscardChanges() {
    if (!m_hasUnsavedChanges) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Changes"), tr("Your recipes have unsaved changes."),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("unsavedChangesDialog"));
    // An empty list cannot be saved, so it is not offered.
    QPushButton* save = m_recipes.empty() ? nullptr : box.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    discard->setProperty("variant", "outlined");
    cancel->setProperty("variant", "outlined");
    box.setDefaultButton(save != nullptr ? save : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (save != nullptr && box.clickedButton() == save) {
        return saveFileAs();
    }
    return box.clickedButton() == discard;
}

void HomeScreen::openFile() {
    if (!confirmDiscardChanges()) {
        return;
    }
    const std::optional<QString> path =
        m_platform.fileDialogs
            ? m_platform.fileDialogs->openFile(this, tr("Open Recipe File"),
                                               {QStringLiteral("FA1"), QStringLiteral("fa1")})
            : std::nullopt;
    if (!path) {
        return;
    }
    m_isLoading = true;
    refreshList();
    try {
        m_recipes = toRecipeList(FileService::loadFile(*path));
        m_currentFilePath = *path;
        m_selectedRecipe = m_recipes.empty() ? nullptr : m_recipes.front();
        m_hasUnsavedChanges = false;
        m_isLoading = false;
        refresh();
    } catch (...) {
        m_isLoading = false;
        refresh();
        showNotice(tr("Error loading file: ") + currentErrorText());
    }
}

bool HomeScreen::confirmDataLoss() {
    const int leftOut = std::max(0, int(m_recipes.size()) - FileService::kMaxRecipes);
    QStringList changed;
    int dropped = 0;
    const std::size_t stored = std::min<std::size_t>(m_recipes.size(), FileService::kMaxRecipes);
    for (std::size_t i = 0; i < stored; ++i) {
        const QString& name = m_recipes[i]->name();
        // The name as the file gives it back: 28 bytes, one per character, up to the first NUL.
        const QByteArray record = m_recipes[i]->toBytes();
        const QString back = QString::fromLatin1(record.constData(), qstrnlen(record.constData(), kNameSize));
        if (back.isEmpty()) {
            ++dropped; // a record without a name is not read back
        } else if (back != name) {
            changed << QStringLiteral("  • %1  →  %2").arg(shortName(name), shortName(back));
        }
    }
    if (leftOut == 0 && dropped == 0 && changed.isEmpty()) {
        return true;
    }
    QStringList lines;
    if (leftOut > 0) {
        lines << tr("The cooktop file holds at most %1 recipes: the last %2 will be left out.")
                     .arg(FileService::kMaxRecipes)
                     .arg(leftOut);
    }
    if (dropped > 0) {
        lines << (dropped == 1 ? tr("1 recipe has an empty name and will not be kept.")
                               : tr("%1 recipes have empty names and will not be kept.").arg(dropped));
    }
    if (!changed.isEmpty()) {
        lines << tr(
            "These names are too long or hold characters the cooktop cannot store, and will be cut or "
            "changed:");
        constexpr int kListed = 5; // the dialog must fit on a small screen
        lines << changed.mid(0, kListed);
        if (changed.size() > kListed) {
            lines << tr("  … and %1 more").arg(changed.size() - kListed);
        }
    }
    QMessageBox box(QMessageBox::Warning, tr("Some Recipes Will Change"),
                    tr("Not everything fits in the cooktop file."), QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("dataLossDialog"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(lines.join(QLatin1Char('\n')));
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    QPushButton* saveAnyway = box.addButton(tr("Save Anyway"), QMessageBox::AcceptRole);
    cancel->setProperty("variant", "outlined");
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == saveAnyway;
}

bool HomeScreen::saveFileAs() {
    if (m_recipes.empty() || !confirmDataLoss()) {
        return false;
    }
    // Starts where the file came from, so Enter puts it back in its place.
    const QString suggested = m_currentFilePath.value_or(kDefaultFileName);
    const std::optional<QString> path =
        m_platform.fileDialogs
            ? m_platform.fileDialogs->saveFile(this, tr("Save Recipe File"), QStringLiteral("FA1"), suggested)
            : std::nullopt;
    if (!path) {
        return false;
    }
    BackupService::BackupOutcome outcome;
    try {
        // The loaded file is backed up first; a backup that fails never stops the save.
        const std::vector<Recipe> recipes = snapshot();
        outcome =
            BackupService::saveWithBackup(m_currentFilePath, [&] { FileService::saveFile(*path, recipes); });
    } catch (...) {
        showNotice(tr("Error saving file: ") + currentErrorText());
        return false;
    }
    m_currentFilePath = *path;
    m_hasUnsavedChanges = false;
    refreshHeader();
    showSaveSuccessDialog(outcome.failure);
    return true;
}

void HomeScreen::showSaveSuccessDialog(const QString& backupFailure) {
    SaveSuccessDialog::show(this, m_platform.urlLauncher.get(), backupFailure);
}

// ---- Recipe commands -----------------------------------------------------------

void HomeScreen::appendRecipe(Recipe recipe) {
    m_recipes.push_back(std::make_shared<Recipe>(std::move(recipe)));
    m_selectedRecipe = m_recipes.back();
    m_hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::addRecipe() {
    std::optional<Recipe> added = AddRecipeDialog::show(this, snapshot());
    takeFocusBack();
    if (added) {
        appendRecipe(std::move(*added));
    }
}

void HomeScreen::openRecipeWizard() {
    if (std::optional<Recipe> created = RecipeWizardDialog::show(this)) {
        appendRecipe(std::move(*created));
    }
}

void HomeScreen::editRecipe() {
    const RecipePtr edited = m_selectedRecipe;
    if (!edited) {
        return;
    }
    std::optional<Recipe> result = EditRecipeDialog::show(this, *edited, snapshot());
    takeFocusBack();
    if (!result || (result->name() == edited->name() && result->settings() == edited->settings())) {
        return; // nothing changed: nothing to save, nothing to undo
    }
    // The very recipe that was edited is replaced at its place, even among equal names.
    const auto it = std::find(m_recipes.begin(), m_recipes.end(), edited);
    if (it != m_recipes.end()) {
        *it = std::make_shared<Recipe>(std::move(*result));
        m_selectedRecipe = *it;
    }
    m_hasUnsavedChanges = true;
    refresh();
}

void HomeScreen::copyRecipe() {
    const RecipePtr source = m_selectedRecipe;
    if (!source) {
        return;
    }
    const std::optional<QString> name =
        promptText(this, tr("Copy Recipe"), tr("New recipe name"), source->name() + tr(" Copy"), tr("Copy"));
    // Any non-empty text is taken as typed; the file decides what it can store.
    if (!name || name->isEmpty()) {
        return;
    }
    appendRecipe(source->copyWith(*name));
}

void HomeScreen::deleteRecipe() {
    const RecipePtr target = m_selectedRecipe;
    if (!target) {
        return;
    }
    const QString text = tr("Are you sure you want to delete \"%1\"?").arg(target->name());
    if (!confirmAction(this, tr("Delete Recipe"), text, tr("Delete"))) {
        return;
    }
    const auto it = std::find(m_recipes.begin(), m_recipes.end(), target);
    if (it == m_recipes.end()) {
        return;
    }
    m_recipes.erase(it);
    // Only deleting the selected object itself moves the selection.
    if (m_selectedRecipe == target) {
        m_selectedRecipe = m_recipes.empty() ? nullptr : m_recipes.front();
    }
    m_hasUnsavedChanges = true;
    refresh();
}

// ---- Import, export and restore ------------------------------------------------

void HomeScreen::dispatchMenuValue(const QString& value) {
    if (value == QLatin1String("backup_history")) {
        showBackupHistory();
    } else if (value == QLatin1String("export_csv")) {
        exportToCSV();
    } else if (value == QLatin1String("export_json")) {
        exportToJSON();
    } else if (value == QLatin1String("import_csv")) {
        importFromCSV();
    } else if (value == QLatin1String("import_json")) {
        importFromJSON();
    }
}

void HomeScreen::exportTo(ExchangeFormat format) {
    const bool json = format == ExchangeFormat::json;
    const QString name = json ? QStringLiteral("JSON") : QStringLiteral("CSV");
    if (m_recipes.empty()) {
        showNotice(tr("No recipes to export"));
        return;
    }
    const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
    const std::optional<QString> path =
        m_platform.fileDialogs
            ? m_platform.fileDialogs->saveFile(
                  this, tr("Export to %1").arg(name), extension,
                  besideLoadedFile(m_currentFilePath, QStringLiteral("recipes.") + extension))
            : std::nullopt;
    if (!path) {
        return;
    }
    try {
        const std::vector<Recipe> recipes = snapshot();
        ExportService::writeFile(*path,
                                 json ? ExportService::toJSON(recipes) : ExportService::toCSV(recipes));
    } catch (...) {
        showNotice(tr("Error exporting: ") + currentErrorText());
        return;
    }
    showNotice(tr("Exported %1 recipes to %2").arg(m_recipes.size()).arg(name));
}

void HomeScreen::importFrom(ExchangeFormat format) {
    const bool json = format == ExchangeFormat::json;
    const QString extension = json ? QStringLiteral("json") : QStringLiteral("csv");
    const std::optional<QString> path =
        m_platform.fileDialogs ? m_platform.fileDialogs->openFile(
                                     this, json ? tr("Import from JSON") : tr("Import from CSV"), {extension})
                               : std::nullopt;
    if (!path) {
        return;
    }
    std::vector<Recipe> imported;
    try {
        const QString text = ExportService::readFile(*path);
        imported = json ? ExportService::fromJSON(text) : ExportService::fromCSV(text);
    } catch (...) {
        showNotice(tr("Error importing: ") + currentErrorText());
        return;
    }
    showImportDialog(std::move(imported));
}

void HomeScreen::exportToJSON() {
    exportTo(ExchangeFormat::json);
}

void HomeScreen::exportToCSV() {
    exportTo(ExchangeFormat::csv);
}

void HomeScreen::importFromJSON() {
    importFrom(ExchangeFormat::json);
}

void HomeScreen::importFromCSV() {
    importFrom(ExchangeFormat::csv);
}

void HomeScreen::showImportDialog(std::vector<Recipe> imported) {
    if (imported.empty()) {
        showNotice(tr("No recipes found in file"));
        return;
    }
    const int count = int(imported.size());
    const std::optional<ImportChoice> choice = askImportChoice(this, count);
    // Replacing throws the current list away: unsaved changes are asked about first.
    if (!choice || (*choice == ImportChoice::replace && !confirmDiscardChanges())) {
        return;
    }
    RecipeList added = toRecipeList(std::move(imported));
    m_selectedRecipe = added.front();
    if (*choice == ImportChoice::add) {
        m_recipes.insert(m_recipes.end(), added.begin(), added.end());
    } else {
        m_recipes = std::move(added);
    }
    m_hasUnsavedChanges = true;
    refresh();
    showNotice(*choice == ImportChoice::add ? tr("Added %1 recipes").arg(count)
                                            : tr("Replaced with %1 recipes").arg(count));
}

void HomeScreen::showBackupHistory() {
    const std::optional<QString> path = BackupHistoryDialog::show(this);
    takeFocusBack();
    if (path) {
        restoreBackup(*path);
    }
}

void HomeScreen::restoreBackup(const QString& backupPath) {
    // The restored copy takes the list's place: unsaved changes are asked about first.
    if (!confirmDiscardChanges()) {
        return;
    }
    m_isLoading = true;
    refreshList();
    try {
        m_recipes = toRecipeList(FileService::loadFile(backupPath));
    } catch (...) {
        m_isLoading = false;
        refresh();
        showNotice(tr("Error loading backup: ") + currentErrorText());
        return;
    }
    // A restored list belongs to no file: the next save asks for a name and backs up nothing.
    m_currentFilePath.reset();
    m_selectedRecipe = m_recipes.empty() ? nullptr : m_recipes.front();
    m_hasUnsavedChanges = true;
    m_isLoading = false;
    refresh();
    showNotice(tr("Backup restored. Save to keep changes."));
}

// ---- Commands that other parts of the program provide --------------------------

void HomeScreen::showAboutDialog() {
    AboutDialog::show(this, m_platform.urlLauncher.get());
}

} // namespace corvalen
