#pragma once
// The handles of a plan's or cycle's entries (switch points, phases), made when
// the editor first asks for one and kept apart from the entries: an entry holds
// only the slot of its handle, so arrays of entries without handles (every
// entry of a loaded or copied project) stay small and walks over them read less.
// T names THandleTable<T> a friend and keeps its position in FIndex.

#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class THandleTable {
public:
    // The slot of an entry without a handle.
    static constexpr int32_t None = -1;

    bool Empty() const { return !FStore || FStore->Slots.size() == FStore->Free.size(); }
    T *Get(int32_t Slot) const { return FStore->Slots[static_cast<size_t>(Slot)].get(); }
    // The handle in Slot, or nullptr while its entry has none.
    T *Find(int32_t Slot) const { return Slot == None ? nullptr : Get(Slot); }

    // The handle of the entry at Index of Owner, made (and its slot set) on first request.
    template <class TOwner>
    T *Of(int32_t &Slot, TOwner *Owner, int Index)
    {
        if (Slot == None)
            Slot = Add(std::unique_ptr<T>(new T(Owner, Index)));
        return Get(Slot);
    }

    // Keeps Handle; its slot, for the entry to hold.
    int32_t Add(std::unique_ptr<T> Handle)
    {
        if (!FStore)
            FStore = std::make_unique<TStore>();
        auto &Slots = FStore->Slots;
        auto &Free = FStore->Free;
        if (Free.empty()) {
            Slots.push_back(std::move(Handle));
            return static_cast<int32_t>(Slots.size() - 1);
        }
        const int32_t Slot = Free.back();
        Free.pop_back();
        Slots[static_cast<size_t>(Slot)] = std::move(Handle);
        return Slot;
    }

    // Frees the handle in Slot, if any, as its entry goes.
    void Release(int32_t &Slot)
    {
        if (Slot == None)
            return;
        FStore->Slots[static_cast<size_t>(Slot)].reset();
        FStore->Free.push_back(Slot);
        Slot = None;
    }

    // Position of Handle's entry, or -1 for a handle not (or no longer) in this
    // table. Addresses are compared, never followed, before one is found.
    int IndexOf(const T *Handle) const
    {
        if (!Handle || !FStore)
            return -1;
        for (const std::unique_ptr<T> &Kept : FStore->Slots)
            if (Kept.get() == Handle)
                return Handle->FIndex;
        return -1;
    }

    // Tells the handles of Entries[From .. To-1] where their entries now are.
    template <class E>
    void Renumber(const std::vector<E> &Entries, size_t From, size_t To) const
    {
        if (Empty())
            return;
        for (size_t I = From; I < To; ++I)
            if (Entries[I].Handle != None)
                Get(Entries[I].Handle)->FIndex = static_cast<int>(I);
    }

private:
    struct TStore {
        std::vector<std::unique_ptr<T>> Slots;
        std::vector<int32_t> Free;
    };
    // Made with the first handle: most plans and cycles never have one, and the
    // smaller their objects, the more of a large project stays in cache.
    std::unique_ptr<TStore> FStore;
};
