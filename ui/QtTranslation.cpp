/*
 * Loads Qt's own Russian translation from Qt's translations folder and installs it for the
 * application.
 */
#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslation(QCoreApplication *Application)
{
    // Parented to the application; if loading fails it is deleted at once and nothing is
    // installed.
    auto *Translator = new QTranslator(Application);
    if (!Translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete Translator;
        return false;
    }
    QCoreApplication::installTranslator(Translator);
    return true;
}
