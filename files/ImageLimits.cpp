/*
 * Holds the image's size count, the limit messages, and the export's reduced copy of a project.
 * MakeExportCopy copies the project and checks each used cycle's length before Optimize. It then
 * snapshots the three lists, runs Optimize, and maps each surviving object back to its position in
 * the original. Last, it checks the counts and the image size. Every refusal goes to the caller's
 * Fault, which either collects it for the checker or throws for the export.
 */
#include "files/ImageLimits.h"

namespace {

std::string Number(long Value) { return std::to_string(Value); }

// Objects of a list before Optimize, so that the survivors can be traced back:
// Optimize only removes, keeping the order of what stays.
template <class T, class TAt>
std::vector<const T *> Snapshot(int Count, TAt At)
{
    // Holds the pointers as they stand before Optimize, in list order.
    std::vector<const T *> Result;
    Result.reserve(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I)
        Result.push_back(At(I));
    return Result;
}

// A single cursor is enough because Optimize keeps the order of what survives. With A B C D before
// and B D after, the cursor stops at 1 for B and at 3 for D, giving {1, 3}.
template <class T, class TAt>
std::vector<int> Origins(const std::vector<const T *> &Before, int Count, TAt At)
{
    std::vector<int> Result;
    Result.reserve(static_cast<size_t>(Count));
    size_t From = 0;
    for (int I = 0; I < Count; ++I) {
        while (From < Before.size() && Before[From] != At(I))
            ++From;
        // The cursor moves past the match so that the next survivor is searched for after it.
        Result.push_back(static_cast<int>(From++));
    }
    return Result;
}

} // namespace

TText CycleTooLongMessage(const std::string &CycleName, int Length)
{
    return {LUMIVAR_TEXT("ImageLimits", "Раб. цикл %1 - длина цикла %2 с больше допустимой (%3 с)!"),
            {CycleName, Number(Length), Number(MaxCycleLength)}};
}

TText TooManyYearEntriesMessage(int Count)
{
    return {LUMIVAR_TEXT("ImageLimits", "Годовой план - число записей (%1) больше допустимого для "
                                        "флэш-памяти (%2)!"),
            {Number(Count), Number(MaxImageEntries)}};
}

TText TooManySwitchPointsMessage(const std::string &DayPlanName, int Count)
{
    return {LUMIVAR_TEXT("ImageLimits", "Суточный план %1 - число записей (%2) больше допустимого "
                                        "для флэш-памяти (%3)!"),
            {DayPlanName, Number(Count), Number(MaxImageEntries)}};
}

TText TooManyCyclesMessage(int Count)
{
    return {LUMIVAR_TEXT("ImageLimits",
                         "Число рабочих циклов (%1) больше допустимого для флэш-памяти (%2)!"),
            {Number(Count), Number(MaxImageCycles)}};
}

TText TooManyPhasesMessage(const std::string &CycleName, int Count)
{
    return {LUMIVAR_TEXT("ImageLimits", "Раб. цикл %1 - число фаз (%2) больше допустимого для "
                                        "флэш-памяти (%3)!"),
            {CycleName, Number(Count), Number(MaxImageEntries)}};
}

TText ImageTooLargeMessage(long Size)
{
    return {LUMIVAR_TEXT("ImageLimits", "Размер прошивки (%1 байт) больше допустимого для "
                                        "флэш-памяти (%2 байт)!"),
            {Number(Size), Number(MaxImageSize)}};
}

long FlashImageSize(const TSemaphoreObject &Project)
{
    // The 8 header bytes, the year-plan record and one checksum byte, then every record of the
    // other three lists. A year plan of 2 entries gives 8 + 9 + 1 = 18 before the rest.
    long Size = 8 + YearPlanRecordSize(*Project.YearPlan()) + 1;
    for (int I = 0; I < Project.WeekPlanCount(); ++I)
        Size += RecordSize(*Project.GetWeekPlan(I));
    for (int I = 0; I < Project.DayPlanCount(); ++I)
        Size += RecordSize(*Project.GetDayPlan(I));
    for (int I = 0; I < Project.CycleCount(); ++I)
        Size += RecordSize(*Project.GetCycle(I));
    return Size;
}

