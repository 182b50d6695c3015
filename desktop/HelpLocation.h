#pragma once
// Where the help file is looked for, in this order: by its bare name in the
// current folder, beside the executable, in the installed data folder, and in
// ../share/lumivar from the executable (an installation moved as a whole).

#include <QString>
#include <QStringList>

QStringList HelpFolders();

// The full name of FileName in the first of Folders that holds it; empty when none does.
QString FindFileIn(const QString &FileName, const QStringList &Folders);
