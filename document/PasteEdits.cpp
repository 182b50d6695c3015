// Pastes and rows entered whole: each one undo step made of the plain steps
// the other edits use (an object made, a row put in), so undo and redo move
// exactly the same objects and rows.

#include "document/EditTexts.h"
#include "document/ObjectCommands.h"
#include "document/RowCommands.h"

#include <algorithm>

namespace {

// The step that makes the K-th new object of Merge at the end of its list.
template <class T>
TDocumentCommand *MakeStep(TProjectDocument &Document, TSemaphoreObject *P,
                           std::function<T *()> Make)
{
    // Position -1 stands until the step first runs. Make then makes the object through the merge
    // and reports where the project's list holds it, which becomes the step's position.
    return NewObjectCommand<T>(Document, P, {TKind<T>::Layer, P, -1},
                               [P, Make] { return TKind<T>::IndexOf(*P, Make()); });
}

// «Утро», «Будни» and 2 more: the names of what a paste added, for its step's text.
QString AddedNames(const TMergeSummary &Summary)
{
    // Each added object's name is quoted and the names are joined by a comma, so two added objects
    // give «Утро», «Будни».
    QStringList Names;
    for (const TMergedObject &Object : Summary.Added)
        Names << QuotedName(Object.Name);
    return Names.join(QStringLiteral(", "));
}

// Copied rows come from one list, where each time or date stands once; a
// fragment made by hand may say otherwise.
template <class T>
void CheckDistinct(std::vector<T> Keys)
{
    // Keys comes by value, so sorting leaves the caller's list in its order. Times 06:30, 07:00,
    // 06:30 sort to 06:30, 06:30, 07:00; adjacent_find finds the pair and the paste throws.
    std::sort(Keys.begin(), Keys.end());
    if (std::adjacent_find(Keys.begin(), Keys.end()) != Keys.end())
        throw EPasteError(LUMIVAR_TEXT("PasteEdits", "Скопированные записи дважды называют одно "
                                                     "время или дату; ничего не вставлено"));
}

} // namespace

void TProjectDocument::CheckEditable(const TCycle *Cycle) const
{
    // A cycle outside the project throws here, and a built-in one throws an EPasteError naming it.
    PlaceOf(Cycle);
    if (IsEmbeddedCycle(Cycle))
        throw EPasteError(TText(LUMIVAR_TEXT("PasteEdits", "Встроенный цикл %1 не изменяется"),
                                {Cycle->Name()}));
}

void TProjectDocument::CheckFreeTimes(const TDayPlan *Plan,
                                      const std::vector<TTimeOfDay> &Times) const
{
    // This runs before any command is made, so the first clash leaves project and stack untouched;
    // its text names the plan and the time.
    for (const TTimeOfDay Time : Times)
        if (!Plan->IsTimeFree(nullptr, Time))
            throw EPasteError(TText(
                LUMIVAR_TEXT("PasteEdits",
                             "В суточном плане %1 уже есть запись на %2; ничего не вставлено"),
                {Plan->Name(), Time.ToString()}));
}

void TProjectDocument::CheckFreeDates(const std::vector<TPlanDate> &Dates) const
{
    // This is the same check against the project's year plan, with the date named through
    // DateText.
    for (const TPlanDate Date : Dates)
        if (!FProject->YearPlan()->IsDateFree(nullptr, Date))
            throw EPasteError(TText(
                LUMIVAR_TEXT("PasteEdits",
                             "В годовом плане уже есть запись на %1; ничего не вставлено"),
                {DateText(Date).toStdString()}));
}

void TProjectDocument::AddMergeSteps(TStepsCommand &Command, TFragmentMerge &Merge)
{
    TSemaphoreObject *P = FProject.get();
    // Cycles come first, then day plans, then week plans; the steps run in this order and are
    // undone in reverse. Merge is captured by reference and read only while a step's Make runs,
    // which happens once, during Push's first Do, within the caller's scope.
    for (int K = 0; K < Merge.NewCycles(); ++K)
        Command.Add(MakeStep<TCycle>(*this, P, [&Merge, P, K] { return Merge.MakeCycle(*P, K); }));
    for (int K = 0; K < Merge.NewDayPlans(); ++K)
        Command.Add(
            MakeStep<TDayPlan>(*this, P, [&Merge, P, K] { return Merge.MakeDayPlan(*P, K); }));
    for (int K = 0; K < Merge.NewWeekPlans(); ++K)
        Command.Add(
            MakeStep<TWeekPlan>(*this, P, [&Merge, P, K] { return Merge.MakeWeekPlan(*P, K); }));
}

