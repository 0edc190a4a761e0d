#pragma once

#include "models/recipe.h"
#include "temperature_unit.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace corvalen {

class TemperatureDial;
class TimerDisplay;

// The selected recipe in full: name, dial, timer ring (when the recipe has a timer), decoded
// settings, the raw settings bytes in a collapsible section and the Edit, Copy and Delete
// buttons. It keeps no recipe: the buttons only ask, and the owner acts on its own selection.
// Temperatures show in the unit the owner gives.
class RecipeDetail : public QWidget {
    Q_OBJECT
public:
    explicit RecipeDetail(TemperatureUnit unit, QWidget* parent = nullptr);
    RecipeDetail(const Recipe& recipe, TemperatureUnit unit, QWidget* parent = nullptr);
    ~RecipeDetail() override;

    void setTemperatureUnit(TemperatureUnit unit);

    // Shows `recipe` and collapses the RAW DATA section.
    void setRecipe(const Recipe& recipe);

    TemperatureDial* dial() const { return m_dial; }
    // Edit, Copy and Delete, left to right.
    QList<QPushButton*> commandButtons() const { return {m_edit, m_copy, m_delete}; }
    TimerDisplay* timerDisplay() const { return m_timer; }

signals:
    void editRequested();
    void copyRequested();
    void deleteRequested();

private:
    // The parts, top to bottom.
    void addName(QVBoxLayout* column);
    void addGauges(QVBoxLayout* column, TemperatureUnit unit);
    void addSettingsBox(QVBoxLayout* column);
    void addRawData(QVBoxLayout* column);
    void addCommandButtons(QVBoxLayout* column);
    void clearSettingRows();
    void addSettingRow(char16_t glyph, const QString& label, QWidget* value);
    void setRawDataExpanded(bool expanded);

    QLabel* m_name = nullptr;
    TemperatureDial* m_dial = nullptr;
    TimerDisplay* m_timer = nullptr;
    QFrame* m_settingsBox = nullptr;
    QVBoxLayout* m_settingsLayout = nullptr;
    QToolButton* m_rawToggle = nullptr;
    QFrame* m_rawBox = nullptr;
    QLabel* m_rawText = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_delete = nullptr;
};

// Shown in the detail area when no recipe is selected; a constant view without controls.
class EmptyRecipeDetail : public QWidget {
    Q_OBJECT
public:
    explicit EmptyRecipeDetail(QWidget* parent = nullptr);
};

} // namespace corvalen
