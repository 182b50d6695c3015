/*
 * Works out, before anything changes, where each object of a fragment goes in a target project,
 * then creates what has to be added. The constructor checks the fragment's shape and marks every
 * object the pasted ones reach, from the top layer down. It then plans cycles, day plans and week
 * plans in that order, because a plan's equality to a target plan is judged through the fates of
 * the objects below it. Each fate, keyed by a fragment object, is either an existing target object
 * or a new name and a slot in its layer's order. Apply and the Make functions create the added
 * objects in that order, and the For functions resolve references afterwards.
 */
#include "model/FragmentMerge.h"

#include <algorithm>

namespace {

// Among the target's objects equal to the fragment's one, the first of the same
// name, else the first.
template <class T, class TEqual>
T *FindEqual(int Count, T *(TSemaphoreObject::*At)(int) const, const TSemaphoreObject &Target,
             const std::string &Name, TEqual Equal)
{
    // Equal candidates A at 2 and B at 5: Name B gives 5, Name C gives 2, and no equal candidate
    // gives null.
    T *First = nullptr;
    for (int I = 0; I < Count; ++I) {
        T *Candidate = (Target.*At)(I);
        if (!Equal(*Candidate))
            continue;
        if (Candidate->Name() == Name)
            return Candidate;
        if (!First)
            First = Candidate;
    }
    return First;
}

} // namespace

TFragmentMerge::TFragmentMerge(const TSemaphoreObject &Target, const TFragment &Fragment)
    : FFragment(Fragment)
{
    CheckFragmentShape(Fragment);
    const TSemaphoreObject &P = *Fragment.Project;
    // What the pasted objects reach, from the top layer down.
    if (Fragment.Kind == TFragmentKind::WeekPlans)
        for (int I = 0; I < P.WeekPlanCount(); ++I)
            FWeekPlans[P.GetWeekPlan(I)];
    for (int I = 0; Fragment.Kind == TFragmentKind::YearEntries && I < P.YearPlan()->Count(); ++I)
        FWeekPlans[P.YearPlan()->GetItem(I)->WeekPlan()];
    // A day plan is reached when it is pasted or when a reached week plan uses it on some day, and
    // its cycles are reached with it. For SwitchPoints only the cycles are reached, because the
    // rows go into a day plan the caller already has.
    for (int I = 0; I < P.DayPlanCount(); ++I) {
        const TDayPlan *Plan = P.GetDayPlan(I);
        bool Reached = Fragment.Kind == TFragmentKind::DayPlans;
        for (const auto &Week : FWeekPlans)
            for (int Day = 0; Day < DaysInWeek; ++Day)
                Reached = Reached || Week.first->GetDay(Day) == Plan;
        if (Reached)
            FDayPlans[Plan];
        if (Reached || Fragment.Kind == TFragmentKind::SwitchPoints)
            for (int K = 0; K < Plan->Count(); ++K)
                FCycles[Plan->CycleAt(K)];
    }
    // Every cycle of a Cycles fragment is reached, built-in ones included. For Phases no cycle is
    // reached, so nothing gets added.
    for (int I = 0; Fragment.Kind == TFragmentKind::Cycles && I < P.CycleCount(); ++I)
        FCycles[P.GetCycle(I)];
    // Lower layers come first, because EqualDayPlan and EqualWeekPlan read the fates already
    // decided below them.
    PlanCycles(Target);
    PlanDayPlans(Target);
    PlanWeekPlans(Target);
}

// Tries Name, then Name (2), Name (3) and so on until one is free, and records the result in
// Taken, so two added objects of one name get different names. Day, with Day and Day (2) taken,
// gives Day (3).
std::string TFragmentMerge::FreeName(const std::string &Name,
                                     std::vector<std::string> &Taken) const
{
    std::string Result = Name;
    for (int N = 2; std::find(Taken.begin(), Taken.end(), Result) != Taken.end(); ++N)
        Result = Name + " (" + std::to_string(N) + ")";
    Taken.push_back(Result);
    return Result;
}