TExportCopy MakeExportCopy(const TSemaphoreObject &Project,
                           const std::function<void(const TLimitSite &)> &Fault)
{
    TExportCopy Result;
    // The copy keeps the project's file name; Assign then copies the content.
    Result.Project = std::make_unique<TSemaphoreObject>(Project.FileName());
    TSemaphoreObject &Copy = *Result.Project;
    Copy.Assign(Project);

    // Every cycle some switch point uses survives into the image, and packing
    // never lengthens one: this is the only check of lengths. Until Optimize the
    // copy's positions are the project's.
    for (int I = 0; I < Copy.CycleCount(); ++I) {
        const TCycle &Cycle = *Copy.GetCycle(I);
        // Unused cycles are left out of this check, since Optimize does not keep them in the
        // image.
        if (Cycle.UsageCount() > 0 && Cycle.GetLength() > MaxCycleLength)
            Fault({TLimitFault::CycleTooLong, I,
                   CycleTooLongMessage(Cycle.Name(), Cycle.GetLength())});
    }

    // These read Copy on each call, so after Optimize they return the surviving objects.
    auto CycleAt = [&](int I) { return Copy.GetCycle(I); };
    auto DayPlanAt = [&](int I) { return Copy.GetDayPlan(I); };
    auto WeekPlanAt = [&](int I) { return Copy.GetWeekPlan(I); };
    // Taken before Optimize, so Origins can find each survivor's place in the project.
    const auto Cycles = Snapshot<TCycle>(Copy.CycleCount(), CycleAt);
    const auto DayPlans = Snapshot<TDayPlan>(Copy.DayPlanCount(), DayPlanAt);
    const auto WeekPlans = Snapshot<TWeekPlan>(Copy.WeekPlanCount(), WeekPlanAt);
    Copy.Optimize();
    Result.CycleOrigin = Origins(Cycles, Copy.CycleCount(), CycleAt);
    Result.DayPlanOrigin = Origins(DayPlans, Copy.DayPlanCount(), DayPlanAt);
    Result.WeekPlanOrigin = Origins(WeekPlans, Copy.WeekPlanCount(), WeekPlanAt);

    const TYearPlan &Year = *Copy.YearPlan();
    if (Year.Count() > MaxImageEntries)
        Fault({TLimitFault::TooManyYearEntries, -1, TooManyYearEntriesMessage(Year.Count())});
    for (int I = 0; I < Copy.DayPlanCount(); ++I) {
        const TDayPlan &Plan = *Copy.GetDayPlan(I);
        if (Plan.Count() > MaxImageEntries)
            Fault({TLimitFault::TooManySwitchPoints, Result.DayPlanOrigin[I],
                   TooManySwitchPointsMessage(Plan.Name(), Plan.Count())});
    }
    if (Copy.CycleCount() > MaxImageCycles)
        Fault({TLimitFault::TooManyCycles, -1, TooManyCyclesMessage(Copy.CycleCount())});
    for (int I = 0; I < Copy.CycleCount(); ++I) {
        const TCycle &Cycle = *Copy.GetCycle(I);
        if (Cycle.PhaseCount() > MaxImageEntries)
            Fault({TLimitFault::TooManyPhases, Result.CycleOrigin[I],
                   TooManyPhasesMessage(Cycle.Name(), Cycle.PhaseCount())});
    }
    // The size is measured on the reduced copy, which is what the export writes.
    if (const long Size = FlashImageSize(Copy); Size > MaxImageSize)
        Fault({TLimitFault::ImageTooLarge, -1, ImageTooLargeMessage(Size)});
    return Result;
}
