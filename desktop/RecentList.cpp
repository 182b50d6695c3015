/*
 * Keeps a most-recent-first list of file names that never holds two names equal ignoring case, nor
 * more than FCapacity of them: Add, SetCapacity and LoadFromIniFile each end by trimming from the
 * oldest end. The list is read and written as a whole INI section through TIniFile.
 */
#include "desktop/RecentList.h"

#include "desktop/IniFile.h"
#include "model/Errors.h"

#include <algorithm>

namespace {

bool SameName(const QString &A, const QString &B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

}  // namespace

void TqsRecentList::Add(const QString &FileName)
{
    for (qsizetype i = 0; i < FItems.size(); ++i) {
        if (SameName(FItems[i], FileName)) {
            // A name already present only moves to the front, so the list keeps its first spelling
            // and its size, and no trim is needed.
            FItems.move(i, 0);
            return;
        }
    }
    FItems.prepend(FileName);
    Trim();
}

QString TqsRecentList::Items(int Index) const
{
    CheckListIndex(Index, FItems.size());
    return FItems[Index];
}

void TqsRecentList::SetCapacity(int Value)
{
    FCapacity = std::max(Value, 0);
    Trim();
}

void TqsRecentList::Trim()
{
    while (FItems.size() > FCapacity)
        FItems.removeLast();
}

void TqsRecentList::LoadFromIniFile(const QString &IniPath, const QString &Section)
{
    const TIniFile Ini(IniPath);
    QStringList Keys = Ini.Keys(Section);
    std::stable_sort(Keys.begin(), Keys.end(), [](const QString &A, const QString &B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    });
    FItems.clear();
    // A hand-edited file may name one file twice; the list never holds a name twice.
    for (const QString &Key : Keys) {
        const QString Name = Ini.ReadString(Section, Key);
        if (std::none_of(FItems.begin(), FItems.end(),
                         [&](const QString &Item) { return SameName(Item, Name); }))
            FItems << Name;
    }
    Trim();
}

void TqsRecentList::SaveToIniFile(const QString &IniPath, const QString &Section) const
{
    TIniFile Ini(IniPath);
    // Erasing first drops keys left over from a longer list, such as File4 after the list has
    // shrunk to three entries; the keys written then run from File0 to Count-1.
    Ini.EraseSection(Section);
    for (qsizetype i = 0; i < FItems.size(); ++i)
        Ini.WriteString(Section, QStringLiteral("File%1").arg(i), FItems[i]);
    Ini.UpdateFile();
}
