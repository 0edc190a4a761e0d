#pragma once

#include "models/preset.h"
#include "models/recipe.h"
#include "temperature_unit.h"

#include "themed_dialog.h"
#include <optional>
#include <vector>

class QComboBox;
class QListWidget;
class QStackedWidget;
class QTabBar;

namespace corvalen {

class Notice;
class SlidingPages;

// Makes a new recipe from a built-in preset or as a copy of a loaded recipe, one way per tab.
// "Add Recipe" looks only at the active tab; switching tabs clears no choice. Cancel, the close
// button, Escape and a click outside return nothing. Temperatures show in `unit`.
class AddRecipeDialog : public ThemedDialog {
    Q_OBJECT
public:
    // Runs the dialog modally over `parent`. `existingRecipes` are listed on the copy tab.
    static std::optional<Recipe> getRecipe(QWidget* parent, const std::vector<Recipe>& existingRecipes,
                                           TemperatureUnit unit);

private:
    AddRecipeDialog(QWidget* parent, const std::vector<Recipe>& existingRecipes, TemperatureUnit unit);

    QWidget* buildPresetTab();
    QWidget* buildCopyTab();
    void selectCategory(int index);
    void presetSelectionChanged();
    void recipeSelectionChanged();
    void showRecipeSelection();
    void createRecipe();

    std::vector<Recipe> m_existingRecipes;
    TemperatureUnit m_unit;
    std::optional<QString> m_selectedCategory;
    std::optional<Preset> m_selectedPreset;
    // Position in m_existingRecipes of the row that was clicked.
    std::optional<std::size_t> m_selectedRecipe;
    std::vector<Preset> m_categoryPresets;
    std::optional<Recipe> m_result;

    QTabBar* m_tabs;
    SlidingPages* m_pages;
    QComboBox* m_category;
    QStackedWidget* m_presetArea;
    QListWidget* m_presetList;
    QListWidget* m_copyList;
    Notice* m_notice;
};

} // namespace corvalen
