#pragma once
// Puts the editor into its language: our translation and Qt's own texts
// (dialogs, buttons, the calendar), and the locale that names months and days.

#include "translations/Language.h"

#include <QLocale>

#include <exception>

class QCoreApplication;

// Russian: Qt's Russian translation (qtbase_ru); false when it is not
// installed. English: our English translation and Qt's own English.
bool InstallTranslations(QCoreApplication *Application, TLanguage Language);

// The language the application was put into (Russian until InstallTranslations).
TLanguage CurrentLanguage();

// The locale that writes dates and names months and days in the window's
// language (Russian genitive months "16 декабря" for Russian).
QLocale InterfaceLocale();

// A core text in the window's language.
QString CoreText(const TText &Text);

// The text shown for an exception: an Exception's message in the window's
// language, a std::exception's unchanged, a fixed text for anything else.
QString ErrorMessage(std::exception_ptr Error);
