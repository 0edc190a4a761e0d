#pragma once

#include "themed_dialog.h"

namespace corvalen {

class UrlLauncher;

// About the program: logo, name, version, maker, the keyboard shortcuts and the donation
// button.
// Closed by "Close", Escape or a click outside.
class AboutDialog : public ThemedDialog {
    Q_OBJECT
public:
    static void about(QWidget* parent, UrlLauncher* launcher);

private:
    AboutDialog(QWidget* parent, UrlLauncher* launcher);
};

} // namespace corvalen
