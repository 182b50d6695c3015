/*
 * Keeps a day plan's switch points as plain entries in one vector, sorted by time, with equal
 * times in arrival order. TDayPlanItem handles are made lazily by GetItem through FHandles and
 * hold only their owner and index, so their setters call back into the plan. Every path that adds,
 * removes or re-points an entry adjusts its cycle's usage count. Every path that shifts entries
 * calls Renumber over the shifted range, so each handle's index matches its entry again. Most
 * edits then fire OnChange, while ReplaceCycle, ReplaceCycles and Sort stay silent.
 */
#include "model/DayPlans.h"

#include "model/OwnedList.h"
#include "model/Validation.h"

#include <algorithm>

// --- TDayPlanItem ---

void TDayPlanItem::SetCycle(TCycle *Value)
{
    // The plan finds the entry by FIndex, so the handle is right only while the plan keeps FIndex
    // current through Renumber.
    FOwner->SetEntryCycle(FIndex, Value);
}

void TDayPlanItem::SetTime(TTimeOfDay Value)
{
    FOwner->SetEntryTime(FIndex, Value);
}

// --- TDayPlan ---

TDayPlan::TDayPlan(const std::string &AName) : FName(AName) {}

TDayPlan::~TDayPlan()
{
    // Goes through the guard in ReleaseReferences, so a plan already released or abandoned does
    // not lower its cycles' counts a second time.
    ReleaseReferences();
}

void TDayPlan::ReleaseReferences()
{
    // The flag makes release and recount idempotent: two releases in a row lower each count only
    // once.
    if (!FCounted)
        return;
    for (const TEntry &Entry : FEntries)
        if (Entry.Cycle)
            Entry.Cycle->DecUsage();
    FCounted = false;
}

void TDayPlan::CountReferences()
{
    if (FCounted)
        return;
    for (const TEntry &Entry : FEntries)
        if (Entry.Cycle)
            Entry.Cycle->IncUsage();
    FCounted = true;
}

void TDayPlan::SetName(const std::string &Value)
{
    if (Value == FName)
        return;
    FName = Value;
    Changed();
}

size_t TDayPlan::PlaceFor(TTimeOfDay ATime) const
{
    // Entries mostly arrive in order (file, copy): appending is then what the
    // binary search would choose.
    if (FEntries.empty() || !(ATime < FEntries.back().Time))
        return FEntries.size();
    // upper_bound returns the first entry strictly later, so a new time goes behind equal ones:
    // with times 08:00, 12:00, 12:00 and 18:00, a new 12:00 gets index 3.
    auto Place = std::upper_bound(FEntries.begin(), FEntries.end(), ATime,
                                  [](TTimeOfDay Time, const TEntry &E) { return Time < E.Time; });
    return static_cast<size_t>(Place - FEntries.begin());
}

size_t TDayPlan::InsertEntry(TCycle *ACycle, TTimeOfDay ATime)
{
    const size_t Index = PlaceFor(ATime);
    InsertAt(Index, {ACycle, ATime});
    return Index;
}

void TDayPlan::InsertAt(size_t Index, TSwitchPointValue Item)
{
    if (Item.Cycle)
        Item.Cycle->IncUsage();
    FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(Index), {Item.Cycle, Item.Time});
    // Entries from Index + 1 on moved up by one; the new entry has no handle yet, so it needs no
    // renumbering.
    Renumber(Index + 1, FEntries.size());
}

void TDayPlan::AddEntry(TCycle *ACycle, TTimeOfDay ATime)
{
    // Skips GetItem, so no handle is made for the entry.
    InsertEntry(ACycle, ATime);
    Changed();
}

TDayPlanItem *TDayPlan::AddItem(TCycle *ACycle, TTimeOfDay ATime)
{
    const size_t Index = InsertEntry(ACycle, ATime);
    // The handle is made before Changed fires.
    TDayPlanItem *Result = GetItem(static_cast<int>(Index));
    Changed();
    return Result;
}

