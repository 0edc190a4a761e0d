/*
 * Collects a cooking temperature, timer settings and a name over three sliding pages and hands
 * them back as an optional recipe. The dialog's members hold the choices, with the temperature in
 * Fahrenheit whatever unit is shown. Sliders, chips, buttons and arrow keys change a member and
 * then call refresh(), which writes the state back into the widgets of all three steps. The
 * builders therefore have to run before the first refresh(). Next leads through showStep() to the
 * last step, where createRecipe() fills the result and accepts; closing before that leaves the
 * result empty.
 */
#include "recipe_wizard_dialog.h"

#include "accessibility.h"
#include "chip_group.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "keyboard.h"
#include "name_field.h"
#include "notice.h"
#include "sliding_pages.h"
#include "temperature_dial.h"
#include "temperature_unit.h"
#include "toggle_switch.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <functional>

namespace corvalen {

namespace {

// Zero-based index of the last step. It decides when Next creates the recipe instead of going on,
// so it has to agree with the entries in m_steps and the pages added in the constructor.
constexpr int kLastStep = 2;
constexpr int kDialSide = 150;
// Handle width assumed when the floating value label is centred over the slider's knob; see
// placeSliderValueLabel().
constexpr int kSliderHandle = 16;

// An option row: its heading in capitals over chips of equal width.
template <typename E>
QButtonGroup* addOptionRow(const QString& caption, QVBoxLayout* column, QWidget* parent,
                           std::function<void(E)> onChosen) {
    // The caption serves twice: in capitals as the visible heading, and as written for the chip
    // group below.
    column->addWidget(makeRoleLabel(caption.toUpper(), "wizardHeading", parent));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    QButtonGroup* group = makeChipGroup<E>(caption, row, true, parent, std::move(onChosen));
    column->addLayout(row);
    return group;
}

} // namespace

// Hours appear once there is at least one full hour, and the minutes are then kept even when zero:
// 45 gives "45m", 60 gives "1h 0m" and 90 gives "1h 30m".
QString RecipeWizardDialog::formatDuration(int minutes) {
    const int h = minutes / 60;
    const int r = minutes % 60;
    return h == 0 ? tr("%1m").arg(r) : tr("%1h %2m").arg(h).arg(r);
}

// Builds the widgets from top to bottom and fills them at the end. The temperature step has to be
// built before the timer step: both install this dialog as an event filter, and eventFilter()
// reads the intensity chips, which the temperature step creates.
RecipeWizardDialog::RecipeWizardDialog(QWidget* parent, TemperatureUnit unit)
    : ThemedDialog(parent, tr("Recipe Wizard"), ClickOutside::staysOpen),
      m_unit(unit), m_steps{{{tr("Set Temperature"), tr("Choose the cooking temperature"), icons::thermostat},
                             {tr("Timer Settings"), tr("Configure the cooking timer"), icons::timer},
                             {tr("Final Details"), tr("Name your recipe and review"), icons::checkCircle}}} {
    setObjectName(QStringLiteral("recipeWizardDialog"));
    setFixedSize(550, 550);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kDialogMargin, kDialogMargin, kDialogMargin, kDialogMargin);
    column->setSpacing(16);

    column->addLayout(buildHeader());

    // Progress: one bar per step.
    auto* progress = new QHBoxLayout;
    progress->setSpacing(6);
    // The bar's index is also its step number; refresh() compares it with m_currentStep to choose
    // the bar's state.
    for (std::size_t i = 0; i < m_progress.size(); ++i) {
        m_progress[i] = new QFrame(this);
        m_progress[i]->setObjectName(QStringLiteral("progress%1").arg(i));
        m_progress[i]->setFixedHeight(4);
        m_progress[i]->setProperty("role", "stepBar");
        progress->addWidget(m_progress[i], 1);
    }
    column->addLayout(progress);

