#include "edit_recipe_dialog.h"

#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "name_field.h"
#include "temperature_dial.h"
#include "temperature_unit.h"
#include "utils/whole_number.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

namespace corvalen {

namespace {

constexpr int kDialSide = 80;
constexpr int kTimerFieldWidth = 80;

// A number field with a fixed unit written inside its right end.
class SuffixedField : public QLineEdit {
public:
    SuffixedField(const QString& suffix, QWidget* parent)
        : QLineEdit(parent), m_suffix(new QLabel(suffix, this)) {
        m_suffix->setProperty("role", "fieldSuffix");
        m_suffix->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_suffix->adjustSize();
        setTextMargins(0, 0, m_suffix->width() + 2, 0);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        m_suffix->move(width() - m_suffix->width() - 9, (height() - m_suffix->height()) / 2);
    }

private:
    QLabel* m_suffix;
};

template <typename E> QComboBox* makeEnumCombo(E current, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    for (E e : enumValues<E>()) {
        combo->addItem(displayLabel(e), value(e));
    }
    combo->setCurrentIndex(combo->findData(value(current)));
    combo->setCursor(Qt::PointingHandCursor);
    return combo;
}

template <typename E> E comboValue(const QComboBox* combo) {
    return fromValue<E>(combo->currentData().toInt());
}

} // namespace

EditRecipeDialog::EditRecipeDialog(QWidget* parent, const Recipe& recipe,
                                   const std::vector<Recipe>& existingRecipes, TemperatureUnit unit)
    : ThemedDialog(parent, tr("Edit Recipe"), ClickOutside::closes), m_original(recipe), m_unit(unit),
      m_temperature(recipe.temperature()),
      m_timerMinutes(std::chrono::duration_cast<std::chrono::minutes>(recipe.timer()).count()) {
    setObjectName(QStringLiteral("editRecipeDialog"));
    setFixedSize(500, 580);
    for (const Recipe& r : existingRecipes) {
        m_existingNames << r.name();
    }
    const ControlInfo control = recipe.controlInfo();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    column->setSpacing(14);

    // Built top to bottom: creation order is the focus chain's order.
    QToolButton* close = addHeader(column);
    addNameRow(column, recipe.name());
    addTemperatureSection(column);
    addSettingsRows(column, control);
    const auto [cancel, save] = addButtons(column);

    // Screen order: close in the header row first, then down the form.
    setTabOrder(close, m_name->lineEdit());
    setTabOrder(m_name->lineEdit(), m_slider);
    setTabOrder(m_slider, m_intensity);
    setTabOrder(m_intensity, m_timer);
    setTabOrder(m_timer, m_timerStart);
    setTabOrder(m_timerStart, m_timerEnd);
    setTabOrder(m_timerEnd, cancel);
    setTabOrder(cancel, save);
    m_name->lineEdit()->setFocus();
}

QToolButton* EditRecipeDialog::addHeader(QVBoxLayout* column) {
    auto* close = makeCloseButton(this);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    column->addLayout(makeDialogHeader(icons::edit, tr("Edit Recipe"), close, this));
    column->addSpacing(4);
    return close;
}

// Validated only on Save.
void EditRecipeDialog::addNameRow(QVBoxLayout* column, const QString& name) {
    m_name = new NameField(tr("Recipe Name"), tr("Enter recipe name"), this);
    m_name->setStartingText(name);
    column->addWidget(m_name);
}

// Dial on the left; caption, slider and value text on the right.
void EditRecipeDialog::addTemperatureSection(QVBoxLayout* column) {
    auto* temperatureRow = new QHBoxLayout;
    temperatureRow->setSpacing(16);
    m_dial = new TemperatureDial(m_unit, this);
    m_dial->setObjectName(QStringLiteral("temperatureDial"));
    m_dial->setDialSize(kDialSide);
    m_dial->setShowTicks(false);
    temperatureRow->addWidget(m_dial);
    auto* temperatureColumn = new QVBoxLayout;
    temperatureColumn->setSpacing(4);
    auto* caption = new QLabel(tr("Temperature"), this);
    caption->setProperty("role", "fieldLabel");
    caption->setProperty("size", "small");
    temperatureColumn->addWidget(caption);
    m_slider = makeTemperatureSlider(tr("Temperature"), m_unit, this);
    caption->setBuddy(m_slider);
    temperatureColumn->addWidget(m_slider);
    temperatureColumn->addLayout(makeTemperatureValueRow());
    temperatureRow->addLayout(temperatureColumn, 1);
    column->addLayout(temperatureRow);

    // The slider clamps its knob; the true starting value stays until the slider moves.
    {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(
            std::clamp(displayTemperature(m_temperature, m_unit), m_slider->minimum(), m_slider->maximum()));
    }
    setTemperature(m_temperature);
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int shown) { setTemperature(sliderFahrenheit(shown)); });
    connect(m_slider, &QSlider::sliderPressed, this,
            [this] { setTemperature(sliderFahrenheit(m_slider->value())); });
}

