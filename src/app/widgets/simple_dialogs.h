#pragma once

#include <QString>
#include <QValidator>
#include <optional>

class QWidget;

namespace corvalen {

// Refuses characters the cooktop file cannot store (one byte per character, U+0000-U+00FF).
class Latin1Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A modal question with a cancel button on the left and a filled accept button on the
// right (red when `danger`). True when accepted.
bool confirmAction(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
                   bool danger = true, const QString& cancelText = QStringLiteral("Cancel"));

// A modal dialog with one text field, focused and pre-filled. Enter does not close it.
// The text when accepted, nothing when cancelled.
std::optional<QString> promptText(QWidget* parent, const QString& title, const QString& fieldLabel,
                                  const QString& initialText, const QString& acceptText);

} // namespace corvalen
