/*
 * Builds synthetic projects from a shape and a seed, repeatably. TGenerator::Run fills the project
 * in dependency order: cycles, then day plans, week plans and the year plan, because each later
 * list picks from the objects made before it. The twin maps record copied objects, so that later
 * copies can point at an equal twin instead of the original. One splitmix64 stream drives every
 * choice, so a shape and a seed always give the same project. OrderedProjectXml writes file text
 * directly instead, and ScaleFactor maps size names to the factors ScaledShape takes.
 */
#include "bench/ProjectGenerator.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

// splitmix64: tiny, fast and the same everywhere, unlike std:: distributions.
class TRandom {
public:
    explicit TRandom(uint64_t Seed) : FState(Seed) {}

    uint64_t Next()
    {
        // Each call advances the state by a fixed odd constant, and two multiply-xorshift rounds
        // mix that into the output.
        uint64_t Z = (FState += 0x9e3779b97f4a7c15ULL);
        Z = (Z ^ (Z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        Z = (Z ^ (Z >> 27)) * 0x94d049bb133111ebULL;
        return Z ^ (Z >> 31);
    }
    // 0 .. N-1
    int Below(int N) { return static_cast<int>(Next() % static_cast<uint64_t>(N)); }
    // Inclusive at both ends and needs Hi >= Lo; Between(1, 12) is 1 + Below(12), giving 1..12.
    int Between(int Lo, int Hi) { return Lo + Below(Hi - Lo + 1); }
    // True for 20 of the 100 values when Percent is 20, that is for Below(100) in 0..19.
    bool Chance(int Percent) { return Below(100) < Percent; }

    template <class T>
    void Shuffle(std::vector<T> &Items)
    {
        // Fisher-Yates from the back: slot I-1 swaps with a random index in 0..I-1, and sizes 0
        // and 1 are left unchanged.
        for (size_t I = Items.size(); I > 1; --I)
            std::swap(Items[I - 1], Items[static_cast<size_t>(Below(static_cast<int>(I)))]);
    }

private:
    uint64_t FState;
};

// Objects are only copied from this far into their list, so early ones stay originals.
constexpr int FirstCopy = 8;
// The last few percent of each list are never referenced: Optimize drops them.
int UsedPart(int Count) { return std::max(1, Count - Count / 33); }

class TGenerator {
public:
    TGenerator(const TProjectShape &Shape, uint64_t Seed)
        : FShape(Shape), FRandom(Seed), FProject(std::make_unique<TSemaphoreObject>())
    {
    }

    std::unique_ptr<TSemaphoreObject> Run()
    {
        MakeCycles();
        MakeDayPlans();
        MakeWeekPlans();
        MakeYearPlan();
        // Cleared after every edit is done, so the returned project starts unmodified.
        FProject->SetModified(false);
        return std::move(FProject);
    }

private:
    // Names with markup characters and Cyrillic outside the letters, now and then.
    template <class T>
    void MaybeRename(T *Object, int Index)
    {
        // Indices 3, 10, 17 and so on get the suffix; index 3 ends in "№3", and the <, > and &
        // test escaping in the writers.
        if (Index % 7 == 3)
            Object->SetName(Object->Name() + " «центр» & <пик> №" + std::to_string(Index));
    }

    void FreshCycle(TCycle *Cycle)
    {
        int PhaseNo = FRandom.Between(1, 12);
        for (int I = 0; I < FShape.PhasesPerCycle; ++I) {
            // A repeated number next to its twin is what Pack merges.
            if (I == 0 || !FRandom.Chance(10))
                PhaseNo = FRandom.Between(1, 12);
            // 10 phases of at most 25 s stay within MaxCycleLength.
            int MaxDuration = std::max(1, MaxCycleLength / std::max(1, FShape.PhasesPerCycle));
            // Each duration is at most MaxCycleLength / PhasesPerCycle, rounded down, so
            // PhasesPerCycle phases add up to no more than MaxCycleLength; the uint8_t casts need
            // every value below 256.
            Cycle->AddPhaseEntry(static_cast<uint8_t>(PhaseNo),
                                 static_cast<uint8_t>(FRandom.Between(1, MaxDuration)));
        }
        // Offset falls within 0..length-1; the max(1, ...) keeps Below's argument positive for a
        // zero-length cycle, which then gets offset 0.
        Cycle->SetOffset(static_cast<uint8_t>(FRandom.Below(std::max(1, Cycle->GetLength()))));
    }

    // Same content as Source once Pack has run: one phase split in two.
    void SplitCopy(TCycle *Cycle, const TCycle &Source)
    {
        Cycle->SetOffset(Source.Offset());
        // Needs at least one phase, which the PhasesPerCycle > 0 guard in MakeCycles ensures. A 20
        // s phase chosen to split becomes, for example, 7 s and 13 s under the same number; a 1 s
        // phase cannot split, and the copy then equals the source outright.
        int Split = FRandom.Below(Source.PhaseCount());
        for (int I = 0; I < Source.PhaseCount(); ++I) {
            const uint8_t PhaseNo = Source.PhaseNoAt(I);
            const int Duration = Source.DurationAt(I);
            if (I == Split && Duration >= 2) {
                int First = FRandom.Between(1, Duration - 1);
                Cycle->AddPhaseEntry(PhaseNo, static_cast<uint8_t>(First));
                Cycle->AddPhaseEntry(PhaseNo, static_cast<uint8_t>(Duration - First));
            } else {
                Cycle->AddPhaseEntry(PhaseNo, static_cast<uint8_t>(Duration));
            }
        }
    }

    void MakeCycles()
    {
        for (int C = 0; C < FShape.UserCycles; ++C) {
            TCycle *Cycle = FProject->NewCycle();
            MaybeRename(Cycle, C);
            TCycle *Original = nullptr;
            // From index FirstCopy on, one cycle in five copies a random earlier user cycle; of
            // those copies, 70% are exact and the rest are split.
            if (C >= FirstCopy && FShape.PhasesPerCycle > 0 && FRandom.Chance(20))
                Original = FUserCycles[static_cast<size_t>(FRandom.Below(C))];
            if (!Original)
                FreshCycle(Cycle);
            else if (FRandom.Chance(70))
                Cycle->Assign(*Original);
            else
                SplitCopy(Cycle, *Original);
            FUserCycles.push_back(Cycle);
            // Both exact and split copies are recorded, since both equal their source once Pack
            // has run.
            if (Original)
                FCycleTwin.emplace(Original, Cycle);
        }
    }

    TCycle *PickCycle()
    {
        // Three picks in a hundred, and every pick while there are no user cycles, take one of the
        // project's first three cycles, the built-ins.
        if (FUserCycles.empty() || FRandom.Chance(3))
            return FProject->GetCycle(FRandom.Below(3));
        // Only the first UsedPart are candidates, so the tail stays unreferenced; 253 user cycles
        // give 253 - 253/33 = 246 candidates.
        int Index = FRandom.Below(UsedPart(static_cast<int>(FUserCycles.size())));
        return FUserCycles[static_cast<size_t>(Index)];
    }

    // The cycle a copied day plan uses instead: an equal one where there is one, so
    // the copy matches its source only after the cycles are merged.
    TCycle *TwinOf(TCycle *Cycle)
    {
        auto Found = FCycleTwin.find(Cycle);
        return Found == FCycleTwin.end() ? Cycle : Found->second;
    }

    void FreshDayPlan(TDayPlan *Plan)
    {
        // Capping at 1440 keeps Slot at least 1. With 48 points, Slot is 30 and each time falls
        // within its own half hour, K*30 + 0..29.
        int Points = std::min(FShape.SwitchPoints, 24 * 60);
        int Slot = 24 * 60 / std::max(1, Points);
        std::vector<TTimeOfDay> Times;
        std::vector<TCycle *> Cycles;
        TCycle *Cycle = nullptr;
        for (int K = 0; K < Points; ++K) {
            // One time per slot of the day keeps every time distinct.
            Times.push_back(TTimeOfDay::FromMinutes(K * Slot + FRandom.Below(Slot)));
            // Keeping the previous cycle with 15% chance makes runs of neighbouring entries with
            // the same cycle.
            if (!Cycle || !FRandom.Chance(15))
                Cycle = PickCycle();
            Cycles.push_back(Cycle);
        }
        // Entries arrive out of order, as an editing user adds them.
        std::vector<int> Order(static_cast<size_t>(Points));
        std::iota(Order.begin(), Order.end(), 0);
        // Only the insertion order is shuffled; each time stays paired with its cycle through K.
        FRandom.Shuffle(Order);
        for (int K : Order)
            Plan->AddEntry(Cycles[static_cast<size_t>(K)], Times[static_cast<size_t>(K)]);
    }

    void MakeDayPlans()
    {
        for (int D = 0; D < FShape.DayPlans; ++D) {
            TDayPlan *Plan = FProject->NewDayPlan();
            MaybeRename(Plan, D);
            TDayPlan *Original = nullptr;
            // Same scheme as the cycles: half the copies are exact, and the other half are rebuilt
            // through TwinOf, so they match their source only after Optimize merges the cycle
            // twins.
            if (D >= FirstCopy && FRandom.Chance(20))
                Original = FDayPlans[static_cast<size_t>(FRandom.Below(D))];
            if (!Original) {
                FreshDayPlan(Plan);
            } else if (FRandom.Chance(50)) {
                Plan->Assign(*Original);
            } else {
                for (int I = 0; I < Original->Count(); ++I)
                    Plan->AddEntry(TwinOf(Original->CycleAt(I)), Original->TimeAt(I));
            }
            FDayPlans.push_back(Plan);
            if (Original)
                FDayPlanTwin.emplace(Original, Plan);
        }
    }

    TDayPlan *PickDayPlan()
    {
        // Returns nullptr when the shape has no day plans.
        if (FDayPlans.empty())
            return nullptr;
        return FDayPlans[static_cast<size_t>(
            FRandom.Below(UsedPart(static_cast<int>(FDayPlans.size()))))];
    }

    void MakeWeekPlans()
    {
        for (int W = 0; W < FShape.WeekPlans; ++W) {
            TWeekPlan *Plan = FProject->NewWeekPlan();
            MaybeRename(Plan, W);
            TWeekPlan *Original = nullptr;
            if (W >= FirstCopy && FRandom.Chance(20))
                Original = FWeekPlans[static_cast<size_t>(FRandom.Below(W))];
            // An exact copy half the time; otherwise each day is remapped to its day-plan twin
            // where one exists, so the copy matches only after the day plans merge.
            if (Original && FRandom.Chance(50)) {
                Plan->Assign(*Original);
            } else if (Original) {
                for (int Day = 0; Day < DaysInWeek; ++Day) {
                    TDayPlan *DayPlan = Original->GetDay(Day);
                    auto Found = FDayPlanTwin.find(DayPlan);
                    Plan->SetDay(Day, Found == FDayPlanTwin.end() ? DayPlan : Found->second);
                }
            } else {
                // Previous carries the day plan across days, so that neighbouring days can share
                // one.
                TDayPlan *Previous = nullptr;
                for (int Day = 0; Day < DaysInWeek; ++Day) {
                    // Monday always has a plan, so every week plan validates.
                    if (Day > 0 && FRandom.Chance(5))
                        continue;
                    // With 30% chance a day reuses the previous day's plan.
                    if (!Previous || !FRandom.Chance(30))
                        Previous = PickDayPlan();
                    Plan->SetDay(Day, Previous);
                }
            }
            FWeekPlans.push_back(Plan);
        }
    }

    void MakeYearPlan()
    {
        // Without week plans the year plan stays empty, since every item needs one.
        if (FWeekPlans.empty())
            return;
        std::vector<int> Days(DaysInPlanYear);
        std::iota(Days.begin(), Days.end(), 0);
        FRandom.Shuffle(Days);
        // Shuffling all days and keeping the first YearEntries gives distinct random dates; the
        // min guards a shape asking for more than DaysInPlanYear.
        Days.resize(static_cast<size_t>(std::min(FShape.YearEntries, DaysInPlanYear)));
        // Sorted so that the 20% chance of reuse below makes runs over consecutive dates.
        std::sort(Days.begin(), Days.end());
        std::vector<TWeekPlan *> Plans;
        TWeekPlan *Previous = nullptr;
        // Only the used part is drawn from, leaving the tail of the week plans unreferenced.
        int Used = UsedPart(static_cast<int>(FWeekPlans.size()));
        for (size_t I = 0; I < Days.size(); ++I) {
            if (!Previous || !FRandom.Chance(20))
                Previous = FWeekPlans[static_cast<size_t>(FRandom.Below(Used))];
            Plans.push_back(Previous);
        }
        std::vector<size_t> Order(Days.size());
        std::iota(Order.begin(), Order.end(), size_t(0));
        // Insertion order is shuffled, while each date stays paired with its plan through index I.
        FRandom.Shuffle(Order);
        for (size_t I : Order)
            FProject->YearPlan()->AddItem(Plans[I], TPlanDate::FromDayOfYear(Days[I]));
    }

    TProjectShape FShape;
    TRandom FRandom;
    std::unique_ptr<TSemaphoreObject> FProject;
    // User cycles in creation order; Below(C) in MakeCycles picks originals only among earlier
    // ones.
    std::vector<TCycle *> FUserCycles;
    // An earlier object and a later one with equal content (first such pair kept).
    std::unordered_map<TCycle *, TCycle *> FCycleTwin;
    // All day plans in creation order, both as copy sources and as the pool for PickDayPlan.
    std::vector<TDayPlan *> FDayPlans;
    std::unordered_map<TDayPlan *, TDayPlan *> FDayPlanTwin;
    std::vector<TWeekPlan *> FWeekPlans;
};

} // namespace

TProjectShape LimitShape()
{
    TProjectShape Shape;
    // Together with the three built-ins, the project holds 256 cycles.
    Shape.UserCycles = 256 - 3;
    Shape.PhasesPerCycle = 10;
    Shape.DayPlans = 200;
    Shape.SwitchPoints = 48;
    Shape.WeekPlans = 100;
    Shape.YearEntries = 255;
    return Shape;
}

TProjectShape ScaledShape(int Factor)
{
    TProjectShape Shape = LimitShape();
    Shape.UserCycles *= Factor;
    Shape.DayPlans *= Factor;
    Shape.WeekPlans *= Factor;
    // PhasesPerCycle and SwitchPoints stay unscaled; with Factor 10 the year entries become 2550,
    // capped at DaysInPlanYear.
    Shape.YearEntries = std::min(Shape.YearEntries * Factor, DaysInPlanYear);
    return Shape;
}

std::unique_ptr<TSemaphoreObject> GenerateProject(const TProjectShape &Shape, uint64_t Seed)
{
    return TGenerator(Shape, Seed).Run();
}

std::string OrderedProjectXml(int Entries, bool Descending)
{
    std::string Xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Project>"
                      "<CycleList><Cycle ID=\"3\" Description=\"c\" Offset=\"0\"><PhaseList>"
                      "<Phase ID=\"0\" PhaseNo=\"1\" Duration=\"30\"/></PhaseList></Cycle>"
                      "</CycleList><DayPlanList><DayPlan ID=\"0\" Description=\"d\"><ItemList>";
    // Spreads K over 0..Range-1 in proportion, with the product taken in long long; with 100000
    // entries and Range 1440, K = 50000 gives 720, which is 12:00. Descending reverses I, and
    // about 69 consecutive entries share each minute.
    auto Key = [&](int K, int Range) {
        int I = Descending ? Entries - 1 - K : K;
        return static_cast<int>(static_cast<long long>(I) * Range / Entries);
    };
    char Item[80];
    for (int K = 0; K < Entries; ++K) {
        // Odd K use cycle 1, and even K use cycle 3, the only cycle written in CycleList.
        int Minutes = Key(K, 24 * 60);
        // The built-in yellow blinking cycle and the user cycle take turns, so that
        // entries of equal time differ.
        std::snprintf(Item, sizeof Item, "<Item Hour=\"%d\" Minute=\"%d\" Cycle=\"%d\"/>",
                      Minutes / 60, Minutes % 60, K % 2 ? 1 : 3);
        Xml += Item;
    }
    Xml += "</ItemList></DayPlan></DayPlanList><WeekPlanList><WeekPlan ID=\"0\" "
           "Description=\"w\"><ItemList><Item DW=\"0\" DayPlan=\"0\"/></ItemList>"
           "</WeekPlan></WeekPlanList><YearPlan>";
    for (int K = 0; K < Entries; ++K) {
        // Dates use the same proportional key over DaysInPlanYear, so many consecutive entries
        // share one date.
        TPlanDate Date = TPlanDate::FromDayOfYear(Key(K, DaysInPlanYear));
        std::snprintf(Item, sizeof Item, "<Item Month=\"%d\" Day=\"%d\" WeekPlan=\"0\"/>",
                      Date.Month(), Date.Day());
        Xml += Item;
    }
    return Xml + "</YearPlan></Project>\n";
}

int ScaleFactor(const std::string &SizeName)
{
    if (SizeName == "limit")
        return 1;
    if (SizeName == "x10")
        return 10;
    if (SizeName == "x100")
        return 100;
    // Unknown names give 0, and ScaledShape(0) gives no user cycles, day plans, week plans or year
    // entries.
    return 0;
}