// The value in large digits; in °C, the whole °F the cooktop will get beside it.
QHBoxLayout* EditRecipeDialog::makeTemperatureValueRow() {
    m_temperatureValue = new QLabel(this);
    m_temperatureValue->setObjectName(QStringLiteral("temperatureValue"));
    m_temperatureValue->setProperty("role", "temperatureValue");
    m_temperatureValue->setFont(monoFont(28, QFont::Bold));
    auto* valueRow = new QHBoxLayout;
    valueRow->setSpacing(12);
    valueRow->addWidget(m_temperatureValue);
    m_storedValue = new QLabel(this);
    m_storedValue->setObjectName(QStringLiteral("storedTemperature"));
    m_storedValue->setProperty("role", "fieldLabel");
    m_storedValue->setVisible(m_unit == TemperatureUnit::celsius);
    valueRow->addWidget(m_storedValue, 0, Qt::AlignBottom);
    valueRow->addStretch(1);
    return valueRow;
}

// Intensity, timer, and what starts and ends the timer, one captioned row each.
void EditRecipeDialog::addSettingsRows(QVBoxLayout* column, const ControlInfo& control) {
    m_intensity = makeEnumCombo(control.intensity, this);
    m_intensity->setObjectName(QStringLiteral("intensityCombo"));
    column->addLayout(makeCaptionedRow(tr("Intensity"), m_intensity, this));

    column->addLayout(makeTimerBlock());

    m_timerStart = makeEnumCombo(control.timerStart, this);
    m_timerStart->setObjectName(QStringLiteral("timerStartCombo"));
    column->addLayout(makeCaptionedRow(tr("Timer Start"), m_timerStart, this));
    m_timerEnd = makeEnumCombo(control.timerEnd, this);
    m_timerEnd->setObjectName(QStringLiteral("timerEndCombo"));
    column->addLayout(makeCaptionedRow(tr("Timer End"), m_timerEnd, this));
}

// Timer in whole minutes; read as typed, checked on Save. Its error sits under the field.
QVBoxLayout* EditRecipeDialog::makeTimerBlock() {
    m_timer = new SuffixedField(tr("min"), this);
    m_timer->setObjectName(QStringLiteral("timerField"));
    m_timer->setFixedWidth(kTimerFieldWidth);
    m_timer->setAlignment(Qt::AlignCenter);
    m_timer->setText(QString::number(m_timerMinutes));
    m_timer->setAccessibleName(tr("Timer in minutes"));
    connect(m_timer, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_timerMinutes = parseWholeNumber(text); });
    auto* timerBlock = new QVBoxLayout;
    timerBlock->setSpacing(4);
    timerBlock->addLayout(makeCaptionedRow(tr("Timer"), m_timer, this, false));
    m_timerError = makeFieldError(this);
    m_timerError->setObjectName(QStringLiteral("timerError"));
    auto* timerErrorRow = new QHBoxLayout;
    timerErrorRow->addSpacing(kCaptionWidth + 16 + 4);
    timerErrorRow->addWidget(m_timerError, 1);
    timerBlock->addLayout(timerErrorRow);
    return timerBlock;
}

