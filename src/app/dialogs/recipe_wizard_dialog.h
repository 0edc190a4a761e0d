#pragma once

#include "models/recipe.h"
#include "temperature_unit.h"

#include "themed_dialog.h"
#include <array>
#include <optional>

class QButtonGroup;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace corvalen {

class NameField;
class Notice;
class SlidingPages;
class TemperatureDial;
class ToggleSwitch;

// Creates a recipe in three steps: temperature and intensity, timer, then name and review.
// Starts from fixed defaults and knows nothing of the loaded recipes. Only the close button
// ends it without a result: a click outside and Escape do not, so no choice is lost by accident.
// The temperature shows and steps in whole degrees of `unit`.
class RecipeWizardDialog : public ThemedDialog {
    Q_OBJECT
public:
    static constexpr int kMinTimerMinutes = 1;
    static constexpr int kMaxTimerMinutes = 1440;

    // Runs the wizard modally over `parent`; the created recipe, or nothing when closed.
    static std::optional<Recipe> getRecipe(QWidget* parent, TemperatureUnit unit);

    // "10m", "1h 30m", "24h 0m".
    static QString formatDuration(int minutes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct WizardStep {
        QString title;
        QString subtitle;
        char16_t icon;
    };

    RecipeWizardDialog(QWidget* parent, TemperatureUnit unit);

    // Step icon on its tile, title and subtitle, close button.
    QHBoxLayout* buildHeader();
    // Back (or its place) on the left, Next / Create Recipe on the right.
    QHBoxLayout* buildNavigationRow();
    QWidget* buildTemperatureStep();
    QWidget* buildTimerStep();
    QWidget* buildUseTimerRow(QWidget* parent);
    QWidget* buildTimerSettings();
    QHBoxLayout* buildDurationRow(QWidget* parent);
    QWidget* buildHoldTemperatureNote();
    QWidget* buildFinalStep();
    QWidget* buildIntensitySelector(QWidget* parent);
    QPushButton* buildTimerButton(int step, QWidget* parent);
    QWidget* buildSummaryRow(char16_t glyph, const QString& caption, const QString& objectName,
                             QWidget* parent);

    bool canProceed() const;
    void nextStep();
    void previousStep();
    void createRecipe();
    void showStep(int step);
    void setTemperature(int fahrenheit);
    void refresh();
    void placeSliderValueLabel();

    TemperatureUnit m_unit;
    std::array<WizardStep, 3> m_steps;
    int m_currentStep = 0;
    int m_temperature = 350;
    Intensity m_intensity = Intensity::medHigh;
    bool m_useTimer = false;
    int m_timerMinutes = 10;
    TimerStart m_timerStart = TimerStart::atTemp;
    TimerEnd m_timerEnd = TimerEnd::off;
    std::optional<Recipe> m_result;

    // Frame.
    QLabel* m_stepIcon = nullptr;
    QLabel* m_stepTitle = nullptr;
    QLabel* m_stepSubtitle = nullptr;
    std::array<QFrame*, 3> m_progress{};
    SlidingPages* m_pages = nullptr;
    QPushButton* m_back = nullptr;
    QWidget* m_backSpace = nullptr;
    QPushButton* m_next = nullptr;
    Notice* m_notice = nullptr;
    // Step 0.
    QWidget* m_temperatureStep = nullptr;
    TemperatureDial* m_dial = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_sliderValue = nullptr;
    QButtonGroup* m_intensityChips = nullptr;
    // Step 1.
    ToggleSwitch* m_useTimerSwitch = nullptr;
    QLabel* m_useTimerSubtitle = nullptr;
    QStackedWidget* m_timerArea = nullptr;
    QWidget* m_timerOn = nullptr;
    QWidget* m_timerOff = nullptr;
    QLabel* m_duration = nullptr;
    QButtonGroup* m_timerStartChips = nullptr;
    QButtonGroup* m_timerEndChips = nullptr;
    // Step 2.
    NameField* m_name = nullptr;
    QLabel* m_summaryTemperature = nullptr;
    QLabel* m_summaryIntensity = nullptr;
    QLabel* m_summaryTimer = nullptr;
    QLabel* m_summaryStart = nullptr;
    QLabel* m_summaryEnd = nullptr;
    std::array<QWidget*, 4> m_timerOnlySummary{}; // start and end rows with their dividers
};

} // namespace corvalen
