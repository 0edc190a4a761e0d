/*
 * Builds the panel that shows one recipe, and the placeholder shown when none is chosen. The
 * constructor creates the fixed parts from top to bottom: name, gauges, settings box, raw data and
 * command buttons. setRecipe then fills them, and can be called again for another recipe; it
 * updates the lasting widgets in place but throws the settings rows away and builds new ones, as
 * their number depends on the timer. Edit, Copy and Delete are only passed on as signals, so
 * acting on the recipe is left to whoever listens.
 */
#include "recipe_detail.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "dialog_layout.h"
#include "icons.h"
#include "temperature_dial.h"
#include "temperature_unit.h"
#include "timer_display.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

// The recipe's name as the title: it wraps between words, and a word wider than the panel is
// cut at its end with "…" (never on both sides); the full name is its tooltip and what screen
// readers read.
class NameTitle final : public QLabel {
public:
    using QLabel::QLabel;
    // The accessible name is set apart from the text, since the text may hold cut words after
    // refit.
    void setName(const QString& name) {
        m_name = name;
        setAccessibleName(name);
        refit();
    }
    // As wide as the panel gives, however long a word: the words are fitted to it.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    // The hint asks for no width, only height. With QLabel's own hint a long word would widen the
    // panel, and then there would be nothing to fit the words to.
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }

protected:
    // The width for each word depends on the label's size, visibility and font, so refit runs
    // again whenever one of the three changes.
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        refit();
    }
    void showEvent(QShowEvent* event) override {
        QLabel::showEvent(event);
        refit();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            refit();
        }
    }

private:
    // Cuts each word on its own, so only a word too wide for a whole line loses its end and the
    // rest still wraps at the spaces. Splitting at single spaces keeps doubled spaces as empty
    // words, and joining brings them back, so a name that fits comes out unchanged.
    void refit() {
        // Not laid out before it shows: the whole name until then.
        const int width = isVisible() ? contentsRect().width() : QWIDGETSIZE_MAX;
        QStringList words = m_name.split(QLatin1Char(' '));
        for (QString& word : words) {
            word = fontMetrics().elidedText(word, Qt::ElideRight, width);
        }
        const QString shown = words.join(QLatin1Char(' '));
        // Setting the text makes the layout run again, which can lead back here through a resize;
        // skipping an unchanged text ends that round.
        if (shown != text()) {
            setText(shown);
        }
        // The tooltip is there only while something is cut; otherwise it would just repeat the
        // visible title.
        setToolTip(shown == m_name ? QString() : m_name);
    }

    QString m_name;
};

constexpr int kDialSide = 140;

// Four bars, 6 × 14 with a gap of 2 before each; bar i is lit up to the intensity's value.
class IntensityBars : public QWidget {
public:
    static constexpr int kBarWidth = 6;
    static constexpr int kBarHeight = 14;
    static constexpr int kGap = 2;

    // The intensity is fixed for the widget's life, so size and accessible name are set once here.
    // Another recipe gets new bars through a new settings row.
    IntensityBars(Intensity intensity, QWidget* parent) : QWidget(parent), m_intensity(intensity) {
        setObjectName(QStringLiteral("intensityBars"));
        // Four steps of 8 make 32 pixels. The bars start at 2, 10, 18 and 26, and the last ends
        // exactly at the right edge.
        setFixedSize(4 * (kGap + kBarWidth), kBarHeight);
        setAccessibleName(
            QCoreApplication::translate("corvalen::RecipeDetail", "%1 of 4 bars").arg(value(intensity) + 1));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            // Includes the bar at the value itself: a value of 1 lights bars 0 and 1, which
            // matches the spoken "2 of 4 bars".
            const bool lit = i <= value(m_intensity);
            p.setBrush(QColor::fromRgba(lit ? colors().accent : colors().border));
            p.drawRoundedRect(QRectF(kGap + i * (kGap + kBarWidth), 0, kBarWidth, kBarHeight), 2, 2);
        }
    }