std::pair<QPushButton*, QPushButton*> EditRecipeDialog::addButtons(QVBoxLayout* column) {
    column->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* save = new QPushButton(tr("Save Changes"), this);
    save->setObjectName(QStringLiteral("saveButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &EditRecipeDialog::saveRecipe);
    column->addLayout(makeButtonRow(cancel, save));
    return {cancel, save};
}

void EditRecipeDialog::setTemperature(int fahrenheit) {
    m_temperature = fahrenheit;
    m_dial->setTemperature(fahrenheit);
    m_temperatureValue->setText(temperatureText(fahrenheit, m_unit));
    m_storedValue->setText(tr("Cooktop: %1°F").arg(fahrenheit));
    // In its band's colour, as a dial without a name shows it.
    setStyleProperty(m_temperatureValue, "band", QString::fromLatin1(bandName(temperatureBand(fahrenheit))));
    m_slider->setAccessibleDescription(m_storedValue->isVisibleTo(this)
                                           ? m_temperatureValue->text() + QStringLiteral(", ") +
                                                 m_storedValue->text()
                                           : m_temperatureValue->text());
}

int EditRecipeDialog::sliderFahrenheit(int shown) const {
    // Back on the starting degree, the starting value returns: °C is coarser than °F, and a
    // value the user did not change must be stored as it was.
    if (shown == displayTemperature(m_original.temperature(), m_unit)) {
        return m_original.temperature();
    }
    return fahrenheitFromDisplay(shown, m_unit);
}

QString EditRecipeDialog::validateName(const QString& name) const {
    if (name.isEmpty()) {
        return tr("Please enter a recipe name");
    }
    // The recipe may keep its own name or change only its letter case.
    const QString wanted = name.toLower();
    const QString own = m_original.name().toLower();
    for (const QString& existing : m_existingNames) {
        const QString other = existing.toLower();
        if (other == wanted && other != own) {
            return tr("A recipe with this name already exists");
        }
    }
    return {};
}

void EditRecipeDialog::saveRecipe() {
    const QString name = m_name->text();
    m_name->setError(validateName(name));
    // A record holds at most 255 h 59 min and no negative time.
    const bool timerValid = m_timerMinutes >= 0 && m_timerMinutes <= kMaxTimerMinutes;
    setFieldError(m_timerError,
                  timerValid ? QString() : tr("Timer must be 0-%1 minutes").arg(kMaxTimerMinutes));
    if (!m_name->error().isEmpty()) {
        m_name->lineEdit()->setFocus();
        return;
    }
    if (!timerValid) {
        m_timer->setFocus();
        return;
    }
    m_result = composeResult(name);
    accept();
}

Recipe EditRecipeDialog::composeResult(const QString& name) const {
    const ControlInfo control = m_original.controlInfo();
    const qint64 originalMinutes =
        std::chrono::duration_cast<std::chrono::minutes>(m_original.timer()).count();
    // Only what the user changed is written; every other bit stays as it was read, also a value
    // the drop-downs cannot show.
    SettingsEdit edit;
    if (m_temperature != m_original.temperature()) {
        // Only a file brings a temperature outside the cooktop's range; it stays until the slider moves.
        edit.temperature = std::clamp(m_temperature, kMinTemperature, kMaxTemperature);
    }
    if (m_timerMinutes != originalMinutes) {
        // The minutes field shows whole minutes; the seconds it does not show stay until it changes.
        edit.timer = std::chrono::minutes(m_timerMinutes);
    }
    if (const Intensity intensity = comboValue<Intensity>(m_intensity); intensity != control.intensity) {
        edit.intensity = intensity;
    }
    if (const TimerStart start = comboValue<TimerStart>(m_timerStart); start != control.timerStart) {
        edit.timerStart = start;
    }
    if (const TimerEnd end = comboValue<TimerEnd>(m_timerEnd); end != control.timerEnd) {
        edit.timerEnd = end;
    }
    return Recipe(name, editSettings(m_original.settings(), edit));
}

std::optional<Recipe> EditRecipeDialog::getRecipe(QWidget* parent, const Recipe& recipe,
                                                  const std::vector<Recipe>& existingRecipes,
                                                  TemperatureUnit unit) {
    EditRecipeDialog dialog(parent, recipe, existingRecipes, unit);
    dialog.run();
    return dialog.m_result;
}

} // namespace corvalen
