#pragma once

#include "platform/platform.h"
#include "screens/recipe_list_model.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QAction;

namespace corvalen {

class Notice;
class RecipeDetail;
class RecipeListView;

// The main window's only screen. Owns the recipes in memory, the selection, the
// current file and the view settings, and runs every command on them.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(Platform platform, QWidget* parent = nullptr);
    ~HomeScreen() override;

    // State, read-only from outside.
    const RecipeList& recipes() const { return m_recipes; }
    const RecipePtr& selectedRecipe() const { return m_selectedRecipe; }
    const std::optional<QString>& currentFilePath() const { return m_currentFilePath; }
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    bool isLoading() const { return m_isLoading; }
    const ListView& listView() const { return m_view; }
    RecipeList filteredRecipes() const;
    // Text of the notice on screen, empty when none.
    QString noticeText() const;

    // Asks what to do with unsaved changes ("Save", "Discard", "Cancel").
    // True when it is fine to go on (saved, discarded or nothing to lose).
    bool confirmDiscardChanges();

public slots:
    void openFile();
    // True when the file was written.
    bool saveFileAs();
    void selectNextRecipe();
    void selectPreviousRecipe();
    void reorderRecipe(int oldIndex, int newIndex);
    void clearFilters();
    void selectRecipe(const RecipePtr& recipe);
    // Replaces the whole list (imports, restores): first recipe selected, marked unsaved.
    void replaceAllRecipes(std::vector<Recipe> recipes);
    // Loads a backup copy as the working list: no current file, marked unsaved. Asks about
    // unsaved changes first.
    void restoreBackup(const QString& backupPath);
    // The "More Options" menu: starts the command of one entry value ("export_csv", ...).
    void dispatchMenuValue(const QString& value);

private slots:
    // Commands built elsewhere; wired here so every control has its place.
    void addRecipe();
    void openRecipeWizard();
    void editRecipe();
    void copyRecipe();
    void deleteRecipe();
    void showBackupHistory();
    void exportToJSON();
    void exportToCSV();
    void importFromJSON();
    void importFromCSV();
    void showAboutDialog();
    void checkOnboarding();
    void takeFocusBack();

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
    void showNotice(const QString& text);
    // Says the file was saved, and why no backup was made when one failed.
    void showSaveSuccessDialog(const QString& backupFailure);
    bool confirmDataLoss();
    void focusSearch();
    void escapePressed();
    std::vector<Recipe> snapshot() const;
    enum class ExchangeFormat { json, csv };
    void exportTo(ExchangeFormat format);
    void importFrom(ExchangeFormat format);
    void showImportDialog(std::vector<Recipe> imported);
    // Appends, selects and marks unsaved in one refresh.
    void appendRecipe(Recipe recipe);

    Platform m_platform;

    // Working state.
    RecipeList m_recipes;
    RecipePtr m_selectedRecipe;
    std::optional<QString> m_currentFilePath;
    bool m_hasUnsavedChanges = false;
    bool m_isLoading = false;
    ListView m_view;
    bool m_syncingSelection = false;
    bool m_focusedOnce = false;

    // Header.
    QLabel* m_fileLabel = nullptr;
    QLabel* m_unsavedBadge = nullptr;
    QToolButton* m_saveButton = nullptr;

    // List panel.
    QStackedWidget* m_listPages = nullptr;
    RecipeListModel* m_model = nullptr;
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

} // namespace corvalen
