#pragma once

#include "themed_prompts.h"

#include "actions.h"
#include "home_screen.h"
#include "main_window.h"
#include "support/app_fixtures.h"
#include "corvalen_theme.h"

#include <QAction>
#include <QTemporaryDir>
#include <memory>

// Points HOME (and with it the backup folder) at `home` and applies the theme.
inline void useTemporaryHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    corvalen::applyCorvalenTheme(*qApp);
}

// The real window over fake seams; its file dialogs answer from `dialogs`, and its questions
// from `prompts` when given (else the real dialogs show).
inline std::unique_ptr<corvalen::MainWindow> makeMainWindow(const std::shared_ptr<FakeFileDialogs>& dialogs,
                                                            std::shared_ptr<FakePreferences> preferences = {},
                                                            std::shared_ptr<FakeDrives> drives = {},
                                                            std::shared_ptr<corvalen::Prompts> prompts = {}) {
    corvalen::Platform platform{dialogs, preferences ? preferences : std::make_shared<FakePreferences>(),
                                std::make_shared<FakeUrlLauncher>(),
                                drives ? drives : std::make_shared<FakeDrives>(),
                                prompts ? std::move(prompts) : corvalen::createQtPrompts()};
    auto window = std::make_unique<corvalen::MainWindow>(std::move(platform));
    window->resize(1200, 800);
    return window;
}

// Runs a command of the window by its action's name, as its button, menu entry or key would.
inline void trigger(corvalen::MainWindow& window, const QString& name) {
    QAction* action = window.findChild<QAction*>(name + QStringLiteral("Action"));
    if (action == nullptr) {
        qFatal("no action %s", qPrintable(name));
    }
    action->trigger();
}