    m_pages = new SlidingPages(this);
    // The order of the pages is the order of the steps, since showStep() passes the step number on
    // as the page index.
    m_pages->addPage(buildTemperatureStep());
    m_pages->addPage(buildTimerStep());
    m_pages->addPage(buildFinalStep());
    column->addWidget(m_pages, 1);
    m_notice = new Notice(m_pages);
    // The notice lies over the pages, so clicks have to pass through it to the controls beneath.
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);

    column->addLayout(buildNavigationRow());

    // Texts, checked chips, the visible timer view and the state of Next are all set here for the
    // first time, which needs the navigation row as well as the pages.
    refresh();
    // The page hands the focus on to the slider, its focus proxy, so the arrow keys work at once.
    m_temperatureStep->setFocus();
}

// Creates the icon, title and subtitle without content; refresh() fills them from the current
// entry of m_steps.
QHBoxLayout* RecipeWizardDialog::buildHeader() {
    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    m_stepIcon = new SilentLabel(QString(), this); // decoration; the step title says it
    m_stepIcon->setFixedSize(44, 44);
    m_stepIcon->setAlignment(Qt::AlignCenter);
    m_stepIcon->setFont(iconFont(24));
    m_stepIcon->setProperty("role", "stepIcon");
    header->addWidget(m_stepIcon);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_stepTitle = new QLabel(this);
    m_stepTitle->setObjectName(QStringLiteral("stepTitle"));
    m_stepTitle->setProperty("role", "stepTitle");
    titles->addWidget(m_stepTitle);
    m_stepSubtitle = makeRoleLabel(QString(), "wizardText", this);
    m_stepSubtitle->setObjectName(QStringLiteral("stepSubtitle"));
    titles->addWidget(m_stepSubtitle);
    header->addLayout(titles, 1);
    auto* close = makeCloseButton(this);
    // Rejecting leaves m_result unset, so getRecipe() returns no recipe.
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    header->addWidget(close, 0, Qt::AlignTop);
    return header;
}

// Back and Next are created once and adapted to the step by refresh(), which shows or hides Back
// and gives Next its text, icon and enabled state.
QHBoxLayout* RecipeWizardDialog::buildNavigationRow() {
    auto* buttons = new QHBoxLayout;
    m_back = new QPushButton(glyphIcon(icons::arrowBack, colors().accent), tr("Back"), this);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setProperty("variant", "text");
    // An auto-default button becomes the dialog's default while it has the focus. With that off,
    // Next stays the default button.
    m_back->setAutoDefault(false);
    m_back->setCursor(Qt::PointingHandCursor);
    connect(m_back, &QPushButton::clicked, this, &RecipeWizardDialog::previousStep);
    buttons->addWidget(m_back);
    // Takes Back's place on the first step; refresh() shows one of the two and hides the other.
    m_backSpace = new QWidget(this);
    m_backSpace->setFixedWidth(80);
    buttons->addWidget(m_backSpace);
    buttons->addStretch();
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_next->setAutoDefault(false);
    m_next->setDefault(true); // Enter goes on, as the button does
    m_next->setCursor(Qt::PointingHandCursor);
    m_next->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    connect(m_next, &QPushButton::clicked, this, &RecipeWizardDialog::nextStep);
    buttons->addWidget(m_next);
    return buttons;
}

