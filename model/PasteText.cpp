/*
 * Turns pasted or typed text into switch points, year-plan entries and phase lists, and writes a
 * project fragment back as such text. Each table parser walks the rows from Rows and checks every
 * field with Number. Cycle and week-plan names are looked up in the project through Named. The
 * first bad field throws EPasteError through Refuse or Bad, so a caller gets either every parsed
 * item or nothing. Duration totals are checked as they grow, and CheckCycleLength repeats that
 * check against the cycle the phases will join.
 */
#include "model/PasteText.h"

#include "model/PlanText.h"

#include <charconv>

namespace {

// The phase numbers a text may name; PhaseNumber and ParseTypedPhases both rely on these bounds.
constexpr int FirstPhaseNo = 1;
constexpr int LastPhaseNo = 12;

// Only spaces and carriage returns are stripped, so lines copied with Windows line ends still
// match names and numbers. A line holding only a tab is therefore not empty, and it goes on to be
// split.
std::string_view Trimmed(std::string_view Text)
{
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\r'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\r'))
        Text.remove_suffix(1);
    return Text;
}

// Digits only, within Min..Max; false otherwise.
bool Number(std::string_view Text, int Min, int Max, int &Value)
{
    // Empty text, or text of more than four characters, is refused before parsing.
    if (Text.empty() || Text.size() > 4)
        return false;
    auto [Ptr, Err] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // from_chars must consume the whole text, so "12a" fails. from_chars would accept a leading
    // minus, which the sign checks refuse, so "-0" is not read as 0.
    return Err == std::errc() && Ptr == Text.data() + Text.size() && Text.front() != '-' &&
           Text.front() != '+' && Value >= Min && Value <= Max;
}

// The reason is prefixed with the one-based line number, so the message names the line as the user
// counts it.
[[noreturn]] void Refuse(int Line, const TText &Reason)
{
    throw EPasteError(TText(LUMIVAR_TEXT("PasteText", "Строка %1: %2; ничего не вставлено"),
                            {std::to_string(Line), Reason}));
}

// The text's non-empty lines, each split at its one tab; Line counts from 1.
struct TRow {
    int Line;
    std::string_view Key, Value;
};

std::vector<TRow> Rows(std::string_view Text, TTemplate Expected)
{
    std::vector<TRow> Result;
    // Line advances for every line, blank ones included, so reported numbers match the source text
    // even where blank lines are skipped.
    int Line = 0;
    while (!Text.empty()) {
        ++Line;
        const size_t End = Text.find('\n');
        std::string_view Row = Text.substr(0, End);
        // Without a final newline, the last line runs to the end of the text and the loop then
        // stops.
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
        if (Trimmed(Row).empty())
            continue;
        const size_t Tab = Row.find('\t');
        // Exactly one tab is required: "a<TAB>b<TAB>c" is refused rather than cut. Expected
        // describes the two columns in the error.
        if (Tab == std::string_view::npos || Row.find('\t', Tab + 1) != std::string_view::npos)
            Refuse(Line, TText(LUMIVAR_TEXT("PasteText", "ожидались два столбца через табуляцию: %1"),
                               {TText(Expected)}));
        Result.push_back({Line, Trimmed(Row.substr(0, Tab)), Trimmed(Row.substr(Tab + 1))});
    }
    // A text of only blank lines is refused here, so every parser gets at least one row.
    if (Result.empty())
        throw EPasteError(LUMIVAR_TEXT("PasteText", "В тексте нет ни одной строки; ничего не вставлено"));
    return Result;
}

// The object of List named Name; refused when none or several bear it.
template <class T>
T *Named(const TSemaphoreObject &Project, int Count, T *(TSemaphoreObject::*At)(int) const,
         const TRow &Row, TTemplate Missing, TTemplate Ambiguous)
{
    // All Count objects are scanned even after a match, so a second object with the same exact
    // name is refused as ambiguous instead of the first being taken. With no match at all, the
    // Missing message is used.
    T *Found = nullptr;
    for (int I = 0; I < Count; ++I) {
        T *Object = (Project.*At)(I);
        if (Object->Name() != Row.Value)
            continue;
        if (Found)
            Refuse(Row.Line, TText(Ambiguous, {std::string(Row.Value)}));
        Found = Object;
    }
    if (!Found)
        Refuse(Row.Line, TText(Missing, {std::string(Row.Value)}));
    return Found;
}

