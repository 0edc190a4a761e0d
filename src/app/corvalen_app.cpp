#include "corvalen_app.h"

#include "screens/home_screen.h"

#include <QIcon>

namespace corvalen::CorvalenApp {

std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform) {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QString::fromLatin1(kWindowTitle));
    window->setWindowIcon(QIcon(QStringLiteral(":/logo.png")));
    window->setCentralWidget(new HomeScreen(platform, window.get()));
    window->setMinimumSize(900, 600);
    window->resize(1200, 800);
    return window;
}

} // namespace corvalen::CorvalenApp
