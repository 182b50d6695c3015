/*
 * Builds every piece of comparison text as a TText, so one call gives both the Russian string and
 * the words for the reader's language. The titles pick among fixed templates from the state of the
 * effect or the structure. Effect runs and cycle windows are put together from date, weekday,
 * minute and second parts, joined with fixed separators. Structure changes go through ChangeTitle
 * and FieldText. FieldText hands the four switch-point fields and the four year-entry fields to
 * one shared formatter, DatedText, which differs between the two only in its templates and in how
 * it reads the time or date.
 */
#include "model/ComparisonText.h"

#include "model/Cycles.h"
#include "model/PlanText.h"

namespace {

const char *const Arrow = " → ";

TText Seconds(int Value)
{
    return SecondsWords(Value);
}

// A negative Position marks a side where the object is absent. That side reads as the placeholder
// "[Нет]" instead of a name.
TText RefText(const TObjectRef &Ref)
{
    return Ref.Position < 0 ? TText(LUMIVAR_TEXT("ComparisonText", "[Нет]"))
                            : TText(NamedText(Ref.Name, Ref.Position));
}

// Day is a day-of-year number as TPlanDate::FromDayOfYear takes it; the text shows only the day
// and month.
TText DayOfYearText(int Day)
{
    const TPlanDate Date = TPlanDate::FromDayOfYear(Day);
    return DateWords(Date.Day(), Date.Month());
}

// Wraps MinuteText, which returns a std::string, in a function that returns TText, the signature
// TDatedWords::When needs.
TText MinuteWords(int Minute)
{
    return MinuteText(Minute);
}

TText PhaseText(int PhaseNo, int Duration)
{
    return Joined(PhaseName(PhaseNo), Seconds(Duration), " ");
}

// TUndefined::None, and any value not listed, gives empty text; EffectCycleText asks only when the
// cycle is not defined.
TText UndefinedReason(TUndefined Why)
{
    switch (Why) {
    case TUndefined::NoYearEntries:
        return LUMIVAR_TEXT("ComparisonText", "в годовом плане нет записей");
    case TUndefined::NoEarlierDay:
        return LUMIVAR_TEXT("ComparisonText", "день недели не назначен");
    case TUndefined::NoSwitchPoint:
        return LUMIVAR_TEXT("ComparisonText", "нет переключений");
    case TUndefined::ForeignReference:
        return LUMIVAR_TEXT("ComparisonText", "ссылка на объект, которого нет");
    case TUndefined::None:
        break;
    }
    return {};
}

// A switch point or a year entry: its words and how its time or date reads.
// Each template takes the time or date first, then the references.
struct TDatedWords {
    TTemplate Changed; // "переключение %1: %2 → %3"
    TTemplate MovedRenamed; // "переключение %1 %2 → %3 %4"
    TTemplate Moved;   // "переключение %1 → %2: %3"
    TTemplate Added, Removed; // "добавлено переключение %1: %2"
    // Reads the raw Before and After values of the field: minutes of the day for switch points,
    // day-of-year numbers for year entries.
    TText (*When)(int);
};

// First is the kind's field for a changed reference; moved, added and removed
// follow it in this order.
TText DatedText(const TFieldChange &F, TField First, const TDatedWords &W)
{
    // The field's distance from First picks the case, so the four fields of each kind must stay
    // consecutive in TField in the order changed, moved, added, removed. Any field past the third
    // falls to the removal text.
    switch (static_cast<int>(F.Field) - static_cast<int>(First)) {
    case 0:
        return TText(W.Changed, {W.When(F.Before), RefText(F.RefBefore), RefText(F.RefAfter)});
    case 1:
        // A move whose reference name also changed shows both references. Otherwise only the after
        // reference is shown, the names being equal: 06:30 «Утро» moved to 06:45 reads
        // "переключение 06:30 → 06:45: «Утро»". Only names are compared here, not positions.
        if (F.RefBefore.Name != F.RefAfter.Name)
            return TText(W.MovedRenamed, {W.When(F.Before), RefText(F.RefBefore),
                                          W.When(F.After), RefText(F.RefAfter)});
        return TText(W.Moved, {W.When(F.Before), W.When(F.After), RefText(F.RefAfter)});
    case 2:
        return TText(W.Added, {W.When(F.After), RefText(F.RefAfter)});
    default:
        return TText(W.Removed, {W.When(F.Before), RefText(F.RefBefore)});
    }
}

bool IsWholeYear(const TEffectRun &Run)
{
    // A run from 1 January to 31 December reads as the whole year rather than as a span of dates.
    return Run.First == TPlanDate::Encode(1, 1) && Run.Last == TPlanDate::Encode(12, 31);
}

TText Changed(const TText &Before, const TText &After)
{
    return Joined(Before, After, Arrow);
}

} // namespace

