#pragma once

#include <QLocale>

class QCoreApplication;

namespace corvalen {

// Installs the program's texts for `locale`'s languages (built into the program) and Qt's own
// texts for its standard dialogs where the system has them. Returns whether the program's
// texts were found; English needs none, being the source language.
bool installTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace corvalen
