#pragma once

#include "temperature_unit.h"

#include <QEasingCurve>
#include <QRgb>
#include <QString>
#include <optional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class QVariant;
class QWidget;

// Pieces of a dialog's layout: the header, captioned rows, field errors, the button row, choice
// chips, dividers, labels and icon buttons, with the measures they share.
namespace corvalen {

// Side of the recipe dialogs' content margin.
inline constexpr int kDialogMargin = 24;
// Width of the caption in front of a drop-down or number field.
inline constexpr int kCaptionWidth = 100;
// The cross button that closes a dialog with no result.
QToolButton* makeCloseButton(QWidget* parent);
// Header row: the glyph in the accent colour, the title, and the close button at the right.
QHBoxLayout* makeDialogHeader(char16_t glyph, const QString& title, QToolButton* close, QWidget* parent);
// A caption 100 wide in grey, a gap, and `field`; the field's accessible name is the caption.
QHBoxLayout* makeCaptionedRow(const QString& caption, QWidget* field, QWidget* parent,
                              bool fieldFillsRow = true);
// A message under a field in the error colour; hidden while empty.
QLabel* makeFieldError(QWidget* parent);
void setFieldError(QLabel* label, const QString& message);
// "Cancel" (text button) and the filled accept button, at the bottom right; the accept button is
// the default one, which Enter presses.
QHBoxLayout* makeButtonRow(QPushButton* cancel, QPushButton* accept);
// The ease-in-out curve of page moves.
QEasingCurve easeInOut();
// A choice chip: checkable, shown filled with the accent tint while chosen.
QPushButton* makeChip(const QString& text, QWidget* parent);
// An outlined button with a glyph icon in `color`, named `objectName` for tests and styles.
QPushButton* makeOutlinedButton(const QString& text, char16_t glyph, QRgb color, const QString& objectName,
                                QWidget* parent);

// A one-pixel line in the theme's divider colour, across or (Qt::Vertical) down.
QFrame* makeDivider(QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);
// A label styled by the theme's text role `role`.
QLabel* makeRoleLabel(const QString& text, const char* role, QWidget* parent);
// An icon glyph as decoration in the theme's tone ("accent", "dim"), centred. Assistive technology
// does not read it: the text beside it says what it means.
QLabel* makeGlyphLabel(char16_t glyph, int pixelSize, const char* tone, QWidget* parent);
// A tool button that shows only an icon glyph; `name` is what assistive technology and the tooltip
// say. Without `color` the glyph takes the style sheet's button colours (and lights up on hover);
// with it, the glyph is drawn in that colour on a flat button.
QToolButton* makeIconButton(char16_t glyph, int pixelSize, const QString& name, QWidget* parent,
                            std::optional<QRgb> color = std::nullopt);
// Sets a property the style sheet selects on; the widget is restyled only when the value changed.
void setStyleProperty(QWidget* widget, const char* name, const QVariant& value);
// A horizontal slider over the temperatures the cooktop can be set to, in whole degrees of
// `unit`: arrow keys move it by one, page keys by ten.
QSlider* makeTemperatureSlider(const QString& accessibleName, TemperatureUnit unit, QWidget* parent);

} // namespace corvalen
