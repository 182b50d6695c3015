/*
 * Copies objects out of a project into a fresh project of their own, with one entry function per
 * kind of fragment. TFragmentBuilder does the copying. It keeps one map per layer from each source
 * object to its copy, so an object referred to many times is copied once. It sends built-in cycles
 * to the fresh project's own built-in cycle instead of copying them. Each entry function makes one
 * builder, copies the top objects and takes the result with its modified flag cleared.
 * CheckFragmentShape checks a fragment against its kind.
 */
#include "model/Fragment.h"

#include <map>

namespace {

// Copies objects of one project into the fragment's, each once, following
// what they refer to; the copies keep the sources' names.
class TFragmentBuilder {
public:
    explicit TFragmentBuilder(TFragmentKind Kind)
    {
        FFragment.Kind = Kind;
        FFragment.Project = std::make_unique<TSemaphoreObject>();
    }

    // Null throws EListError(-1). A built-in cycle resolves to the fresh project's built-in cycle
    // of the same image index. A working cycle is copied on first sight and returned from the map
    // after that.
    TCycle *Cycle(const TCycle *Source)
    {
        if (!Source)
            ThrowListIndex(-1);
        if (TCycle *BuiltIn = BuiltInCounterpart(*FFragment.Project, Source))
            return BuiltIn;
        // operator[] inserts a null entry for a source not seen yet; the reference lets the new
        // copy be stored straight into that entry.
        TCycle *&Copy = FCycles[Source];
        if (!Copy) {
            Copy = FFragment.Project->NewCycle();
            Copy->SetName(Source->Name());
            Copy->Assign(*Source);
        }
        return Copy;
    }

    // Unlike Cycle and WeekPlan, null is accepted and gives null: it stands for a weekday without
    // a plan, which WeekPlan then leaves unset.
    TDayPlan *DayPlan(const TDayPlan *Source)
    {
        if (!Source)
            return nullptr;
        TDayPlan *&Copy = FDayPlans[Source];
        if (!Copy) {
            // Its cycles first, so that the fragment's lists keep the file's order.
            for (int I = 0; I < Source->Count(); ++I)
                Cycle(Source->CycleAt(I));
            Copy = FFragment.Project->NewDayPlan();
            Copy->SetName(Source->Name());
            AddEntries(*Copy, *Source, 0, Source->Count());
        }
        return Copy;
    }

    TWeekPlan *WeekPlan(const TWeekPlan *Source)
    {
        if (!Source)
            ThrowListIndex(-1);
        TWeekPlan *&Copy = FWeekPlans[Source];
        if (!Copy) {
            // All day plans are copied, with their cycles, before the week plan is created, as
            // DayPlan does for its cycles. A day whose source has no plan stays unset in the copy.
            std::array<TDayPlan *, DaysInWeek> Days{};
            for (int Day = 0; Day < DaysInWeek; ++Day)
                Days[Day] = DayPlan(Source->GetDay(Day));
            Copy = FFragment.Project->NewWeekPlan();
            Copy->SetName(Source->Name());
            for (int Day = 0; Day < DaysInWeek; ++Day)
                if (Days[Day])
                    Copy->SetDay(Day, Days[Day]);
        }
        return Copy;
    }

    // Copies rows First to First+Count-1. Each row's cycle goes through Cycle, so a null cycle
    // throws and a cycle used by several rows is copied once.
    void AddEntries(TDayPlan &Copy, const TDayPlan &Source, int First, int Count)
    {
        for (int I = First; I < First + Count; ++I)
            Copy.AddEntry(Cycle(Source.CycleAt(I)), Source.TimeAt(I));
    }

    TSemaphoreObject &Project() { return *FFragment.Project; }

