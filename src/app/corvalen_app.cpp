#include "corvalen_app.h"

#include "screens/home_screen.h"
#include "theme/corvalen_theme.h"

#include <QCloseEvent>
#include <QIcon>

namespace corvalen::CorvalenApp {

namespace {

// Asks before unsaved recipes are thrown away by closing the window.
class MainWindow final : public QMainWindow {
public:
    explicit MainWindow(const Platform& platform) : m_home(new HomeScreen(platform, this)) {
        setCentralWidget(m_home);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (m_home->confirmDiscardChanges()) {
            event->accept();
        } else {
            event->ignore();
        }
    }

private:
    HomeScreen* m_home;
};

} // namespace

std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform) {
    auto window = std::make_unique<MainWindow>(platform);
    window->setWindowTitle(QString::fromLatin1(kWindowTitle));
    window->setWindowIcon(QIcon(logoPixmap()));
    window->setMinimumSize(960, 640);
    window->resize(1280, 820);
    return window;
}

} // namespace corvalen::CorvalenApp
