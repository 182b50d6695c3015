#pragma once
// Where the help file is looked for, in this order: by its bare name in the
// current folder, beside the executable, in the installed data folder, and in
// ../share/lumivar from the executable (an installation moved as a whole).

#include <QString>
#include <QStringList>

QStringList HelpFolders();

// The full name of FileName in the first of Folders where it opens as a help
// archive; empty when none does. A file that cannot be read (no permission, not
// an archive) hides nothing: a stray Lumivar.chm in the current folder leaves
// the installed manual in use.
QString FindHelpFile(const QString &FileName, const QStringList &Folders);
