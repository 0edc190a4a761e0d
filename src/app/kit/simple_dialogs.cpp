/*
 * Builds small prompts on the stack, runs them and hands back the user's answer as a plain value.
 * Both kinds of prompt fill the same dialog frame, a content column over a row of buttons, and
 * wait in run() until it closes. A question with fixed answers records the clicked one in a local
 * variable, while the text prompt goes by the dialog's result code. Button texts come from one
 * function, so an answer reads the same in either prompt.
 */
#include "simple_dialogs.h"

#include "name_validator.h"
#include "themed_dialog.h"

#include <QCoreApplication>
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
    // Runs before the field gets the event. Returning true ends it here, so the field emits no
    // returnPressed and QDialog does not click its default button. Both the main and the keypad
    // Enter are caught; other keys reach the field as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Qt hands a key press on to the parent widget unless it is both handled and
                // accepted, so returning true is paired with accept().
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
    // Sets up the frame only; callers add to `content` and `buttons` afterwards. The width stays
    // between 380 and 560 pixels, and longer messages wrap.
    SimpleDialog(QWidget* parent, const QString& title, ClickOutside outside)
        : ThemedDialog(parent, title, outside) {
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
        // The stretch goes in first, so buttons added later gather at the right in the order they
        // are added.
        buttons->addStretch();
        layout->addLayout(buttons);
    }

    // A null `variant` leaves the property unset, which gives the button the theme's plain look.
    QPushButton* addButton(const QString& text, const char* variant) {
        auto* button = new QPushButton(text, this);
        if (variant != nullptr) {
            button->setProperty("variant", variant);
        }
        // Push buttons in a QDialog are auto-default and would take over as default when focused.
        // With this off, the choice stays with setDefault().
        button->setAutoDefault(false);
        buttons->addWidget(button);
        return button;
    }

    QLabel* addMessage(const QString& text) {
        auto* message = new QLabel(text, this);
        message->setProperty("role", "dialogMessage");
        message->setObjectName(QStringLiteral("dialogMessage"));
        // Keeps markup characters in a message literal: a name such as "<b>" shows as written
        // instead of being read as rich text.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        content->addWidget(message);
        return message;
    }

    QVBoxLayout* content;
    QHBoxLayout* buttons;
};

} // namespace

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged; the
// lookup happens at the end. The context there must equal the one in the macros, or the
// translation is not found. A new answer needs its own case with the literal inside the macro.
QString answerLabel(Answer answer) {
    const char* text = "";
    switch (answer) {
    case Answer::cancel:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Cancel");
        break;
    case Answer::ok:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "OK");
        break;
    case Answer::save:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Save");
        break;
    case Answer::discard:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Discard");
        break;
    case Answer::saveAnyway:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Save Anyway");
        break;
    case Answer::overwrite:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Overwrite");
        break;
    case Answer::saveAs:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Save As…");
        break;
    case Answer::reload:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Reload");
        break;
    case Answer::keep:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Keep Mine");
        break;
    case Answer::retry:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Try Again");
        break;
    case Answer::add:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Add to Existing");
        break;
    case Answer::replace:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Replace All");
        break;
    case Answer::saveWithoutBackup:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Save Without Backup");
        break;
    case Answer::showDifferences:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Show Differences");
        break;
    case Answer::recover:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Recover");
        break;
    case Answer::later:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Later");
        break;
    case Answer::remove:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Delete");
        break;
    case Answer::copy:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Copy");
        break;
    case Answer::restore:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Restore");
        break;
    case Answer::clearAll:
        text = QT_TRANSLATE_NOOP("corvalen::Prompts", "Clear All");
        break;
    }
    return QCoreApplication::translate("corvalen::Prompts", text);
}