private:
    Intensity m_intensity;
};

// The intensity's label followed by its bars.
QWidget* makeIntensityIndicator(Intensity intensity, QWidget* parent) {
    // May be made without a parent, as setRecipe does; addSettingRow then takes it into its row,
    // which owns it from there on.
    auto* indicator = new QWidget(parent);
    indicator->setObjectName(QStringLiteral("intensityIndicator"));
    auto* layout = new QHBoxLayout(indicator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* text = new QLabel(displayLabel(intensity), indicator);
    text->setObjectName(QStringLiteral("intensityLabel"));
    layout->addWidget(text);
    layout->addWidget(new IntensityBars(intensity, indicator));
    indicator->setAccessibleName(
        QCoreApplication::translate("corvalen::RecipeDetail", "Intensity %1").arg(displayLabel(intensity)));
    return indicator;
}

QLabel* makeValueLabel(const QString& text, QWidget* parent) {
    auto* value = new QLabel(text, parent);
    value->setObjectName(QStringLiteral("settingValue"));
    return value;
}

} // namespace

// The order of the add calls is the order on screen. No recipe is shown yet: name and settings
// stay empty until setRecipe runs.
RecipeDetail::RecipeDetail(TemperatureUnit unit, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("recipeDetail")); // the theme styles its parts under this name

    // Spaced to fit a window of its minimum size with every row shown, RAW DATA open; the
    // gauges' glow margins add their own air around them.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(12);
    addName(column);
    addGauges(column, unit);
    addSettingsBox(column);
    addRawData(column);
    // Takes up all spare height, which keeps the buttons at the bottom however many settings rows
    // there are.
    column->addStretch(1);
    addCommandButtons(column);
    // Hides the box and gives the toggle its first icon. It is called directly because a toggle
    // that starts unchecked sends no signal. It needs the raw data widgets, so it comes after
    // addRawData.
    setRawDataExpanded(false);
}

void RecipeDetail::addName(QVBoxLayout* column) {
    m_name = new NameTitle(this);
    m_name->setObjectName(QStringLiteral("recipeName"));
    m_name->setProperty("textStyle", "headline");
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    // Without this QLabel may take a name that looks like markup for rich text and not show it as
    // typed.
    m_name->setTextFormat(Qt::PlainText);
    column->addWidget(m_name);
}

// The dial, and the timer ring to its right.
void RecipeDetail::addGauges(QVBoxLayout* column, TemperatureUnit unit) {
    auto* gauges = new QHBoxLayout();
    gauges->setSpacing(24);
    // The stretch here and the one at the end keep the gauges centred. A hidden timer takes no
    // room in the layout, so the dial then sits in the middle alone.
    gauges->addStretch();
    m_dial = new TemperatureDial(unit, this);
    m_dial->setObjectName(QStringLiteral("temperatureDial"));
    m_dial->setDialSize(kDialSide);
    m_dial->setShowTicks(true);
    gauges->addWidget(m_dial, 0, Qt::AlignVCenter);
    m_timer = new TimerDisplay(this);
    m_timer->setObjectName(QStringLiteral("timerDisplay"));
    gauges->addWidget(m_timer, 0, Qt::AlignVCenter);
    gauges->addStretch();
    column->addLayout(gauges);
}

// The rows are filled in per recipe.
void RecipeDetail::addSettingsBox(QVBoxLayout* column) {
    m_settingsBox = new QFrame(this);
    m_settingsBox->setObjectName(QStringLiteral("settingsBox"));
    m_settingsLayout = new QVBoxLayout(m_settingsBox);
    m_settingsLayout->setContentsMargins(16, 2, 16, 2);
    m_settingsLayout->setSpacing(0);
    column->addWidget(m_settingsBox);
}

