/*
 * Keeps the year plan's entries in date order, each counting itself in its week plan's usage.
 * Watch connects each entry that is added or put back: a date change repositions it, and any
 * change fires the plan's OnChange. TakeItem and PutItem move an entry out and back for undo,
 * detaching and releasing it, then counting and watching it again.
 */
#include "model/YearPlans.h"

#include "model/OwnedList.h"
#include "model/Validation.h"

#include <algorithm>

// --- TYearPlanItem ---

TYearPlanItem::~TYearPlanItem()
{
    ReleaseReference();
}

void TYearPlanItem::ReleaseReference()
{
    // Idempotent through FCounted, so the destructor's call after TakeItem leaves the count alone.
    if (FWeekPlan && FCounted)
        FWeekPlan->DecUsage();
    FCounted = false;
}

void TYearPlanItem::CountReference()
{
    if (FWeekPlan && !FCounted)
        FWeekPlan->IncUsage();
    FCounted = true;
}

void TYearPlanItem::SetDate(TPlanDate Value)
{
    if (Value == FDate)
        return;
    FDate = Value;
    // Date event first, so the plan repositions the entry before the general change is reported.
    Fire(FOnDateChange, this);
    Fire(FOnChange, this);
}

void TYearPlanItem::SetWeekPlan(TWeekPlan *Value)
{
    if (Value == FWeekPlan)
        return;
    // Only a counted entry moves usage; one taken out can change plans without touching any count.
    if (FWeekPlan && FCounted)
        FWeekPlan->DecUsage();
    FWeekPlan = Value;
    if (FWeekPlan && FCounted)
        FWeekPlan->IncUsage();
    Fire(FOnChange, this);
}

// --- TYearPlan ---

namespace {
bool DateLess(const std::unique_ptr<TYearPlanItem> &A, const std::unique_ptr<TYearPlanItem> &B)
{
    return A->Date() < B->Date();
}
} // namespace

TYearPlanItem *TYearPlan::AddItem(TWeekPlan *AWeekPlan, TPlanDate ADate)
{
    auto Item = std::make_unique<TYearPlanItem>();
    Item->SetDate(ADate);
    Item->SetWeekPlan(AWeekPlan);
    // Watched only once date and plan are set, so building the entry fires nothing into this plan.
    Watch(*Item);
    TYearPlanItem *Result = Item.get();
    // Entries mostly arrive in order (file, copy): appending is then what the
    // binary search would choose.
    InsertInOrder(FItems, std::move(Item), DateLess);
    Changed();
    return Result;
}

TPlanDate TYearPlan::DateAfter(const TYearPlanItem *AItem) const
{
    int Index = IndexOf(AItem);
    if (Index < 0)
        return TPlanDate();
    TPlanDate From = AItem->Date();
    int M1 = From.Month();
    bool Last = Index + 1 >= GetCount();
    int M2 = Last ? 1 : FItems[Index + 1]->Date().Month();
    // Two or more months to the next entry: the first of the middle month, e.g. 15 February before
    // June gives 2 + 4/2, so 1 April. For the last entry M2 is 1, so the day branch is taken.
    if (M2 - M1 > 1)
        return TPlanDate::Encode(M1 + (M2 - M1) / 2, 1);
    int Bound = Last ? DaysInPlanYear : FItems[Index + 1]->Date().DayOfYear();
    // Otherwise halfway in days: day 40 before day 50 gives 40 + 10/2 = 45; the last entry halves
    // the distance to DaysInPlanYear.
    int Days = Bound - From.DayOfYear();
    // Days is never negative for a sorted list; guard entries read out of order.
    return TPlanDate::FromDayOfYear(From.DayOfYear() + std::max(Days, 0) / 2);
}

TYearPlanItem *TYearPlan::InsertItemAfter(TWeekPlan *AWeekPlan, const TYearPlanItem *AItem)
{
    return AddItem(AWeekPlan, DateAfter(AItem));
}

