#pragma once

#include "recipe_document.h"
#include "temperature_unit.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QAction;
class QStackedWidget;

namespace corvalen {

class Actions;
class ListPanel;
class Notice;
class RecipeDetail;
class SelectionSummary;

// The window's only screen: app bar, recipe list and detail panel over the document. Shows
// the document's current recipe as the selection; the list panel owns the search, category
// and sort. The commands are the window's actions, which its buttons and menu show. It never
// reads or writes a file, and changes the list only through the document. Temperatures show in
// the unit it is given.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    HomeScreen(RecipeDocument* document, Actions* actions, TemperatureUnit unit, QWidget* parent = nullptr);
    ~HomeScreen() override;

    // The document's current recipe, which the list and the detail panel show.
    const RecipePtr& selectedRecipe() const;
    // The recipes the list shows, in its order.
    RecipeList filteredRecipes() const;
    // Whether the list shows the recipes in the list's own order (no search, category or sort).
    bool showsListOrder() const;
    // Text of the notice on screen, empty when none.
    QString noticeText() const;

    void showNotice(const QString& text);
    // Offers to open the cooktop file of a removable drive on the empty page ({} for none).
    void setDriveOffer(const QString& driveName);
    // Gives the keyboard back to the screen when a dialog left it nowhere.
    void takeFocusBack();
    // After a command: the keyboard goes back to `previous` when it still shows, else to the
    // list's selected row (or the empty page's Open button).
    void restoreFocus(QWidget* previous);
    // A list came in (opened, restored or imported): the keyboard goes to it, unless a dialog
    // holds it.
    void focusList();
    // Shows every temperature again, in `unit`.
    void setTemperatureUnit(TemperatureUnit unit);

public slots:
    void selectRecipe(const corvalen::RecipePtr& recipe);
    void selectNextRecipe();
    void selectPreviousRecipe();
    void clearFilters();

signals:
    // The search, category or sort changed (see showsListOrder()).
    void listOrderShownChanged();
    // The user asked to open the file the empty page offers.
    void driveOfferChosen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildDetailArea();
    RecipeDetail* recipeDetail();
    SelectionSummary* selectionSummary();
    void buildShortcuts();
    void refreshDetail();
    QWidget* focusTarget() const;
    bool canTakeFocus(const QWidget* widget) const;
    void escapePressed();

    RecipeDocument* m_document;
    Actions* m_actions;
    TemperatureUnit m_unit;
    bool m_focusedOnce = false;

    ListPanel* m_listPanel = nullptr;

    // Detail area.
    QStackedWidget* m_detailPages = nullptr;
    RecipeDetail* m_detail = nullptr;      // null until the first selection (recipeDetail())
    std::weak_ptr<Recipe> m_detailShown;   // weak: a freed recipe never looks like a new one
    SelectionSummary* m_summary = nullptr; // null until several recipes are first selected

    Notice* m_notice = nullptr;
};

// Makes `button` stand for `action`: a click triggers it, and it is enabled and described
// as the action is.
void bindButton(QAbstractButton* button, QAction* action);

} // namespace corvalen
