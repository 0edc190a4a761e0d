#pragma once

#include <QDialog>

namespace corvalen {

class UrlLauncher;

// About the program: logo, name, version, maker, the keyboard shortcuts and the donation
// button.
// Closed by "Close", Escape or a click outside.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static void show(QWidget* parent, UrlLauncher* launcher);

private:
    AboutDialog(QWidget* parent, UrlLauncher* launcher);
};

} // namespace corvalen
