#pragma once

#include <QEasingCurve>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// Pieces of a recipe dialog's layout: the header, captioned rows, field errors, the button row
// and choice chips, with the measures they share.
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

} // namespace corvalen
