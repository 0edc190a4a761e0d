#pragma once

#include "screens/home_screen.h"
#include "support/app_fixtures.h"
#include "theme/corvalen_theme.h"

#include <QTemporaryDir>
#include <memory>

// Points HOME (and with it the backup folder) at `home` and applies the theme.
inline void useTemporaryHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    corvalen::applyCorvalenTheme(*qApp);
}

// The real home screen over fake seams; its file dialogs answer from `dialogs`.
inline std::unique_ptr<corvalen::HomeScreen> makeHomeScreen(const std::shared_ptr<FakeFileDialogs>& dialogs) {
    auto screen = std::make_unique<corvalen::HomeScreen>(corvalen::Platform{
        dialogs, std::make_shared<FakePreferences>(), std::make_shared<FakeUrlLauncher>()});
    screen->resize(1200, 800);
    return screen;
}