// RAW DATA, collapsed until asked for.
void RecipeDetail::addRawData(QVBoxLayout* column) {
    auto* raw = new QVBoxLayout();
    raw->setSpacing(4);
    m_rawToggle = new QToolButton(this);
    m_rawToggle->setObjectName(QStringLiteral("rawDataToggle"));
    m_rawToggle->setText(tr("RAW DATA"));
    m_rawToggle->setAccessibleName(tr("RAW DATA"));
    m_rawToggle->setCheckable(true);
    m_rawToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_rawToggle->setIconSize(QSize(18, 18));
    m_rawToggle->setCursor(Qt::PointingHandCursor);
    raw->addWidget(m_rawToggle, 0, Qt::AlignLeft);
    m_rawBox = new QFrame(this);
    m_rawBox->setObjectName(QStringLiteral("rawDataBox"));
    auto* rawLayout = new QHBoxLayout(m_rawBox);
    rawLayout->setContentsMargins(12, 8, 12, 8);
    m_rawText = new QLabel(m_rawBox);
    m_rawText->setObjectName(QStringLiteral("rawDataText"));
    m_rawText->setFont(monoFont(14));
    m_rawText->setTextFormat(Qt::PlainText);
    // Selectable and copyable through the usual menu, never editable.
    m_rawText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_rawText->setAccessibleDescription(tr("Raw settings bytes"));
    rawLayout->addWidget(m_rawText);
    raw->addWidget(m_rawBox);
    column->addLayout(raw);
    // Connected last, when the box that the slot shows and hides exists.
    connect(m_rawToggle, &QToolButton::toggled, this, &RecipeDetail::setRawDataExpanded);
}

void RecipeDetail::addCommandButtons(QVBoxLayout* column) {
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    buttons->addStretch();
    m_edit = makeOutlinedButton(tr("Edit"), icons::edit, colors().text, QStringLiteral("editButton"), this);
    m_copy = makeOutlinedButton(tr("Copy"), icons::copy, colors().text, QStringLiteral("copyButton"), this);
    m_delete = makeOutlinedButton(tr("Delete"), icons::deleteBin, colors().error,
                                  QStringLiteral("deleteButton"), this);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_copy);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    column->addLayout(buttons);
    // Signal to signal: the panel does nothing on a click itself and stays as it is until the
    // listener calls setRecipe.
    connect(m_edit, &QPushButton::clicked, this, &RecipeDetail::editRequested);
    connect(m_copy, &QPushButton::clicked, this, &RecipeDetail::copyRequested);
    connect(m_delete, &QPushButton::clicked, this, &RecipeDetail::deleteRequested);
}

RecipeDetail::RecipeDetail(const Recipe& recipe, TemperatureUnit unit, QWidget* parent)
    : RecipeDetail(unit, parent) {
    // The delegated constructor has already built every widget by now, which setRecipe relies on.
    setRecipe(recipe);
}

RecipeDetail::~RecipeDetail() = default;

// The dial is the only part that shows a temperature; the settings rows hold none and need no
// rebuilding.
void RecipeDetail::setTemperatureUnit(TemperatureUnit unit) {
    m_dial->setTemperatureUnit(unit);
}

