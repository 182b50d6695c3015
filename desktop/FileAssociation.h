#pragma once
// Registers a file type with the desktop for the current user, the freedesktop
// way, so that opening such a file starts the program with the file's name as
// first argument and shows the type with the project icon:
//   $XDG_DATA_HOME/mime/packages/lumivar-<type>.xml   the type, its glob and comment
//   $XDG_DATA_HOME/applications/lumivar.desktop        the program, Exec "<program>" %f
//   $XDG_DATA_HOME/icons/hicolor/scalable/{mimetypes,apps}/...svg   the icon
// then refreshes the caches with update-mime-database and update-desktop-database
// when they are installed. Only files of our own are written or removed; a
// file whose content is already right is left alone, so registering at every
// start changes nothing on disk after the first time.
// An installed Lumivar package registers the type itself; then this registers
// nothing, so that the package's desktop entry is not shadowed by ours.

#include <QString>
#include <QStringList>

class TqsFileAssociation {
public:
    // The extension with its dot (".ypp"); empty makes both operations do nothing.
    QString FileExt;
    // The program to start; empty means the running executable.
    QString HostApp;
    // The type's parent MIME type, so that other programs see the file as what
    // it is underneath ("text/xml"); empty for none.
    QString ContentType;
    // The type's displayed name ("YPPfile"); it also names the MIME type.
    QString Description;
    // Empty for no icon. An SVG file (or ":/" resource) is used as it is; any
    // other file is taken to be the program, whose project icon is the resource
    // ":/icons/NPROJECT.svg". A missing icon writes no icon.
    QString IconSource;
    // Selects the icon within IconSource where icons are numbered; SVG icons are not.
    int IconIdx = 0;
    // Where an installed package's "mime/packages/lumivar.xml" is looked for;
    // DataDirs() unless set.
    QStringList PackageDataDirs = DataDirs();

    // Removes the previous registration of FileExt, then writes the current one,
    // unless an installed package declares the type: then it only removes ours.
    // Raises an Exception "Failed to set data for '%s'" (the file) when a file
    // cannot be written; a folder that cannot be created ends it silently.
    void RegisterFileType();
    void UnregisterFileType();

    // "application/x-lumivar-yppfile" for the description "YPPfile".
    QString MimeType() const;
    // True when an installed package in PackageDataDirs declares MimeType().
    bool InstalledByPackage() const;
    // The user's data folder (XDG_DATA_HOME, or ~/.local/share).
    static QString DataHome();
    // The desktop's data folders: XDG_DATA_HOME, then XDG_DATA_DIRS.
    static QStringList DataDirs();
};
