#pragma once

#include "platform/platform.h"

#include <QMainWindow>
#include <QStringList>
#include <memory>

namespace corvalen {

// The application frame: themed main window titled "Corvalen Recipe Manager"
// with the home screen as its only screen. Holds no state of its own.
namespace CorvalenApp {
inline constexpr const char* kWindowTitle = "Corvalen Recipe Manager";
std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform);
// The window as the program starts it: shown, and opening the recipe file that the command
// line names (as "Open With" on the desktop passes it), once the event loop runs.
std::unique_ptr<QMainWindow> startMainWindow(const Platform& platform, const QStringList& files);
} // namespace CorvalenApp

} // namespace corvalen
