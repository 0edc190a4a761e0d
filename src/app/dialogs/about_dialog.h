#pragma once

#include "shortcut_row.h"
#include "themed_dialog.h"

namespace corvalen {

class UrlLauncher;

// About the program: logo, name, version, maker, the keyboard shortcuts (as the window lists
// them) and the donation button.
// Closed by "Close", Escape or a click outside.
class AboutDialog : public ThemedDialog {
    Q_OBJECT
public:
    static void about(QWidget* parent, UrlLauncher* launcher, const QList<ShortcutRow>& shortcuts);

private:
    AboutDialog(QWidget* parent, UrlLauncher* launcher, const QList<ShortcutRow>& shortcuts);
};

} // namespace corvalen
