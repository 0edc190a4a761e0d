#pragma once

#include "platform/platform.h"

#include <QMainWindow>
#include <memory>

namespace corvalen {

// The application frame: themed main window titled "Corvalen Recipe Manager"
// with the home screen as its only screen. Holds no state of its own.
namespace CorvalenApp {
inline constexpr const char* kWindowTitle = "Corvalen Recipe Manager";
std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform);
} // namespace CorvalenApp

} // namespace corvalen
