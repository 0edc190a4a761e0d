#include "build_config.h"
#include "corvalen_app.h"
#include "corvalen_theme.h"
#include "first_frame_probe.h"
#include "main_window.h"
#include "platform.h"
#include "session_end.h"
#include "single_instance.h"
#include "themed_prompts.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>

int main(int argc, char* argv[]) {
    const corvalen::FirstFrameProbe probe; // inert unless CORVALEN_FIRST_FRAME_EXIT=1
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalen Recipe Manager"));
    QApplication::setOrganizationName(QStringLiteral("Corvalen"));
    QApplication::setApplicationVersion(QString::fromLatin1(corvalen::build::kVersion));
    // Texts in the user's language where there is a translation; dates, numbers and sizes
    // in the system's formats.
    corvalen::installTranslations(app, QLocale());

    // "Open With" from the desktop passes the recipe file to open.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Edits the recipe file of the Corvalen cooktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("main", "A recipe file (.FA1) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    // One window per user and session: a running copy takes this start's file and comes to the front.
    const QStringList files = parser.positionalArguments();
    corvalen::SingleInstance instance(corvalen::SingleInstance::serverName());
    if (instance.start(files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath()) ==
        corvalen::SingleInstance::Outcome::handedOver) {
        return 0;
    }

    corvalen::applyCorvalenTheme(app);
    const corvalen::Platform platform = corvalen::createPlatform(corvalen::createQtPrompts());
    auto window = corvalen::CorvalenApp::startMainWindow(platform, parser.positionalArguments());
    corvalen::CorvalenApp::openHandedOverFiles(instance, window.get());
    probe.watch(window.get());
    // Log-out, shut-down and SIGTERM keep the unsaved work for the next start.
    corvalen::keepWorkWhenSessionEnds(static_cast<corvalen::MainWindow*>(window.get()));
    return QApplication::exec();
}
