#include "corvalen_app.h"
#include "platform/platform.h"
#include "theme/corvalen_theme.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvalen Recipe Manager"));
    QApplication::setOrganizationName(QStringLiteral("Corvalen"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    corvalen::applyCorvalenTheme(app);
    const corvalen::Platform platform = corvalen::registerPlatform();
    auto window = corvalen::CorvalenApp::createMainWindow(platform);
    window->show();
    return QApplication::exec();
}
