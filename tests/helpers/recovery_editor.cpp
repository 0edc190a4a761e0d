// Test helper, never shipped: the real window with its real recovery journal opens a recipe
// file, makes the edits that test_recovery expects, waits until the journal is written, says
// "ready" and runs on until the test kills it. With "--at-once" it says "edited" right after
// the edits, before the journal's timer, to see what SIGTERM keeps.
//   recovery-editor <recipe file> <recovery folder> [--at-once]

#include "main_window.h"
#include "session_end.h"
#include "support/app_fixtures.h"
#include "support/fake_prompts.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

using namespace corvalen;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool atOnce = args.size() == 4 && args[3] == QLatin1String("--at-once");
    if (args.size() != 3 && !atOnce) {
        std::fputs("usage: recovery-editor <recipe file> <recovery folder> [--at-once]\n", stderr);
        return 2;
    }
    Platform platform{std::make_shared<FakeFileDialogs>(), std::make_shared<FakePreferences>(),
                      std::make_shared<FakeUrlLauncher>(), std::make_shared<FakeDrives>(),
                      std::make_shared<FakePrompts>(),     args[2]};
    MainWindow window(platform);
    keepWorkWhenSessionEnds(&window); // as the program does
    window.show();
    if (!window.fileFlow().openPath(args[1]) || window.document().recipes().size() < 3) {
        std::fputs("cannot open the recipe file\n", stderr);
        return 1;
    }
    // The edits test_recovery repeats on its own copy of the list.
    RecipeDocument& document = window.document();
    const RecipePtr first = document.recipes()[0];
    document.editRecipe(first,
                        first->copyWith(QStringLiteral("A name far longer than the cooktop file holds")));
    document.deleteRecipe(document.recipes()[1]);
    Recipe added(QStringLiteral("Added"));
    added.setTemperature(300);
    document.addRecipe(added);
    document.moveRecipe(int(document.recipes().size()) - 1, 0);

    if (atOnce) {
        std::fputs("edited\n", stdout);
        std::fflush(stdout);
        return QApplication::exec();
    }
    // Ready once the journal's own timer has written it.
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&] {
        if (!QDir(args[2]).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty()) {
            poll->stop();
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
    });
    poll->start(50);
    return QApplication::exec();
}