void TProjectDocument::AddPhaseSteps(TStepsCommand &Command, TCycle *Cycle, int Index,
                                     const std::vector<TPhaseValue> &Phases)
{
    for (size_t K = 0; K < Phases.size(); ++K) {
        // The K-th phase lands at Index + K: pasting three phases at 2 puts them at 2, 3 and 4,
        // each step after the one before it.
        const int At = Index + static_cast<int>(K);
        const TPhaseValue Phase = Phases[K];
        Command.Add(new TPhaseCommand(
            *this, {TLayer::Phases, Cycle, -1},
            [Cycle, At, Phase] {
                // Make returns the position it put the phase at, which the step keeps for its
                // later undo and redo.
                Cycle->PutPhase(At, Phase);
                return At;
            },
            TakePhase(Cycle), PutPhase(Cycle), false));
    }
}

TMergeSummary TProjectDocument::PasteObjects(const TFragment &Fragment)
{
    // Only object lists and year entries are accepted; anything else throws before a step is made.
    const bool Objects = Fragment.Kind == TFragmentKind::Cycles ||
                         Fragment.Kind == TFragmentKind::DayPlans ||
                         Fragment.Kind == TFragmentKind::WeekPlans;
    if (!Objects && Fragment.Kind != TFragmentKind::YearEntries)
        throw EPasteError(LUMIVAR_TEXT("PasteEdits", "Скопированные строки вставляются только "
                                                     "в цикл или суточный план"));
    // These are the fragment's own year-plan entries; for an object fragment they are checked and
    // pasted too.
    const TYearPlan &Entries = *Fragment.Project->YearPlan();
    std::vector<TPlanDate> Dates;
    for (int I = 0; I < Entries.Count(); ++I)
        Dates.push_back(Entries.GetItem(I)->Date());
    CheckDistinct(Dates);
    CheckFreeDates(Dates);
    // The merge is made only after both checks, so a rejected paste never builds it.
    TFragmentMerge Merge(*FProject, Fragment);
    auto *Command = new TStepsCommand(*this);
    AddMergeSteps(*Command, Merge);
    TYearPlan *Year = FProject->YearPlan();
    for (int I = 0; I < Entries.Count(); ++I) {
        const TYearPlanItem *Entry = Entries.GetItem(I);
        Command->Add(new TYearEntryCommand(
            *this, {TLayer::YearPlan, Year, -1},
            [Year, Entry, &Merge] {
                // Each entry's week plan is mapped into the project through the merge. The year
                // plan places the entry by date, so the position is read back with IndexOf
                // afterwards.
                return Year->IndexOf(Year->AddItem(Merge.WeekPlanFor(Entry->WeekPlan()),
                                                   Entry->Date()));
            },
            TakeEntry(Year), PutEntry(Year), true));
    }
    // After the first step the summary holds what was added; year entries alone are named only by
    // their count.
    Push(Command, [&] {
        if (!Objects)
            return tr("вставка записей годового плана: %n", nullptr, Entries.Count());
        return tr("вставка %1").arg(AddedNames(Merge.Summary()));
    });
    return Merge.Summary();
}

TMergeSummary TProjectDocument::PastePhases(TCycle *Cycle, int Index, const TFragment &Fragment)
{
    // A copied cycle is accepted too, and its phases are pasted.
    if (Fragment.Kind != TFragmentKind::Phases && Fragment.Kind != TFragmentKind::Cycles)
        throw EPasteError(LUMIVAR_TEXT("PasteEdits", "В цикл вставляются только фазы"));
    CheckFragmentShape(Fragment);
    std::vector<TPhaseValue> Phases;
    for (int I = 0; I < Fragment.Project->CycleCount(); ++I) {
        const TCycle *Copied = Fragment.Project->GetCycle(I);
        // The embedded test sits in the loop's condition, so a built-in cycle contributes no
        // phases, and the others' phases follow one another in fragment order. Nothing new is
        // made, hence the empty summary.
        for (int K = 0; !IsEmbeddedCycle(Copied) && K < Copied->PhaseCount(); ++K)
            Phases.push_back({Copied->PhaseNoAt(K), Copied->DurationAt(K)});
    }
    PastePhases(Cycle, Index, Phases);
    return {};
}

void TProjectDocument::PastePhases(TCycle *Cycle, int Index, const std::vector<TPhaseValue> &Phases)
{
    CheckEditable(Cycle);
    // Index may equal PhaseCount, which appends after the last phase.
    if (Index < 0 || Index > Cycle->PhaseCount())
        throw EListError(Index);
    CheckCycleLength(*Cycle, Phases, false);
    auto *Command = new TStepsCommand(*this);
    AddPhaseSteps(*Command, Cycle, Index, Phases);
    Push(Command, [&] {
        return tr("вставка фаз в цикл %1: %n", nullptr, static_cast<int>(Phases.size()))
            .arg(QuotedName(Cycle->Name()));
    });
}

