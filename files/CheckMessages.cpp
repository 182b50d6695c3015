#include "files/CheckMessages.h"

#include "files/ImageLimits.h"
#include "model/PlanText.h"

namespace {

std::string Quoted(const std::string &Name) { return "«" + Name + "»"; }

std::string Number(long Value) { return std::to_string(Value); }

std::string DateOf(TPlanDate Date) { return DateText(Date.Day(), Date.Month()); }

std::string DayRange(TWeekDay First, TWeekDay Last)
{
    if (First == Last)
        return WeekDayName(First);
    return std::string(WeekDayName(First)) + "–" + WeekDayName(Last);
}

// "«A», «B» или «C»"; past a handful, "«A», ... «E» и ещё 3".
std::string Listed(const std::vector<std::string> &Names)
{
    constexpr size_t Shown = 5;
    std::string Result;
    for (size_t I = 0; I < Names.size() && I < Shown; ++I) {
        if (I > 0)
            Result += I + 1 == Names.size() ? " или " : ", ";
        Result += Quoted(Names[I]);
    }
    if (Names.size() > Shown)
        Result += " и ещё " + Number(static_cast<long>(Names.size() - Shown));
    return Result;
}

} // namespace

std::string RepeatedPhaseMessage(const std::string &CycleName, int PhaseNo, int First, int Last,
                                 int MergedDuration)
{
    return "Раб. цикл " + CycleName + " - фаза " + PhaseName(PhaseNo) +
           " повторяется подряд (фазы " + Number(First + 1) + "–" + Number(Last + 1) +
           "): в прошивке они станут одной фазой " + Number(MergedDuration) + " с";
}

std::string LongCycleMessage(const std::string &CycleName, int Length)
{
    return "Раб. цикл " + CycleName + " - длина цикла " + Number(Length) + " с больше " +
           Number(LongCycleLength) + " с: участникам движения придётся долго ждать своей фазы";
}

std::string UnreachedCycleMessage(const std::string &CycleName)
{
    return "Раб. цикл " + CycleName +
           " - не используется в суточных планах, до которых доходит годовой план: "
           "контроллер его никогда не выполняет";
}

std::string UnreachedDayPlanMessage(const std::string &DayPlanName)
{
    return "Суточный план " + DayPlanName +
           " - не назначен ни в одном недельном плане, до которого доходит годовой план: "
           "контроллер его никогда не выполняет";
}

std::string UnreachedWeekPlanMessage(const std::string &WeekPlanName)
{
    return "Недельный план " + WeekPlanName +
           " - не используется ни одной записью годового плана: "
           "контроллер его никогда не выполняет";
}

std::string CarriedDayStartMessage(const std::string &DayPlanName, TTimeOfDay First,
                                   const std::vector<std::string> &Cycles, bool SomeUndefined,
                                   bool Runs)
{
    std::string Text = "Суточный план " + DayPlanName + " - первое переключение в " +
                       First.ToString() +
                       ": до него продолжает работать цикл, на котором закончился предыдущий "
                       "день, и он зависит от предыдущего дня";
    if (!Runs)
        return Text;
    if (Cycles.empty())
        return Text + "; по годовому плану до первого переключения ничего не определено";
    Text += "; по годовому плану это " + Listed(Cycles);
    if (SomeUndefined)
        Text += ", а в некоторые дни ничего не определено";
    return Text;
}

std::string SameMinuteMessage(const std::string &DayPlanName, TTimeOfDay Time,
                              const std::string &LostCycle, const std::string &WinningCycle)
{
    return "Суточный план " + DayPlanName + " - несколько переключений в " + Time.ToString() +
           ": действует последнее из них (цикл " + Quoted(WinningCycle) +
           "), переключение на цикл " + Quoted(LostCycle) + " не выполняется никогда";
}

std::string UnassignedDaysMessage(const std::string &WeekPlanName, TWeekDay First, TWeekDay Last,
                                  TWeekDay From, const std::string &FromPlan)
{
    std::string Text = "Недельный план " + WeekPlanName + " - " + DayRange(First, Last) +
                       ": «[Нет]», ";
    if (From < 0)
        return Text + "а раньше на этой неделе нет назначенного дня: что выполняется в " +
               (First == Last ? "этот день" : "эти дни") + ", программа не определяет";
    return Text + "действует суточный план предыдущего назначенного дня (" + WeekDayName(From) +
           ": " + Quoted(FromPlan) + ")";
}

std::string CarriedYearStartMessage(TPlanDate First, TPlanDate Carried,
                                    const std::string &CarriedWeekPlan)
{
    return "Годовой план - первая запись с " + DateOf(First) +
           ": до неё действует последняя запись года (с " + DateOf(Carried) +
           ", недельный план " + Quoted(CarriedWeekPlan) + "), перенесённая с прошлого года";
}

std::string SameDateMessage(TPlanDate Date, const std::string &LostWeekPlan,
                            const std::string &WinningWeekPlan)
{
    return "Годовой план - несколько записей на " + DateOf(Date) +
           ": действует последняя из них (недельный план " + Quoted(WinningWeekPlan) +
           "), запись с недельным планом " + Quoted(LostWeekPlan) + " не действует никогда";
}

std::string FindingPlace(const TFinding &Finding)
{
    auto Item = [&](const char *Name) {
        return Finding.Item < 0 ? std::string() : ", " + std::string(Name) + " " +
                                                      Number(Finding.Item + 1);
    };
    switch (Finding.Object) {
    case TFindingObject::Image:
        return "прошивка";
    case TFindingObject::Cycle: {
        // The cycles page lists the user's cycles only, after the three built-in ones.
        static const char *const BuiltIn[3] = {"«ЛУ»", "«ЖМ»", "«ОС»"};
        return "раб. цикл " +
               (Finding.Index >= 0 && Finding.Index < 3 ? std::string(BuiltIn[Finding.Index])
                                                        : Number(Finding.Index - 2)) +
               Item("фаза");
    }
    case TFindingObject::DayPlan:
        return "суточный план " + Number(Finding.Index + 1) + Item("переключение");
    case TFindingObject::WeekPlan:
        return "недельный план " + Number(Finding.Index + 1) +
               (Finding.Item < 0 ? std::string() : std::string(", ") + WeekDayName(Finding.Item));
    case TFindingObject::YearPlan:
        return "годовой план" + Item("запись");
    }
    return {};
}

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

std::string ImageBytesText(const TCapacity &Capacity)
{
    return "образ: " + GroupedNumber(Capacity.Bytes) + " из " + GroupedNumber(MaxImageSize) +
           " байт";
}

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
