/*
 * Builds the user-facing texts of the project check: one sentence per kind of warning, the place
 * of a finding as the pages show it, and the capacity summary of the exported image. Each message
 * function fills a single translatable template with its arguments. Positions arrive counted from
 * 0 and are shown counted from 1, so every index is shifted by one when it becomes an argument.
 * The helpers in the anonymous namespace format numbers, dates, weekday ranges and lists of names
 * for those arguments.
 */
#include "files/CheckMessages.h"

#include "files/ImageLimits.h"
#include "model/PlanText.h"

namespace {

// Plain decimal, with no grouping; GroupedNumber adds the spaces where the capacity is shown.
std::string Number(long Value) { return std::to_string(Value); }

// Only day and month are shown, since a year plan entry names no year.
TText DateOf(TPlanDate Date) { return DateWords(Date.Day(), Date.Month()); }

// A single day shows as its one weekday word; two or more show as first and last joined by an en
// dash, with no spaces around it.
TText DayRange(TWeekDay First, TWeekDay Last)
{
    if (First == Last)
        return WeekDayWord(First);
    return Joined(WeekDayWord(First), WeekDayWord(Last), "–");
}

// "«A», «B» или «C»"; past a handful, "«A», ... «E» и ещё 3".
TText Listed(const std::vector<std::string> &Names)
{
    // Names past the fifth are counted, not quoted. Eight names give «A», «B», «C», «D», «E» и ещё
    // 3.
    constexpr size_t Shown = 5;
    auto Quoted = [](const std::string &Name) { return TText("«" + Name + "»"); };
    TText Result;
    for (size_t I = 0; I < Names.size() && I < Shown; ++I) {
        // The last name is joined with "или", and every earlier one with a comma. For three names
        // this gives «A», «B» или «C». A list cut at five never reaches its true last name, so
        // only commas are used. An empty list returns an empty TText, and one name returns just
        // that name quoted.
        if (I == 0)
            Result = Quoted(Names[I]);
        else if (I + 1 == Names.size())
            Result = TText(LUMIVAR_TEXT("CheckMessages", "%1 или %2"), {Result, Quoted(Names[I])});
        else
            Result = Joined(Result, Quoted(Names[I]), ", ");
    }
    // With exactly five names the fifth was already joined with "или", so no count is added.
    if (Names.size() > Shown)
        Result = TText(LUMIVAR_TEXT("CheckMessages", "%1 и ещё %2"),
                       {Result, Number(static_cast<long>(Names.size() - Shown))});
    return Result;
}

} // namespace

// All three templates share one argument list: the cycle, the value written, the value read and
// the line of the file.
TText ChangedByReadingMessage(const std::string &CycleName, const TChangedValue &Value)
{
    const std::vector<TText> Args = {CycleName, Number(Value.Written), Number(Value.Read),
                                     Number(Value.Line)};
    // Duration has no return inside the switch. It falls through to the text below, as does any
    // other field value.
    switch (Value.Field) {
    case TReadField::Offset:
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "Раб. цикл %1 - смещение %2 прочитано как %3 (строка %4): "
                                  "файл хранит его в 8 битах (0…255)"),
                     Args);
    case TReadField::PhaseNo:
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "Раб. цикл %1 - номер фазы %2 прочитан как %3 (строка %4): "
                                  "файл хранит его в 8 битах (0…255)"),
                     Args);
    case TReadField::Duration:
        break;
    }
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - длительность %2 прочитана как %3 (строка %4): "
                              "файл хранит её в 8 битах (0…255)"),
                 Args);
}

// PhaseNo is shown as it stands and also as its phase name; only Phase, the position, is shifted
// to count from 1.
TText PhaseNoOutOfRangeMessage(const std::string &CycleName, int Phase, int PhaseNo)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - фаза %2 имеет номер %3 (%4), а у фаз рабочего "
                              "цикла номера от 1 до 12 (Ф1…Ф12)"),
                 {CycleName, Number(Phase + 1), Number(PhaseNo), PhaseName(PhaseNo)});
}

TText ZeroDurationMessage(const std::string &CycleName, int Phase, int PhaseNo)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - фаза %2 (%3) длится 0 с, а редактор задаёт фазе "
                              "не меньше 1 с"),
                 {CycleName, Number(Phase + 1), PhaseName(PhaseNo)});
}

// First and Last are positions of the run's first and last phases, shown from 1. MergedDuration is
// the sum of their durations, passed in by the caller.
TText RepeatedPhaseMessage(const std::string &CycleName, int PhaseNo, int First, int Last,
                           int MergedDuration)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - фаза %2 повторяется подряд (фазы %3–%4): "
                              "в прошивке они станут одной фазой %5 с"),
                 {CycleName, PhaseName(PhaseNo), Number(First + 1), Number(Last + 1),
                  Number(MergedDuration)});
}

// Compares against LongCycleLength only in the text; the caller decides when the cycle is too
// long.
TText LongCycleMessage(const std::string &CycleName, int Length)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - длина цикла %2 с больше %3 с: "
                              "участникам движения придётся долго ждать своей фазы"),
                 {CycleName, Number(Length), Number(LongCycleLength)});
}

