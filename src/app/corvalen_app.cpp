/*
 * Creates the main window in a size that suits the screen and passes it recipe files, both from
 * the command line and from later starts of the program. Callers hold the window as a QMainWindow,
 * and openHandedOverFiles casts it back unchecked, so it must be given one that createMainWindow
 * made.
 */
#include "corvalen_app.h"

#include "corvalen_theme.h"
#include "main_window.h"
#include "single_instance.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace corvalen::CorvalenApp {

QSize firstWindowSize(const QRect& available) {
    // The frame is not known before the window is shown: room for borders and a title bar.
    constexpr QSize kFrame(16, 48);
    // The minimum is applied last so that it wins: an available 1366 x 728 gives 1350 x 680, while
    // 800 x 600 leaves 784 x 552 and is raised to 960 x 620.
    return kPreferredSize.boundedTo(available.size() - kFrame).expandedTo(kMinimumSize);
}

std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform) {
    auto window = std::make_unique<MainWindow>(platform);
    window->setWindowTitle(QString::fromLatin1(kWindowTitle));
    window->setWindowIcon(logoIcon());
    window->setMinimumSize(kMinimumSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    window->resize(screen != nullptr ? firstWindowSize(screen->availableGeometry()) : kPreferredSize);
    return window;
}

std::unique_ptr<QMainWindow> startMainWindow(const Platform& platform, const QStringList& files) {
    auto window = createMainWindow(platform);
    window->show();
    if (!files.isEmpty()) {
        auto* main = static_cast<MainWindow*>(window.get());
        // With `main` as the context object, the call is dropped if the window is gone before the
        // event loop gets to it.
        QTimer::singleShot(0, main, [main, file = files.constFirst()] { main->openAtStart(file); });
    }
    return window;
}

void openHandedOverFiles(SingleInstance& instance, QMainWindow* window) {
    auto* main = static_cast<MainWindow*>(window);
    QObject::connect(&instance, &SingleInstance::openRequested, main, &MainWindow::openFromAnotherStart);
    for (const QString& path : instance.takeWaiting()) {
        main->openFromAnotherStart(path);
    }
}

} // namespace corvalen::CorvalenApp