template <class T, class TExisting>
void TFragmentMerge::PlanLayer(const TSemaphoreObject &Target, TLayerLists<T> Lists,
                               TMergedLayer Layer, std::map<const T *, TFate<T>> &Fates,
                               std::vector<const T *> &Order, TExisting Existing)
{
    const TSemaphoreObject &P = *FFragment.Project;
    // Starts with every name in the target's list and grows with each new name given out below.
    std::vector<std::string> Taken;
    for (int I = 0; I < (Target.*Lists.Count)(); ++I)
        Taken.push_back((Target.*Lists.At)(I)->Name());
    // In the fragment's order, so that what is added keeps it.
    for (int I = 0; I < (P.*Lists.Count)(); ++I) {
        const T *Object = (P.*Lists.At)(I);
        auto Fate = Fates.find(Object);
        // Not reached, or decided already (a built-in cycle: the controller's own).
        if (Fate == Fates.end() || Fate->second.Existing)
            continue;
        // Existing decides for this layer whether an equal target object exists. Null means the
        // object is added under a free name and made later, in the place it takes in Order.
        Fate->second.Existing = Existing(*Object);
        if (Fate->second.Existing) {
            FSummary.Reused.push_back({Layer, Fate->second.Existing->Name()});
            continue;
        }
        Fate->second.NewName = FreeName(Object->Name(), Taken);
        FSummary.Added.push_back({Layer, Fate->second.NewName});
        Order.push_back(Object);
    }
}

// Built-in cycles are settled first by BuiltInCounterpart, which throws if the target lacks one.
// PlanLayer then skips them, so they appear in neither Added nor Reused.
void TFragmentMerge::PlanCycles(const TSemaphoreObject &Target)
{
    for (auto &[Cycle, Fate] : FCycles)
        Fate.Existing = BuiltInCounterpart(Target, Cycle);
    PlanLayer(Target, TLayerLists<TCycle>{&TSemaphoreObject::CycleCount, &TSemaphoreObject::GetCycle},
              TMergedLayer::Cycle, FCycles, FCycleOrder, [&](const TCycle &Cycle) -> TCycle * {
                  // Pasted cycles are always added. A cycle that is only referred to reuses an
                  // equal working cycle of the target, never a built-in one.
                  if (FFragment.Kind == TFragmentKind::Cycles)
                      return nullptr;
                  return FindEqual(Target.CycleCount(), &TSemaphoreObject::GetCycle, Target,
                                   Cycle.Name(), [&Cycle](const TCycle &C) {
                                       return !IsEmbeddedCycle(&C) && C.IsEqual(Cycle);
                                   });
              });
}

void TFragmentMerge::PlanDayPlans(const TSemaphoreObject &Target)
{
    PlanLayer(Target,
              TLayerLists<TDayPlan>{&TSemaphoreObject::DayPlanCount, &TSemaphoreObject::GetDayPlan},
              TMergedLayer::DayPlan, FDayPlans, FDayPlanOrder,
              [&](const TDayPlan &Plan) {
                  // Pasted day plans are always added; a day plan that is only referred to reuses
                  // the target plan EqualDayPlan finds, if any.
                  return FFragment.Kind == TFragmentKind::DayPlans ? nullptr
                                                                   : EqualDayPlan(Target, Plan);
              });
}

void TFragmentMerge::PlanWeekPlans(const TSemaphoreObject &Target)
{
    PlanLayer(Target,
              TLayerLists<TWeekPlan>{&TSemaphoreObject::WeekPlanCount,
                                     &TSemaphoreObject::GetWeekPlan},
              TMergedLayer::WeekPlan, FWeekPlans, FWeekPlanOrder,
              [&](const TWeekPlan &Plan) {
                  // Pasted week plans are always added; a week plan reached through year entries
                  // reuses the target plan EqualWeekPlan finds, if any.
                  return FFragment.Kind == TFragmentKind::WeekPlans ? nullptr
                                                                    : EqualWeekPlan(Target, Plan);
              });
}

// Gives null both for an object outside the fates and for one that is to be added.
TCycle *TFragmentMerge::ExistingCycle(const TCycle *C) const
{
    auto Fate = FCycles.find(C);
    return Fate == FCycles.end() ? nullptr : Fate->second.Existing;
}

TDayPlan *TFragmentMerge::ExistingDayPlan(const TDayPlan *D) const
{
    auto Fate = FDayPlans.find(D);
    return Fate == FDayPlans.end() ? nullptr : Fate->second.Existing;
}

// Equal means the same number of rows and the same times. Row by row, the target row must hold
// exactly the target cycle the fragment's cycle maps to. Among such plans, the first with Plan's
// name wins.
TDayPlan *TFragmentMerge::EqualDayPlan(const TSemaphoreObject &Target, const TDayPlan &Plan) const
{
    // A plan that refers to a cycle being added cannot be in the project yet.
    for (int K = 0; K < Plan.Count(); ++K)
        if (!ExistingCycle(Plan.CycleAt(K)))
            return nullptr;
    return FindEqual(Target.DayPlanCount(), &TSemaphoreObject::GetDayPlan, Target, Plan.Name(),
                     [&](const TDayPlan &D) {
                         if (D.Count() != Plan.Count())
                             return false;
                         for (int K = 0; K < Plan.Count(); ++K)
                             if (D.TimeAt(K) != Plan.TimeAt(K) ||
                                 D.CycleAt(K) != ExistingCycle(Plan.CycleAt(K)))
                                 return false;
                         return true;
                     });
}