TText UnreachedCycleMessage(const std::string &CycleName)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Раб. цикл %1 - не используется в суточных планах, до которых "
                              "доходит годовой план: контроллер его никогда не выполняет"),
                 {CycleName});
}

TText UnreachedDayPlanMessage(const std::string &DayPlanName)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Суточный план %1 - не назначен ни в одном недельном плане, до "
                              "которого доходит годовой план: контроллер его никогда не выполняет"),
                 {DayPlanName});
}

TText UnreachedWeekPlanMessage(const std::string &WeekPlanName)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Недельный план %1 - не используется ни одной записью годового "
                              "плана: контроллер его никогда не выполняет"),
                 {WeekPlanName});
}

// Text is the base sentence, and the three returns below extend it through a "%1; ..." template.
// When Runs is false the base sentence is returned alone.
TText CarriedDayStartMessage(const std::string &DayPlanName, TTimeOfDay First,
                             const std::vector<std::string> &Cycles, bool SomeUndefined, bool Runs)
{
    const TText Text(LUMIVAR_TEXT("CheckMessages",
                                  "Суточный план %1 - первое переключение в %2: до него "
                                  "продолжает работать цикл, на котором закончился предыдущий "
                                  "день, и он зависит от предыдущего дня"),
                     {DayPlanName, First.ToString()});
    if (!Runs)
        return Text;
    // With Runs true and no cycles known, SomeUndefined is not consulted: every day the plan runs
    // has nothing defined.
    if (Cycles.empty())
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "%1; по годовому плану до первого переключения ничего не "
                                  "определено"),
                     {Text});
    if (SomeUndefined)
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "%1; по годовому плану это %2, а в некоторые дни ничего не "
                                  "определено"),
                     {Text, Listed(Cycles)});
    return TText(LUMIVAR_TEXT("CheckMessages", "%1; по годовому плану это %2"),
                 {Text, Listed(Cycles)});
}

// The parameters come as lost and then winning, but the template names the winner first (%3) and
// the lost cycle second (%4). The argument list is ordered to match the template.
TText SameMinuteMessage(const std::string &DayPlanName, TTimeOfDay Time,
                        const std::string &LostCycle, const std::string &WinningCycle)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Суточный план %1 - несколько переключений в %2: действует "
                              "последнее из них (цикл «%3»), переключение на цикл «%4» не "
                              "выполняется никогда"),
                 {DayPlanName, Time.ToString(), WinningCycle, LostCycle});
}

TText UnassignedDaysMessage(const std::string &WeekPlanName, TWeekDay First, TWeekDay Last,
                            TWeekDay From, const std::string &FromPlan)
{
    // From is a weekday position, and a negative From means no earlier assigned day. Only in that
    // case is singular or plural chosen by whether the range is a single day.
    if (From >= 0)
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "Недельный план %1 - %2: «[Нет]», действует суточный план "
                                  "предыдущего назначенного дня (%3: «%4»)"),
                     {WeekPlanName, DayRange(First, Last), WeekDayWord(From), FromPlan});
    if (First == Last)
        return TText(LUMIVAR_TEXT("CheckMessages",
                                  "Недельный план %1 - %2: «[Нет]», а раньше на этой неделе нет "
                                  "назначенного дня: что выполняется в этот день, программа не "
                                  "определяет"),
                     {WeekPlanName, DayRange(First, Last)});
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Недельный план %1 - %2: «[Нет]», а раньше на этой неделе нет "
                              "назначенного дня: что выполняется в эти дни, программа не "
                              "определяет"),
                 {WeekPlanName, DayRange(First, Last)});
}

TText CarriedYearStartMessage(TPlanDate First, TPlanDate Carried,
                              const std::string &CarriedWeekPlan)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Годовой план - первая запись с %1: до неё действует последняя "
                              "запись года (с %2, недельный план «%3»), перенесённая с прошлого "
                              "года"),
                 {DateOf(First), DateOf(Carried), CarriedWeekPlan});
}

TText SameDateMessage(TPlanDate Date, const std::string &LostWeekPlan,
                      const std::string &WinningWeekPlan)
{
    return TText(LUMIVAR_TEXT("CheckMessages",
                              "Годовой план - несколько записей на %1: действует последняя из "
                              "них (недельный план «%2»), запись с недельным планом «%3» не "
                              "действует никогда"),
                 {DateOf(Date), WinningWeekPlan, LostWeekPlan});
}