// "Ф3" or "3"; the phase number or 0.
int PhaseNumber(std::string_view Text)
{
    // The letter is compared by its bytes. "Ф3" loses the prefix and reads 3, while "3" is read as
    // it stands. "Ф13", "Ф" alone or any other text gives 0, which every caller treats as a
    // refusal.
    const std::string_view Letter = "Ф";
    if (Text.substr(0, Letter.size()) == Letter)
        Text.remove_prefix(Letter.size());
    int Value = 0;
    return Number(Text, FirstPhaseNo, LastPhaseNo, Value) ? Value : 0;
}

TText TotalTooLong(int Total)
{
    return TText(LUMIVAR_TEXT("PasteText", "длина цикла %1 с больше допустимых %2 с"),
                 {std::to_string(Total), std::to_string(MaxCycleLength)});
}

TText BadDuration(std::string_view Text)
{
    return TText(LUMIVAR_TEXT("PasteText", "длительность «%1» — не число секунд от 1 до %2"),
                 {std::string(Text), std::to_string(MaxCycleLength)});
}

} // namespace

std::vector<TPastedSwitchPoint> ParseSwitchPointLines(std::string_view Text,
                                                      const TSemaphoreObject &Project)
{
    std::vector<TPastedSwitchPoint> Result;
    // Lines holds the source line of each parsed entry at the same position as Result, so the
    // duplicate message can name it.
    std::vector<int> Lines;
    for (const TRow &Row : Rows(Text, LUMIVAR_TEXT("PasteText", "время чч:мм и имя цикла"))) {
        int Hour = 0, Minute = 0;
        const size_t Colon = Row.Key.find(':');
        // Exactly two characters must follow the colon, so "6:5" is refused, while "6:05" gives
        // hour 6, minute 5.
        if (Colon == std::string_view::npos || Row.Key.size() - Colon != 3 ||
            !Number(Row.Key.substr(0, Colon), 0, 23, Hour) ||
            !Number(Row.Key.substr(Colon + 1), 0, 59, Minute))
            Refuse(Row.Line, TText(LUMIVAR_TEXT("PasteText",
                                                "время «%1» — не чч:мм от 00:00 до 23:59"),
                                   {std::string(Row.Key)}));
        const TTimeOfDay Time = TTimeOfDay::Encode(Hour, Minute);
        // Each new time is compared with every earlier one; for a repeat, the message names the
        // line where the time first stood.
        for (size_t I = 0; I < Result.size(); ++I)
            if (Result[I].Time == Time)
                Refuse(Row.Line, TText(LUMIVAR_TEXT("PasteText", "время %1 уже было в строке %2"),
                                       {Time.ToString(), std::to_string(Lines[I])}));
        TCycle *Cycle = Named(Project, Project.CycleCount(), &TSemaphoreObject::GetCycle, Row,
                              LUMIVAR_TEXT("PasteText", "цикла «%1» в проекте нет"),
                              LUMIVAR_TEXT("PasteText", "в проекте несколько циклов «%1»"));
        Result.push_back({Time, Cycle});
        Lines.push_back(Row.Line);
    }
    return Result;
}