TTimeOfDay TDayPlan::TimeAfter(const TDayPlanItem *AItem) const
{
    // A handle not in this plan gives the default TTimeOfDay.
    int Index = IndexOf(AItem);
    if (Index < 0)
        return TTimeOfDay();
    int H1 = AItem->Time().Hour();
    int M1 = AItem->Time().Minute();
    // The last entry is measured against 24:00, the end of the day.
    int H2 = 24, M2 = 0;
    if (Index + 1 < GetCount()) {
        H2 = FEntries[Index + 1].Time.Hour();
        M2 = FEntries[Index + 1].Time.Minute();
    }
    // With more than one hour between the two hours, the middle full hour is chosen and minutes
    // are ignored: 06:30 and 10:00 give 6 + 4 / 2, so 08:00.
    if (H2 - H1 > 1)
        return TTimeOfDay::Encode(H1 + (H2 - H1) / 2, 0);
    // Otherwise the middle of the free minutes, rounded down to a multiple of five when it lies
    // more than five past the first free minute: 10:00 and 11:00 give Lo 601, Hi 659, M 630, so
    // 10:30; 10:00 and 10:06 give 603, kept as 10:03.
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
    TakeItem(Index);
}

TSwitchPointValue TDayPlan::TakeItem(int Index)
{
    CheckListIndex(Index, GetCount());
    const TSwitchPointValue Result{FEntries[Index].Cycle, FEntries[Index].Time};
    if (Result.Cycle)
        Result.Cycle->DecUsage();
    // The handle slot is released before the erase; later entries shift down by one, so Renumber
    // starts at Index.
    FHandles.Release(FEntries[Index].Handle);
    FEntries.erase(FEntries.begin() + Index);
    Renumber(static_cast<size_t>(Index), FEntries.size());
    Changed();
    return Result;
}

void TDayPlan::PutItem(int Index, TSwitchPointValue Item)
{
    // Index equal to the count is allowed and appends; anything else outside the list throws
    // EListError.
    if (Index < 0 || Index > GetCount())
        throw EListError(Index);
    InsertAt(static_cast<size_t>(Index), Item);
    Changed();
}

TDayPlanItem *TDayPlan::GetItem(int Index) const
{
    CheckListIndex(Index, GetCount());
    // FHandles.Of returns the handle for the entry's slot, making it on first request; the
    // const_cast gives the handle a non-const owner for its setters.
    return FHandles.Of(FEntries[Index].Handle, const_cast<TDayPlan *>(this), Index);
}

int TDayPlan::IndexOf(const TDayPlanItem *AItem) const
{
    // A handle of another plan, or one already gone, is simply not found.
    return FHandles.IndexOf(AItem);
}

void TDayPlan::PrefetchContentList() const
{
    PrefetchList(FEntries);
}

void TDayPlan::PrefetchContent() const
{
    for (const TEntry &Entry : FEntries)
        if (Entry.Cycle)
            Entry.Cycle->PrefetchUsage();
}

void TDayPlan::Sort()
{
    std::stable_sort(FEntries.begin(), FEntries.end(),
                     [](const TEntry &A, const TEntry &B) { return A.Time < B.Time; });
    // Any entry may have moved, so every handle is renumbered.
    Renumber(0, FEntries.size());
}

void TDayPlan::GetTimeRange(const TDayPlanItem *AItem, TTimeOfDay &MinTime,
                            TTimeOfDay &MaxTime) const
{
    MinTime = TTimeOfDay::Encode(0, 0);
    MaxTime = TTimeOfDay::Encode(23, 59);
    // Between neighbours at 08:00 and 09:00 the range is 08:01 to 08:59; with fewer than two
    // entries, or an item not in this plan, it stays the whole day.
    int Index = IndexOf(AItem);
    if (GetCount() < 2 || Index < 0)
        return;
    // A neighbour at the very start or end of the day leaves no room; clamp so
    // the range stays a valid time even for entries read with equal times.
    if (Index > 0)
        MinTime = TTimeOfDay::FromMinutes(std::min(FEntries[Index - 1].Time.Minutes() + 1, 1439));
    if (Index + 1 < GetCount())
        MaxTime = TTimeOfDay::FromMinutes(std::max(FEntries[Index + 1].Time.Minutes() - 1, 0));
}