// Builds the dial, the slider with its end labels, the intensity chips and the key hint. The
// slider works in the shown unit, while m_temperature stays in Fahrenheit, so values are converted
// on the way in and out.
QWidget* RecipeWizardDialog::buildTemperatureStep() {
    auto* page = new QWidget;
    m_temperatureStep = page;
    page->setObjectName(QStringLiteral("temperatureStep"));
    // Arrow keys change the temperature wherever the focus is in the step, except in the
    // intensity chips, which choose with them. The slider takes the step's focus: no Tab stop
    // that shows nothing.
    page->setFocusPolicy(Qt::NoFocus);
    page->setAccessibleName(m_steps[0].title);
    page->setAccessibleDescription(tr("Arrow up and down change the temperature by 10%1, "
                                      "arrow right and left by 1%1")
                                       .arg(temperatureSymbol(m_unit)));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_dial = new TemperatureDial(m_unit, page);
    m_dial->setObjectName(QStringLiteral("temperatureDial"));
    m_dial->setDialSize(kDialSide);
    m_dial->setShowTicks(true);
    column->addWidget(m_dial, 0, Qt::AlignHCenter);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(12);
    sliderRow->addWidget(makeRoleLabel(temperatureText(kSliderMinTemperature, m_unit), "wizardText", page));
    m_slider = makeTemperatureSlider(tr("Temperature"), m_unit, page);
    // Lets setFocus() on the page reach the slider, although the page itself accepts no focus. The
    // constructor and showStep() count on this when they focus the step.
    page->setFocusProxy(m_slider);
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(makeRoleLabel(temperatureText(kSliderMaxTemperature, m_unit), "wizardText", page));
    column->addLayout(sliderRow);
    // The slider reports degrees in the shown unit. They are converted before setTemperature()
    // clamps and stores them; the refresh that follows sets the slider with its signals blocked,
    // so this handler is not entered again.
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int shown) { setTemperature(fahrenheitFromDisplay(shown, m_unit)); });

    // The value label that floats over the knob while it is dragged.
    m_sliderValue = new QLabel(page);
    m_sliderValue->setObjectName(QStringLiteral("sliderValueLabel"));
    m_sliderValue->setAlignment(Qt::AlignCenter);
    m_sliderValue->setProperty("role", "valueChip");
    m_sliderValue->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sliderValue->hide();
    // refresh() moves the label only while it is visible, so it has to be placed here before it is
    // shown. Raising it puts it above siblings that were created after it.
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        placeSliderValueLabel();
        m_sliderValue->show();
        m_sliderValue->raise();
    });
    connect(m_slider, &QSlider::sliderReleased, m_sliderValue, &QWidget::hide);

    column->addSpacing(6);
    column->addWidget(makeRoleLabel(tr("INTENSITY"), "wizardHeading", page));
    column->addWidget(buildIntensitySelector(page));
    column->addStretch(1);
    auto* hint =
        makeRoleLabel(QStringLiteral("↑↓ ±10%1  ←→ ±1%1").arg(temperatureSymbol(m_unit)), "wizardHint", page);
    hint->setObjectName(QStringLiteral("keyHint"));
    hint->setAlignment(Qt::AlignCenter);
    column->addWidget(hint);

    // Has to come after the last child is created, because findChildren() sees just the widgets
    // that exist now, nested ones included. Children need the filter too: the focused one gets a
    // key before the page does, and the slider would otherwise handle the arrows itself. A widget
    // added to the step later needs its own installEventFilter() call.
    page->installEventFilter(this);
    for (QWidget* child : page->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    return page;
}

// The stretches on both sides keep the chips centred. A choice is stored and then shown through
// refresh(), which also updates the summary on the last page.
QWidget* RecipeWizardDialog::buildIntensitySelector(QWidget* parent) {
    auto* selector = new QWidget(parent);
    auto* row = new QHBoxLayout(selector);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch();
    m_intensityChips = makeChipGroup<Intensity>(tr("Intensity"), row, false, selector, [this](Intensity e) {
        m_intensity = e;
        refresh();
    });
    row->addStretch();
    return selector;
}

// The sign of step decides the icon and the wording, its size the amount: -10 gives a minus icon
// and "Subtract 10 minutes".
QPushButton* RecipeWizardDialog::buildTimerButton(int step, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setIcon(glyphIcon(step < 0 ? icons::remove : icons::add, colors().text, 24));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(52, 52);
    button->setProperty("variant", "round");
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(step < 0 ? tr("Subtract %1 minutes").arg(-step)
                                       : tr("Add %1 minutes").arg(step));
    button->setToolTip(button->accessibleName());
    connect(button, &QPushButton::clicked, this, [this, step] {
        // Near a limit the duration stops at the limit: with 5 minutes left to the maximum, a step
        // of 10 adds 5. Later steps count from there.
        m_timerMinutes = std::clamp(m_timerMinutes + step, kMinTimerMinutes, kMaxTimerMinutes);
        refresh();
    });
    return button;
}

