#pragma once
// A flat hash map from object addresses to ints (positions) or to other objects,
// for the position and merge look-ups that run once per reference over a whole
// project. One probe usually touches one cache line, where a node-based map
// chases two or three pointers.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class T, class V = int>
class TPointerMap {
public:
    explicit TPointerMap(size_t Expected = 0)
    {
        size_t Capacity = 16;
        while (Capacity < Expected * 2)
            Capacity *= 2;
        Allocate(Capacity);
    }

    // Every object ObjectAt(I), 0 <= I < Count, mapped to its position I.
    template <class TObjectAt>
    static TPointerMap Positions(int Count, TObjectAt ObjectAt)
    {
        TPointerMap Result(static_cast<size_t>(std::max(Count, 0)));
        for (int I = 0; I < Count; ++I)
            Result.Set(ObjectAt(I), I);
        return Result;
    }

    void Set(const T *Key, V Value)
    {
        if ((FCount + 1) * 2 > FSlots.size())
            Grow();
        TSlot &Slot = Probe(Key);
        if (!Slot.Key) {
            Slot.Key = Key;
            ++FCount;
        }
        Slot.Value = Value;
    }

    // The value of Key, or Missing when Key was never set (null is never a key).
    V Get(const T *Key, V Missing = NoValue()) const
    {
        if (!Key)
            return Missing;
        const TSlot &Slot = const_cast<TPointerMap *>(this)->Probe(Key);
        return Slot.Key ? Slot.Value : Missing;
    }

    // Starts fetching the slot of Key, for a Get soon after.
    void Prefetch(const T *Key) const { __builtin_prefetch(&FSlots[Hash(Key)]); }

    bool Empty() const { return FCount == 0; }

private:
    struct TSlot {
        const T *Key = nullptr;
        V Value{};
    };

    // What Get gives for a key never set, unless told otherwise.
    static constexpr V NoValue()
    {
        if constexpr (std::is_pointer_v<V>)
            return nullptr;
        else
            return V(-1);
    }

    // Fibonacci hashing: the top bits of the product depend on every bit of the
    // address, so the aligned, evenly spaced addresses of heap objects spread.
    size_t Hash(const T *Key) const
    {
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(Key) * 0x9e3779b97f4a7c15ULL >>
                                   FShift);
    }

    TSlot &Probe(const T *Key)
    {
        size_t I = Hash(Key);
        while (FSlots[I].Key && FSlots[I].Key != Key)
            I = (I + 1) & FMask;
        return FSlots[I];
    }

    // Capacity empty slots (a power of two), with the mask and shift that go with it.
    void Allocate(size_t Capacity)
    {
        FSlots.assign(Capacity, TSlot{});
        FMask = Capacity - 1;
        FShift = 64 - __builtin_ctzll(Capacity);
    }

    void Grow()
    {
        std::vector<TSlot> Old;
        Old.swap(FSlots);
        Allocate(Old.size() * 2);
        for (const TSlot &Slot : Old)
            if (Slot.Key)
                Probe(Slot.Key) = Slot;
    }

    std::vector<TSlot> FSlots;
    size_t FMask = 0;
    // 64 - log2 of the capacity: the bits of the product that pick the slot.
    int FShift = 60;
    size_t FCount = 0;
};
