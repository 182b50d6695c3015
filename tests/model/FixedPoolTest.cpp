// The pooled storage of the small model objects: live objects never share
// memory, freed slots are used again, and larger descendants still work.

#include "model/FixedPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

struct TSmall : TPooled<24> {
    virtual ~TSmall() = default;
    explicit TSmall(uint64_t AId) : Id(AId), Check(~AId) {}
    uint64_t Id;
    uint64_t Check;
};

// Too large for the pool of its base.
struct TLarge : TSmall {
    using TSmall::TSmall;
    uint64_t Extra[4] = {1, 2, 3, 4};
};

bool Intact(const TSmall &Object, uint64_t Id)
{
    return Object.Id == Id && Object.Check == ~Id;
}

} // namespace

TEST(FixedPool, LiveObjectsKeepTheirContentsThroughFreesAndReuse)
{
    // More than one block, so that the step from block to block is covered.
    constexpr uint64_t Count = 10000;
    std::vector<std::unique_ptr<TSmall>> Objects;
    for (uint64_t I = 0; I < Count; ++I)
        Objects.push_back(std::make_unique<TSmall>(I));
    // Every other one goes; new ones take their slots and must disturb no one.
    for (uint64_t I = 0; I < Count; I += 2)
        Objects[I].reset();
    for (uint64_t I = 0; I < Count; I += 2)
        Objects[I] = std::make_unique<TSmall>(Count + I);

    std::set<const void *> Addresses;
    for (uint64_t I = 0; I < Count; ++I) {
        const uint64_t Id = I % 2 == 0 ? Count + I : I;
        ASSERT_TRUE(Intact(*Objects[I], Id)) << I;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(Objects[I].get()) % alignof(std::max_align_t), 0u);
        Addresses.insert(Objects[I].get());
    }
    EXPECT_EQ(Addresses.size(), Count);
}

TEST(FixedPool, DescendantsLargerThanTheSlotUseTheGeneralHeap)
{
    std::vector<std::unique_ptr<TSmall>> Objects;
    for (uint64_t I = 0; I < 100; ++I) {
        if (I % 2 == 0)
            Objects.push_back(std::make_unique<TLarge>(I));
        else
            Objects.push_back(std::make_unique<TSmall>(I));
    }
    for (uint64_t I = 0; I < Objects.size(); ++I) {
        ASSERT_TRUE(Intact(*Objects[I], I)) << I;
        if (I % 2 == 0) {
            EXPECT_EQ(static_cast<TLarge &>(*Objects[I]).Extra[3], 4u) << I;
        }
    }
    Objects.clear(); // each goes back where it came from (checked under the sanitizers)
}