// Places the switch row above a stack of two views, the timer settings and the hold note.
// refresh() chooses the view from m_useTimer, so the page needs no logic of its own.
QWidget* RecipeWizardDialog::buildTimerStep() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("timerStep"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(buildUseTimerRow(page));
    column->addWidget(makeDivider(page));
    m_timerArea = new QStackedWidget(page);
    // Both views are created without a parent; the stacked widget takes ownership when they are
    // added. The pointers are kept so that refresh() can select a view by widget and not by index.
    m_timerOn = buildTimerSettings();
    m_timerArea->addWidget(m_timerOn);
    m_timerOff = buildHoldTemperatureNote();
    m_timerArea->addWidget(m_timerOff);
    column->addWidget(m_timerArea, 1);
    return page;
}

// "Use Timer" switch row; a click anywhere on it flips the switch.
QWidget* RecipeWizardDialog::buildUseTimerRow(QWidget* parent) {
    auto* switchRow = new QWidget(parent);
    // eventFilter() recognises the row by this object name, so a new name has to be changed there
    // as well or clicks beside the switch stop working.
    switchRow->setObjectName(QStringLiteral("useTimerRow"));
    switchRow->setCursor(Qt::PointingHandCursor);
    auto* switchLayout = new QHBoxLayout(switchRow);
    switchLayout->setContentsMargins(4, 0, 4, 0);
    auto* switchTexts = new QVBoxLayout;
    switchTexts->setSpacing(2);
    switchTexts->addWidget(makeRoleLabel(tr("Use Timer"), "wizardTitle", switchRow));
    m_useTimerSubtitle = makeRoleLabel(QString(), "wizardText", switchRow);
    m_useTimerSubtitle->setObjectName(QStringLiteral("useTimerSubtitle"));
    switchTexts->addWidget(m_useTimerSubtitle);
    switchLayout->addLayout(switchTexts, 1);
    m_useTimerSwitch = new ToggleSwitch(switchRow);
    m_useTimerSwitch->setObjectName(QStringLiteral("useTimerSwitch"));
    m_useTimerSwitch->setAccessibleName(tr("Use Timer"));
    switchLayout->addWidget(m_useTimerSwitch);
    // The one place that changes m_useTimer. A click on the row arrives here too, since
    // eventFilter() passes it on as a click on the switch.
    connect(m_useTimerSwitch, &QAbstractButton::toggled, this, [this](bool on) {
        m_useTimer = on;
        refresh();
    });
    // Clicks on the texts reach the row because labels let mouse events through to their parent.
    // The filter is on the row and not on the switch, which handles its own clicks.
    switchRow->installEventFilter(this);
    return switchRow;
}

// With the timer on: the duration between its minus and plus buttons, then how it starts and ends.
QWidget* RecipeWizardDialog::buildTimerSettings() {
    auto* settings = new QWidget;
    auto* column = new QVBoxLayout(settings);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(10);
    column->addLayout(buildDurationRow(settings));

    column->addSpacing(4);
    // The chosen start and end stay in their members while the timer is off, so they are back when
    // it is switched on again.
    m_timerStartChips = addOptionRow<TimerStart>(tr("Timer Starts"), column, settings, [this](TimerStart e) {
        m_timerStart = e;
        refresh();
    });
    column->addSpacing(6);
    m_timerEndChips = addOptionRow<TimerEnd>(tr("When Timer Ends"), column, settings, [this](TimerEnd e) {
        m_timerEnd = e;
        refresh();
    });
    column->addStretch(1);
    return settings;
}

