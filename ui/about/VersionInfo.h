#pragma once
// Queries on the program's version data, by the paths of a version resource:
// "\VarFileInfo\Translation", "\StringFileInfo\<language><code page>\<Key>"
// and "\" for the fixed file information.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct TFixedFileInfo {
    quint32 FileVersionMS = 0;
    quint32 FileVersionLS = 0;
    quint32 ProductVersionMS = 0;
    quint32 ProductVersionLS = 0;
};

struct TTranslation {
    quint16 Language = 0;
    quint16 CodePage = 0;
};

class TVersionInfo {
public:
    // Data in the form the build embeds (JSON); unreadable data holds nothing.
    explicit TVersionInfo(const QByteArray &Data = {});
    // The program's own version data, embedded at build time.
    static TVersionInfo Program();

    bool IsEmpty() const { return FEmpty; }
    std::optional<QList<TTranslation>> QueryTranslations(const QString &SubBlock) const;
    std::optional<QString> QueryString(const QString &SubBlock) const;
    std::optional<TFixedFileInfo> QueryFixed(const QString &SubBlock) const;

private:
    bool FEmpty = true;
    std::optional<TFixedFileInfo> FFixed;
    std::optional<QList<TTranslation>> FTranslations;
    // Table name (upper case) -> key -> value.
    QList<std::pair<QString, QList<std::pair<QString, QString>>>> FStrings;
};
