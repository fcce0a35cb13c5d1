#include "core/startup/QtTranslations.h"

#include "platform/TurkishLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool LoadQtTranslations()
{
    // The names of months and days (a date field's calendar) come from the locale, not from
    // the translations, which Qt carries itself: Turkish even when the translations are missing.
    QLocale::setDefault(TurkishLocale());
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(TurkishLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