    // Moves the fragment out; the builder holds no project afterwards and must not be used again.
    TFragment Take()
    {
        FFragment.Project->SetModified(false);
        return std::move(FFragment);
    }

private:
    TFragment FFragment;
    // Keyed by source object, one map per layer; these maps are what keep each object copied only
    // once.
    std::map<const TCycle *, TCycle *> FCycles;
    std::map<const TDayPlan *, TDayPlan *> FDayPlans;
    std::map<const TWeekPlan *, TWeekPlan *> FWeekPlans;
};

// A Count below 1 is itself reported as the bad index. Otherwise the first and the last row must
// lie in the list: First 3, Count 2, Size 4 checks 3 and 4, and throws for 4.
void CheckRange(int First, int Count, int Size)
{
    if (Count < 1)
        ThrowListIndex(Count);
    CheckListIndex(First, Size);
    CheckListIndex(First + Count - 1, Size);
}

struct TKindName {
    TFragmentKind Kind;
    const char *Name;
};
// The names the project file's fragment attribute uses; FragmentKindName and FragmentKindFromName
// both scan this table.
const TKindName KindNames[] = {
    {TFragmentKind::Cycles, "Cycles"},
    {TFragmentKind::DayPlans, "DayPlans"},
    {TFragmentKind::WeekPlans, "WeekPlans"},
    {TFragmentKind::YearEntries, "YearEntries"},
    {TFragmentKind::Phases, "Phases"},
    {TFragmentKind::SwitchPoints, "SwitchPoints"},
};

// Built-in cycles are left out, so the built-in ones every fragment project may hold do not count
// toward the shape of a Cycles or Phases fragment.
int WorkingCycleCount(const TSemaphoreObject &Project)
{
    int Count = 0;
    for (int I = 0; I < Project.CycleCount(); ++I)
        Count += IsEmbeddedCycle(Project.GetCycle(I)) ? 0 : 1;
    return Count;
}

} // namespace

// Matches by image index. Gives null for a working cycle, and throws EListError(-1) when Project
// has no built-in cycle with that index.
TCycle *BuiltInCounterpart(const TSemaphoreObject &Project, const TCycle *Cycle)
{
    if (!IsEmbeddedCycle(Cycle))
        return nullptr;
    for (int I = 0; I < Project.CycleCount(); ++I) {
        TCycle *Candidate = Project.GetCycle(I);
        if (IsEmbeddedCycle(Candidate) && Candidate->GetImageIndex() == Cycle->GetImageIndex())
            return Candidate;
    }
    ThrowListIndex(-1);
}

TFragment CycleFragment(const TCycle &Cycle)
{
    // Refused with an EFragmentError that names the cycle: a built-in cycle is never copied, only
    // mapped through BuiltInCounterpart.
    if (IsEmbeddedCycle(&Cycle))
        throw EFragmentError(TText(LUMIVAR_TEXT(
            "Fragment", "Встроенный цикл %1 есть в каждом проекте, его не нужно копировать"),
            {Cycle.Name()}));
    TFragmentBuilder Builder(TFragmentKind::Cycles);
    Builder.Cycle(&Cycle);
    return Builder.Take();
}

TFragment DayPlanFragment(const TDayPlan &Plan)
{
    TFragmentBuilder Builder(TFragmentKind::DayPlans);
    Builder.DayPlan(&Plan);
    return Builder.Take();
}

TFragment WeekPlanFragment(const TWeekPlan &Plan)
{
    TFragmentBuilder Builder(TFragmentKind::WeekPlans);
    Builder.WeekPlan(&Plan);
    return Builder.Take();
}

// Each entry's week plan goes through the builder, so a week plan used by several entries is
// copied once. The entries keep their dates and their order.
TFragment YearEntryFragment(const TYearPlan &Year, int First, int Count)
{
    CheckRange(First, Count, Year.Count());
    TFragmentBuilder Builder(TFragmentKind::YearEntries);
    for (int I = First; I < First + Count; ++I) {
        const TYearPlanItem *Item = Year.GetItem(I);
        Builder.Project().YearPlan()->AddItem(Builder.WeekPlan(Item->WeekPlan()), Item->Date());
    }
    return Builder.Take();
}

