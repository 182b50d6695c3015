#pragma once
// The window keeps its settings and registers the file type in the user's
// folders: a test keeps them inside its own temporary folder instead.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points XDG_DATA_HOME and XDG_CONFIG_HOME at xdg/data and xdg/config in Dir,
// made there; false when they cannot be.
inline bool UseScratchHome(const QTemporaryDir &Dir)
{
    if (!Dir.isValid())
        return false;
    const QString Data = Dir.filePath(QStringLiteral("xdg/data"));
    const QString Config = Dir.filePath(QStringLiteral("xdg/config"));
    if (!QDir().mkpath(Data) || !QDir().mkpath(Config))
        return false;
    qputenv("XDG_DATA_HOME", QFile::encodeName(Data));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config));
    return true;
}
