#pragma once
// Qt's own texts (file dialogs, message-box buttons, the calendar) in the
// language of the interface, Russian. The one place that picks the language,
// so that a choice of language can come in here later.

class QCoreApplication;

// False when Qt's Russian translation is not installed (Qt then stays English).
bool InstallQtTranslation(QCoreApplication *Application);
