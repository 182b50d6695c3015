#pragma once
// The names of the most recently opened project files, most recent first, kept
// in a section of an INI file between runs (keys File0, File1, ...).

#include <QString>
#include <QStringList>

class TqsRecentList {
public:
    // Adds the name at the top; a name equal ignoring case moves to the top in
    // the form stored first, and the oldest entries beyond Capacity are dropped.
    void Add(const QString &FileName);
    void Clear() { FItems.clear(); }
    // Raises EListError "List index out of bounds (%d)" outside 0..Count-1.
    QString Items(int Index) const;
    int Count() const { return int(FItems.size()); }
    int Capacity() const { return FCapacity; }
    // A negative capacity counts as 0.
    void SetCapacity(int Value);
    // Entry 0; raises EListError for an empty list.
    QString LastSelected() const { return Items(0); }

    // Entries are taken in the order of the key names sorted ignoring case
    // (File10 before File2); a missing file or section gives an empty list.
    void LoadFromIniFile(const QString &IniPath, const QString &Section);
    // Replaces the section; an empty list leaves none. Raises an Exception
    // "Unable to write to %s" when the file cannot be written.
    void SaveToIniFile(const QString &IniPath, const QString &Section) const;

private:
    void Trim();

    QStringList FItems;
    int FCapacity = 5;
};
