#include "model/DayPlans.h"

#include "model/OwnedList.h"

#include <algorithm>

// --- TDayPlanItem ---

void TDayPlanItem::SetCycle(TCycle *Value)
{
    if (Value == FCycle)
        return;
    if (FCycle)
        FCycle->DecUsage();
    FCycle = Value;
    if (FCycle)
        FCycle->IncUsage();
    FOwner->ItemChanged(this);
}

void TDayPlanItem::SetTime(TTimeOfDay Value)
{
    if (Value == FTime)
        return;
    FTime = Value;
    FOwner->ItemTimeChanged(this);
    FOwner->ItemChanged(this);
}

// --- TDayPlan ---

namespace {
bool TimeLess(const std::unique_ptr<TDayPlanItem> &A, const std::unique_ptr<TDayPlanItem> &B)
{
    return A->Time() < B->Time();
}
} // namespace

TDayPlan::TDayPlan(const std::string &AName) : FName(AName) {}

TDayPlan::~TDayPlan()
{
    for (auto &Item : FItems)
        if (Item->FCycle)
            Item->FCycle->DecUsage();
}

void TDayPlan::SetName(const std::string &Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

TDayPlanItem *TDayPlan::AddItem(TCycle *ACycle, TTimeOfDay ATime)
{
    std::unique_ptr<TDayPlanItem> Item(new TDayPlanItem(this));
    Item->FTime = ATime;
    Item->FCycle = ACycle;
    TDayPlanItem *Result = Item.get();
    InsertInOrder(FItems, std::move(Item), TimeLess);
    if (ACycle)
        ACycle->IncUsage();
    Changed();
    return Result;
}

TTimeOfDay TDayPlan::TimeAfter(const TDayPlanItem *AItem) const
{
    int Index = IndexOf(AItem);
    if (Index < 0)
        return TTimeOfDay();
    int H1 = AItem->Time().Hour();
    int M1 = AItem->Time().Minute();
    int H2 = 24, M2 = 0;
    if (Index + 1 < GetCount()) {
        H2 = FItems[Index + 1]->Time().Hour();
        M2 = FItems[Index + 1]->Time().Minute();
    }
    if (H2 - H1 > 1)
        return TTimeOfDay::Encode(H1 + (H2 - H1) / 2, 0);
    int Lo = H1 * 60 + M1 + 1;
    int Hi = H2 * 60 + M2 - 1;
    int M = Lo + (Hi - Lo) / 2;
    if (M - Lo > 5)
        M = (M / 5) * 5;
    // No free minute after the last entry at 23:59: stay at 23:59 rather than
    // produce 24:00, which is no time of day.
    return TTimeOfDay::FromMinutes(std::min(M, 24 * 60 - 1));
}

TDayPlanItem *TDayPlan::InsertItemAfter(TCycle *ACycle, const TDayPlanItem *AItem)
{
    return AddItem(ACycle, TimeAfter(AItem));
}

void TDayPlan::DeleteItem(int Index)
{
    CheckListIndex(Index, GetCount());
    if (TCycle *Cycle = FItems[Index]->FCycle)
        Cycle->DecUsage();
    FItems.erase(FItems.begin() + Index);
    Changed();
}

TDayPlanItem *TDayPlan::GetItem(int Index) const
{
    CheckListIndex(Index, GetCount());
    return FItems[Index].get();
}

int TDayPlan::IndexOf(const TDayPlanItem *AItem) const
{
    return IndexIn(FItems, AItem);
}

void TDayPlan::PrefetchContentList() const
{
    PrefetchList(FItems);
}

void TDayPlan::PrefetchContent() const
{
    PrefetchObjects(FItems);
}

void TDayPlan::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(), TimeLess);
}

void TDayPlan::GetTimeRange(const TDayPlanItem *AItem, TTimeOfDay &MinTime,
                            TTimeOfDay &MaxTime) const
{
    MinTime = TTimeOfDay::Encode(0, 0);
    MaxTime = TTimeOfDay::Encode(23, 59);
    int Index = IndexOf(AItem);
    if (GetCount() < 2 || Index < 0)
        return;
    // A neighbour at the very start or end of the day leaves no room; clamp so
    // the range stays a valid time even for entries read with equal times.
    if (Index > 0)
        MinTime = TTimeOfDay::FromMinutes(std::min(FItems[Index - 1]->Time().Minutes() + 1, 1439));
    if (Index + 1 < GetCount())
        MaxTime = TTimeOfDay::FromMinutes(std::max(FItems[Index + 1]->Time().Minutes() - 1, 0));
}

bool TDayPlan::CanInsertAfter(const TDayPlanItem *AItem) const
{
    if (!AItem)
        return true;
    TTimeOfDay MinTime, MaxTime;
    GetTimeRange(AItem, MinTime, MaxTime);
    return AItem->Time() < MaxTime;
}

bool TDayPlan::IsTimeFree(const TDayPlanItem *AItem, TTimeOfDay ATime) const
{
    for (const auto &Item : FItems)
        if (Item.get() != AItem && Item->Time() == ATime)
            return false;
    return true;
}

void TDayPlan::Assign(const TDayPlan &Source)
{
    Reserve(GetCount() + Source.GetCount());
    for (const auto &Item : Source.FItems)
        AddItem(Item->Cycle(), Item->Time());
}

void TDayPlan::Pack()
{
    // One pass keeps the first (earliest) entry of every run of one cycle; each
    // dropped entry releases its cycle and reports a change, as DeleteItem does.
    int Dropped = KeepRunHeads(
        FItems, [](const TDayPlanItem &Item) { return Item.Cycle(); },
        [](TDayPlanItem &Item) {
            if (Item.FCycle)
                Item.FCycle->DecUsage();
        });
    for (int I = 0; I < Dropped; ++I)
        Changed();
}

bool TDayPlan::IsEqual(const TDayPlan &Other) const
{
    if (GetCount() != Other.GetCount())
        return false;
    for (int I = 0; I < GetCount(); ++I) {
        const TDayPlanItem &A = *FItems[I];
        const TDayPlanItem &B = *Other.FItems[I];
        if (A.Time() != B.Time() || A.Cycle() != B.Cycle())
            return false;
    }
    return true;
}

void TDayPlan::ReplaceCycle(TCycle *OldCycle, TCycle *NewCycle)
{
    for (auto &Item : FItems) {
        if (Item->FCycle != OldCycle)
            continue;
        if (OldCycle)
            OldCycle->DecUsage();
        Item->FCycle = NewCycle;
        if (NewCycle)
            NewCycle->IncUsage();
    }
}

bool TDayPlan::Validate() const
{
    if (FItems.empty())
        throw EDayPlanError("Суточный план " + FName + " - не определено ни одной записи!");
    for (const auto &Item : FItems)
        if (Item->Cycle())
            Item->Cycle()->Validate();
    return true;
}

void TDayPlan::ItemChanged(TObject *)
{
    Changed();
}

void TDayPlan::ItemTimeChanged(TObject *Sender)
{
    int Index = IndexOf(static_cast<TDayPlanItem *>(Sender));
    if (Index < 0) {
        Sort();
        return;
    }
    Reposition(FItems, Index, TimeLess);
}