// Each side gets the image label or the project label from its flag; the two are then joined with
// the arrow, A on the left.
TText ComparisonTitle(const std::string &FileA, bool ImageA, const std::string &FileB, bool ImageB)
{
    auto Side = [](const std::string &File, bool Image) {
        return Image ? TText(LUMIVAR_TEXT("ComparisonText", "«%1» (прошивка)"), {File})
                     : TText(LUMIVAR_TEXT("ComparisonText", "«%1» (проект)"), {File});
    };
    return Changed(Side(FileA, ImageA), Side(FileB, ImageB));
}

TText NoEffectText()
{
    return LUMIVAR_TEXT("ComparisonText", "изменений в работе нет");
}

// The checks run in this order: an empty effect gets the no-change line, an effect with no
// CommonRuns gets the plain heading, one with CommonRuns but no Runs says nothing changes in a
// leap year, and any other gets the heading marked for the leap year.
TText EffectTitle(const TEffect &Effect)
{
    if (Effect.Empty())
        return TText(LUMIVAR_TEXT("ComparisonText", "На перекрёстке: %1"), {NoEffectText()});
    if (Effect.CommonRuns().empty())
        return LUMIVAR_TEXT("ComparisonText", "На перекрёстке меняется:");
    if (Effect.Runs().empty())
        return TText(LUMIVAR_TEXT("ComparisonText", "На перекрёстке в високосном году: %1"),
                     {NoEffectText()});
    return LUMIVAR_TEXT("ComparisonText", "На перекрёстке меняется (високосный год):");
}

TText CommonYearTitle()
{
    return LUMIVAR_TEXT("ComparisonText",
                        "В обычном (не високосном) году так же, кроме этих дней:");
}

// Minute 1440 or more reads as "24:00", so a window ending at midnight shows that end instead of
// passing a full day to TTimeOfDay::FromMinutes.
std::string MinuteText(int Minute)
{
    if (Minute >= MinutesPerDay)
        return "24:00";
    return TTimeOfDay::FromMinutes(Minute).ToString();
}

TText WeekDaysText(TWeekDays Days)
{
    if (Days == AllWeekDays)
        return LUMIVAR_TEXT("ComparisonText", "все дни");
    TText Text;
    bool First = true;
    // Walks bits 0 to 6 and extends each run of set days. A run of three or more becomes one
    // "first–last" part and the loop jumps past it. A run of two is left to the next pass, so its
    // days come out singly. For example, bits 0–4 and 6 give the short words for 0–4, then 6,
    // joined with ", "; bits 0 and 1 give 0, 1. No bits set give empty text.
    for (int Day = 0; Day < DaysInWeek; ++Day) {
        if (!(Days & (1u << Day)))
            continue;
        int Last = Day;
        while (Last + 1 < DaysInWeek && (Days & (1u << (Last + 1))))
            ++Last;
        TText Part = WeekDayShortWord(Day);
        // Three days or more in a row read as a span.
        if (Last - Day >= 2) {
            Part = Joined(Part, WeekDayShortWord(Last), "–");
            Day = Last;
        }
        Text = First ? Part : Joined(Text, Part, ", ");
        First = false;
    }
    return Text;
}

TText RunDaysText(const TEffectRun &Run)
{
    TText Days;
    if (IsWholeYear(Run))
        Days = LUMIVAR_TEXT("ComparisonText", "весь год");
    else if (Run.First == Run.Last)
        Days = DateWords(Run.First.Day(), Run.First.Month());
    else if (Run.First.Month() == Run.Last.Month()) {
        // In the same month only the first day number goes before the dash, padded to two digits,
        // and the month is named once: "01–14 июня". Runs across months give two full dates around
        // " – ".
        std::string First = std::to_string(Run.First.Day());
        if (First.size() < 2)
            First.insert(First.begin(), '0');
        Days = TText(First) + TText("–") + DateWords(Run.Last.Day(), Run.Last.Month());
    } else
        Days = Joined(DateWords(Run.First.Day(), Run.First.Month()),
                      DateWords(Run.Last.Day(), Run.Last.Month()), " – ");
    return Joined(Days, WeekDaysText(Run.WeekDays), ", ");
}

