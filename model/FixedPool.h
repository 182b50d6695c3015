#pragma once
// Storage for the small model objects the editor makes by the hundred thousand
// (the handles of switch points and phases its pages show): carved from large
// blocks and recycled, so that creating and freeing them costs a few
// instructions and the handles of one plan lie side by side. Blocks are kept
// for reuse until the program ends.
// Under AddressSanitizer every object goes to the general heap, so that a use
// after free is still caught.

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LUMIVAR_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMIVAR_PLAIN_HEAP 1
#endif
#endif

template <std::size_t Size, std::size_t Align>
class TFixedPool {
public:
    static void *Allocate()
    {
#ifdef LUMIVAR_PLAIN_HEAP
        return ::operator new(Size, std::align_val_t(Align));
#else
        TFixedPool &Pool = Instance();
        if (const std::size_t Free = Pool.FFree.size()) {
            // Freed slots lie anywhere; fetch the one handed out a few calls
            // later, so that filling it does not wait for memory.
            if (Free > PrefetchDistance)
                __builtin_prefetch(Pool.FFree[Free - 1 - PrefetchDistance], 1);
            if (Free > ListPrefetchDistance)
                __builtin_prefetch(&Pool.FFree[Free - 1 - ListPrefetchDistance]);
            void *Slot = Pool.FFree.back();
            Pool.FFree.pop_back();
            return Slot;
        }
        if (Pool.FNext == Pool.FEnd)
            Pool.NewBlock();
        void *Result = Pool.FNext;
        Pool.FNext += SlotSize;
        return Result;
#endif
    }

    static void Release(void *Object) noexcept
    {
#ifdef LUMIVAR_PLAIN_HEAP
        ::operator delete(Object, std::align_val_t(Align));
#else
        try {
            Instance().FFree.push_back(Object);
        } catch (const std::bad_alloc &) {
            // The slot stays unused; nothing else is lost.
        }
#endif
    }

private:
    static constexpr std::size_t SlotAlign = Align;
    static constexpr std::size_t SlotSize = (Size + Align - 1) / Align * Align;
    static constexpr std::size_t SlotsPerBlock = 4096;
    static constexpr std::size_t PrefetchDistance = 8;
    static constexpr std::size_t ListPrefetchDistance = 64;

    // One per thread, never destroyed: an object of static lifetime may be freed
    // after the pool would be, and one made on a thread may be freed on another
    // (its slot then serves that thread).
    static TFixedPool &Instance()
    {
        static thread_local TFixedPool *Pool = new TFixedPool;
        return *Pool;
    }

    void NewBlock()
    {
        FNext = static_cast<std::byte *>(
            ::operator new(SlotSize * SlotsPerBlock, std::align_val_t(SlotAlign)));
        FEnd = FNext + SlotSize * SlotsPerBlock;
        FBlocks.push_back(FNext);
    }

    // Freed slots, kept apart from the slots themselves: taking one must not
    // wait for a read of the slot, which a linked list through them would.
    std::vector<void *> FFree;
    std::byte *FNext = nullptr;
    std::byte *FEnd = nullptr;
    // Never freed (the pool lives to the end); listed so that leak checkers see them.
    std::vector<std::byte *> FBlocks;
};

// Base of a class whose objects (of at most Size bytes, descendants included)
// come from a TFixedPool; larger descendants use the general heap.
template <std::size_t Size>
class TPooled {
public:
    static void *operator new(std::size_t Bytes)
    {
        return Bytes <= Size ? TPool::Allocate() : ::operator new(Bytes);
    }
    static void operator delete(void *Object, std::size_t Bytes) noexcept
    {
        if (Bytes <= Size)
            TPool::Release(Object);
        else
            ::operator delete(Object);
    }

private:
    using TPool = TFixedPool<Size, alignof(std::max_align_t)>;
};
