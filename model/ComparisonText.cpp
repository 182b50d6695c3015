#include "model/ComparisonText.h"

#include "model/Cycles.h"
#include "model/PlanText.h"

namespace {

const char *const Arrow = " → ";

std::string Seconds(int Value)
{
    return std::to_string(Value) + " с";
}

std::string RefText(const TObjectRef &Ref)
{
    return Ref.Position < 0 ? "[Нет]" : NamedText(Ref.Name, Ref.Position);
}

std::string DayOfYearText(int Day)
{
    const TPlanDate Date = TPlanDate::FromDayOfYear(Day);
    return DateText(Date.Day(), Date.Month());
}

std::string PhaseText(int PhaseNo, int Duration)
{
    return PhaseName(PhaseNo) + " " + Seconds(Duration);
}

std::string UndefinedReason(TUndefined Why)
{
    switch (Why) {
    case TUndefined::NoYearEntries:
        return "в годовом плане нет записей";
    case TUndefined::NoEarlierDay:
        return "день недели не назначен";
    case TUndefined::NoSwitchPoint:
        return "нет переключений";
    case TUndefined::ForeignReference:
        return "ссылка на объект, которого нет";
    case TUndefined::None:
        break;
    }
    return "";
}

// A switch point or a year entry: its words and how its time or date reads.
struct TDatedWords {
    const char *Name, *Added, *Removed;
    std::string (*When)(int);
};

// First is the kind's field for a changed reference; moved, added and removed
// follow it in this order.
std::string DatedText(const TFieldChange &F, TField First, const TDatedWords &W)
{
    const std::string Name = W.Name;
    switch (static_cast<int>(F.Field) - static_cast<int>(First)) {
    case 0:
        return Name + " " + W.When(F.Before) + ": " + RefText(F.RefBefore) + Arrow +
               RefText(F.RefAfter);
    case 1:
        if (F.RefBefore.Name != F.RefAfter.Name)
            return Name + " " + W.When(F.Before) + " " + RefText(F.RefBefore) + Arrow +
                   W.When(F.After) + " " + RefText(F.RefAfter);
        return Name + " " + W.When(F.Before) + Arrow + W.When(F.After) + ": " + RefText(F.RefAfter);
    case 2:
        return W.Added + (" " + W.When(F.After)) + ": " + RefText(F.RefAfter);
    default:
        return W.Removed + (" " + W.When(F.Before)) + ": " + RefText(F.RefBefore);
    }
}

bool IsWholeYear(const TEffectRun &Run)
{
    return Run.First == TPlanDate::Encode(1, 1) && Run.Last == TPlanDate::Encode(12, 31);
}

} // namespace

std::string ComparisonTitle(const std::string &FileA, bool ImageA, const std::string &FileB,
                            bool ImageB)
{
    auto Side = [](const std::string &File, bool Image) {
        return "«" + File + "» (" + (Image ? "прошивка" : "проект") + ")";
    };
    return Side(FileA, ImageA) + Arrow + Side(FileB, ImageB);
}

std::string NoEffectText()
{
    return "изменений в работе нет";
}

std::string EffectTitle(const TEffect &Effect)
{
    if (Effect.Empty())
        return "На перекрёстке: " + NoEffectText();
    if (Effect.CommonRuns().empty())
        return "На перекрёстке меняется:";
    if (Effect.Runs().empty())
        return "На перекрёстке в високосном году: " + NoEffectText();
    return "На перекрёстке меняется (високосный год):";
}

std::string CommonYearTitle()
{
    return "В обычном (не високосном) году так же, кроме этих дней:";
}

std::string MinuteText(int Minute)
{
    if (Minute >= MinutesPerDay)
        return "24:00";
    return TTimeOfDay::FromMinutes(Minute).ToString();
}

std::string WeekDaysText(TWeekDays Days)
{
    if (Days == AllWeekDays)
        return "все дни";
    std::string Text;
    for (int Day = 0; Day < DaysInWeek; ++Day) {
        if (!(Days & (1u << Day)))
            continue;
        int Last = Day;
        while (Last + 1 < DaysInWeek && (Days & (1u << (Last + 1))))
            ++Last;
        if (!Text.empty())
            Text += ", ";
        Text += WeekDayShortName(Day);
        // Three days or more in a row read as a span.
        if (Last - Day >= 2) {
            Text += std::string("–") + WeekDayShortName(Last);
            Day = Last;
        }
    }
    return Text;
}

std::string RunDaysText(const TEffectRun &Run)
{
    std::string Days;
    if (IsWholeYear(Run))
        Days = "весь год";
    else if (Run.First == Run.Last)
        Days = DateText(Run.First.Day(), Run.First.Month());
    else if (Run.First.Month() == Run.Last.Month())
        Days = (Run.First.Day() < 10 ? "0" : "") + std::to_string(Run.First.Day()) + "–" +
               DateText(Run.Last.Day(), Run.Last.Month());
    else
        Days = DateText(Run.First.Day(), Run.First.Month()) + " – " +
               DateText(Run.Last.Day(), Run.Last.Month());
    return Days + ", " + WeekDaysText(Run.WeekDays);
}

