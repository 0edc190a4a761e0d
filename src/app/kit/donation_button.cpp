/*
 * Makes the donation button for a usable address and supplies the address and label set at build
 * time. A click hands the address to the caller's UrlLauncher.
 */
#include "donation_button.h"

#include "build_config.h"
#include "corvalen_theme.h"
#include "icons.h"
#include "platform.h"

#include <QCoreApplication>
#include <QPushButton>

namespace corvalen {

QString donationUrl() {
    return QString::fromUtf8(build::kDonationUrl);
}

// The label is chosen when building; the default one has its translations.
[[maybe_unused]] constexpr const char* kDefaultDonationLabel =
    QT_TRANSLATE_NOOP("DonationButton", "Support development");

// translate() returns its source text when it finds no translation, so a label without one shows
// as written.
QString donationLabel() {
    return QCoreApplication::translate("DonationButton", build::kDonationLabel);
}

QPushButton* createDonationButton(UrlLauncher& launcher, QWidget* parent, const QString& address,
                                  const QString& label) {
    const QUrl url(address);
    if (url.isEmpty() || !url.isValid()) {
        return nullptr;
    }
    auto* button = new QPushButton(glyphIcon(icons::coffee, colors().donation), label, parent);
    button->setObjectName(QStringLiteral("donationButton"));
    button->setProperty("variant", "donation");
    // The launcher is held by pointer and must outlive the button; the address is copied.
    QObject::connect(button, &QPushButton::clicked, button, [target = &launcher, url] {
        target->openUrl(url); // the result is not shown to the user
    });
    return button;
}

} // namespace corvalen
