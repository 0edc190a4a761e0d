#pragma once

#include "widgets/themed_dialog.h"

namespace corvalen {

class UrlLauncher;

// Confirmation after a save: "File Saved!" with the donation button and "Close", or, when
// no backup could be made, with that warning and its reason instead of the donation.
// Closed by its button, Escape or a click outside.
class SaveSuccessDialog : public ThemedDialog {
    Q_OBJECT
public:
    static void inform(QWidget* parent, UrlLauncher* launcher, const QString& backupFailure = {});

private:
    SaveSuccessDialog(QWidget* parent, UrlLauncher* launcher, const QString& backupFailure);
};

} // namespace corvalen
