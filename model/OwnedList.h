#pragma once
// Operations on the owning lists of the model (a vector of unique_ptr), shared
// by the plans and the project.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
using TOwnedList = std::vector<std::unique_ptr<T>>;

// Starts fetching the list's array of pointers.
template <class T>
void PrefetchList(const TOwnedList<T> &List)
{
    const char *Data = reinterpret_cast<const char *>(List.data());
    for (size_t Offset = 0; Offset < List.size() * sizeof(List[0]); Offset += 64)
        __builtin_prefetch(Data + Offset);
}

// Starts fetching the objects of the list (its array should be in cache by then).
template <class T>
void PrefetchObjects(const TOwnedList<T> &List)
{
    for (const auto &Object : List)
        __builtin_prefetch(Object.get());
}

// Position of Object, or -1 (also for nullptr).
template <class T>
int IndexIn(const TOwnedList<T> &List, const T *Object)
{
    if (!Object)
        return -1;
    for (size_t I = 0; I < List.size(); ++I)
        if (List[I].get() == Object)
            return static_cast<int>(I);
    return -1;
}

// Puts Item behind every entry that is not greater, keeping the list sorted.
// Entries mostly arrive in order (file, copy): appending is then what the
// binary search would choose.
template <class T, class TLess>
void InsertInOrder(TOwnedList<T> &List, std::unique_ptr<T> Item, TLess Less)
{
    if (List.empty() || !Less(Item, List.back()))
        List.push_back(std::move(Item));
    else
        List.insert(std::upper_bound(List.begin(), List.end(), Item, Less), std::move(Item));
}

// Moves the entry at Index, whose key changed, back into order.
template <class T, class TLess>
void Reposition(TOwnedList<T> &List, int Index, TLess Less)
{
    auto Item = std::move(List[Index]);
    List.erase(List.begin() + Index);
    InsertInOrder(List, std::move(Item), Less);
}

// Keeps the first entry of every run of neighbours with the same Key; Drop is
// called for each other entry before it is freed. Returns how many were dropped.
template <class T, class TKey, class TDrop>
int KeepRunHeads(TOwnedList<T> &List, TKey Key, TDrop Drop)
{
    // In place: packing runs over every plan of a project, and a fresh list per
    // plan would cost more than the pass itself.
    size_t Kept = 0;
    for (size_t I = 0; I < List.size(); ++I) {
        if (Kept > 0 && Key(*List[Kept - 1]) == Key(*List[I])) {
            Drop(*List[I]);
            List[I].reset();
            continue;
        }
        if (Kept != I)
            List[Kept] = std::move(List[I]);
        ++Kept;
    }
    const int Dropped = static_cast<int>(List.size() - Kept);
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(Kept), List.end());
    return Dropped;
}