std::vector<TPastedYearEntry> ParseYearEntryLines(std::string_view Text,
                                                  const TSemaphoreObject &Project)
{
    std::vector<TPastedYearEntry> Result;
    std::vector<int> Lines;
    for (const TRow &Row :
         Rows(Text, LUMIVAR_TEXT("PasteText", "дата дд.мм и имя недельного плана"))) {
        int Day = 0, Month = 0;
        const size_t Dot = Row.Key.find('.');
        // The day is checked first against 1..31, then against its month's length in the plan
        // year: "29.02" passes, while "30.02" and "31.04" are refused.
        if (Dot == std::string_view::npos || !Number(Row.Key.substr(0, Dot), 1, 31, Day) ||
            !Number(Row.Key.substr(Dot + 1), 1, 12, Month) || Day > TPlanDate::DaysInMonth(Month))
            Refuse(Row.Line, TText(LUMIVAR_TEXT("PasteText", "дата «%1» — не дд.мм дня года"),
                                   {std::string(Row.Key)}));
        const TPlanDate Date = TPlanDate::Encode(Month, Day);
        // A repeated date is reported with its key as typed, so "1.05" and "01.05" each name
        // themselves.
        for (size_t I = 0; I < Result.size(); ++I)
            if (Result[I].Date == Date)
                Refuse(Row.Line, TText(LUMIVAR_TEXT("PasteText", "дата %1 уже была в строке %2"),
                                       {std::string(Row.Key), std::to_string(Lines[I])}));
        TWeekPlan *Plan = Named(Project, Project.WeekPlanCount(), &TSemaphoreObject::GetWeekPlan,
                                Row, LUMIVAR_TEXT("PasteText", "недельного плана «%1» в проекте нет"),
                                LUMIVAR_TEXT("PasteText", "в проекте несколько недельных планов «%1»"));
        Result.push_back({Date, Plan});
        Lines.push_back(Row.Line);
    }
    return Result;
}

std::vector<TPhaseValue> ParsePhaseLines(std::string_view Text)
{
    std::vector<TPhaseValue> Result;
    int Total = 0;
    for (const TRow &Row : Rows(Text, LUMIVAR_TEXT("PasteText", "фаза (Ф1 или 1) и секунды"))) {
        const int PhaseNo = PhaseNumber(Row.Key);
        if (PhaseNo == 0)
            Refuse(Row.Line, TText(LUMIVAR_TEXT("PasteText", "фаза «%1» — не Ф1…Ф12 и не 1…12"),
                                   {std::string(Row.Key)}));
        int Duration = 0;
        if (!Number(Row.Value, 1, MaxCycleLength, Duration))
            Refuse(Row.Line, BadDuration(Row.Value));
        // The running total is checked after each line, so the refusal names the line that first
        // pushes the cycle past MaxCycleLength.
        Total += Duration;
        if (Total > MaxCycleLength)
            Refuse(Row.Line, TotalTooLong(Total));
        Result.push_back({static_cast<uint8_t>(PhaseNo), static_cast<uint8_t>(Duration)});
    }
    return Result;
}

std::vector<TPhaseValue> ParseTypedPhases(std::string_view Text)
{
    std::vector<TPhaseValue> Result;
    int Total = 0;
    // Next is the number a bare duration takes; it is the phase after the last one given a
    // duration.
    int Next = FirstPhaseNo;
    int Given = 0; // a phase number read, waiting for its duration
    int Item = 0;
    const auto Bad = [&Item](const TText &Reason) {
        throw EPasteError(TText(LUMIVAR_TEXT("PasteText", "Элемент %1: %2; фазы не изменены"),
                                {std::to_string(Item), Reason}));
    };
    while (true) {
        // Spaces, commas, semicolons, tabs and line ends all separate tokens, and a run of them
        // counts as one separator.
        const size_t Start = Text.find_first_not_of(" ,;\t\r\n");
        if (Start == std::string_view::npos)
            break;
        Text.remove_prefix(Start);
        const size_t End = Text.find_first_of(" ,;\t\r\n");
        const std::string_view Token = Text.substr(0, End);
        Text.remove_prefix(Token.size());
        ++Item;
        // A token that does not start with a digit is a phase label; it only sets Given, and a
        // second label in a row replaces the first. Tokens that start with a digit are durations,
        // so a bare "3" here means three seconds, not phase 3.
        if (Token.front() < '0' || Token.front() > '9') {
            Given = PhaseNumber(Token);
            if (Given == 0)
                Bad(TText(LUMIVAR_TEXT("PasteText", "фаза «%1» — не Ф1…Ф12"), {std::string(Token)}));
            continue;
        }
        int Duration = 0;
        if (!Number(Token, 1, MaxCycleLength, Duration))
            Bad(BadDuration(Token));
        // Example: "Ф1 20, Ф4 15 10" yields Ф1 20 and Ф4 15, then Ф5 10, because Next follows the
        // last phase used.
        const int PhaseNo = Given ? Given : Next;
        // A bare duration after Ф12 would take phase 13, which is refused.
        if (PhaseNo > LastPhaseNo)
            Bad(TText(LUMIVAR_TEXT("PasteText", "после Ф%1 фаз нет"), {std::to_string(LastPhaseNo)}));
        Total += Duration;
        if (Total > MaxCycleLength)
            Bad(TotalTooLong(Total));
        Result.push_back({static_cast<uint8_t>(PhaseNo), static_cast<uint8_t>(Duration)});
        Next = PhaseNo + 1;
        Given = 0;
    }
    // A label left at the end has no duration to attach to, so it is refused.
    if (Given)
        Bad(LUMIVAR_TEXT("PasteText", "у последней фазы нет длительности"));
    if (Result.empty())
        throw EPasteError(LUMIVAR_TEXT("PasteText", "Не указано ни одной длительности; фазы не изменены"));
    return Result;
}