// The question's kind decides whether a click outside closes the dialog, which button is the
// default, how the buttons look and where the focus starts.
Answer ask(QWidget* parent, const Question& question) {
    const bool decision = question.kind == QuestionKind::decision;
    const bool destructive = question.kind == QuestionKind::destructiveConfirmation;
    SimpleDialog dialog(parent, question.title,
                        decision ? ThemedDialog::ClickOutside::staysOpen
                                 : ThemedDialog::ClickOutside::closes);
    if (!question.id.isEmpty()) {
        dialog.setObjectName(question.id);
    }
    dialog.addMessage(question.text);
    // Collects message and detail, one per line, so that assistive technology gets both as the
    // dialog's description.
    QString description = question.text;
    if (!question.detail.isEmpty()) {
        QLabel* more = dialog.addMessage(question.detail);
        // Replaces the object name addMessage() gave, so the detail can be told from the main
        // message.
        more->setObjectName(QStringLiteral("dialogDetail"));
        description += QLatin1Char('\n') + question.detail;
    }
    dialog.setAccessibleDescription(description);
    // A destructive answer is never one Enter away.
    const Answer byDefault = destructive ? Answer::cancel : question.defaultAnswer;
    // Only a button click changes this. Escape or a click outside therefore returns cancel, even
    // if the question offers no such button.
    Answer chosen = Answer::cancel;
    QPushButton* first = nullptr;
    for (const Answer answer : question.answers) {
        // For a decision between save (the default), discard and cancel, save gets the plain look
        // and the other two "outlined". For a destructive confirmation with cancel and remove,
        // cancel gets "text" and remove "danger".
        const char* look = "outlined";
        if (!decision) {
            look = answer == Answer::cancel ? "text" : destructive ? "danger" : nullptr;
        } else if (answer == byDefault) {
            look = nullptr;
        }
        QPushButton* button = dialog.addButton(answerLabel(answer), look);
        // `answer` is captured by value because it changes with each turn of the loop; `dialog`
        // and `chosen` outlive the clicks, since run() returns before they go. Cancel also ends in
        // accept(): run()'s result is ignored here and `chosen` alone counts.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, answer] {
            chosen = answer;
            dialog.accept();
        });
        if (answer == byDefault) {
            button->setDefault(true);
        }
        // A decision starts on its default, a confirmation on Cancel.
        if (first == nullptr && (decision ? answer == byDefault : answer == Answer::cancel)) {
            first = button;
        }
    }
    // Focus and default can differ: a plain confirmation whose default is OK still starts on
    // Cancel. If no answer matched, no focus is set here.
    if (first != nullptr) {
        first->setFocus();
    }
    dialog.run();
    return chosen;
}

// An accepted empty field gives an empty string, which callers must tell apart from nullopt, the
// sign of a cancelled prompt.
std::optional<QString> askText(QWidget* parent, const TextQuestion& question) {
    SimpleDialog dialog(parent, question.title, ThemedDialog::ClickOutside::closes);
    if (!question.id.isEmpty()) {
        dialog.setObjectName(question.id);
    }
    auto* label = new QLabel(question.fieldLabel, &dialog);
    label->setProperty("role", "fieldLabel");
    auto* field = new QLineEdit(question.initialText, &dialog);
    field->setObjectName(QStringLiteral("promptField"));
    field->setAccessibleName(question.fieldLabel);
    // setValidator() does not take ownership, so the field is made the parent and deletes the
    // validator with itself.
    field->setValidator(new NameValidator(field));
    label->setBuddy(field);
    dialog.content->addWidget(label);
    dialog.content->addWidget(field);
    QPushButton* cancel = dialog.addButton(answerLabel(Answer::cancel), "text");
    QPushButton* accept = dialog.addButton(answerLabel(question.accept), nullptr);
    // Unlike in ask(), run()'s result carries the outcome, so Cancel has to reject.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(accept, &QPushButton::clicked, &dialog, &QDialog::accept);
    // Enter presses the accept button, but not from the field: there it keeps the dialog open.
    accept->setDefault(true);
    field->installEventFilter(new EnterStays(field));
    field->setFocus();
    // With the whole text selected, the first typed character replaces the suggestion.
    field->selectAll();
    if (dialog.run() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The field belongs to the dialog, so its text is read while the dialog still exists.
    return field->text();
}

} // namespace corvalen
