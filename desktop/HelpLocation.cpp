/*
 * Builds the ordered folder list and returns the first copy of the help file that opens as an
 * archive, so a later folder still serves when an earlier copy is unreadable.
 */
#include "desktop/HelpLocation.h"

#include "desktop/ChmFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList HelpFolders()
{
    const QString Program = QCoreApplication::applicationDirPath();
    return {QDir::currentPath(), Program, QStringLiteral(LUMIVAR_DATA_DIR),
            QDir::cleanPath(Program + QStringLiteral("/../share/lumivar"))};
}

QString FindHelpFile(const QString &FileName, const QStringList &Folders)
{
    for (const QString &Folder : Folders) {
        const QFileInfo File(QDir(Folder), FileName);
        if (File.isFile() && TChmFile().Open(File.absoluteFilePath()))
            return File.absoluteFilePath();
    }
    return QString();
}
