#pragma once

#include "platform.h"

#include <QString>
#include <optional>

class QWidget;

namespace corvalen {

// The button text of an answer, in the user's language ("Delete" for Answer::remove).
QString answerLabel(Answer answer);

// Puts a question as its kind says (see QuestionKind). The answer pressed; Answer::cancel on
// Escape or when nothing was pressed.
Answer ask(QWidget* parent, const Question& question);

// One text field, focused and pre-filled. Enter does not close it. The text when accepted,
// nothing when cancelled, on Escape or on a click outside.
std::optional<QString> askText(QWidget* parent, const TextQuestion& question);

} // namespace corvalen
