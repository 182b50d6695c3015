/*
 * A table of named edit cases for the command tests, each applying one TProjectDocument command to
 * a target picked at random through RandomProjectMaker. The helpers pick targets: any cycle, a
 * user cycle (index 3 and up), a plan with entries, or an object with no users for deletion. Each
 * case answers false when there is no target or when the chosen value equals the current one, so a
 * true answer means the document was asked to change something. Paste cases that the document may
 * refuse go through Refusable. Named finds a case by its name, and Saved gives the project's XML
 * text for comparing states.
 */
#pragma once
// Every edit the document offers, applied to a target drawn at random from the
// project at hand: the table the command tests run (with the document alone,
// and through the window with its pages). A case answers false when the
// project offers no target for it (no unused cycle to delete, ...).

#include "../model/RandomProject.h"

#include "document/ProjectDocument.h"
#include "files/ProjectFile.h"
#include "model/PasteText.h"
#include "model/SemObjs.h"

#include <functional>
#include <string>
#include <vector>

struct TCommandCase {
    const char *Name;
    // True when an edit command was issued on the document; false when the case found nothing to
    // do.
    std::function<bool(TProjectDocument &Document, RandomProjectMaker &Random)> Apply;
};

namespace CommandCases {

// Read-only access to the document's project, used by every picker below.
inline const TSemaphoreObject &P(const TProjectDocument &Document) { return Document.Project(); }

// A user cycle, or none when there is none.
inline TCycle *AnyUserCycle(const TProjectDocument &D, RandomProjectMaker &R)
{
    // Indices 0 to 2 are never counted as user cycles: with CycleCount 5, Users is 2 and the pick
    // is cycle 3 plus a random offset among those two.
    const int Users = P(D).CycleCount() - 3;
    return Users > 0 ? P(D).GetCycle(3 + R.Below(Users)) : nullptr;
}

inline TCycle *AnyCycle(const TProjectDocument &D, RandomProjectMaker &R)
{
    // Unlike AnyUserCycle, this may pick one of the first three cycles, for example as the cycle
    // of a switch point.
    return P(D).GetCycle(R.Below(P(D).CycleCount()));
}

// A user cycle with phases.
inline TCycle *CycleWithPhases(const TProjectDocument &D, RandomProjectMaker &R)
{
    TCycle *Cycle = AnyUserCycle(D, R);
    return Cycle && Cycle->PhaseCount() > 0 ? Cycle : nullptr;
}

inline TDayPlan *AnyDayPlan(const TProjectDocument &D, RandomProjectMaker &R)
{
    const int Count = P(D).DayPlanCount();
    // Null when the project has no day plans, so callers turn it into false.
    return Count > 0 ? P(D).GetDayPlan(R.Below(Count)) : nullptr;
}

inline TDayPlan *DayPlanWithEntries(const TProjectDocument &D, RandomProjectMaker &R)
{
    TDayPlan *Plan = AnyDayPlan(D, R);
    return Plan && Plan->Count() > 0 ? Plan : nullptr;
}

inline TWeekPlan *AnyWeekPlan(const TProjectDocument &D, RandomProjectMaker &R)
{
    const int Count = P(D).WeekPlanCount();
    return Count > 0 ? P(D).GetWeekPlan(R.Below(Count)) : nullptr;
}

// An object of the list that nothing uses (the first found from a random start).
template <class T>
T *Unused(int Count, const std::function<T *(int)> &At, RandomProjectMaker &R, int First = 0)
{
    // A list with no objects at or after First gives nothing to scan.
    if (Count <= First)
        return nullptr;
    // The scan starts at a random index and wraps, visiting each candidate once. With Count 6,
    // First 3 and Start 5 it visits 5, 3, 4 and returns the first one with UsageCount 0.
    const int Start = First + R.Below(Count - First);
    for (int K = 0; K < Count - First; ++K) {
        T *Object = At(First + (Start - First + K) % (Count - First));
        if (Object->UsageCount() == 0)
            return Object;
    }
    return nullptr;
}

inline std::string AnyName(RandomProjectMaker &R)
{
    static const char *const Names[] = {"Утро", "Пик & ночь", "<Север>", "Будни", "Лето 2"};
    // One of five fixed names followed by a number below 100. It may equal the current name, which
    // the rename cases check for and then answer false.
    return Names[R.Below(5)] + std::to_string(R.Below(100));
}

// Phase numbers run from 1 to 12.
inline uint8_t AnyPhaseNo(RandomProjectMaker &R) { return static_cast<uint8_t>(1 + R.Below(12)); }

// Copied objects of a project the random maker makes: what a paste from a
// second window brings.
inline TFragment ForeignFragment(RandomProjectMaker &R)
{
    // Each call makes a whole second project and copies one of its objects, so the fragment refers
    // to nothing in the document it is pasted into.
    const auto Other = R.Make();
    const TSemaphoreObject &O = *Other;
    switch (R.Below(5)) {
    case 0:
        return CycleFragment(*O.GetCycle(3 + R.Below(O.CycleCount() - 3)));
    case 1:
        return DayPlanFragment(*O.GetDayPlan(R.Below(O.DayPlanCount())));
    case 2:
        return WeekPlanFragment(*O.GetWeekPlan(R.Below(O.WeekPlanCount())));
    case 3:
        // With an empty year plan, a week plan is copied instead.
        return O.YearPlan()->Count() > 0 ? YearEntryFragment(*O.YearPlan(), 0, 1)
                                          : WeekPlanFragment(*O.GetWeekPlan(0));
    default: {
        const TDayPlan *Plan = O.GetDayPlan(R.Below(O.DayPlanCount()));
        // A day plan without switch points falls back to copying cycle 3.
        return Plan->Count() > 0 ? SwitchPointFragment(*Plan, 0, 1 + R.Below(Plan->Count()))
                                 : CycleFragment(*O.GetCycle(3));
    }
    }
}

// Phases 1..12 of 1..Room seconds in all, at least one.
inline std::vector<TPhaseValue> AnyPhases(RandomProjectMaker &R, int Room)
{
    std::vector<TPhaseValue> Phases;
    // The first phase is always added while Room is positive, and each further one only with a 60
    // percent chance. Durations are capped at 60 and at the room left, so the total never exceeds
    // the starting Room: with Room 70 the first phase takes 1 to 60 seconds and the rest must fit
    // in what remains.
    while (Room > 0 && (Phases.empty() || R.Chance(60))) {
        const int Duration = 1 + R.Below(std::min(Room, 60));
        // The duration is at most 60, so it fits uint8_t unchanged.
        Phases.push_back({AnyPhaseNo(R), static_cast<uint8_t>(Duration)});
        Room -= Duration;
    }
    return Phases;
}

// An edit a paste may refuse (a time or date taken, a cycle too long): false then.
template <class F>
bool Refusable(F Edit)
{
    try {
        Edit();
        return true;
    } catch (const EPasteError &) {
        return false;
    }
}

inline const std::vector<TCommandCase> &All()
{
    using D = TProjectDocument;
    using R = RandomProjectMaker;
    // Built once on the first call and shared by every later call.
    static const std::vector<TCommandCase> Cases = {
        {"NewCycle", [](D &Doc, R &) { return Doc.NewCycle() != nullptr; }},
        {"CloneCycle",
         [](D &Doc, R &Rnd) {
             TCycle *Source = AnyUserCycle(Doc, Rnd);
             return Source && Doc.CloneCycle(Source);
         }},
        {"DeleteCycle",
         [](D &Doc, R &Rnd) {
             // Passing First = 3 keeps the first three cycles out of the deletion candidates.
             TCycle *Cycle = Unused<TCycle>(
                 P(Doc).CycleCount(), [&](int I) { return P(Doc).GetCycle(I); }, Rnd, 3);
             return Cycle && Doc.DeleteCycle(Cycle);
         }},
        {"RenameCycle",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             const std::string Name = AnyName(Rnd);
             // A rename to the same name would not change the project, so it counts as no target.
             if (!Cycle || Name == Cycle->Name())
                 return false;
             Doc.RenameCycle(Cycle, Name);
             return true;
         }},
        {"SetCycleOffset",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             if (!Cycle)
                 return false;
             // Adding 1 to 200 and wrapping to uint8_t can never land back on the old offset,
             // since no step is a multiple of 256, so every call is a real change.
             Doc.SetCycleOffset(Cycle, static_cast<uint8_t>(Cycle->Offset() + 1 + Rnd.Below(200)));
             return true;
         }},
        {"AddPhase",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             // The position may equal PhaseCount, which inserts at the end.
             return Cycle &&
                    Doc.AddPhase(Cycle, Rnd.Below(Cycle->PhaseCount() + 1), AnyPhaseNo(Rnd));
         }},
        {"DeletePhase",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = CycleWithPhases(Doc, Rnd);
             if (!Cycle)
                 return false;
             Doc.DeletePhase(Cycle, Rnd.Below(Cycle->PhaseCount()));
             return true;
         }},
        {"SetPhaseNo",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = CycleWithPhases(Doc, Rnd);
             if (!Cycle)
                 return false;
             const int Index = Rnd.Below(Cycle->PhaseCount());
             // Moves to the next phase number, with 12 wrapping to 1, so the new number always
             // differs.
             Doc.SetPhaseNo(Cycle, Index, static_cast<uint8_t>(Cycle->PhaseNoAt(Index) % 12 + 1));
             return true;
         }},
        {"SetPhaseDuration",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = CycleWithPhases(Doc, Rnd);
             if (!Cycle)
                 return false;
             const int Index = Rnd.Below(Cycle->PhaseCount());
             // The maximum is raised to at least 1 so Below gets a positive bound, and capped at
             // 255 so the duration fits uint8_t. A duration equal to the current one is treated as
             // no change.
             const int Max = std::max(Cycle->GetMaxPhaseDuration(Index), 1);
             const int Duration = 1 + Rnd.Below(std::min(Max, 255));
             if (Duration == Cycle->DurationAt(Index))
                 return false;
             Doc.SetPhaseDuration(Cycle, Index, static_cast<uint8_t>(Duration));
             return true;
         }},
        {"MovePhase",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = CycleWithPhases(Doc, Rnd);
             if (!Cycle || Cycle->PhaseCount() < 2)
                 return false;
             const int From = Rnd.Below(Cycle->PhaseCount());
             // To never equals From: with 3 phases and From 2, the step is 1 or 2, giving To 0 or
             // 1.
             const int To = (From + 1 + Rnd.Below(Cycle->PhaseCount() - 1)) % Cycle->PhaseCount();
             Doc.MovePhase(Cycle, From, To);
             return true;
         }},
        {"NewDayPlan", [](D &Doc, R &) { return Doc.NewDayPlan() != nullptr; }},
        {"CloneDayPlan",
         [](D &Doc, R &Rnd) {
             TDayPlan *Source = AnyDayPlan(Doc, Rnd);
             return Source && Doc.CloneDayPlan(Source);
         }},
        {"DeleteDayPlan",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = Unused<TDayPlan>(
                 P(Doc).DayPlanCount(), [&](int I) { return P(Doc).GetDayPlan(I); }, Rnd);
             return Plan && Doc.DeleteDayPlan(Plan);
         }},
        {"RenameDayPlan",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
             const std::string Name = AnyName(Rnd);
             if (!Plan || Name == Plan->Name())
                 return false;
             Doc.RenameDayPlan(Plan, Name);
             return true;
         }},
        {"AddSwitchPoint",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
             if (!Plan)
                 return false;
             // After runs from -1 to Count - 1, where -1 inserts before the first entry. Only an
             // existing entry is asked whether another may follow it.
             const int After = Rnd.Below(Plan->Count() + 1) - 1;
             if (After >= 0 && !Plan->CanInsertAfter(Plan->GetItem(After)))
                 return false;
             Doc.AddSwitchPoint(Plan, After, AnyCycle(Doc, Rnd));
             return true;
         }},
        {"DeleteSwitchPoint",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = DayPlanWithEntries(Doc, Rnd);
             if (!Plan)
                 return false;
             Doc.DeleteSwitchPoint(Plan, Rnd.Below(Plan->Count()));
             return true;
         }},
        {"SetSwitchPointTime",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = DayPlanWithEntries(Doc, Rnd);
             if (!Plan)
                 return false;
             const int Index = Rnd.Below(Plan->Count());
             const TTimeOfDay Time = TTimeOfDay::FromMinutes(Rnd.Below(24 * 60));
             // The document is only asked when the new time differs, and its own answer becomes
             // the result.
             return Time != Plan->TimeAt(Index) && Doc.SetSwitchPointTime(Plan, Index, Time);
         }},
        {"SetSwitchPointCycle",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = DayPlanWithEntries(Doc, Rnd);
             if (!Plan)
                 return false;
             const int Index = Rnd.Below(Plan->Count());
             TCycle *Cycle = AnyCycle(Doc, Rnd);
             if (Cycle == Plan->CycleAt(Index))
                 return false;
             Doc.SetSwitchPointCycle(Plan, Index, Cycle);
             return true;
         }},
        {"NewWeekPlan", [](D &Doc, R &) { return Doc.NewWeekPlan() != nullptr; }},
        {"CloneWeekPlan",
         [](D &Doc, R &Rnd) {
             TWeekPlan *Source = AnyWeekPlan(Doc, Rnd);
             return Source && Doc.CloneWeekPlan(Source);
         }},
        {"DeleteWeekPlan",
         [](D &Doc, R &Rnd) {
             TWeekPlan *Plan = Unused<TWeekPlan>(
                 P(Doc).WeekPlanCount(), [&](int I) { return P(Doc).GetWeekPlan(I); }, Rnd);
             return Plan && Doc.DeleteWeekPlan(Plan);
         }},
        {"RenameWeekPlan",
         [](D &Doc, R &Rnd) {
             TWeekPlan *Plan = AnyWeekPlan(Doc, Rnd);
             const std::string Name = AnyName(Rnd);
             if (!Plan || Name == Plan->Name())
                 return false;
             Doc.RenameWeekPlan(Plan, Name);
             return true;
         }},
        {"SetWeekDay",
         [](D &Doc, R &Rnd) {
             TWeekPlan *Plan = AnyWeekPlan(Doc, Rnd);
             if (!Plan)
                 return false;
             const int Day = Rnd.Below(DaysInWeek);
             // One time in four the day is cleared to no day plan.
             TDayPlan *DayPlan = Rnd.Chance(25) ? nullptr : AnyDayPlan(Doc, Rnd);
             if (DayPlan == Plan->GetDay(Day))
                 return false;
             Doc.SetWeekDay(Plan, Day, DayPlan);
             return true;
         }},
        {"SetWeekDays",
         [](D &Doc, R &Rnd) {
             TWeekPlan *Plan = AnyWeekPlan(Doc, Rnd);
             if (!Plan)
                 return false;
             const int First = Rnd.Below(DaysInWeek);
             // Last runs from First to the week's last day, so the range always holds at least one
             // day.
             const int Last = First + Rnd.Below(DaysInWeek - First);
             TDayPlan *DayPlan = Rnd.Chance(25) ? nullptr : AnyDayPlan(Doc, Rnd);
             bool Changes = false;
             for (int Day = First; Day <= Last; ++Day)
                 Changes = Changes || DayPlan != Plan->GetDay(Day);
             if (!Changes)
                 return false;
             Doc.SetWeekDays(Plan, First, Last, DayPlan);
             return true;
         }},
        {"AddYearEntry",
         [](D &Doc, R &Rnd) {
             TWeekPlan *WeekPlan = AnyWeekPlan(Doc, Rnd);
             const TYearPlan &Year = *P(Doc).YearPlan();
             // The same After scheme as switch points: -1 inserts at the start of the year plan.
             const int After = Rnd.Below(Year.Count() + 1) - 1;
             if (!WeekPlan || (After >= 0 && !Year.CanInsertAfter(Year.GetItem(After))))
                 return false;
             Doc.AddYearEntry(After, WeekPlan);
             return true;
         }},
        {"DeleteYearEntry",
         [](D &Doc, R &Rnd) {
             const int Count = P(Doc).YearPlan()->Count();
             if (Count == 0)
                 return false;
             Doc.DeleteYearEntry(Rnd.Below(Count));
             return true;
         }},
        {"SetYearEntryDate",
         [](D &Doc, R &Rnd) {
             const TYearPlan &Year = *P(Doc).YearPlan();
             if (Year.Count() == 0)
                 return false;
             const int Index = Rnd.Below(Year.Count());
             const TPlanDate Date = TPlanDate::FromDayOfYear(Rnd.Below(DaysInPlanYear));
             // An unchanged date counts as no edit; otherwise the document's answer is returned.
             return Date != Year.GetItem(Index)->Date() && Doc.SetYearEntryDate(Index, Date);
         }},
        {"SetYearEntryWeekPlan",
         [](D &Doc, R &Rnd) {
             const TYearPlan &Year = *P(Doc).YearPlan();
             TWeekPlan *WeekPlan = AnyWeekPlan(Doc, Rnd);
             if (Year.Count() == 0 || !WeekPlan)
                 return false;
             const int Index = Rnd.Below(Year.Count());
             if (Year.GetItem(Index)->WeekPlan() == WeekPlan)
                 return false;
             Doc.SetYearEntryWeekPlan(Index, WeekPlan);
             return true;
         }},
        {"AddPhaseWithDuration",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             return Cycle && Doc.AddPhase(Cycle, Rnd.Below(Cycle->PhaseCount() + 1),
                                          AnyPhaseNo(Rnd), static_cast<uint8_t>(1 + Rnd.Below(40)));
         }},
        {"SetPhases",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             if (!Cycle)
                 return false;
             // The whole phase list is replaced with one built to fit MaxCycleLength.
             Doc.SetPhases(Cycle, AnyPhases(Rnd, MaxCycleLength));
             return true;
         }},
        {"PastePhases",
         [](D &Doc, R &Rnd) {
             TCycle *Cycle = AnyUserCycle(Doc, Rnd);
             // A cycle already at the maximum length leaves no room to paste into.
             if (!Cycle || Cycle->Length() >= MaxCycleLength)
                 return false;
             // The pasted phases are sized to the room left, so the cycle cannot grow past
             // MaxCycleLength.
             Doc.PastePhases(Cycle, Rnd.Below(Cycle->PhaseCount() + 1),
                             AnyPhases(Rnd, MaxCycleLength - Cycle->Length()));
             return true;
         }},
        {"AddSwitchPointAt",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
             // A negative index from the document counts as refused.
             return Plan && Doc.AddSwitchPointAt(Plan, TTimeOfDay::FromMinutes(Rnd.Below(24 * 60)),
                                                 AnyCycle(Doc, Rnd)) >= 0;
         }},
        {"PasteSwitchPointLines",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
             if (!Plan)
                 return false;
             std::vector<TPastedSwitchPoint> Points;
             for (int K = 0; K < 1 + Rnd.Below(3); ++K)
                 Points.push_back({TTimeOfDay::FromMinutes(K * 480 + Rnd.Below(480)),
                                   AnyCycle(Doc, Rnd)});
             return Refusable([&] { Doc.PasteSwitchPoints(Plan, Points); });
         }},
        {"PasteYearEntryLines",
         [](D &Doc, R &Rnd) {
             TWeekPlan *WeekPlan = AnyWeekPlan(Doc, Rnd);
             if (!WeekPlan)
                 return false;
             std::vector<TPastedYearEntry> Entries;
             for (int K = 0; K < 1 + Rnd.Below(3); ++K)
                 Entries.push_back({TPlanDate::FromDayOfYear(K * 122 + Rnd.Below(122)), WeekPlan});
             return Refusable([&] { Doc.PasteYearEntries(Entries); });
         }},
        {"PasteOwnObject",
         [](D &Doc, R &Rnd) {
             TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
             TWeekPlan *Week = AnyWeekPlan(Doc, Rnd);
             if (!Plan || !Week)
                 return false;
             // A copy of one of the document's own plans is pasted back into the same document.
             Doc.PasteObjects(Rnd.Chance(50) ? DayPlanFragment(*Plan) : WeekPlanFragment(*Week));
             return true;
         }},
        {"PasteForeignObject",
         [](D &Doc, R &Rnd) {
             const TFragment Fragment = ForeignFragment(Rnd);
             // Switch points need a day plan to go into; every other fragment is pasted as
             // objects.
             if (Fragment.Kind == TFragmentKind::SwitchPoints) {
                 TDayPlan *Plan = AnyDayPlan(Doc, Rnd);
                 return Plan && Refusable([&] { Doc.PasteSwitchPoints(Plan, Fragment); });
             }
             return Refusable([&] { Doc.PasteObjects(Fragment); });
         }},
        // As the properties dialog sets it: some fields at once, others emptied.
        {"SetIdentity",
         [](D &Doc, R &Rnd) {
             TProjectIdentity Identity = P(Doc).Identity();
             // Each field is touched with a 50 percent chance, and a touched field is emptied 30
             // percent of the time, otherwise given a random name.
             for (const TIdentityField &Field : IdentityFields)
                 if (Rnd.Chance(50))
                     Identity.*Field.Value = Rnd.Chance(30) ? std::string() : AnyName(Rnd);
             // An identity equal to the current one counts as no edit.
             if (Identity == P(Doc).Identity())
                 return false;
             Doc.SetIdentity(Identity);
             return true;
         }},
    };
    return Cases;
}

inline const TCommandCase &Named(const QString &Name)
{
    for (const TCommandCase &Case : All())
        if (Name == QLatin1String(Case.Name))
            return Case;
    // An unknown name gets a case that always answers false, so it issues no edit.
    static const TCommandCase Missing{"missing", [](TProjectDocument &, RandomProjectMaker &) {
                                          return false;
                                      }};
    return Missing;
}

// The bytes SaveProject writes, the banner dated at a fixed time.
inline std::string Saved(const TProjectDocument &Document)
{
    return ProjectToXml(Document.Project(), 0);
}

} // namespace CommandCases
