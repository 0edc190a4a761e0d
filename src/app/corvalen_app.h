#pragma once

#include "platform.h"

#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <memory>

namespace corvalen {

class SingleInstance;

// The application frame: themed main window titled "Corvalen Recipe Manager"
// with the home screen as its only screen. Holds no state of its own.
namespace CorvalenApp {
inline constexpr const char* kWindowTitle = "Corvalen Recipe Manager";
// Fits a 1920 x 1080 screen at 150 % (1280 x 720 logical, less taskbar and title bar leave some
// 640) and a 1366 x 768 screen at 100 %, with room to spare for a taller taskbar.
inline constexpr QSize kMinimumSize(960, 620);
// The first window's size where the screen has room for it.
inline constexpr QSize kPreferredSize(1280, 820);
// The first window's size on a screen whose available area (less the taskbar) is `available`:
// the preferred size, made smaller where it and its frame would not fit, never below the minimum.
QSize firstWindowSize(const QRect& available);
std::unique_ptr<QMainWindow> createMainWindow(const Platform& platform);
// The window as the program starts it: shown, and opening the recipe file that the command
// line names (as "Open With" on the desktop passes it), once the event loop runs.
std::unique_ptr<QMainWindow> startMainWindow(const Platform& platform, const QStringList& files);
// Files that later starts of the program hand over open in `window`, which comes to the front;
// also those handed over while the program was starting.
void openHandedOverFiles(SingleInstance& instance, QMainWindow* window);
} // namespace CorvalenApp

} // namespace corvalen
