#pragma once

#include "platform.h"

#include <QList>
#include <QMetaType>
#include <deque>
#include <optional>

Q_DECLARE_METATYPE(corvalen::Answer)

// Answers the program's questions from a queue, as a user would press the buttons, and
// keeps what was asked. An empty queue, or an answer the question does not offer, is Cancel
// (and is counted in `unoffered`), so a test never hangs on a question it did not expect.
class FakePrompts : public corvalen::Prompts {
public:
    std::deque<corvalen::Answer> nextAnswers;
    QList<corvalen::Question> asked;
    // The answers to text questions, in order: a text accepts, nothing cancels.
    std::deque<std::optional<QString>> nextTexts;
    QList<corvalen::TextQuestion> askedTexts;
    QList<int> importCounts;
    QList<corvalen::SaveReport> saved;
    int unoffered = 0;

    void setNextAnswer(corvalen::Answer answer) { nextAnswers.push_back(answer); }
    // The ids of the questions asked, in order.
    QStringList askedIds() const {
        QStringList ids;
        for (const corvalen::Question& q : asked) {
            ids << q.id;
        }
        return ids;
    }

    corvalen::Answer ask(QWidget*, const corvalen::Question& question) override {
        asked << question;
        return next(question.answers);
    }
    std::optional<QString> askText(QWidget*, const corvalen::TextQuestion& question) override {
        askedTexts << question;
        if (nextTexts.empty()) {
            ++unoffered;
            return std::nullopt;
        }
        std::optional<QString> text = nextTexts.front();
        nextTexts.pop_front();
        return text;
    }
    corvalen::Answer askImport(QWidget*, int count) override {
        importCounts << count;
        return next({corvalen::Answer::add, corvalen::Answer::replace, corvalen::Answer::cancel});
    }
    void confirmSaved(QWidget*, const corvalen::SaveReport& report, corvalen::UrlLauncher*) override {
        saved << report;
    }

private:
    corvalen::Answer next(const QList<corvalen::Answer>& offered) {
        if (nextAnswers.empty()) {
            ++unoffered;
            return corvalen::Answer::cancel;
        }
        const corvalen::Answer answer = nextAnswers.front();
        nextAnswers.pop_front();
        if (!offered.contains(answer)) {
            ++unoffered;
            return corvalen::Answer::cancel;
        }
        return answer;
    }
};