void CheckCycleLength(const TCycle &Cycle, const std::vector<TPhaseValue> &Phases, bool Replacing)
{
    // When adding, the cycle's current length is the starting total: a 100 s cycle plus phases of
    // 30 s and 20 s is checked as 150 s. When replacing, only the 50 s are checked.
    int Total = Replacing ? 0 : Cycle.Length();
    for (const TPhaseValue &Phase : Phases)
        Total += Phase.Duration;
    if (Total > MaxCycleLength)
        throw EPasteError(TText(LUMIVAR_TEXT("PasteText", "Цикл %1: %2; ничего не изменено"),
                                {Cycle.Name(), TotalTooLong(Total)}));
}

std::string FragmentText(const TFragment &Fragment)
{
    const TSemaphoreObject &P = *Fragment.Project;
    std::string Text;
    switch (Fragment.Kind) {
    case TFragmentKind::Cycles:
    case TFragmentKind::Phases:
        // Cycles and Phases both give one line per phase of every cycle. The embedded check sits
        // in the inner loop's condition, so an embedded cycle adds no lines.
        for (int I = 0; I < P.CycleCount(); ++I)
            for (int K = 0; !IsEmbeddedCycle(P.GetCycle(I)) && K < P.GetCycle(I)->PhaseCount(); ++K)
                Text += PhaseName(P.GetCycle(I)->PhaseNoAt(K)) + "\t" +
                        std::to_string(P.GetCycle(I)->DurationAt(K)) + "\n";
        break;
    case TFragmentKind::DayPlans:
    case TFragmentKind::SwitchPoints:
        // The plans themselves: a day plan's cycles come with it, but are not its rows.
        for (int I = 0; I < P.DayPlanCount(); ++I)
            for (int K = 0; K < P.GetDayPlan(I)->Count(); ++K)
                Text += P.GetDayPlan(I)->TimeAt(K).ToString() + "\t" +
                        P.GetDayPlan(I)->CycleAt(K)->Name() + "\n";
        break;
    case TFragmentKind::WeekPlans:
        for (int I = 0; I < P.WeekPlanCount(); ++I)
            for (int Day = 0; Day < DaysInWeek; ++Day) {
                const TDayPlan *Plan = P.GetWeekPlan(I)->GetDay(Day);
                Text += std::string(WeekDayShortName(Day)) + "\t" + (Plan ? Plan->Name() : "") + "\n";
            }
        break;
    case TFragmentKind::YearEntries:
        for (int I = 0; I < P.YearPlan()->Count(); ++I) {
            const TYearPlanItem *Item = P.YearPlan()->GetItem(I);
            char Date[8];
            // Each part is reduced modulo 100, so at most two digits are written for each. "dd.mm"
            // plus its terminator then fits the eight-byte buffer.
            std::snprintf(Date, sizeof Date, "%02d.%02d", Item->Date().Day() % 100,
                          Item->Date().Month() % 100);
            Text += std::string(Date) + "\t" + Item->WeekPlan()->Name() + "\n";
        }
        break;
    }
    return Text;
}