TText EffectCycleText(const TEffectCycle &Cycle, TCycleDetail Detail)
{
    if (!Cycle.Defined())
        return TText(LUMIVAR_TEXT("ComparisonText", "не определено (%1)"),
                     {UndefinedReason(Cycle.Undefined)});
    const std::string &Name = Cycle.Cycle.Name;
    // An unnamed cycle is shown through NamedText by its position, with the kind word in front.
    const TText Named = Name.empty() ? TText(LUMIVAR_TEXT("ComparisonText", "цикл %1"),
                                             {NamedText(Name, Cycle.Position)})
                                     : TText(NamedText(Name, Cycle.Position));
    TText Inside = Seconds(Cycle.Length());
    // Overrides the caller's Detail, so an unnamed cycle always shows its phases and offset.
    if (Name.empty())
        Detail = {true, true};
    // Phases are listed in cycle order as name and duration, joined with ", " and set after the
    // length with ": ". A cycle with no phases says so instead of showing an empty list.
    if (Detail.Phases) {
        TText Phases;
        for (size_t K = 0; K < Cycle.Cycle.Phases.size(); ++K) {
            const TSchedulePhase &Phase = Cycle.Cycle.Phases[K];
            const TText One = PhaseText(Phase.PhaseNo, Phase.Duration);
            Phases = K ? Joined(Phases, One, ", ") : One;
        }
        Inside = Joined(Inside, Cycle.Cycle.Phases.empty()
                                    ? TText(LUMIVAR_TEXT("ComparisonText", "фаз нет"))
                                    : Phases,
                        ": ");
    }
    // The offset follows "; " when the phase list comes before it, keeping it apart from the
    // list's commas, and ", " otherwise: "(65 с, смещение 5 с)" against "(65 с: Ф1 30 с, Ф2 35 с;
    // смещение 5 с)".
    if (Detail.Offset)
        Inside = Joined(Inside,
                        TText(LUMIVAR_TEXT("ComparisonText", "смещение %1"),
                              {Seconds(Cycle.Cycle.Offset)}),
                        Detail.Phases ? "; " : ", ");
    return Named + TText(" (") + Inside + TText(")");
}

TText EffectWindowText(const TEffectWindow &Window)
{
    const TEffectCycle &Before = Window.Before, &After = Window.After;
    TCycleDetail Detail;
    // Details are added only when both sides are defined and their plain texts match in Russian,
    // and then only for the parts that differ. Two «Утро» cycles of 65 s with offsets 5 and 10 get
    // the offset on both sides and no phases. In every other case each side shows only its name
    // and length, apart from unnamed cycles.
    if (Before.Defined() && After.Defined() &&
        EffectCycleText(Before).Russian() == EffectCycleText(After).Russian()) {
        Detail.Phases = Before.Cycle.Phases != After.Cycle.Phases;
        Detail.Offset = Before.Cycle.Offset != After.Cycle.Offset;
    }
    // Start and End go through MinuteText, so an end at 1440 reads "24:00".
    return Joined(TText(MinuteText(Window.Start) + "–" + MinuteText(Window.End)),
                  Changed(EffectCycleText(Before, Detail), EffectCycleText(After, Detail)), ": ");
}

TText NoStructureChangesText()
{
    return LUMIVAR_TEXT("ComparisonText", "изменений нет");
}

TText StructureNotComparedText()
{
    return LUMIVAR_TEXT("ComparisonText", "не сравнивается (в прошивке нет имён)");
}

TText StructureTitle(bool Compared, bool Empty)
{
    // When Compared is false, Empty is ignored.
    if (!Compared)
        return TText(LUMIVAR_TEXT("ComparisonText", "Структура: %1"), {StructureNotComparedText()});
    return Empty ? TText(LUMIVAR_TEXT("ComparisonText", "Структура: %1"), {NoStructureChangesText()})
                 : TText(LUMIVAR_TEXT("ComparisonText", "Структура:"));
}

TText ObjectKindText(TObjectKind Kind)
{
    switch (Kind) {
    case TObjectKind::Cycle:
        return LUMIVAR_TEXT("ComparisonText", "цикл");
    case TObjectKind::DayPlan:
        return LUMIVAR_TEXT("ComparisonText", "суточный план");
    case TObjectKind::WeekPlan:
        return LUMIVAR_TEXT("ComparisonText", "недельный план");
    case TObjectKind::YearPlan:
        return LUMIVAR_TEXT("ComparisonText", "годовой план");
    }
    return {};
}

