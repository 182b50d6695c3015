#include "files/ImageLimits.h"

namespace {

std::string Number(long Value) { return std::to_string(Value); }

std::string OverImageLimit(long Count, int Limit)
{
    return "(" + Number(Count) + ") больше допустимого для флэш-памяти (" + Number(Limit) + ")!";
}

// Objects of a list before Optimize, so that the survivors can be traced back:
// Optimize only removes, keeping the order of what stays.
template <class T, class TAt>
std::vector<const T *> Snapshot(int Count, TAt At)
{
    std::vector<const T *> Result;
    Result.reserve(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I)
        Result.push_back(At(I));
    return Result;
}

template <class T, class TAt>
std::vector<int> Origins(const std::vector<const T *> &Before, int Count, TAt At)
{
    std::vector<int> Result;
    Result.reserve(static_cast<size_t>(Count));
    size_t From = 0;
    for (int I = 0; I < Count; ++I) {
        while (From < Before.size() && Before[From] != At(I))
            ++From;
        Result.push_back(static_cast<int>(From++));
    }
    return Result;
}

} // namespace

std::string CycleTooLongMessage(const std::string &CycleName, int Length)
{
    return "Раб. цикл " + CycleName + " - длина цикла " + Number(Length) +
           " с больше допустимой (" + Number(MaxCycleLength) + " с)!";
}

std::string TooManyYearEntriesMessage(int Count)
{
    return "Годовой план - число записей " + OverImageLimit(Count, MaxImageEntries);
}

std::string TooManySwitchPointsMessage(const std::string &DayPlanName, int Count)
{
    return "Суточный план " + DayPlanName + " - число записей " +
           OverImageLimit(Count, MaxImageEntries);
}

std::string TooManyCyclesMessage(int Count)
{
    return "Число рабочих циклов " + OverImageLimit(Count, MaxImageCycles);
}

std::string TooManyPhasesMessage(const std::string &CycleName, int Count)
{
    return "Раб. цикл " + CycleName + " - число фаз " + OverImageLimit(Count, MaxImageEntries);
}

std::string ImageTooLargeMessage(long Size)
{
    return "Размер прошивки (" + Number(Size) + " байт) больше допустимого для флэш-памяти (" +
           Number(MaxImageSize) + " байт)!";
}

long FlashImageSize(const TSemaphoreObject &Project)
{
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
    Result.Project = std::make_unique<TSemaphoreObject>(Project.FileName());
    TSemaphoreObject &Copy = *Result.Project;
    Copy.Assign(Project);

    // Every cycle some switch point uses survives into the image, and packing
    // never lengthens one: this is the only check of lengths. Until Optimize the
    // copy's positions are the project's.
    for (int I = 0; I < Copy.CycleCount(); ++I) {
        const TCycle &Cycle = *Copy.GetCycle(I);
        if (Cycle.UsageCount() > 0 && Cycle.GetLength() > MaxCycleLength)
            Fault({TLimitFault::CycleTooLong, I,
                   CycleTooLongMessage(Cycle.Name(), Cycle.GetLength())});
    }

    auto CycleAt = [&](int I) { return Copy.GetCycle(I); };
    auto DayPlanAt = [&](int I) { return Copy.GetDayPlan(I); };
    auto WeekPlanAt = [&](int I) { return Copy.GetWeekPlan(I); };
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
    if (const long Size = FlashImageSize(Copy); Size > MaxImageSize)
        Fault({TLimitFault::ImageTooLarge, -1, ImageTooLargeMessage(Size)});
    return Result;
}
