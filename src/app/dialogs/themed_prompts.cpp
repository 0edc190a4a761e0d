/*
 * Implements the Prompts interface by forwarding each call to a themed dialog, keeping no state of
 * its own.
 */
#include "themed_prompts.h"

#include "import_dialog.h"
#include "save_success_dialog.h"
#include "simple_dialogs.h"

namespace corvalen {

namespace {

class QtPrompts final : public Prompts {
public:
    // The qualified name is needed: a plain ask() would find this member, which hides the free
    // function.
    Answer ask(QWidget* parent, const Question& question) override { return corvalen::ask(parent, question); }

    std::optional<QString> askText(QWidget* parent, const TextQuestion& question) override {
        return corvalen::askText(parent, question);
    }

    Answer askImport(QWidget* parent, int count) override {
        const std::optional<ImportChoice> choice = getImportChoice(parent, count);
        // No value means no choice was made, which becomes cancel; a choice other than add becomes
        // replace.
        if (!choice) {
            return Answer::cancel;
        }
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
