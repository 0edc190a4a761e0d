#pragma once

#include "themed_dialog.h"

namespace corvalen {

class UrlLauncher;
struct SaveReport;

// Confirmation after a save: "File Saved!", the full path written, what the file could not
// hold, and the donation button and "Close"; when no backup could be made, that warning and
// its reason instead of the donation. Closed by its button, Escape or a click outside.
class SaveSuccessDialog : public ThemedDialog {
    Q_OBJECT
public:
    static void inform(QWidget* parent, UrlLauncher* launcher, const SaveReport& report);

private:
    SaveSuccessDialog(QWidget* parent, UrlLauncher* launcher, const SaveReport& report);
};

} // namespace corvalen