TWeekPlan *TFragmentMerge::EqualWeekPlan(const TSemaphoreObject &Target,
                                         const TWeekPlan &Plan) const
{
    // Every day with a plan must map to an existing target plan; otherwise this week plan has to
    // be added as well.
    for (int Day = 0; Day < DaysInWeek; ++Day)
        if (Plan.GetDay(Day) && !ExistingDayPlan(Plan.GetDay(Day)))
            return nullptr;
    return FindEqual(Target.WeekPlanCount(), &TSemaphoreObject::GetWeekPlan, Target, Plan.Name(),
                     [&](const TWeekPlan &W) {
                         for (int Day = 0; Day < DaysInWeek; ++Day) {
                             const TDayPlan *Ours = Plan.GetDay(Day);
                             // An empty day of Plan matches only an empty day of W.
                             if (W.GetDay(Day) != (Ours ? ExistingDayPlan(Ours) : nullptr))
                                 return false;
                         }
                         return true;
                     });
}

// Makes cycles, then day plans, then week plans, so each referenced object exists before an object
// that uses it.
void TFragmentMerge::Apply(TSemaphoreObject &Target)
{
    for (int K = 0; K < NewCycles(); ++K)
        MakeCycle(Target, K);
    for (int K = 0; K < NewDayPlans(); ++K)
        MakeDayPlan(Target, K);
    for (int K = 0; K < NewWeekPlans(); ++K)
        MakeWeekPlan(Target, K);
}

// at throws std::out_of_range for a K outside the order. Made is recorded so that CycleFor can
// resolve the new cycle.
TCycle *TFragmentMerge::MakeCycle(TSemaphoreObject &Target, int K)
{
    const TCycle *Source = FCycleOrder.at(static_cast<size_t>(K));
    TCycle *Made = Target.NewCycle();
    Made->SetName(FCycles[Source].NewName);
    Made->Assign(*Source);
    return FCycles[Source].Made = Made;
}

TDayPlan *TFragmentMerge::MakeDayPlan(TSemaphoreObject &Target, int K)
{
    const TDayPlan *Source = FDayPlanOrder.at(static_cast<size_t>(K));
    TDayPlan *Made = Target.NewDayPlan();
    Made->SetName(FDayPlans[Source].NewName);
    Made->Reserve(Source->Count());
    // Each row's cycle resolves through CycleFor, which throws EListError(-1) for an added cycle
    // not yet made. So every MakeCycle call must come first.
    for (int I = 0; I < Source->Count(); ++I)
        Made->AddEntry(CycleFor(Source->CycleAt(I)), Source->TimeAt(I));
    return FDayPlans[Source].Made = Made;
}

TWeekPlan *TFragmentMerge::MakeWeekPlan(TSemaphoreObject &Target, int K)
{
    const TWeekPlan *Source = FWeekPlanOrder.at(static_cast<size_t>(K));
    TWeekPlan *Made = Target.NewWeekPlan();
    Made->SetName(FWeekPlans[Source].NewName);
    for (int Day = 0; Day < DaysInWeek; ++Day)
        if (Source->GetDay(Day))
            Made->SetDay(Day, DayPlanFor(Source->GetDay(Day)));
    return FWeekPlans[Source].Made = Made;
}

// Existing wins over Made. Throws EListError(-1) for an object the merge never reached, or for an
// added one whose Make call has not run yet.
template <class T, class TFates>
static T *Resolved(const TFates &Fates, const T *Object)
{
    auto Fate = Fates.find(Object);
    if (Fate == Fates.end())
        ThrowListIndex(-1);
    T *Result = Fate->second.Existing ? Fate->second.Existing : Fate->second.Made;
    if (!Result)
        ThrowListIndex(-1);
    return Result;
}

// Resolves the cycles of the rows a SwitchPoints fragment carries, when the caller adds them to
// its own day plan.
TCycle *TFragmentMerge::CycleFor(const TCycle *FragmentCycle) const
{
    return Resolved<TCycle>(FCycles, FragmentCycle);
}

TDayPlan *TFragmentMerge::DayPlanFor(const TDayPlan *FragmentPlan) const
{
    return Resolved<TDayPlan>(FDayPlans, FragmentPlan);
}

TWeekPlan *TFragmentMerge::WeekPlanFor(const TWeekPlan *FragmentPlan) const
{
    return Resolved<TWeekPlan>(FWeekPlans, FragmentPlan);
}