// Puts the minus button, the duration above its caption and the plus button in one centred group.
// The label is empty until refresh() writes the formatted minutes.
QHBoxLayout* RecipeWizardDialog::buildDurationRow(QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(28);
    row->addStretch();
    QPushButton* minus = buildTimerButton(-10, parent);
    minus->setObjectName(QStringLiteral("timerMinus"));
    row->addWidget(minus);
    auto* durationColumn = new QVBoxLayout;
    durationColumn->setSpacing(0);
    m_duration = new QLabel(parent);
    m_duration->setObjectName(QStringLiteral("durationLabel"));
    m_duration->setFont(monoFont(34, QFont::Bold));
    m_duration->setAlignment(Qt::AlignCenter);
    // Keeps the two buttons in place when the text changes length, as from "50m" to "1h 0m", as
    // long as it fits this width.
    m_duration->setMinimumWidth(150);
    durationColumn->addWidget(m_duration);
    auto* durationCaption = makeRoleLabel(tr("Duration"), "wizardText", parent);
    durationCaption->setAlignment(Qt::AlignCenter);
    durationColumn->addWidget(durationCaption);
    row->addLayout(durationColumn);
    QPushButton* plus = buildTimerButton(10, parent);
    plus->setObjectName(QStringLiteral("timerPlus"));
    row->addWidget(plus);
    row->addStretch();
    return row;
}

// With the timer off the cooktop holds the temperature; the note says so.
QWidget* RecipeWizardDialog::buildHoldTemperatureNote() {
    auto* note = new QWidget;
    note->setObjectName(QStringLiteral("holdTemperatureView"));
    auto* column = new QVBoxLayout(note);
    column->setSpacing(8);
    column->addStretch();
    auto* infinity = new SilentLabel(icons::glyph(icons::infinity), note); // the text says it
    infinity->setProperty("role", "wizardGlyph");
    infinity->setFont(iconFont(64));
    infinity->setAlignment(Qt::AlignCenter);
    column->addWidget(infinity);
    auto* title = makeRoleLabel(tr("Hold Temperature Mode"), "wizardTitle", note);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* text =
        makeRoleLabel(tr("Temperature will be maintained until manually stopped"), "wizardText", note);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    column->addStretch();
    return note;
}

// Returns the whole row with an empty value label at its right. The caller finds that label by
// objectName, and refresh() writes the text.
QWidget* RecipeWizardDialog::buildSummaryRow(char16_t glyph, const QString& caption,
                                             const QString& objectName, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 9, 0, 9);
    layout->setSpacing(10);
    auto* icon = new SilentLabel(icons::glyph(glyph), row); // decoration; the caption says it
    icon->setProperty("role", "wizardRowIcon");
    icon->setFont(iconFont(18));
    layout->addWidget(icon);
    layout->addWidget(makeRoleLabel(caption, "wizardRowCaption", row));
    layout->addStretch();
    auto* value = makeRoleLabel(QString(), "wizardRowValue", row);
    value->setObjectName(objectName);
    layout->addWidget(value);
    return row;
}

