/*
 * Three modal prompts share one dialog class: a yes/no question, a one-line text entry and a
 * choice among several buttons. Each function builds its dialog on the stack, fills the content
 * column, adds and connects buttons from left to right, sets the default button and then blocks in
 * run(). The answer is read only after run() returns, from the result code, the text field or a
 * local variable set by a button's handler. The widgets are children of the dialog and go with it
 * when the function returns.
 */
#include "simple_dialogs.h"

#include "name_validator.h"
#include "themed_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalen {

namespace {

// Swallows Enter in a field where it must not close the dialog.
class EnterStays : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            // Key_Return is the main Enter key, Key_Enter the one on the numeric keypad.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Accepting matters as well as returning true: an unaccepted key event travels on
                // to the parent widget, here the dialog, where Enter presses the default button.
                event->accept();
                return true;
            }
        }
        return false;
    }
};

// Title, content and a row of buttons at the bottom right.
class SimpleDialog : public ThemedDialog {
public:
    SimpleDialog(QWidget* parent, const QString& title, ClickOutside outside)
        : ThemedDialog(parent, title, outside) {
        // The two limits differ, so ThemedDialog::place() starts from the size hint and fits it
        // into this range, instead of working out a height for one fixed width.
        setMinimumWidth(380);
        setMaximumWidth(560);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(24, 20, 24, 18);
        layout->setSpacing(14);
        auto* heading = new QLabel(title, this);
        heading->setProperty("role", "dialogTitle");
        heading->setObjectName(QStringLiteral("dialogTitle"));
        layout->addWidget(heading);
        content = new QVBoxLayout;
        content->setSpacing(8);
        layout->addLayout(content);
        buttons = new QHBoxLayout;
        // The stretch has to come before the buttons: it takes the spare width on the left and
        // pushes them to the right edge.
        buttons->addStretch();
        layout->addLayout(buttons);
    }

    // Buttons appear in the order of the calls. With a null `variant` the property stays unset,
    // which gives the filled look. The caller must connect the returned button, as a click does
    // nothing by itself.
    QPushButton* addButton(const QString& text, const char* variant) {
        auto* button = new QPushButton(text, this);
        if (variant != nullptr) {
            button->setProperty("variant", variant);
        }
        // Push buttons in a dialog are auto-default unless told otherwise, and the default role
        // would then follow the focus instead of staying where setDefault() put it.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    }

    QLabel* addMessage(const QString& text) {
        auto* message = new QLabel(text, this);
        message->setProperty("role", "dialogMessage");
        message->setObjectName(QStringLiteral("dialogMessage"));
        // By default a label guesses the format, so a message that contains something like a tag
        // could be rendered as rich text instead of being shown literally.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        content->addWidget(message);
        return message;
    }

    // Both are nested in the dialog's main layout, which owns them; callers fill them before
    // run().
    QVBoxLayout* content;
    QHBoxLayout* buttons;
};

} // namespace

bool question(QWidget* parent, const QString& title, const QString& text, const QString& acceptText,
              bool danger, const QString& cancelText) {
    SimpleDialog dialog(parent, title, ThemedDialog::ClickOutside::closes);
    dialog.addMessage(text);
    // Focus starts on a button, not on the message, so the text is also attached to the dialog for
    // screen readers.
    dialog.setAccessibleDescription(text);
    QPushButton* cancel = dialog.addButton(cancelText.isEmpty() ? QObject::tr("Cancel") : cancelText, "text");
    QPushButton* accept = dialog.addButton(acceptText, danger ? "danger" : nullptr);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    // A destructive answer is never one Enter away.
    (danger ? cancel : accept)->setDefault(true);
    // Focus goes to Cancel in both cases, while the default differs: with `danger` Cancel holds
    // both roles, without it the accept button is the default.
    cancel->setFocus();
    return dialog.run() == QDialog::Accepted;
}

// nullopt stands for a dialog that was not accepted, so callers can tell it from an accepted empty
// text.
std::optional<QString> getText(QWidget* parent, const QString& title, const QString& fieldLabel,
                               const QString& initialText, const QString& acceptText) {
    SimpleDialog dialog(parent, title, ThemedDialog::ClickOutside::closes);
    auto* label = new QLabel(fieldLabel, &dialog);
    label->setProperty("role", "fieldLabel");
    auto* field = new QLineEdit(initialText, &dialog);
    field->setObjectName(QStringLiteral("promptField"));
    field->setAccessibleName(fieldLabel);
    // setValidator() takes no ownership, so the field is made the validator's parent; the event
    // filter below is tied to the field in the same way.
    field->setValidator(new NameValidator(field));
    label->setBuddy(field);
    dialog.content->addWidget(label);
    dialog.content->addWidget(field);
    QPushButton* cancel = dialog.addButton(QObject::tr("Cancel"), "text");
    QPushButton* accept = dialog.addButton(acceptText, nullptr);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Enter presses the accept button, but not from the field: there it keeps the dialog open.
    accept->setDefault(true);
    field->installEventFilter(new EnterStays(field));
    field->setFocus();
    // With the old text selected, the first key typed replaces it.
    field->selectAll();
    if (dialog.run() != QDialog::Accepted) {
        return std::nullopt;
    }
    return field->text();
}

// Every button closes the dialog with the same result code, so the index travels through `chosen`
// instead. Escape leaves `chosen` unset, which is why the value of run() is not looked at.
std::optional<int> choose(QWidget* parent, const QString& title, const QString& text, const QString& detail,
                          const QStringList& buttons, int defaultButton, const QString& objectName) {
    SimpleDialog dialog(parent, title, ThemedDialog::ClickOutside::staysOpen);
    if (!objectName.isEmpty()) {
        dialog.setObjectName(objectName);
    }
    dialog.addMessage(text);
    QString description = text;
    if (!detail.isEmpty()) {
        QLabel* more = dialog.addMessage(detail);
        // addMessage() gives every label the same object name; the detail gets its own so that the
        // two can be told apart.
        more->setObjectName(QStringLiteral("dialogDetail"));
        description += QLatin1Char('\n') + detail;
    }
    dialog.setAccessibleDescription(description);
    std::optional<int> chosen;
    for (int i = 0; i < buttons.size(); ++i) {
        // With three buttons and defaultButton 0, the first is filled, default and focused and the
        // other two are outlined. An index outside the list outlines them all and sets no default
        // or focus here.
        QPushButton* button = dialog.addButton(buttons[i], i == defaultButton ? nullptr : "outlined");
        // `i` is captured by value because the loop moves on; the references stay valid because
        // run() returns before the locals go away.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, i] {
            chosen = i;
            dialog.accept();
        });
        if (i == defaultButton) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    dialog.run();
    return chosen;
}

} // namespace corvalen
