#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace corvalen {

// A question with a cancel button on the left and a filled accept button on the right (red
// when `danger`). True when accepted; Cancel, Escape and a click outside are all "no". An
// empty `cancelText` means "Cancel" in the user's language.
bool question(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
              bool danger = true, const QString& cancelText = {});

// One text field, focused and pre-filled. Enter does not close it. The text when accepted,
// nothing when cancelled, on Escape or on a click outside.
std::optional<QString> getText(QWidget* parent, const QString& title, const QString& fieldLabel,
                               const QString& initialText, const QString& acceptText);

// A decision that must be made with a button (a click outside answers nothing): the text, an
// optional longer detail, and the buttons from left to right. The index of the button
// pressed; nothing on Escape.
std::optional<int> choose(QWidget* parent, const QString& title, const QString& text, const QString& detail,
                          const QStringList& buttons, int defaultButton, const QString& objectName = {});

} // namespace corvalen
