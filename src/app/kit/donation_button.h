#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace corvalen {

class UrlLauncher;

// The donation page address and button label set at build time.
QString donationUrl();
QString donationLabel();

// The yellow outlined donation button of the save confirmation and the about dialog.
// Address and label default to the build settings; returns nullptr when there is no address.
QPushButton* createDonationButton(UrlLauncher& launcher, QWidget* parent, const QString& url = donationUrl(),
                                  const QString& label = donationLabel());

} // namespace corvalen
