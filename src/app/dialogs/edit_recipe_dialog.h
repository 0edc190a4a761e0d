#pragma once

#include "models/recipe.h"
#include "temperature_unit.h"

#include "themed_dialog.h"
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace corvalen {

class NameField;
class TemperatureDial;

// Changes one recipe: name, temperature, intensity, timer and what starts and ends it.
// Never touches the recipe it is given. "Save Changes" returns a new recipe: byte for byte the
// given one when no value was changed; otherwise a settings block composed afresh from the values
// on screen, which keeps bytes 0 and 1, a temperature the slider never moved, and the timer's
// seconds while its minutes stay. Cancel, the close button, Escape and a click outside return
// nothing. The temperature shows and moves in whole degrees of `unit`.
class EditRecipeDialog : public ThemedDialog {
    Q_OBJECT
public:
    // Longest timer a record holds: 255 h 59 min.
    static constexpr int kMaxTimerMinutes = 255 * 60 + 59;

    // Runs the dialog modally over `parent`. `existingRecipes` are all loaded recipes, the
    // edited one included; they serve only the duplicate-name test.
    static std::optional<Recipe> getRecipe(QWidget* parent, const Recipe& recipe,
                                           const std::vector<Recipe>& existingRecipes, TemperatureUnit unit);

private:
    EditRecipeDialog(QWidget* parent, const Recipe& recipe, const std::vector<Recipe>& existingRecipes,
                     TemperatureUnit unit);

    // Build steps, called top to bottom.
    QToolButton* addHeader(QVBoxLayout* column);
    void addNameRow(QVBoxLayout* column, const QString& name);
    void addTemperatureSection(QVBoxLayout* column);
    QHBoxLayout* makeTemperatureValueRow();
    void addSettingsRows(QVBoxLayout* column, const ControlInfo& control);
    QVBoxLayout* makeTimerBlock();
    std::pair<QPushButton*, QPushButton*> addButtons(QVBoxLayout* column);

    void saveRecipe();
    Recipe composeResult(const QString& name) const;
    QString validateName(const QString& name) const;
    void setTemperature(int fahrenheit);
    int sliderFahrenheit(int shown) const;

    Recipe m_original;
    TemperatureUnit m_unit;
    QStringList m_existingNames;
    int m_temperature;
    qint64 m_timerMinutes;
    std::optional<Recipe> m_result;

    NameField* m_name;
    TemperatureDial* m_dial;
    QSlider* m_slider;
    QLabel* m_temperatureValue;
    QLabel* m_storedValue;
    QComboBox* m_intensity;
    QLineEdit* m_timer;
    QLabel* m_timerError;
    QComboBox* m_timerStart;
    QComboBox* m_timerEnd;
};

} // namespace corvalen