void TProjectDocument::SetPhases(TCycle *Cycle, const std::vector<TPhaseValue> &Phases)
{
    CheckEditable(Cycle);
    CheckCycleLength(*Cycle, Phases, true);
    auto *Command = new TStepsCommand(*this);
    // The old phases go from the last, so that each step names a position that stays.
    for (int I = Cycle->PhaseCount() - 1; I >= 0; --I)
        Command->Add(new TPhaseCommand(*this, {TLayer::Phases, Cycle, I}, TakePhase(Cycle),
                                       PutPhase(Cycle), false));
    // Undo runs in reverse: the new phases go out first, then the old ones come back at 0, 1 and 2
    // for a cycle of three, each into the gap it left.
    AddPhaseSteps(*Command, Cycle, 0, Phases);
    Push(Command, [&] { return tr("ввод фаз цикла %1").arg(QuotedName(Cycle->Name())); });
}

TMergeSummary TProjectDocument::PasteSwitchPoints(TDayPlan *Plan, const TFragment &Fragment)
{
    if (Fragment.Kind != TFragmentKind::SwitchPoints)
        throw EPasteError(LUMIVAR_TEXT("PasteEdits", "В суточный план вставляются только его записи"));
    PlaceOf(Plan);
    // The points' times are gathered from every copied day plan and checked against each other and
    // against Plan before anything is built.
    std::vector<TTimeOfDay> Times;
    for (int I = 0; I < Fragment.Project->DayPlanCount(); ++I)
        for (int K = 0; K < Fragment.Project->GetDayPlan(I)->Count(); ++K)
            Times.push_back(Fragment.Project->GetDayPlan(I)->TimeAt(K));
    CheckDistinct(Times);
    CheckFreeTimes(Plan, Times);
    TFragmentMerge Merge(*FProject, Fragment);
    auto *Command = new TStepsCommand(*this);
    AddMergeSteps(*Command, Merge);
    for (int I = 0; I < Fragment.Project->DayPlanCount(); ++I) {
        const TDayPlan *Copied = Fragment.Project->GetDayPlan(I);
        for (int K = 0; K < Copied->Count(); ++K)
            Command->Add(new TSwitchPointCommand(
                *this, {TLayer::SwitchPoints, Plan, -1},
                [Plan, Copied, K, &Merge] {
                    // Each copied point's cycle is mapped through the merge. The plan places the
                    // point by time, so its position is read back with IndexOf. Usage is true
                    // because a point refers to a cycle.
                    return Plan->IndexOf(
                        Plan->AddItem(Merge.CycleFor(Copied->CycleAt(K)), Copied->TimeAt(K)));
                },
                TakeSwitchPoint(Plan), PutSwitchPoint(Plan), true));
    }
    Push(Command, [&] {
        return tr("вставка записей в суточный план %1: %n", nullptr, static_cast<int>(Times.size()))
            .arg(QuotedName(Plan->Name()));
    });
    return Merge.Summary();
}

void TProjectDocument::PasteSwitchPoints(TDayPlan *Plan,
                                         const std::vector<TPastedSwitchPoint> &Points)
{
    PlaceOf(Plan);
    std::vector<TTimeOfDay> Times;
    for (const TPastedSwitchPoint &Point : Points) {
        // Each point's cycle must belong to the project; PlaceOf throws otherwise, before any step
        // exists.
        PlaceOf(Point.Cycle);
        Times.push_back(Point.Time);
    }
    CheckFreeTimes(Plan, Times);
    auto *Command = new TStepsCommand(*this);
    for (const TPastedSwitchPoint &Point : Points)
        Command->Add(new TSwitchPointCommand(
            *this, {TLayer::SwitchPoints, Plan, -1},
            [Plan, Point] { return Plan->IndexOf(Plan->AddItem(Point.Cycle, Point.Time)); },
            TakeSwitchPoint(Plan), PutSwitchPoint(Plan), true));
    Push(Command, [&] {
        return tr("вставка записей в суточный план %1: %n", nullptr, static_cast<int>(Times.size()))
            .arg(QuotedName(Plan->Name()));
    });
}

void TProjectDocument::PasteYearEntries(const std::vector<TPastedYearEntry> &Entries)
{
    std::vector<TPlanDate> Dates;
    for (const TPastedYearEntry &Entry : Entries) {
        // Each week plan must belong to the project, and this is checked before the dates.
        PlaceOf(Entry.WeekPlan);
        Dates.push_back(Entry.Date);
    }
    CheckFreeDates(Dates);
    TYearPlan *Year = FProject->YearPlan();
    auto *Command = new TStepsCommand(*this);
    for (const TPastedYearEntry &Entry : Entries)
        Command->Add(new TYearEntryCommand(
            *this, {TLayer::YearPlan, Year, -1},
            [Year, Entry] { return Year->IndexOf(Year->AddItem(Entry.WeekPlan, Entry.Date)); },
            TakeEntry(Year), PutEntry(Year), true));
    Push(Command, [&] {
        return tr("вставка записей годового плана: %n", nullptr, static_cast<int>(Entries.size()));
    });
}
