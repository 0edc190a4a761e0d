#pragma once

#include "platform/platform.h"

#include <QWidget>

namespace corvalen {

// The main window's only screen: owns the recipe list and runs every command.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    explicit HomeScreen(Platform platform, QWidget* parent = nullptr);

private:
    Platform m_platform;
};

} // namespace corvalen