TText ChangeTitle(const TStructureChange &Change)
{
    // Whole phrases, as the kinds differ in gender.
    static const TTemplate Added[4] = {
        LUMIVAR_TEXT("ComparisonText", "добавлен цикл %1"),
        LUMIVAR_TEXT("ComparisonText", "добавлен суточный план %1"),
        LUMIVAR_TEXT("ComparisonText", "добавлен недельный план %1"),
        LUMIVAR_TEXT("ComparisonText", "добавлен годовой план %1")};
    static const TTemplate Removed[4] = {
        LUMIVAR_TEXT("ComparisonText", "удалён цикл %1"),
        LUMIVAR_TEXT("ComparisonText", "удалён суточный план %1"),
        LUMIVAR_TEXT("ComparisonText", "удалён недельный план %1"),
        LUMIVAR_TEXT("ComparisonText", "удалён годовой план %1")};
    // Kind indexes both arrays by its numeric value, so their entries must keep the order of
    // TObjectKind. Added objects are named from side B and removed ones from side A.
    const int Kind = static_cast<int>(Change.Kind);
    switch (Change.Change) {
    case TChangeKind::Added:
        return TText(Added[Kind], {NamedText(Change.NameB, Change.PositionB)});
    case TChangeKind::Removed:
        return TText(Removed[Kind], {NamedText(Change.NameA, Change.PositionA)});
    case TChangeKind::Changed:
        break;
    }
    // A changed object is named from side A, except the year plan, which is shown by its kind word
    // alone.
    if (Change.Kind == TObjectKind::YearPlan)
        return ObjectKindText(Change.Kind);
    return Joined(ObjectKindText(Change.Kind), NamedText(Change.NameA, Change.PositionA), " ");
}

TText FieldText(const TFieldChange &F)
{
    // F.Index is zero-based, while the text numbers phases from 1, so index 0 reads as phase 1.
    const std::string Phase = std::to_string(F.Index + 1);
    switch (F.Field) {
    case TField::Name:
        return TText(LUMIVAR_TEXT("ComparisonText", "название: %1"),
                     {Changed(RefText(F.RefBefore), RefText(F.RefAfter))});
    case TField::Offset:
        return TText(LUMIVAR_TEXT("ComparisonText", "смещение: %1"),
                     {Changed(Seconds(F.Before), Seconds(F.After))});
    // A number change shows the phase names before and after. The duration, added and removed
    // cases take the name from F.PhaseNo and the seconds from Before, After or both.
    case TField::PhaseNo:
        return TText(LUMIVAR_TEXT("ComparisonText", "фаза %1: %2"),
                     {Phase, Changed(PhaseName(F.Before), PhaseName(F.After))});
    case TField::PhaseDuration:
        return TText(LUMIVAR_TEXT("ComparisonText", "фаза %1 (%2): %3"),
                     {Phase, PhaseName(F.PhaseNo), Changed(Seconds(F.Before), Seconds(F.After))});
    case TField::PhaseAdded:
        return TText(LUMIVAR_TEXT("ComparisonText", "добавлена фаза %1: %2"),
                     {Phase, PhaseText(F.PhaseNo, F.After)});
    case TField::PhaseRemoved:
        return TText(LUMIVAR_TEXT("ComparisonText", "удалена фаза %1: %2"),
                     {Phase, PhaseText(F.PhaseNo, F.Before)});
    case TField::SwitchCycle:
    case TField::SwitchMoved:
    case TField::SwitchAdded:
    case TField::SwitchRemoved:
        // The template order must match TDatedWords: changed, moved and renamed, moved, added,
        // removed, then the time formatter.
        return DatedText(F, TField::SwitchCycle,
                         {LUMIVAR_TEXT("ComparisonText", "переключение %1: %2 → %3"),
                          LUMIVAR_TEXT("ComparisonText", "переключение %1 %2 → %3 %4"),
                          LUMIVAR_TEXT("ComparisonText", "переключение %1 → %2: %3"),
                          LUMIVAR_TEXT("ComparisonText", "добавлено переключение %1: %2"),
                          LUMIVAR_TEXT("ComparisonText", "удалено переключение %1: %2"),
                          MinuteWords});
    case TField::Day:
        // F.Index is a weekday here, shown by its full word in front of the reference change.
        return Joined(WeekDayWord(F.Index), Changed(RefText(F.RefBefore), RefText(F.RefAfter)),
                      ": ");
    case TField::EntryWeekPlan:
    case TField::EntryMoved:
    case TField::EntryAdded:
    case TField::EntryRemoved:
        // The same shape with dates: F.Before and F.After are day-of-year numbers, read through
        // DayOfYearText.
        return DatedText(F, TField::EntryWeekPlan,
                         {LUMIVAR_TEXT("ComparisonText", "запись %1: %2 → %3"),
                          LUMIVAR_TEXT("ComparisonText", "запись %1 %2 → %3 %4"),
                          LUMIVAR_TEXT("ComparisonText", "запись %1 → %2: %3"),
                          LUMIVAR_TEXT("ComparisonText", "добавлена запись %1: %2"),
                          LUMIVAR_TEXT("ComparisonText", "удалена запись %1: %2"),
                          DayOfYearText});
    }
    // A field not handled by the switch gives empty text.
    return {};
}