bool TYearPlan::CanInsertAfter(const TYearPlanItem *AItem) const
{
    int Index = IndexOf(AItem);
    if (Index < 0)
        return true;
    TPlanDate Date = AItem->Date();
    if (Index + 1 >= GetCount())
        return !(Date.Month() == 12 && Date.Day() == 31);
    return FItems[Index + 1]->Date().DayOfYear() - Date.DayOfYear() > 1;
}

bool TYearPlan::IsDateFree(const TYearPlanItem *AItem, TPlanDate ADate) const
{
    for (const auto &Item : FItems)
        if (Item.get() != AItem && Item->Date() == ADate)
            return false;
    return true;
}

TYearPlanItem *TYearPlan::GetItem(int Index) const
{
    CheckListIndex(Index, GetCount());
    return FItems[Index].get();
}

int TYearPlan::IndexOf(const TYearPlanItem *AItem) const
{
    return IndexIn(FItems, AItem);
}

void TYearPlan::DeleteItem(int Index)
{
    TakeItem(Index);
}

int TYearPlan::RemoveItem(TYearPlanItem *AItem)
{
    // An entry not in the list is reported as a change all the same.
    const int Index = IndexOf(AItem);
    if (Index >= 0)
        TakeItem(Index);
    else
        Changed();
    return Index;
}

std::unique_ptr<TYearPlanItem> TYearPlan::TakeItem(int Index)
{
    CheckListIndex(Index, GetCount());
    std::unique_ptr<TYearPlanItem> Item = std::move(FItems[Index]);
    FItems.erase(FItems.begin() + Index);
    // Handlers go first, so the entry no longer reaches this plan while it is out.
    Item->SetOnDateChange(nullptr);
    Item->SetOnChange(nullptr);
    Item->ReleaseReference();
    Changed();
    return Item;
}

void TYearPlan::PutItem(int Index, std::unique_ptr<TYearPlanItem> AItem)
{
    // Index may equal the count, which appends; the date order is not checked.
    if (Index < 0 || Index > GetCount())
        throw EListError(Index);
    if (!AItem)
        throw EListError(-1);
    AItem->CountReference();
    Watch(*AItem);
    FItems.insert(FItems.begin() + Index, std::move(AItem));
    Changed();
}

void TYearPlan::Watch(TYearPlanItem &Item)
{
    Item.SetOnDateChange([this](TObject *Sender) { ItemDateChanged(Sender); });
    Item.SetOnChange([this](TObject *Sender) { ItemChanged(Sender); });
}

void TYearPlan::Sort()
{
    std::stable_sort(FItems.begin(), FItems.end(), DateLess);
}

bool TYearPlan::Validate() const
{
    return ValidateFrom(*this);
}

void TYearPlan::Pack()
{
    // One pass keeps the earliest entry of every run of one week plan; dropped
    // entries release their week plan in their destructor.
    int Dropped = KeepRunHeads(
        FItems, [](const std::unique_ptr<TYearPlanItem> &Item) { return Item->WeekPlan(); },
        [](std::unique_ptr<TYearPlanItem> &) {});
    for (int I = 0; I < Dropped; ++I)
        Changed();
}

void TYearPlan::ReplaceWeekPlan(TWeekPlan *OldPlan, TWeekPlan *NewPlan)
{
    for (auto &Item : FItems)
        if (Item->WeekPlan() == OldPlan)
            Item->SetWeekPlan(NewPlan);
}

void TYearPlan::ItemChanged(TObject *)
{
    Changed();
}

void TYearPlan::ItemDateChanged(TObject *Sender)
{
    int Index = IndexOf(static_cast<TYearPlanItem *>(Sender));
    // A sender not in the list triggers a full sort; otherwise only that entry moves.
    if (Index < 0) {
        Sort();
        return;
    }
    Reposition(FItems, Index, DateLess);
}
