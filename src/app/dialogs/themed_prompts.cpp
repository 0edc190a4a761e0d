/*
 * Answers the program's prompts with dialogs and turns their outcomes into Answer values. A
 * question's answers become button labels in the same order, and the chosen index is mapped back
 * to the answer at that place. A dialog left without a choice counts as cancel, so callers handle
 * one value for both. The prompts object keeps no state of its own.
 */
#include "themed_prompts.h"

#include "import_dialog.h"
#include "save_success_dialog.h"
#include "simple_dialogs.h"

#include <QCoreApplication>
#include <QStringList>

namespace corvalen {

namespace {

// The macro only marks each text for the translation tools; the lookup happens once, at the end.
// Both must name the same context, corvalen::Prompts, or the translations are not found. A new
// Answer needs its own case here, as there is no default.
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
    }
    return QCoreApplication::translate("corvalen::Prompts", text);
}

class QtPrompts final : public Prompts {
public:
    Answer ask(QWidget* parent, const Question& question) override {
        QStringList buttons;
        for (Answer answer : question.answers) {
            buttons << answerLabel(answer);
        }
        // The default goes in as an index: with save, discard and cancel and discard as default it
        // is 1. indexOf gives -1 when the default is not among the answers.
        const std::optional<int> chosen =
            choose(parent, question.title, question.text, question.detail, buttons,
                   int(question.answers.indexOf(question.defaultAnswer)), question.id);
        // No choice and an index outside the list both give cancel, even when cancel was not
        // offered.
        return chosen && *chosen >= 0 && *chosen < question.answers.size() ? question.answers[*chosen]
                                                                           : Answer::cancel;
    }

    Answer askImport(QWidget* parent, int count) override {
        const std::optional<ImportChoice> choice = getImportChoice(parent, count);
        if (!choice) {
            return Answer::cancel;
        }
        // Any choice other than add means replace.
        return *choice == ImportChoice::add ? Answer::add : Answer::replace;
    }

    void confirmSaved(QWidget* parent, const SaveReport& report, UrlLauncher* launcher) override {
        SaveSuccessDialog::inform(parent, launcher, report);
    }
};

} // namespace

std::shared_ptr<Prompts> createQtPrompts() {
    return std::make_shared<QtPrompts>();
}

} // namespace corvalen