TText FindingPlaceText(const TFinding &Finding)
{
    // A negative Item means the finding is about the whole object. Otherwise the item number,
    // shifted to count from 1, is added through the given template.
    auto Item = [&](const TText &Object, TTemplate WithItem) {
        return Finding.Item < 0 ? Object : TText(WithItem, {Object, Number(Finding.Item + 1)});
    };
    switch (Finding.Object) {
    case TFindingObject::Image:
        return LUMIVAR_TEXT("CheckMessages", "прошивка");
    // Index counts the built-in cycles too. Indexes 0 to 2 get their fixed names, and index 3 is
    // shown as "раб. цикл 1".
    case TFindingObject::Cycle: {
        // The cycles page lists the user's cycles only, after the three built-in ones.
        static const char *const BuiltIn[3] = {"«ЛУ»", "«ЖМ»", "«ОС»"};
        const TText Cycle(LUMIVAR_TEXT("CheckMessages", "раб. цикл %1"),
                          {Finding.Index >= 0 && Finding.Index < 3 ? BuiltIn[Finding.Index]
                                                                   : Number(Finding.Index - 2)});
        return Item(Cycle, LUMIVAR_TEXT("CheckMessages", "%1, фаза %2"));
    }
    case TFindingObject::DayPlan:
        return Item(TText(LUMIVAR_TEXT("CheckMessages", "суточный план %1"),
                          {Number(Finding.Index + 1)}),
                    LUMIVAR_TEXT("CheckMessages", "%1, переключение %2"));
    case TFindingObject::WeekPlan: {
        const TText Plan(LUMIVAR_TEXT("CheckMessages", "недельный план %1"),
                         {Number(Finding.Index + 1)});
        // For a week plan, Item is a weekday position shown as its word, not a number.
        return Finding.Item < 0 ? Plan : Joined(Plan, WeekDayWord(Finding.Item), ", ");
    }
    case TFindingObject::YearPlan:
        return Item(LUMIVAR_TEXT("CheckMessages", "годовой план"),
                    LUMIVAR_TEXT("CheckMessages", "%1, запись %2"));
    }
    // Reached only for an object value not handled above; the result is an empty text.
    return {};
}

std::string FindingPlace(const TFinding &Finding)
{
    return FindingPlaceText(Finding).Russian();
}

TText SeverityText(TSeverity Severity)
{
    return Severity == TSeverity::Error ? LUMIVAR_TEXT("CheckMessages", "ошибка")
                                        : LUMIVAR_TEXT("CheckMessages", "предупреждение");
}

// Digits are taken from the absolute value and the sign is put back in front. A space goes before
// each digit that starts a group of three, counted from the right. For 1234567 (seven digits),
// spaces come at I = 1 and I = 4, giving "1 234 567".
std::string GroupedNumber(long Value)
{
    const std::string Digits = Number(Value < 0 ? -Value : Value);
    std::string Result = Value < 0 ? "-" : "";
    for (size_t I = 0; I < Digits.size(); ++I) {
        if (I > 0 && (Digits.size() - I) % 3 == 0)
            Result += ' ';
        Result += Digits[I];
    }
    return Result;
}

TText ImageBytesWords(const TCapacity &Capacity)
{
    return TText(LUMIVAR_TEXT("CheckMessages", "образ: %1 из %2 байт"),
                 {GroupedNumber(Capacity.Bytes), GroupedNumber(MaxImageSize)});
}

std::string ImageBytesText(const TCapacity &Capacity)
{
    return ImageBytesWords(Capacity).Russian();
}

TText CapacityTitle()
{
    return LUMIVAR_TEXT("CheckMessages", "Прошивка, как её запишет экспорт (после сокращения):");
}

TText CheckTotalsText(const TCheckResult &Result)
{
    return TText(LUMIVAR_TEXT("CheckMessages", "Ошибок: %1, предупреждений: %2"),
                 {Number(Result.Errors()), Number(Result.Warnings())});
}

// Image-wide rows carry Index -1, so no object is named for them. The year plan, day plan and
// cycle rows all use MaxImageEntries as their limit. Kind tells FindingPlaceText and
// CapacityRowName where a row's object lives.
std::vector<TCapacityRow> CapacityRows(const TCapacity &C)
{
    return {
        {LUMIVAR_TEXT("Capacity", "байт"), "bytes", C.Bytes, MaxImageSize, -1,
         TFindingObject::Image},
        {LUMIVAR_TEXT("Capacity", "рабочих циклов"), "cycles", C.Cycles, MaxImageCycles, -1,
         TFindingObject::Image},
        {LUMIVAR_TEXT("Capacity", "записей годового плана"), "year_entries", C.YearEntries,
         MaxImageEntries, -1, TFindingObject::YearPlan},
        {LUMIVAR_TEXT("Capacity", "записей в суточном плане"), "largest_day_plan",
         C.LargestDayPlan, MaxImageEntries, C.LargestDayPlanIndex, TFindingObject::DayPlan},
        {LUMIVAR_TEXT("Capacity", "фаз в цикле"), "largest_cycle", C.LargestCycle,
         MaxImageEntries, C.LargestCycleIndex, TFindingObject::Cycle},
    };
}

// Row.Index must be a valid position among the project's day plans or cycles. Only those two kinds
// are looked up, and every other kind yields an empty name.
std::string CapacityRowName(const TSemaphoreObject &Project, const TCapacityRow &Row)
{
    if (Row.Index < 0)
        return {};
    if (Row.Kind == TFindingObject::DayPlan)
        return Project.GetDayPlan(Row.Index)->Name();
    if (Row.Kind == TFindingObject::Cycle)
        return Project.GetCycle(Row.Index)->Name();
    return {};
}
