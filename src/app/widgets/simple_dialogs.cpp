/*
 * Builds two small modal dialogs, a yes/no question and a one-line text prompt, and returns the
 * user's answer to the caller. Both get their heading, buttons and an empty content area from
 * makeDialog, add their own widgets to that area, and then block in exec until the dialog closes.
 * The prompt's field takes only characters that fit in one byte.
 */
#include "widgets/simple_dialogs.h"

#include "theme/corvalen_theme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalen {

// Invalid makes the line edit refuse the change, so "é" (U+00E9) can be typed and "€" (U+20AC)
// cannot. Empty input is acceptable.
QValidator::State Latin1Validator::validate(QString& input, int&) const {
    for (QChar c : input) {
        if (c.unicode() > 0xFF) {
            return Invalid;
        }
    }
    return Acceptable;
}

namespace {

// Owns nothing: the pointers are valid only as long as the dialog passed to makeDialog.
struct DialogFrame {
    QDialog* dialog;
    QVBoxLayout* content;
    QPushButton* cancel;
    QPushButton* accept;
};

DialogFrame makeDialog(QDialog& dialog, const QString& title, const QString& acceptText,
                       const QString& cancelText, bool danger) {
    dialog.setWindowTitle(title);
    dialog.setMinimumWidth(380);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->setSpacing(14);
    auto* heading = new QLabel(title, &dialog);
    heading->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 600;"));
    layout->addWidget(heading);
    // Added before the button row while still empty, so whatever the caller puts in later appears
    // between heading and buttons.
    auto* content = new QVBoxLayout;
    content->setSpacing(8);
    layout->addLayout(content);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(cancelText, &dialog);
    cancel->setProperty("variant", "text");
    // With this off for both buttons, QDialog does not make either its default, so Enter in a
    // field does not press one.
    cancel->setAutoDefault(false);
    auto* accept = new QPushButton(acceptText, &dialog);
    accept->setAutoDefault(false);
    if (danger) {
        accept->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                             "QPushButton:hover { background: %2; }")
                                  .arg(cssColor(palette::error), cssColor(0xFFE53935)));
    }
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    return {&dialog, content, cancel, accept};
}

} // namespace

bool confirmAction(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
                   bool danger, const QString& cancelText) {
    QDialog dialog(parent);
    const DialogFrame frame = makeDialog(dialog, title, acceptText, cancelText, danger);
    auto* message = new QLabel(text, &dialog);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: %1;").arg(cssColor(palette::secondaryText)));
    frame.content->addWidget(message);
    dialog.setAccessibleName(title);
    dialog.setAccessibleDescription(text);
    // The focus starts on the button that changes nothing, so a key pressed too early does not
    // confirm.
    frame.cancel->setFocus();
    // Escape and the window's close button end in a rejection as well, so only the accept button
    // gives true.
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QString> promptText(QWidget* parent, const QString& title, const QString& fieldLabel,
                                  const QString& initialText, const QString& acceptText) {
    QDialog dialog(parent);
    const DialogFrame frame = makeDialog(dialog, title, acceptText, QStringLiteral("Cancel"), false);
    auto* label = new QLabel(fieldLabel, &dialog);
    label->setProperty("role", "fieldLabel");
    auto* field = new QLineEdit(initialText, &dialog);
    field->setObjectName(QStringLiteral("promptField"));
    field->setAccessibleName(fieldLabel);
    field->setValidator(new Latin1Validator(field));
    label->setBuddy(field);
    frame.content->addWidget(label);
    frame.content->addWidget(field);
    field->setFocus();
    // Typing at once replaces the initial text.
    field->selectAll();
    // No value means cancelled, while an accepted empty field returns an empty string; callers
    // must tell the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return field->text();
}

} // namespace corvalen
