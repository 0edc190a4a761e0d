#include "corvalen_app.h"
#include "first_frame_probe.h"
#include "platform/platform.h"
#include "theme/corvalen_theme.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    const corvalen::FirstFrameProbe probe; // inert unless CORVALEN_FIRST_FRAME_EXIT=1
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalen Recipe Manager"));
    QApplication::setOrganizationName(QStringLiteral("Corvalen"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    corvalen::applyCorvalenTheme(app);
    const corvalen::Platform platform = corvalen::registerPlatform();
    auto window = corvalen::CorvalenApp::createMainWindow(platform);
    window->show();
    probe.watch(window.get());
    return QApplication::exec();
}