// Puts the name field above a summary of the earlier choices. The value labels are kept in members
// for refresh(), and the rows that matter only with a timer are collected so that they can be
// hidden together.
QWidget* RecipeWizardDialog::buildFinalStep() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("finalStep"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    m_name = new NameField(tr("Recipe Name"), tr("Enter a name for your recipe"), page);
    m_name->lineEdit()->addAction(glyphIcon(icons::edit, colors().secondaryText), QLineEdit::LeadingPosition);
    // Each edit runs refresh(), which enables or disables Next by the name and updates the name on
    // the dial.
    connect(m_name, &NameField::textChanged, this, &RecipeWizardDialog::refresh);
    column->addWidget(m_name);

    column->addWidget(makeRoleLabel(tr("RECIPE SUMMARY"), "wizardHeading", page));
    auto* box = new QFrame(page);
    box->setObjectName(QStringLiteral("summaryBox"));
    box->setProperty("role", "summaryPanel");
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(14, 2, 14, 2);
    rows->setSpacing(0);
    // Adds a divider before each row except the first, then the row, and stores its value label
    // through the reference. The lookup depends on buildSummaryRow() having set the same object
    // name; refresh() uses the pointer without a null check.
    auto addRow = [&](char16_t glyph, const QString& caption, const QString& name, QLabel*& value) {
        if (rows->count() > 0) {
            rows->addWidget(makeDivider(box));
        }
        QWidget* row = buildSummaryRow(glyph, caption, name, box);
        rows->addWidget(row);
        value = row->findChild<QLabel*>(name);
        return row;
    };
    addRow(icons::thermostat, tr("Temperature"), QStringLiteral("summaryTemperature"), m_summaryTemperature);
    addRow(icons::flame, tr("Intensity"), QStringLiteral("summaryIntensity"), m_summaryIntensity);
    addRow(icons::timer, tr("Timer"), QStringLiteral("summaryTimer"), m_summaryTimer);
    QWidget* start =
        addRow(icons::play, tr("Timer Start"), QStringLiteral("summaryTimerStart"), m_summaryStart);
    // The row just added is the last item and its divider the one before it. With four rows and
    // three dividers there are 7 items, so index 5 is the divider above Timer Start; after the
    // next row there are 9, and index 7 is the one above Timer End.
    QWidget* startDivider = rows->itemAt(rows->count() - 2)->widget();
    QWidget* end = addRow(icons::stop, tr("Timer End"), QStringLiteral("summaryTimerEnd"), m_summaryEnd);
    QWidget* endDivider = rows->itemAt(rows->count() - 2)->widget();
    // The dividers are hidden along with their rows, so that the Timer row ends the box without a
    // line under it.
    m_timerOnlySummary = {startDivider, start, endDivider, end};
    column->addWidget(box);
    column->addStretch(1);
    return page;
}

// Tells refresh() whether Next is enabled. The timer step has no invalid state, because its
// buttons clamp the minutes; on the last step a name of nothing but spaces counts as missing.
bool RecipeWizardDialog::canProceed() const {
    switch (m_currentStep) {
    case 0:
        return m_temperature >= kSliderMinTemperature && m_temperature <= kSliderMaxTemperature;
    case 1:
        return true;
    default:
        return !m_name->text().trimmed().isEmpty();
    }
}

// Does not ask canProceed() itself: refresh() keeps Next disabled while the step is incomplete,
// and createRecipe() tests the name once more.
void RecipeWizardDialog::nextStep() {
    if (m_currentStep < kLastStep) {
        showStep(m_currentStep + 1);
    } else {
        createRecipe();
    }
}

void RecipeWizardDialog::previousStep() {
    if (m_currentStep > 0) {
        showStep(m_currentStep - 1);
    }
}

// Stores the step first, because refresh() reads m_currentStep, then slides the page, announces it
// and moves the focus. For step 1 the announcement is "Step 2 of 3: Timer Settings".
void RecipeWizardDialog::showStep(int step) {
    m_currentStep = step;
    refresh();
    m_pages->setCurrentIndex(step);
    announce(this, tr("Step %1 of %2: %3")
                       .arg(step + 1)
                       .arg(kLastStep + 1)
                       .arg(m_steps[static_cast<std::size_t>(step)].title));
    // The first step focuses its slider and the last one the name field. On the timer step the
    // focus stays on Next or Back if it is there, so that a keyboard user can press the same
    // button again; otherwise it goes to the switch.
    if (step == 0) {
        m_temperatureStep->setFocus();
    } else if (step == kLastStep) {
        m_name->lineEdit()->setFocus();
    } else if (!m_next->hasFocus() && !m_back->hasFocus()) {
        m_useTimerSwitch->setFocus();
    }
}

