#include "files/CheckWarnings.h"

#include "files/CheckMessages.h"
#include "model/Resolver.h"

#include <algorithm>
#include <unordered_map>

namespace {

// The phase numbers of a working cycle, Ф1..Ф12.
constexpr int FirstPhaseNo = 1;
constexpr int LastPhaseNo = 12;

TFinding Warning(TFindingKind Kind, TFindingObject Object, int Index, int Item, int OtherItem,
                 TFindingText Message)
{
    return {TSeverity::Warning, Kind, Object, Index, Item, OtherItem, std::move(Message)};
}

// The texts of one run of findings that differ only in the object each one
// loses to the run's last: one text for each object lost, however long the run.
template <class TObject>
class TRunTexts {
public:
    template <class TMake>
    const TFindingText &Of(const TObject *Lost, TMake &&Make)
    {
        auto [At, Made] = FTexts.try_emplace(Lost);
        if (Made)
            At->second = Make();
        return At->second;
    }

private:
    std::unordered_map<const TObject *, TFindingText> FTexts;
};

// Calls Run(First, Last) for each run of two or more neighbours of Count items
// that Same(I, I + 1) ties together.
template <class TSame, class TRun>
void ForEachRun(int Count, TSame Same, TRun Run)
{
    for (int First = 0; First < Count;) {
        int Last = First;
        while (Last + 1 < Count && Same(Last, Last + 1))
            ++Last;
        if (Last > First)
            Run(First, Last);
        First = Last + 1;
    }
}

// The value a changed value's place holds now; -1 where the place is gone.
int ValueNow(const TCycle &Cycle, const TChangedValue &Value)
{
    if (Value.Field == TReadField::Offset)
        return Cycle.Offset();
    if (Value.Phase < 0 || Value.Phase >= Cycle.PhaseCount())
        return -1;
    return Value.Field == TReadField::PhaseNo ? Cycle.PhaseNoAt(Value.Phase)
                                              : Cycle.DurationAt(Value.Phase);
}

// The values the reading changed that their places still hold, by cycle
// position, each cycle's offset first and then by phase. An edit of the value
// clears its warning; an undo of the edit brings it back.
std::vector<std::vector<TChangedValue>> StillChanged(const TSemaphoreObject &Project,
                                                     const std::vector<TChangedValue> &Changed)
{
    std::vector<std::vector<TChangedValue>> Result;
    if (Changed.empty())
        return Result;
    Result.resize(static_cast<size_t>(Project.CycleCount()));
    const TProjectPositions Positions(Project);
    for (const TChangedValue &Value : Changed) {
        const int Position = Positions.Cycles.Get(Value.Cycle);
        if (Position >= 0 && ValueNow(*Project.GetCycle(Position), Value) == Value.Read)
            Result[static_cast<size_t>(Position)].push_back(Value);
    }
    for (std::vector<TChangedValue> &Values : Result)
        std::stable_sort(Values.begin(), Values.end(), [](const auto &A, const auto &B) {
            return A.Phase < B.Phase;
        });
    return Result;
}

// What the reading changed in cycle I, then phases numbered outside Ф1..Ф12 or
// lasting 0 s, unless the reading's own warning says so already.
void ReadingWarnings(const TCycle &Cycle, int I, const std::vector<TChangedValue> &Changed,
                     std::vector<TFinding> &Findings)
{
    for (const TChangedValue &Value : Changed)
        Findings.push_back(Warning(TFindingKind::ChangedByReading, TFindingObject::Cycle, I,
                                   Value.Phase, -1, ChangedByReadingMessage(Cycle.Name(), Value)));
    if (IsEmbeddedCycle(&Cycle))
        return;
    auto Said = [&](int Phase, TReadField Field) {
        return std::any_of(Changed.begin(), Changed.end(), [&](const TChangedValue &Value) {
            return Value.Phase == Phase && Value.Field == Field;
        });
    };
    for (int K = 0; K < Cycle.PhaseCount(); ++K) {
        const int PhaseNo = Cycle.PhaseNoAt(K);
        if ((PhaseNo < FirstPhaseNo || PhaseNo > LastPhaseNo) && !Said(K, TReadField::PhaseNo))
            Findings.push_back(Warning(TFindingKind::PhaseNoOutOfRange, TFindingObject::Cycle, I,
                                       K, -1, PhaseNoOutOfRangeMessage(Cycle.Name(), K, PhaseNo)));
        if (Cycle.DurationAt(K) == 0 && !Said(K, TReadField::Duration))
            Findings.push_back(Warning(TFindingKind::ZeroDuration, TFindingObject::Cycle, I, K, -1,
                                       ZeroDurationMessage(Cycle.Name(), K, PhaseNo)));
    }
}

void CycleWarnings(const TSemaphoreObject &Project, const TReach &Reach,
                   const std::vector<TChangedValue> &Changed, std::vector<TFinding> &Findings)
{
    // A cycle the export refuses as too long needs no warning about its length.
    std::vector<bool> TooLong(Reach.Cycles.size());
    for (const TFinding &F : Findings)
        if (F.Kind == TFindingKind::CycleTooLong)
            TooLong[F.Index] = true;
    const std::vector<std::vector<TChangedValue>> Still = StillChanged(Project, Changed);
    const std::vector<TChangedValue> None;
    for (int I = 0; I < Project.CycleCount(); ++I) {
        const TCycle &Cycle = *Project.GetCycle(I);
        ReadingWarnings(Cycle, I, Still.empty() ? None : Still[I], Findings);
        if (!Reach.Cycles[I] && !IsEmbeddedCycle(&Cycle))
            Findings.push_back(Warning(TFindingKind::Unreached, TFindingObject::Cycle, I, -1, -1,
                                       UnreachedCycleMessage(Cycle.Name())));
        if (Cycle.GetLength() > LongCycleLength && !TooLong[I])
            Findings.push_back(Warning(TFindingKind::LongCycle, TFindingObject::Cycle, I, -1, -1,
                                       LongCycleMessage(Cycle.Name(), Cycle.GetLength())));
        auto SameNumber = [&](int A, int B) { return Cycle.PhaseNoAt(A) == Cycle.PhaseNoAt(B); };
        ForEachRun(Cycle.PhaseCount(), SameNumber, [&](int First, int Last) {
            int Merged = 0;
            for (int K = First; K <= Last; ++K)
                Merged += Cycle.DurationAt(K);
            Findings.push_back(Warning(TFindingKind::RepeatedPhase, TFindingObject::Cycle, I, First,
                                       Last,
                                       RepeatedPhaseMessage(Cycle.Name(), Cycle.PhaseNoAt(First),
                                                            First, Last, Merged)));
        });
    }
}

bool StartsLate(const TDayPlan &Plan)
{
    return Plan.Count() > 0 && Plan.TimeAt(0).Minutes() > 0;
}

// What runs before the first switch point of a day plan on the days it runs.
struct TCarriedIn {
    std::vector<int> Cycles; // positions, ascending
    bool Undefined = false;
    bool Runs = false;
};

// For every reached day plan whose first switch point is after 00:00, what the
// resolver has running at 00:00 on each calendar day the year plan gives it;
// indexed by day plan, empty for the others.
std::vector<TCarriedIn> CarriedIntoDayPlans(const TSemaphoreObject &Project, const TReach &Reach,
                                            const TResolver &Resolver)
{
    std::vector<TCarriedIn> Result;
    bool Wanted = false;
    for (int I = 0; I < Project.DayPlanCount() && !Wanted; ++I)
        Wanted = Reach.DayPlans[I] && StartsLate(*Project.GetDayPlan(I));
    if (!Wanted)
        return Result;
    Result.resize(static_cast<size_t>(Project.DayPlanCount()));
    ForEachCalendarDay([&](const TCalendarDay &Date) {
        const TResolution At = Resolver.Resolve(Date, TTimeOfDay());
        const int Plan = At.Day.DayPlan;
        if (At.Day.Undefined != TUndefined::None || Plan < 0 || !At.SwitchCarried)
            return;
        TCarriedIn &In = Result[static_cast<size_t>(Plan)];
        In.Runs = true;
        if (!At.Defined()) {
            In.Undefined = true;
            return;
        }
        auto Place = std::lower_bound(In.Cycles.begin(), In.Cycles.end(), At.Cycle);
        if (Place == In.Cycles.end() || *Place != At.Cycle)
            In.Cycles.insert(Place, At.Cycle);
    });
    return Result;
}

void DayPlanWarnings(const TSemaphoreObject &Project, const TReach &Reach,
                     const TResolver &Resolver, std::vector<TFinding> &Findings)
{
    const std::vector<TCarriedIn> Carried = CarriedIntoDayPlans(Project, Reach, Resolver);
    for (int I = 0; I < Project.DayPlanCount(); ++I) {
        const TDayPlan &Plan = *Project.GetDayPlan(I);
        if (!Reach.DayPlans[I])
            Findings.push_back(Warning(TFindingKind::Unreached, TFindingObject::DayPlan, I, -1, -1,
                                       UnreachedDayPlanMessage(Plan.Name())));
        if (StartsLate(Plan)) {
            const TCarriedIn In = Carried.empty() ? TCarriedIn() : Carried[I];
            std::vector<std::string> Names;
            for (int Cycle : In.Cycles)
                Names.push_back(Project.GetCycle(Cycle)->Name());
            Findings.push_back(Warning(TFindingKind::CarriedDayStart, TFindingObject::DayPlan, I, 0,
                                       -1,
                                       CarriedDayStartMessage(Plan.Name(), Plan.TimeAt(0), Names,
                                                              In.Undefined, In.Runs)));
        }
        // Of switch points at one minute the last in the list is in force.
        ForEachRun(
            Plan.Count(), [&](int A, int B) { return Plan.TimeAt(A) == Plan.TimeAt(B); },
            [&](int First, int Last) {
                TRunTexts<TCycle> Texts;
                for (int K = First; K < Last; ++K)
                    Findings.push_back(Warning(
                        TFindingKind::SameMinute, TFindingObject::DayPlan, I, K, Last,
                        Texts.Of(Plan.CycleAt(K), [&] {
                            return SameMinuteMessage(Plan.Name(), Plan.TimeAt(K),
                                                     Plan.CycleAt(K)->Name(),
                                                     Plan.CycleAt(Last)->Name());
                        })));
            });
    }
}

void WeekPlanWarnings(const TSemaphoreObject &Project, const TReach &Reach,
                      std::vector<TFinding> &Findings)
{
    for (int I = 0; I < Project.WeekPlanCount(); ++I) {
        const TWeekPlan &Plan = *Project.GetWeekPlan(I);
        if (!Reach.WeekPlans[I])
            Findings.push_back(Warning(TFindingKind::Unreached, TFindingObject::WeekPlan, I, -1, -1,
                                       UnreachedWeekPlanMessage(Plan.Name())));
        // A week plan with no day at all is refused by the export or never runs.
        if (Plan.AssignedCount() == 0)
            continue;
        TWeekDay From = -1;
        for (TWeekDay Day = 0; Day < DaysInWeek; ++Day) {
            if (Plan.GetDay(Day)) {
                From = Day;
                continue;
            }
            TWeekDay Last = Day;
            while (Last + 1 < DaysInWeek && !Plan.GetDay(Last + 1))
                ++Last;
            const std::string FromPlan = From < 0 ? std::string() : Plan.GetDay(From)->Name();
            Findings.push_back(Warning(TFindingKind::UnassignedDays, TFindingObject::WeekPlan, I,
                                       Day, Last,
                                       UnassignedDaysMessage(Plan.Name(), Day, Last, From,
                                                             FromPlan)));
            Day = Last;
        }
    }
}

void YearPlanWarnings(const TSemaphoreObject &Project, const TResolver &Resolver,
                      std::vector<TFinding> &Findings)
{
    const TYearPlan &Year = *Project.YearPlan();
    auto WeekPlanName = [&](int Entry) {
        const TWeekPlan *Plan = Year.GetItem(Entry)->WeekPlan();
        return Plan ? Plan->Name() : std::string();
    };
    if (Year.Count() > 0 && Year.GetItem(0)->Date() != TPlanDate()) {
        // The weekday plays no part in which entry is in force.
        const TDayLinks NewYear = Resolver.ResolveDay(TCalendarDay{1, 1, 0, true});
        Findings.push_back(Warning(
            TFindingKind::CarriedYearStart, TFindingObject::YearPlan, -1, 0, NewYear.YearEntry,
            CarriedYearStartMessage(Year.GetItem(0)->Date(),
                                    Year.GetItem(NewYear.YearEntry)->Date(),
                                    WeekPlanName(NewYear.YearEntry))));
    }
    // Of entries on one date the last in the list is in force.
    ForEachRun(
        Year.Count(),
        [&](int A, int B) { return Year.GetItem(A)->Date() == Year.GetItem(B)->Date(); },
        [&](int First, int Last) {
            TRunTexts<TWeekPlan> Texts;
            for (int K = First; K < Last; ++K)
                Findings.push_back(Warning(
                    TFindingKind::SameDate, TFindingObject::YearPlan, -1, K, Last,
                    Texts.Of(Year.GetItem(K)->WeekPlan(), [&] {
                        return SameDateMessage(Year.GetItem(K)->Date(), WeekPlanName(K),
                                               WeekPlanName(Last));
                    })));
        });
}

} // namespace

void AddWarnings(const TSemaphoreObject &Project, const std::vector<TChangedValue> &Changed,
                 std::vector<TFinding> &Findings)
{
    TReach Reach;
    const TSchedule Schedule = ReachedScheduleOf(Project, &Reach);
    const TResolver Resolver(Schedule);
    CycleWarnings(Project, Reach, Changed, Findings);
    DayPlanWarnings(Project, Reach, Resolver, Findings);
    WeekPlanWarnings(Project, Reach, Findings);
    YearPlanWarnings(Project, Resolver, Findings);
}
