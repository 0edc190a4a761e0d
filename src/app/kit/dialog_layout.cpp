/*
 * Builds the widgets and rows that dialogs are put together from. Looks are chosen by dynamic
 * properties ("role", "variant", "tone") that the style sheet selects on: the builders set them at
 * creation, and setStyleProperty() is for changing one later. Widgets made here belong to the
 * `parent` passed in, while the row builders return a layout with no parent, which the caller must
 * add to its own. Signals are left for the caller to connect.
 */
#include "dialog_layout.h"

#include "accessibility.h"
#include "corvalen_theme.h"
#include "icons.h"
#include "models/recipe.h"
#include "temperature_unit.h"

#include <QAccessible>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace corvalen {

QToolButton* makeCloseButton(QWidget* parent) {
    auto* close = new QToolButton(parent);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(glyphIcon(icons::close, colors().secondaryText, 20));
    close->setIconSize(QSize(20, 20));
    close->setAccessibleName(QObject::tr("Close"));
    close->setToolTip(QObject::tr("Close"));
    close->setCursor(Qt::PointingHandCursor);
    // Tool buttons take the focus by Tab only unless told otherwise; this adds focus by click.
    close->setFocusPolicy(Qt::StrongFocus);
    return close;
}

QHBoxLayout* makeDialogHeader(char16_t glyph, const QString& title, QToolButton* close, QWidget* parent) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(makeGlyphLabel(glyph, 26, "accent", parent)); // the title says what it means
    auto* heading = new QLabel(title, parent);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setProperty("role", "dialogHeaderTitle");
    row->addWidget(heading);
    // Takes the spare width, which keeps the title beside its glyph and the close button at the
    // far edge.
    row->addStretch();
    row->addWidget(close);
    return row;
}

QHBoxLayout* makeCaptionedRow(const QString& caption, QWidget* field, QWidget* parent, bool fieldFillsRow) {
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    auto* label = new QLabel(caption, parent);
    label->setProperty("role", "fieldLabel");
    label->setFixedWidth(kCaptionWidth);
    label->setBuddy(field);
    // A field that already has a name of its own keeps it, so set a more telling name before
    // calling this.
    if (field->accessibleName().isEmpty()) {
        field->setAccessibleName(caption);
    }
    row->addWidget(label);
    row->addWidget(field, fieldFillsRow ? 1 : 0);
    // When the field keeps its own width, the stretch takes up the rest; otherwise the layout
    // would spread the spare space over the row.
    if (!fieldFillsRow) {
        row->addStretch(1);
    }
    return row;
}

QLabel* makeFieldError(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setProperty("role", "fieldError");
    label->setProperty("role", "fieldError");
    label->setWordWrap(true);
    // Shows a message as written; Qt would otherwise guess from its content whether it is rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->hide();
    return label;
}

// Keeps the label visible exactly while it has a text. The alert comes last, when text and
// visibility are in place, and goes out for every non-empty message, a repeated one included;
// clearing is silent.
void setFieldError(QLabel* label, const QString& message) {
    label->setText(message);
    label->setVisible(!message.isEmpty());
    if (!message.isEmpty()) {
        QAccessibleEvent alert(label, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

QHBoxLayout* makeButtonRow(QPushButton* cancel, QPushButton* accept) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    cancel->setProperty("variant", "text");
    for (QPushButton* button : {cancel, accept}) {
        // In a dialog an auto-default button becomes the default one while it has the focus, so
        // with Cancel focused Enter would cancel. Turned off, Enter stays with the accept button.
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    // Enter anywhere in the dialog presses it.
    accept->setDefault(true);
    return row;
}

// One segment from (0, 0) to (1, 1), where an easing curve must end. The control points mirror
// each other, so half the time gives half the way: (3 × 0.42 + 3 × 0.58 + 1) / 8 = 0.5 in time and
// (3 × 1 + 1) / 8 = 0.5 in progress.
QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}

// Checkable but not exclusive by itself: that comes from the button group makeChipGroup() puts it
// in.
QPushButton* makeChip(const QString& text, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setProperty("variant", "chip");
    chip->setCheckable(true);
    chip->setAutoDefault(false);
    chip->setAccessibleName(text);
    chip->setCursor(Qt::PointingHandCursor);
    return chip;
}

QPushButton* makeOutlinedButton(const QString& text, char16_t glyph, QRgb color, const QString& objectName,
                                QWidget* parent) {
    auto* button = new QPushButton(glyphIcon(glyph, color), text, parent);
    button->setObjectName(objectName);
    button->setProperty("variant", "outlined");
    button->setIconSize(QSize(18, 18));
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Only the thickness is fixed; the length is left to the layout.
QFrame* makeDivider(QWidget* parent, Qt::Orientation orientation) {
    auto* line = new QFrame(parent);
    line->setProperty("role", "divider");
    if (orientation == Qt::Vertical) {
        line->setFixedWidth(1);
    } else {
        line->setFixedHeight(1);
    }
    return line;
}

QLabel* makeRoleLabel(const QString& text, const char* role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("role", role);
    return label;
}

QLabel* makeGlyphLabel(char16_t glyph, int pixelSize, const char* tone, QWidget* parent) {
    // The accessibility factory gives this class a node with no text, which keeps the bare icon
    // character from being read out.
    auto* label = new SilentLabel(icons::glyph(glyph), parent);
    label->setFont(iconFont(pixelSize));
    label->setProperty("role", "glyph");
    label->setProperty("tone", tone);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QToolButton* makeIconButton(char16_t glyph, int pixelSize, const QString& name, QWidget* parent,
                            std::optional<QRgb> color) {
    auto* button = new QToolButton(parent);
    if (color) {
        button->setIcon(glyphIcon(glyph, *color, pixelSize));
        button->setIconSize(QSize(pixelSize, pixelSize));
        button->setAutoRaise(true);
    } else {
        button->setText(icons::glyph(glyph));
        button->setFont(iconFont(pixelSize));
    }
    button->setToolTip(name);
    // Set in both cases, since the button's own text is at most the glyph character.
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// An equal value returns early and saves the cost of restyling, so this may be called on every
// update. Otherwise the property must be set before the polish, which reads it.
void setStyleProperty(QWidget* widget, const char* name, const QVariant& value) {
    if (widget->property(name) == value) {
        return;
    }
    widget->setProperty(name, value);
    // Style sheets read properties only when a widget is polished.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QSlider* makeTemperatureSlider(const QString& accessibleName, TemperatureUnit unit, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QStringLiteral("temperatureSlider"));
    // The slider's values are in `unit`, not in the stored °F, so the caller converts when setting
    // and when reading them. The limits are for the unit given here; another unit needs a new
    // range.
    slider->setRange(displayTemperature(kSliderMinTemperature, unit),
                     displayTemperature(kSliderMaxTemperature, unit));
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setAccessibleName(accessibleName);
    slider->setCursor(Qt::PointingHandCursor);
    return slider;
}

} // namespace corvalen
