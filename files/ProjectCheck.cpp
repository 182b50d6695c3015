/*
 * Checks a project the way the export would, but collects findings instead of stopping at the
 * first. CheckProject gathers the validation faults, one per object, then lets MakeExportCopy
 * report each limit it meets, then measures the reduced copy for the capacity and finally appends
 * the warnings. The order that results is the one TCheckResult promises. The remaining functions
 * map fault kinds onto finding kinds, and finding kinds and objects onto the stable codes scripts
 * read.
 */
#include "files/ProjectCheck.h"

#include "files/CheckWarnings.h"
#include "files/ImageLimits.h"
#include "model/Schedule.h"
#include "model/Validation.h"

#include <algorithm>
#include <unordered_set>

namespace {

TFindingKind KindOf(TValidationFault Fault)
{
    // NoPhases, and any value outside the enumeration, leaves the switch and maps to NoPhases.
    switch (Fault) {
    case TValidationFault::NoYearEntries:
        return TFindingKind::NoYearEntries;
    case TValidationFault::NoAssignedDays:
        return TFindingKind::NoAssignedDays;
    case TValidationFault::NoSwitchPoints:
        return TFindingKind::NoSwitchPoints;
    case TValidationFault::NoPhases:
        break;
    }
    return TFindingKind::NoPhases;
}

// Every fault Validate would raise, each object's once, in the order of its walk.
void AddValidationFaults(const TSemaphoreObject &Project, std::vector<TFinding> &Findings)
{
    std::vector<TFaultSite> Sites;
    std::unordered_set<const void *> Seen;
    WalkValidation(*Project.YearPlan(), [&](const TFaultSite &Site) {
        // The innermost object a site names stands for it: a cycle before its day plan, and a day
        // plan before its week plan. A site naming none of the three keys on null, so the year
        // plan also counts once.
        const void *Object = Site.Cycle ? static_cast<const void *>(Site.Cycle)
                             : Site.DayPlan ? static_cast<const void *>(Site.DayPlan)
                                            : static_cast<const void *>(Site.WeekPlan);
        // Only the first fault met for an object is kept, and walk order is preserved for the
        // rest.
        if (Seen.insert(Object).second)
            Sites.push_back(Site);
        return true;
    });
    // Positions are built only when something has to be located.
    if (Sites.empty())
        return;
    const TProjectPositions Positions(Project);
    for (const TFaultSite &Site : Sites) {
        TFinding &Finding = Findings.emplace_back();
        Finding.Kind = KindOf(Site.Fault);
        Finding.Words = FaultMessage(Site);
        if (Site.Cycle) {
            Finding.Object = TFindingObject::Cycle;
            Finding.Index = Positions.Cycles.Get(Site.Cycle);
        } else if (Site.DayPlan) {
            Finding.Object = TFindingObject::DayPlan;
            Finding.Index = Positions.DayPlans.Get(Site.DayPlan);
        } else if (Site.WeekPlan) {
            Finding.Object = TFindingObject::WeekPlan;
            Finding.Index = Positions.WeekPlans.Get(Site.WeekPlan);
        } else {
            // With no cycle, day plan or week plan, the fault belongs to the year plan, and Index
            // stays -1.
            Finding.Object = TFindingObject::YearPlan;
        }
    }
}

TFinding LimitFinding(const TLimitSite &Site)
{
    // Severity keeps its default of Error, so every limit finding is an error.
    TFinding Finding;
    // Index is taken from the site as it is; the cases below only set the kind and which list it
    // points into.
    Finding.Index = Site.Index;
    Finding.Words = Site.Message;
    switch (Site.Fault) {
    case TLimitFault::CycleTooLong:
        Finding.Kind = TFindingKind::CycleTooLong;
        Finding.Object = TFindingObject::Cycle;
        break;
    case TLimitFault::TooManyYearEntries:
        Finding.Kind = TFindingKind::TooManyYearEntries;
        Finding.Object = TFindingObject::YearPlan;
        break;
    case TLimitFault::TooManySwitchPoints:
        Finding.Kind = TFindingKind::TooManySwitchPoints;
        Finding.Object = TFindingObject::DayPlan;
        break;
    case TLimitFault::TooManyCycles:
        Finding.Kind = TFindingKind::TooManyCycles;
        Finding.Object = TFindingObject::Image;
        break;
    case TLimitFault::TooManyPhases:
        Finding.Kind = TFindingKind::TooManyPhases;
        Finding.Object = TFindingObject::Cycle;
        break;
    case TLimitFault::ImageTooLarge:
        Finding.Kind = TFindingKind::ImageTooLarge;
        Finding.Object = TFindingObject::Image;
        break;
    }
    return Finding;
}

TCapacity CapacityOf(const TExportCopy &Copy)
{
    const TSemaphoreObject &P = *Copy.Project;
    TCapacity Result;
    Result.Bytes = FlashImageSize(P);
    Result.Cycles = P.CycleCount();
    Result.YearEntries = P.YearPlan()->Count();
    // The first day plan in copy order with the most switch points wins, because a later one must
    // have strictly more. Its copy position is then mapped to the project's position through
    // DayPlanOrigin. For example, counts 3, 5, 5 give 5 at copy index 1.
    for (int I = 0; I < P.DayPlanCount(); ++I)
        if (Result.LargestDayPlanIndex < 0 || P.GetDayPlan(I)->Count() > Result.LargestDayPlan) {
            Result.LargestDayPlan = P.GetDayPlan(I)->Count();
            Result.LargestDayPlanIndex = Copy.DayPlanOrigin[I];
        }
    for (int I = 0; I < P.CycleCount(); ++I)
        if (Result.LargestCycleIndex < 0 || P.GetCycle(I)->PhaseCount() > Result.LargestCycle) {
            Result.LargestCycle = P.GetCycle(I)->PhaseCount();
            Result.LargestCycleIndex = Copy.CycleOrigin[I];
        }
    return Result;
}

} // namespace