// Built without TFragmentBuilder because phase rows refer to no other object. The copy gets only
// the source's name and the chosen rows; nothing else of the cycle is assigned to it.
TFragment PhaseFragment(const TCycle &Cycle, int First, int Count)
{
    CheckRange(First, Count, Cycle.PhaseCount());
    TFragment Fragment;
    Fragment.Kind = TFragmentKind::Phases;
    Fragment.Project = std::make_unique<TSemaphoreObject>();
    TCycle *Copy = Fragment.Project->NewCycle();
    Copy->SetName(Cycle.Name());
    for (int I = First; I < First + Count; ++I)
        Copy->AddPhaseEntry(Cycle.PhaseNoAt(I), Cycle.DurationAt(I));
    Fragment.Project->SetModified(false);
    return Fragment;
}

// The chosen rows' cycles are copied before the day plan is created. The copied day plan holds
// only the chosen rows.
TFragment SwitchPointFragment(const TDayPlan &Plan, int First, int Count)
{
    CheckRange(First, Count, Plan.Count());
    TFragmentBuilder Builder(TFragmentKind::SwitchPoints);
    for (int I = First; I < First + Count; ++I)
        Builder.Cycle(Plan.CycleAt(I));
    TDayPlan *Copy = Builder.Project().NewDayPlan();
    Copy->SetName(Plan.Name());
    Builder.AddEntries(*Copy, Plan, First, Count);
    return Builder.Take();
}

// Gives an empty string for a kind missing from the table.
const char *FragmentKindName(TFragmentKind Kind)
{
    for (const TKindName &Entry : KindNames)
        if (Entry.Kind == Kind)
            return Entry.Name;
    return "";
}

// Needs an exact, case-sensitive match; Kind is left untouched when false is returned.
bool FragmentKindFromName(const std::string &Name, TFragmentKind &Kind)
{
    for (const TKindName &Entry : KindNames)
        if (Name == Entry.Name) {
            Kind = Entry.Kind;
            return true;
        }
    return false;
}

// A kind's own layer must hold something and every layer above it nothing; layers below may hold
// what it refers to. A DayPlans fragment with cycles passes, but one with a week plan fails.
// Phases and SwitchPoints need exactly one object, and for Phases only working cycles are counted.
void CheckFragmentShape(const TFragment &Fragment)
{
    const TSemaphoreObject &P = *Fragment.Project;
    const int Cycles = WorkingCycleCount(P);
    const int Years = P.YearPlan()->Count();
    bool Fits = false;
    switch (Fragment.Kind) {
    case TFragmentKind::Cycles:
        Fits = Cycles > 0 && P.DayPlanCount() == 0 && P.WeekPlanCount() == 0 && Years == 0;
        break;
    case TFragmentKind::Phases:
        Fits = Cycles == 1 && P.DayPlanCount() == 0 && P.WeekPlanCount() == 0 && Years == 0;
        break;
    case TFragmentKind::DayPlans:
        Fits = P.DayPlanCount() > 0 && P.WeekPlanCount() == 0 && Years == 0;
        break;
    case TFragmentKind::SwitchPoints:
        Fits = P.DayPlanCount() == 1 && P.WeekPlanCount() == 0 && Years == 0;
        break;
    case TFragmentKind::WeekPlans:
        Fits = P.WeekPlanCount() > 0 && Years == 0;
        break;
    case TFragmentKind::YearEntries:
        Fits = Years > 0;
        break;
    }
    // A kind outside the listed cases leaves Fits false and is refused as well.
    if (!Fits)
        throw EFragmentError(TText(
            LUMIVAR_TEXT("Fragment", "Скопированные данные неполны: вид %1 не соответствует "
                                     "содержимому"),
            {FragmentKindName(Fragment.Kind)}));
}
