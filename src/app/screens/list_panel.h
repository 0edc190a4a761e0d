#pragma once

#include "recipe_document.h"
#include "temperature_unit.h"

#include <QWidget>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace corvalen {

class Actions;
class RecipeCardDelegate;
class RecipeFilterModel;
class RecipeListModel;
class RecipeListView;

// The home screen's left column: the recipe list with its search, category, sort and
// counter, or the empty page with its Open buttons. The list's selected rows are the
// document's selection: a click selects one row, Ctrl+click adds or drops one, Shift+click and
// Shift+Up/Down reach from the anchor, Ctrl+A takes every row shown. What the list hides is
// never selected. The cards show temperatures in the unit the panel is given.
class ListPanel : public QWidget {
    Q_OBJECT
public:
    ListPanel(RecipeDocument* document, Actions* actions, TemperatureUnit unit, QWidget* parent);

    // The recipes the list shows, in its order.
    RecipeList filteredRecipes() const;
    bool isFiltered() const;
    // Offers to open the cooktop file of a removable drive on the empty page ({} for none).
    void setDriveOffer(const QString& driveName);
    // Where the keyboard belongs on this panel: the list, else the empty page's Open button.
    QWidget* focusTarget() const;
    void focusSearch();
    // The keyboard to the list, when it shows.
    void focusList();
    void clearFilters();
    // The cards and their spoken texts take `unit`; the cards are painted again.
    void setTemperatureUnit(TemperatureUnit unit);
    // The selection reaches from the anchor to the row `step` rows beyond the current one.
    void extendSelection(int step);
    // Every recipe the list shows.
    void selectAllShown();

signals:
    // The search, category or sort changed.
    void filterChanged();
    // The user asked to open the file the empty page offers.
    void driveOfferChosen();

private:
    QWidget* buildEmptyPage();
    void ensureListPage();
    void addSearchField(QWidget* page, QVBoxLayout* column);
    QHBoxLayout* buildPickers(QWidget* page);
    QHBoxLayout* buildCounterRow(QWidget* page);
    void addListView(QWidget* page, QVBoxLayout* column);
    void refresh();
    void showControlsAsFiltered();
    void refreshCounter();
    // The view's selected rows follow the document's selection.
    void syncViewSelection();
    // Drops from the selection what the list does not show; true when it changed.
    bool keepSelectionShown();
    void rowPressed(const QModelIndex& index, Qt::KeyboardModifiers modifiers);
    // The recipes shown from `from` to `to`, both included, either way round.
    RecipeList shownBetween(const RecipePtr& from, const RecipePtr& to) const;
    void announceSelection();

    RecipeDocument* m_document;
    Actions* m_actions;
    TemperatureUnit m_unit;
    QStackedWidget* m_pages = nullptr;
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
    RecipeCardDelegate* m_cards = nullptr;
    // Where Shift+click and Shift+Up/Down reach from: the last recipe picked on its own.
    std::weak_ptr<Recipe> m_anchor;
    QString m_selectionSaid; // the last count of selected recipes said, to say each once
};

} // namespace corvalen
