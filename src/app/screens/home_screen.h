#pragma once

#include "recipe_document.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QAction;
class QVBoxLayout;

namespace corvalen {

class Actions;
class Notice;
class RecipeDetail;
class RecipeFilterModel;
class RecipeListModel;
class RecipeListView;

// The window's only screen: header, recipe list and detail panel over the document. Owns
// the selection and the list's search, category and sort; the commands are the window's
// actions, which its buttons and menu show. It never reads or writes a file, and changes
// the list only through the document.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    HomeScreen(RecipeDocument* document, Actions* actions, QWidget* parent = nullptr);
    ~HomeScreen() override;

    const RecipePtr& selectedRecipe() const { return m_selectedRecipe; }
    bool isLoading() const { return m_isLoading; }
    // The recipes the list shows, in its order.
    RecipeList filteredRecipes() const;
    // Whether the list shows the recipes in the list's own order (no search, category or sort).
    bool showsListOrder() const;
    // Text of the notice on screen, empty when none.
    QString noticeText() const;

    // The busy page while a file is read.
    void setLoading(bool loading);
    void showNotice(const QString& text);
    // Offers to open the cooktop file of a removable drive on the empty page ({} for none).
    void setDriveOffer(const QString& driveName);
    // Gives the keyboard back to the screen when a dialog left it nowhere.
    void takeFocusBack();
    // After a command: the keyboard goes back to `previous` when it still shows, else to the
    // list's selected row (or the empty page's Open button).
    void restoreFocus(QWidget* previous);
    // Shows every temperature again in the window's unit.
    void temperatureUnitChanged();

public slots:
    void selectRecipe(const corvalen::RecipePtr& recipe);
    void selectNextRecipe();
    void selectPreviousRecipe();
    void clearFilters();

signals:
    void selectionChanged();
    // The search, category or sort changed (see showsListOrder()).
    void listOrderShownChanged();
    // The user asked to open the file the empty page offers.
    void driveOfferChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildRecipeList();
    void ensureListPage();
    QWidget* buildDetailArea();
    RecipeDetail* recipeDetail();
    void buildShortcuts();
    void refresh();
    void refreshHeader();
    void refreshList();
    void refreshDetail();
    void focusSearch();
    QWidget* focusTarget() const;
    bool canTakeFocus(const QWidget* widget) const;
    void escapePressed();
    // The view's current row follows the selection, without feeding back into it.
    void syncViewSelection();
    void followTouch(const RecipePtr& recipe);

    RecipeDocument* m_document;
    Actions* m_actions;

    RecipePtr m_selectedRecipe;
    bool m_isLoading = false;
    bool m_syncingSelection = false;
    bool m_focusedOnce = false;

    // Header.
    QLabel* m_fileLabel = nullptr;
    QLabel* m_unsavedBadge = nullptr;

    // List panel.
    QStackedWidget* m_listPages = nullptr;
    RecipeListModel* m_model = nullptr;
    RecipeFilterModel* m_filter = nullptr;
    QPushButton* m_driveButton = nullptr;
    QPushButton* m_emptyOpenButton = nullptr;
    // The list page, null until the first recipes arrive (ensureListPage()).
    QLineEdit* m_searchField = nullptr;
    QAction* m_clearSearchAction = nullptr;
    QComboBox* m_categoryBox = nullptr;
    QComboBox* m_sortBox = nullptr;
    QLabel* m_counterLabel = nullptr;
    QPushButton* m_clearFiltersButton = nullptr;
    RecipeListView* m_listView = nullptr;

    // Detail area.
    QStackedWidget* m_detailPages = nullptr;
    RecipeDetail* m_detail = nullptr;    // null until the first selection (recipeDetail())
    std::weak_ptr<Recipe> m_detailShown; // weak: a freed recipe never looks like a new one

    Notice* m_notice = nullptr;
};

// Makes `button` stand for `action`: a click triggers it, and it is enabled and described
// as the action is.
void bindButton(QAbstractButton* button, QAction* action);

} // namespace corvalen