const TText &TFindingText::Get() const
{
    // A text built without words returns one shared static empty TText, so Get always returns a
    // reference that stays valid.
    static const TText None;
    return FText ? *FText : None;
}

int TCheckResult::Errors() const
{
    return static_cast<int>(std::count_if(Findings.begin(), Findings.end(), [](const TFinding &F) {
        return F.Severity == TSeverity::Error;
    }));
}

int TCheckResult::Warnings() const
{
    // Every finding that is not an error is a warning, since TSeverity has only these two values.
    return static_cast<int>(Findings.size()) - Errors();
}

TCheckResult CheckProject(const TSemaphoreObject &Project,
                          const std::vector<TChangedValue> &Changed)
{
    TCheckResult Result;
    // The export validates first and reduces its copy only then; the checker
    // goes on past the faults, so that it finds every one and measures anyway.
    AddValidationFaults(Project, Result.Findings);
    // Limit findings arrive through the callback while the copy is made, after the validation
    // faults and before the warnings.
    const TExportCopy Copy = MakeExportCopy(
        Project, [&](const TLimitSite &Site) { Result.Findings.push_back(LimitFinding(Site)); });
    // Capacity is measured on the reduced copy, the one the export writes, even when errors were
    // found.
    Result.Capacity = CapacityOf(Copy);
    AddWarnings(Project, Changed, Result.Findings);
    return Result;
}

const char *FindingCode(TFindingKind Kind)
{
    switch (Kind) {
    case TFindingKind::NoYearEntries:
        return "no-year-entries";
    case TFindingKind::NoAssignedDays:
        return "week-plan-without-days";
    case TFindingKind::NoSwitchPoints:
        return "day-plan-without-switch-points";
    case TFindingKind::NoPhases:
        return "cycle-without-phases";
    case TFindingKind::CycleTooLong:
        return "cycle-too-long";
    case TFindingKind::TooManyYearEntries:
        return "too-many-year-entries";
    case TFindingKind::TooManySwitchPoints:
        return "too-many-switch-points";
    case TFindingKind::TooManyCycles:
        return "too-many-cycles";
    case TFindingKind::TooManyPhases:
        return "too-many-phases";
    case TFindingKind::ImageTooLarge:
        return "image-too-large";
    case TFindingKind::ChangedByReading:
        return "changed-by-reading";
    case TFindingKind::PhaseNoOutOfRange:
        return "phase-number-out-of-range";
    case TFindingKind::ZeroDuration:
        return "zero-duration";
    case TFindingKind::RepeatedPhase:
        return "repeated-phase";
    case TFindingKind::LongCycle:
        return "long-cycle";
    case TFindingKind::Unreached:
        return "unreached";
    case TFindingKind::CarriedDayStart:
        return "carried-day-start";
    case TFindingKind::SameMinute:
        return "same-minute";
    case TFindingKind::UnassignedDays:
        return "unassigned-days";
    case TFindingKind::CarriedYearStart:
        return "carried-year-start";
    case TFindingKind::SameDate:
        return "same-date";
    }
    // A value outside the enumeration gets an empty code.
    return "";
}

const char *ObjectCode(TFindingObject Object)
{
    switch (Object) {
    case TFindingObject::Image:
        return "image";
    case TFindingObject::Cycle:
        return "cycle";
    case TFindingObject::DayPlan:
        return "day-plan";
    case TFindingObject::WeekPlan:
        return "week-plan";
    case TFindingObject::YearPlan:
        return "year-plan";
    }
    return "";
}
