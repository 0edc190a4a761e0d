#include "home_screen.h"

#include "actions.h"
#include "app_bar.h"
#include "dialog_layout.h"
#include "list_panel.h"
#include "notice.h"
#include "recipe_detail.h"
#include "selection_summary.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvalen {

namespace {

enum DetailPage { EmptyDetailPage, RecipeDetailPage, SelectionPage };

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

HomeScreen::HomeScreen(RecipeDocument* document, Actions* actions, TemperatureUnit unit, QWidget* parent)
    : QWidget(parent), m_document(document), m_actions(actions), m_unit(unit) {
    setObjectName(QStringLiteral("canvas"));
    setAttribute(Qt::WA_StyledBackground, true);
    // The background is no Tab stop: the keyboard lives on the list and the controls.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Recipe Manager"));

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new AppBar(document, actions, this));
    page->addWidget(makeDivider(this));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_listPanel = new ListPanel(document, actions, m_unit, this);
    connect(m_listPanel, &ListPanel::filterChanged, this, &HomeScreen::listOrderShownChanged);
    connect(m_listPanel, &ListPanel::driveOfferChosen, this, &HomeScreen::driveOfferChosen);
    body->addWidget(m_listPanel);
    body->addWidget(makeDivider(this, Qt::Vertical));
    body->addWidget(buildDetailArea(), 1);
    page->addLayout(body, 1);

    m_notice = new Notice(this);
    buildShortcuts();

    connect(document, &RecipeDocument::recipesChanged, this, &HomeScreen::refreshDetail);
    connect(document, &RecipeDocument::currentRecipeChanged, this, &HomeScreen::refreshDetail);
    connect(document, &RecipeDocument::selectionChanged, this, &HomeScreen::refreshDetail);
    connect(document, &RecipeDocument::rowChanged, this, [this](int row) {
        // An edit of the recipe on show gives it a fresh panel.
        if (row >= 0 && m_document->recipes()[row] == m_document->currentRecipe()) {
            m_detailShown.reset();
            refreshDetail();
        }
    });
    refreshDetail();
}

HomeScreen::~HomeScreen() = default;

void bindButton(QAbstractButton* button, QAction* action) {
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
    followAction(button, action);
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
        m_detail = new RecipeDetail(m_unit, m_detailPages);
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

// Built when several recipes are first selected; most sessions never need it.
SelectionSummary* HomeScreen::selectionSummary() {
    if (m_summary == nullptr) {
        recipeDetail(); // the pages keep their order
        m_summary = new SelectionSummary(m_detailPages);
        connect(m_summary, &SelectionSummary::copyRequested, m_actions->duplicate, &QAction::trigger);
        connect(m_summary, &SelectionSummary::deleteRequested, m_actions->remove, &QAction::trigger);
        const QList<QPushButton*> buttons = m_summary->commandButtons();
        const QList<QAction*> commands{m_actions->duplicate, m_actions->remove};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            followAction(buttons[i], commands[i]);
            m_notice->keepClearOf(buttons[i]);
        }
        m_detailPages->insertWidget(SelectionPage, m_summary);
    }
    return m_summary;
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
    bind(m_actions->findKeys, [this] { m_listPanel->focusSearch(); });
    bind(m_actions->previousKeys, [this] { selectPreviousRecipe(); });
    bind(m_actions->nextKeys, [this] { selectNextRecipe(); });
    bind(m_actions->clearKeys, [this] { escapePressed(); });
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
    return m_listPanel->focusTarget();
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

void HomeScreen::focusList() {
    if (QApplication::activeModalWidget() == nullptr && isVisible()) {
        m_listPanel->focusList();
    }
}

// ---- State and refresh ---------------------------------------------------

RecipeList HomeScreen::filteredRecipes() const {
    return m_listPanel->filteredRecipes();
}

bool HomeScreen::showsListOrder() const {
    return !m_listPanel->isFiltered();
}

QString HomeScreen::noticeText() const {
    return m_notice->text();
}

void HomeScreen::showNotice(const QString& text) {
    m_notice->showMessage(text);
}

void HomeScreen::setDriveOffer(const QString& driveName) {
    m_listPanel->setDriveOffer(driveName);
}

void HomeScreen::setTemperatureUnit(TemperatureUnit unit) {
    m_unit = unit;
    m_listPanel->setTemperatureUnit(unit);
    if (m_detail != nullptr) {
        m_detail->setTemperatureUnit(unit);
    }
    m_detailShown.reset(); // rebuilt in the new unit
    refreshDetail();
    update(); // every painted temperature: cards, chips, dial
}

void HomeScreen::refreshDetail() {
    const RecipePtr selected = selectedRecipe();
    if (!selected) {
        m_detailShown.reset();
        m_detailPages->setCurrentIndex(EmptyDetailPage);
        return;
    }
    if (m_document->selectedCount() > 1) {
        QStringList names;
        for (const RecipePtr& r : m_document->selectedRecipes()) {
            names << r->name();
        }
        selectionSummary()->setNames(names);
        m_detailPages->setCurrentIndex(SelectionPage);
        return;
    }
    // A new recipe gets a fresh panel (raw data collapsed); other refreshes keep it as it is.
    if (m_detailShown.lock() != selected) {
        recipeDetail()->setRecipe(*selected);
        m_detailShown = selected;
    }
    m_detailPages->setCurrentIndex(RecipeDetailPage);
}

// ---- Selection and list ----------------------------------------------------

const RecipePtr& HomeScreen::selectedRecipe() const {
    return m_document->currentRecipe();
}

void HomeScreen::selectRecipe(const RecipePtr& recipe) {
    m_document->setCurrentRecipe(recipe);
}

void HomeScreen::selectNextRecipe() {
    const RecipeList visible = filteredRecipes();
    if (visible.empty()) {
        return;
    }
    if (!selectedRecipe()) {
        selectRecipe(visible.front());
        return;
    }
    // Stepping moves from the selected object's own row, even among equal names.
    const auto it = std::find(visible.begin(), visible.end(), selectedRecipe());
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
    if (!selectedRecipe()) {
        selectRecipe(visible.back());
        return;
    }
    const auto it = std::find(visible.begin(), visible.end(), selectedRecipe());
    if (it != visible.end() && it != visible.begin()) {
        selectRecipe(*(it - 1));
    }
}

void HomeScreen::clearFilters() {
    m_listPanel->clearFilters();
}

void HomeScreen::escapePressed() {
    if (m_listPanel->isFiltered()) {
        clearFilters();
    }
}

} // namespace corvalen