// Turns the choices into m_result and closes the dialog. A blank name shows the notice and leaves
// the dialog open with nothing stored; otherwise the name is trimmed, so "  Stew " is stored as
// "Stew".
void RecipeWizardDialog::createRecipe() {
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        m_notice->showMessage(tr("Please enter a recipe name"));
        return;
    }
    // Without a timer the cooktop holds the temperature until stopped by hand.
    const TimerStart start = m_useTimer ? m_timerStart : TimerStart::manual;
    // With the timer off, the minutes and chips chosen earlier are left out of the recipe, though
    // the members still hold them.
    const TimerEnd end = m_useTimer ? m_timerEnd : TimerEnd::off;
    const int minutes = m_useTimer ? m_timerMinutes : 0;
    // Has to happen before accept(), as getRecipe() reads m_result once the dialog has closed.
    m_result.emplace(name,
                     composeSettings(m_temperature, std::chrono::minutes(minutes), m_intensity, start, end));
    accept();
}

// The slider and the arrow keys both come through here, so m_temperature stays within the slider's
// range. refresh() runs even if clamping leaves the value as it was.
void RecipeWizardDialog::setTemperature(int fahrenheit) {
    m_temperature = std::clamp(fahrenheit, kSliderMinTemperature, kSliderMaxTemperature);
    refresh();
}

// Centres the label over the knob, 4 pixels above the slider. The text is set and the size
// adjusted first, because the position depends on the label's width and height.
void RecipeWizardDialog::placeSliderValueLabel() {
    m_sliderValue->setText(temperatureText(m_temperature, m_unit));
    m_sliderValue->adjustSize();
    // The handle's left edge travels over the slider's width less the handle; half a handle more
    // gives its centre. At a width of 316 the span is 300: the lowest value gives x = 8, the
    // middle one 150 + 8 = 158.
    const int span = m_slider->width() - kSliderHandle;
    const int x =
        QStyle::sliderPositionFromValue(m_slider->minimum(), m_slider->maximum(), m_slider->value(), span) +
        kSliderHandle / 2;
    // Converted to the page's coordinates, since the slider sits inside a layout there and the
    // label is moved relative to the page.
    const QPoint knob = m_slider->mapTo(m_temperatureStep, QPoint(x, 0));
    m_sliderValue->move(knob.x() - m_sliderValue->width() / 2, knob.y() - m_sliderValue->height() - 4);
}

