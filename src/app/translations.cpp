#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace corvalen {

namespace {

// One translator per catalogue, replaced on a second call (tests switch languages).
QTranslator* installed(QCoreApplication& app, const char* name) {
    auto* previous = app.findChild<QTranslator*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (previous) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(name));
    return translator;
}

} // namespace

bool installTranslations(QCoreApplication& app, const QLocale& locale) {
    QTranslator* qt = installed(app, "qtTranslator");
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    QTranslator* own = installed(app, "corvalenTranslator");
    // The first of the user's languages that has a catalogue wins; English has none.
    if (own->load(locale, QStringLiteral("corvalen"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    return false;
}

} // namespace corvalen
