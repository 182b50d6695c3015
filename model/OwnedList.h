#pragma once
// Operations on the lists of the model, shared by the plans, the cycles and the
// project: owning lists (a vector of unique_ptr) and arrays of entries.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
using TOwnedList = std::vector<std::unique_ptr<T>>;

// Starts fetching the list's array.
template <class E>
void PrefetchList(const std::vector<E> &List)
{
    const char *Data = reinterpret_cast<const char *>(List.data());
    for (size_t Offset = 0; Offset < List.size() * sizeof(E); Offset += 64)
        __builtin_prefetch(Data + Offset);
}

// Position of Object, or -1 (also for nullptr). Addresses are compared, never followed.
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

// Keeps the first element of every run of neighbours with the same Key; Drop is
// called for each other element before it is destroyed. Returns how many were dropped.
template <class E, class TKey, class TDrop>
int KeepRunHeads(std::vector<E> &List, TKey Key, TDrop Drop)
{
    // In place: packing runs over every plan of a project, and a fresh list per
    // plan would cost more than the pass itself.
    size_t Kept = 0;
    for (size_t I = 0; I < List.size(); ++I) {
        if (Kept > 0 && Key(List[Kept - 1]) == Key(List[I])) {
            Drop(List[I]);
            [[maybe_unused]] E Gone = std::move(List[I]); // destroyed here, not when overwritten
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