// Writes the members into the widgets of all steps, including pages not in view, so that a page is
// up to date when it slides in. It may be called after any change and changes none of the choices
// itself. It uses the widgets without null checks, so it must not run before they are all built.
void RecipeWizardDialog::refresh() {
    const WizardStep& step = m_steps[static_cast<std::size_t>(m_currentStep)];
    m_stepIcon->setText(icons::glyph(step.icon));
    m_stepTitle->setText(step.title);
    m_stepSubtitle->setText(step.subtitle);
    setAccessibleDescription(tr("Step %1 of 3: %2").arg(m_currentStep + 1).arg(step.title));
    for (int i = 0; i < static_cast<int>(m_progress.size()); ++i) {
        // Done steps green, the current one in the accent colour, the rest unlit: theme states.
        QFrame* bar = m_progress[static_cast<std::size_t>(i)];
        // On the second step, bar 0 is done, bar 1 current and bar 2 still to come.
        const bool done = i < m_currentStep;
        const bool current = i == m_currentStep;
        setStyleProperty(bar, "state", QString::fromLatin1(done ? "done" : current ? "current" : "todo"));
        bar->setAccessibleName(tr("Step %1 of 3, %2")
                                   .arg(i + 1)
                                   .arg(done      ? tr("done")
                                        : current ? tr("current")
                                                  : tr("to come")));
    }

    m_back->setVisible(m_currentStep > 0);
    m_backSpace->setVisible(m_currentStep == 0);
    const bool last = m_currentStep == kLastStep;
    m_next->setText(last ? tr("Create Recipe") : tr("Next"));
    m_next->setIcon(buttonIcon(last ? icons::check : icons::arrowForward, colors().onAccent));
    m_next->setEnabled(canProceed());

    // Step 0.
    m_dial->setTemperature(m_temperature);
    m_dial->setRecipeName(m_name->text().isEmpty() ? tr("New Recipe") : m_name->text());
    {
        // Unblocked, setValue() would send the rounded shown value back through setTemperature().
        // In Celsius one whole degree covers 1.8 °F, so several Fahrenheit values share one slider
        // position and the stored temperature could change just by being displayed.
        const QSignalBlocker block(m_slider);
        m_slider->setValue(displayTemperature(m_temperature, m_unit));
    }
    m_slider->setAccessibleDescription(temperatureText(m_temperature, m_unit));
    // True while the knob is held, so the label follows the drag with the new value.
    if (m_sliderValue->isVisible()) {
        placeSliderValueLabel();
    }
    // Looks the chip up by the enum's numeric value, as the timer chips below do. This relies on
    // each value having a chip with that id, since button() returns null for an unknown one.
    m_intensityChips->button(value(m_intensity))->setChecked(true);

    // Step 1.
    {
        // Blocked so that showing the state does not run the toggled handler, which would call
        // refresh() again.
        const QSignalBlocker block(m_useTimerSwitch);
        m_useTimerSwitch->setChecked(m_useTimer);
    }
    m_useTimerSubtitle->setText(m_useTimer ? tr("Timer will count down during cooking")
                                           : tr("Temperature will be held indefinitely"));
    m_timerArea->setCurrentWidget(m_useTimer ? m_timerOn : m_timerOff);
    m_duration->setText(formatDuration(m_timerMinutes));
    m_duration->setAccessibleName(tr("Duration %1").arg(m_duration->text()));
    m_timerStartChips->button(value(m_timerStart))->setChecked(true);
    m_timerEndChips->button(value(m_timerEnd))->setChecked(true);

    // Step 2.
    m_summaryTemperature->setText(temperatureText(m_temperature, m_unit));
    m_summaryIntensity->setText(displayLabel(m_intensity));
    m_summaryTimer->setText(m_useTimer ? formatDuration(m_timerMinutes) : tr("Off (hold temp)"));
    m_summaryStart->setText(displayLabel(m_timerStart));
    m_summaryEnd->setText(displayLabel(m_timerEnd));
    // Start and end have no meaning while the temperature is simply held, so their rows and
    // dividers go; their texts are kept current above and are right when the rows return.
    for (QWidget* part : m_timerOnlySummary) {
        part->setVisible(m_useTimer);
    }
}

// Serves two sets of watched objects: the "Use Timer" row, where a left click flips the switch,
// and the widgets of the temperature step, where arrow keys change the temperature. Returning true
// ends the event here, false lets the widget handle it.
bool RecipeWizardDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        watched->objectName() == QLatin1String("useTimerRow")) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Goes through click() so that the toggled signal fires and its handler updates
            // m_useTimer; setting the member here would bypass that.
            m_useTimerSwitch->click();
            return true;
        }
        return false;
    }
    // Arrow keys anywhere in the temperature step but the chips; key releases and other keys pass on.
    const auto* watchedButton = qobject_cast<QAbstractButton*>(watched);
    // Chips are left out so that their own arrow key handling can move the choice within the
    // group.
    const bool onChip = watchedButton != nullptr && m_intensityChips->buttons().contains(watchedButton);
    if (event->type() == QEvent::KeyPress && m_currentStep == 0 && !onChip) {
        int step = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            step = 10;
            break;
        case Qt::Key_Down:
            step = -10;
            break;
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            // Lets other keys reach the widget, so that Tab still moves the focus and Enter still
            // triggers Next.
            return false;
        }
        // Steps of whole degrees in the dialog's unit.
        setTemperature(fahrenheitFromDisplay(displayTemperature(m_temperature, m_unit) + step, m_unit));
        // Keeps the slider from also moving by its own step for the same key.
        return true;
    }
    return ThemedDialog::eventFilter(watched, event);
}

// Runs the wizard as a local dialog and returns its result after it closes. The optional is empty
// unless createRecipe() filled it, so callers have to check it before use.
std::optional<Recipe> RecipeWizardDialog::getRecipe(QWidget* parent, TemperatureUnit unit) {
    RecipeWizardDialog dialog(parent, unit);
    dialog.run();
    return dialog.m_result;
}

} // namespace corvalen