// The rows and texts are made from values read during this call, so a recipe that changes later
// has to be set again to show it.
void RecipeDetail::setRecipe(const Recipe& recipe) {
    const int temperature = recipe.temperature();
    const ControlInfo control = recipe.controlInfo();

    // Sound only because addName puts a NameTitle here. Calling setText instead would skip the
    // fitting and leave the tooltip and accessible name of the previous recipe.
    static_cast<NameTitle*>(m_name)->setName(recipe.name());
    m_dial->setTemperature(temperature);
    m_dial->setRecipeName(recipe.name());
    m_timer->setTimer(recipe.timer());
    m_timer->setTimerStart(control.timerStart);
    // The timer is given its values even when there is none to show, and is then hidden together
    // with them.
    m_timer->setVisible(recipe.hasTimer());

    // The old rows must go before new ones are added, since addSettingRow only appends. A recipe
    // with a timer gets four rows and three dividers between them, one without gets two rows and
    // one divider.
    clearSettingRows();
    addSettingRow(icons::flame, tr("Intensity"), makeIntensityIndicator(control.intensity, nullptr));
    if (recipe.hasTimer()) {
        addSettingRow(icons::timer, tr("Timer"), makeValueLabel(timerText(recipe), nullptr));
        addSettingRow(icons::play, tr("Timer Start"),
                      makeValueLabel(displayLabel(control.timerStart), nullptr));
        addSettingRow(icons::stop, tr("Timer End"), makeValueLabel(displayLabel(control.timerEnd), nullptr));
    } else {
        addSettingRow(icons::timerOff, tr("Timer"), makeValueLabel(tr("None (hold temp)"), nullptr));
    }

    m_rawText->setText(recipe.settingsHex().toUpper());
    // Unchecking sends the signal only if the toggle was checked, so the direct call after it
    // makes sure that box and icon are collapsed in either case.
    m_rawToggle->setChecked(false);
    setRawDataExpanded(false);
}

void RecipeDetail::clearSettingRows() {
    // takeAt only hands the item over: the widget would stay alive and visible under the box if it
    // were not deleted as well. Deleting a row also deletes its glyph, label and value, which are
    // its children. The layout ends up empty, so the next row added gets no divider above it.
    while (QLayoutItem* item = m_settingsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Takes ownership of `value` by making it a child of the row, so the caller must not delete it or
// use it again after the rows are cleared.
void RecipeDetail::addSettingRow(char16_t glyph, const QString& label, QWidget* value) {
    if (m_settingsLayout->count() > 0) {
        QFrame* divider = makeDivider(m_settingsBox);
        m_settingsLayout->addWidget(divider);
        divider->show();
    }
    auto* row = new QWidget(m_settingsBox);
    row->setObjectName(QStringLiteral("settingRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 7, 0, 7);
    layout->setSpacing(12);
    auto* icon = new SilentLabel(icons::glyph(glyph), row); // decoration; the label says it
    icon->setObjectName(QStringLiteral("settingGlyph"));
    icon->setFont(iconFont(20));
    icon->setFixedSize(20, 20);
    icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(icon);
    auto* name = new QLabel(label, row);
    name->setObjectName(QStringLiteral("settingLabel"));
    layout->addWidget(name);
    // Pushes the value to the right edge and leaves glyph and label at the left.
    layout->addStretch();
    value->setParent(row);
    layout->addWidget(value);
    m_settingsLayout->addWidget(row);
    row->show(); // children added to a visible parent stay hidden until shown
}

// Runs both as the toggle's slot and directly. It does not touch the toggle's checked state, so a
// direct caller has to see to it that the two agree.
void RecipeDetail::setRawDataExpanded(bool expanded) {
    m_rawBox->setVisible(expanded);
    m_rawToggle->setIcon(
        glyphIcon(expanded ? icons::expandMore : icons::chevronRight, colors().secondaryText));
}

// The stretches at the top and bottom keep glyph, title and hint together in the middle of the
// panel at any height.
EmptyRecipeDetail::EmptyRecipeDetail(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("emptyRecipeDetail"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    column->addStretch();
    auto* glyph = new SilentLabel(icons::glyph(icons::restaurantMenu), this);
    glyph->setObjectName(QStringLiteral("emptyGlyph"));
    glyph->setFont(iconFont(64));
    glyph->setAlignment(Qt::AlignCenter);
    column->addWidget(glyph);
    auto* title = new QLabel(tr("Select a recipe"), this);
    title->setObjectName(QStringLiteral("emptyTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    auto* body = new QLabel(tr("Choose a recipe from the list to view details"), this);
    body->setObjectName(QStringLiteral("emptyBody"));
    body->setAlignment(Qt::AlignCenter);
    body->setWordWrap(true);
    column->addWidget(body);
    column->addStretch();
}

} // namespace corvalen