std::string EffectCycleText(const TEffectCycle &Cycle, TCycleDetail Detail)
{
    if (!Cycle.Defined())
        return "не определено (" + UndefinedReason(Cycle.Undefined) + ")";
    const std::string &Name = Cycle.Cycle.Name;
    std::string Text = Name.empty() ? "цикл " + NamedText(Name, Cycle.Position)
                                    : NamedText(Name, Cycle.Position);
    Text += " (" + Seconds(Cycle.Length());
    if (Name.empty())
        Detail = {true, true};
    if (Detail.Phases) {
        std::string Phases;
        for (const TSchedulePhase &Phase : Cycle.Cycle.Phases)
            Phases += (Phases.empty() ? "" : ", ") + PhaseText(Phase.PhaseNo, Phase.Duration);
        Text += ": " + (Phases.empty() ? std::string("фаз нет") : Phases);
    }
    if (Detail.Offset)
        Text += (Detail.Phases ? "; " : ", ") + std::string("смещение ") +
                Seconds(Cycle.Cycle.Offset);
    return Text + ")";
}

std::string EffectWindowText(const TEffectWindow &Window)
{
    const TEffectCycle &Before = Window.Before, &After = Window.After;
    TCycleDetail Detail;
    if (Before.Defined() && After.Defined() &&
        EffectCycleText(Before) == EffectCycleText(After)) {
        Detail.Phases = Before.Cycle.Phases != After.Cycle.Phases;
        Detail.Offset = Before.Cycle.Offset != After.Cycle.Offset;
    }
    return MinuteText(Window.Start) + "–" + MinuteText(Window.End) + ": " +
           EffectCycleText(Before, Detail) + Arrow + EffectCycleText(After, Detail);
}

std::string NoStructureChangesText()
{
    return "изменений нет";
}

std::string StructureNotComparedText()
{
    return "не сравнивается (в прошивке нет имён)";
}

std::string StructureTitle(bool Compared, bool Empty)
{
    if (!Compared)
        return "Структура: " + StructureNotComparedText();
    return Empty ? "Структура: " + NoStructureChangesText() : "Структура:";
}

std::string ObjectKindText(TObjectKind Kind)
{
    switch (Kind) {
    case TObjectKind::Cycle:
        return "цикл";
    case TObjectKind::DayPlan:
        return "суточный план";
    case TObjectKind::WeekPlan:
        return "недельный план";
    case TObjectKind::YearPlan:
        return "годовой план";
    }
    return "";
}

std::string ChangeTitle(const TStructureChange &Change)
{
    const std::string Kind = ObjectKindText(Change.Kind);
    switch (Change.Change) {
    case TChangeKind::Added:
        return "добавлен " + Kind + " " + NamedText(Change.NameB, Change.PositionB);
    case TChangeKind::Removed:
        return "удалён " + Kind + " " + NamedText(Change.NameA, Change.PositionA);
    case TChangeKind::Changed:
        break;
    }
    if (Change.Kind == TObjectKind::YearPlan)
        return Kind;
    return Kind + " " + NamedText(Change.NameA, Change.PositionA);
}

std::string FieldText(const TFieldChange &F)
{
    const std::string Phase = "фаза " + std::to_string(F.Index + 1);
    switch (F.Field) {
    case TField::Name:
        return "название: " + RefText(F.RefBefore) + Arrow + RefText(F.RefAfter);
    case TField::Offset:
        return "смещение: " + Seconds(F.Before) + Arrow + Seconds(F.After);
    case TField::PhaseNo:
        return Phase + ": " + PhaseName(F.Before) + Arrow + PhaseName(F.After);
    case TField::PhaseDuration:
        return Phase + " (" + PhaseName(F.PhaseNo) + "): " + Seconds(F.Before) + Arrow +
               Seconds(F.After);
    case TField::PhaseAdded:
        return "добавлена " + Phase + ": " + PhaseText(F.PhaseNo, F.After);
    case TField::PhaseRemoved:
        return "удалена " + Phase + ": " + PhaseText(F.PhaseNo, F.Before);
    case TField::SwitchCycle:
    case TField::SwitchMoved:
    case TField::SwitchAdded:
    case TField::SwitchRemoved:
        return DatedText(F, TField::SwitchCycle, {"переключение", "добавлено переключение",
                                                  "удалено переключение", MinuteText});
    case TField::Day:
        return std::string(WeekDayName(F.Index)) + ": " + RefText(F.RefBefore) + Arrow +
               RefText(F.RefAfter);
    case TField::EntryWeekPlan:
    case TField::EntryMoved:
    case TField::EntryAdded:
    case TField::EntryRemoved:
        return DatedText(F, TField::EntryWeekPlan,
                         {"запись", "добавлена запись", "удалена запись", DayOfYearText});
    }
    return "";
}
