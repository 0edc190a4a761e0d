#pragma once

#include <QDialog>

namespace corvalen {

class UrlLauncher;

// Confirmation after a save: "File Saved!" with the donation button and "Close".
// Closed by its button, Escape or a click outside.
class SaveSuccessDialog : public QDialog {
    Q_OBJECT
public:
    static void show(QWidget* parent, UrlLauncher* launcher);

private:
    SaveSuccessDialog(QWidget* parent, UrlLauncher* launcher);
};

} // namespace corvalen