bool TDayPlan::CanInsertAfter(const TDayPlanItem *AItem) const
{
    if (!AItem)
        return true;
    TTimeOfDay MinTime, MaxTime;
    GetTimeRange(AItem, MinTime, MaxTime);
    // MaxTime is one minute before the next entry, so this holds only when a free minute follows
    // the item: after 08:00 with the next entry at 08:01, MaxTime is 08:00 and nothing fits.
    return AItem->Time() < MaxTime;
}

bool TDayPlan::IsTimeFree(const TDayPlanItem *AItem, TTimeOfDay ATime) const
{
    const int Own = IndexOf(AItem);
    // Linear scan over all entries; the item's own entry does not count as a clash.
    for (size_t I = 0; I < FEntries.size(); ++I)
        if (FEntries[I].Time == ATime && static_cast<int>(I) != Own)
            return false;
    return true;
}

void TDayPlan::Assign(const TDayPlan &Source)
{
    // Source's entries are added to the ones already here, not in their place; each AddEntry
    // counts the cycle and fires one change.
    Reserve(GetCount() + Source.GetCount());
    for (const TEntry &Entry : Source.FEntries)
        AddEntry(Entry.Cycle, Entry.Time);
}

void TDayPlan::Pack()
{
    // One pass keeps the first (earliest) entry of every run of one cycle; each
    // dropped entry releases its cycle and reports a change, as DeleteItem does.
    const int Dropped = KeepRunHeads(
        FEntries, [](const TEntry &Entry) { return Entry.Cycle; },
        [this](TEntry &Entry) {
            if (Entry.Cycle)
                Entry.Cycle->DecUsage();
            FHandles.Release(Entry.Handle);
        });
    if (Dropped == 0)
        return;
    // Entries after each dropped one moved down, so all handles are renumbered.
    Renumber(0, FEntries.size());
    for (int I = 0; I < Dropped; ++I)
        Changed();
}

bool TDayPlan::IsEqual(const TDayPlan &Other) const
{
    // Compares entries position by position, by time and cycle pointer only; names and usage
    // counts are not compared.
    if (GetCount() != Other.GetCount())
        return false;
    for (size_t I = 0; I < FEntries.size(); ++I) {
        const TEntry &A = FEntries[I];
        const TEntry &B = Other.FEntries[I];
        if (A.Time != B.Time || A.Cycle != B.Cycle)
            return false;
    }
    return true;
}

void TDayPlan::ReplaceCycle(TCycle *OldCycle, TCycle *NewCycle)
{
    for (TEntry &Entry : FEntries) {
        // A null OldCycle re-points entries that have no cycle; when OldCycle equals NewCycle the
        // count drops and rises again, leaving it unchanged.
        if (Entry.Cycle != OldCycle)
            continue;
        if (OldCycle)
            OldCycle->DecUsage();
        Entry.Cycle = NewCycle;
        if (NewCycle)
            NewCycle->IncUsage();
    }
}

bool TDayPlan::Validate() const
{
    return ValidateFrom(*this);
}

void TDayPlan::SetEntryCycle(int Index, TCycle *Value)
{
    TEntry &Entry = FEntries[Index];
    // Setting the same cycle neither touches counts nor fires a change.
    if (Value == Entry.Cycle)
        return;
    if (Entry.Cycle)
        Entry.Cycle->DecUsage();
    Entry.Cycle = Value;
    if (Value)
        Value->IncUsage();
    Changed();
}

void TDayPlan::SetEntryTime(int Index, TTimeOfDay Value)
{
    if (Value == FEntries[Index].Time)
        return;
    // Back into time order behind entries of equal time, as a fresh insert would go.
    TEntry Entry = std::move(FEntries[Index]);
    Entry.Time = Value;
    // PlaceFor runs on the list without the moved entry, so the entry cannot land behind itself.
    FEntries.erase(FEntries.begin() + Index);
    const size_t NewIndex = PlaceFor(Value);
    FEntries.insert(FEntries.begin() + static_cast<std::ptrdiff_t>(NewIndex), std::move(Entry));
    // Only entries between the old and new places shifted: a move from index 1 to 4 renumbers 1
    // through 4, the moved entry included, since it keeps its Handle.
    Renumber(std::min(NewIndex, static_cast<size_t>(Index)),
             std::max(NewIndex, static_cast<size_t>(Index)) + 1);
    Changed();
}
