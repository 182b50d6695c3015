// Tables pasted from spreadsheets and durations typed on a cycle's row: every
// line is checked first, and a bad one refuses the whole text with its number.

#include "model/PasteText.h"

#include <gtest/gtest.h>

namespace {

// Cycles «Утро», «Вечер» and twice «Двойник»; week plans «Будни», «Праздники».
struct TNames {
    TSemaphoreObject P;
    TNames()
    {
        // From index 3 the cycles are «Утро», «Вечер» and two «Двойник», so a name lookup can find
        // one, none or several; the week plans are «Будни» at 0 and «Праздники» at 1.
        for (const char *Name : {"Утро", "Вечер", "Двойник", "Двойник"})
            P.NewCycle()->SetName(Name);
        P.NewWeekPlan()->SetName("Будни");
        P.NewWeekPlan()->SetName("Праздники");
    }
};

struct TextCase {
    const char *Name;
    std::string Text;
    std::string Expected; // the values, "06:30 Утро;..." / "Ф1 20;...", or the error
};

// Renders parsed phases in the «Ф1 20;» form the expected strings use, one name and duration per
// phase in order.
std::string Describe(const std::vector<TPhaseValue> &Phases)
{
    std::string Text;
    for (const TPhaseValue &Phase : Phases)
        Text += PhaseName(Phase.PhaseNo) + " " + std::to_string(Phase.Duration) + ";";
    return Text;
}

// Runs the parse and returns either its text or the message of the EPasteError it throws, so one
// expected string covers a result or an error.
template <class F>
std::string Outcome(F Parse)
{
    try {
        return Parse();
    } catch (const EPasteError &E) {
        return E.what();
    }
}

class DayPlanLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(DayPlanLines, Parse)
{
    TNames Names;
    // Joins the parsed points as «hh:mm cycle;», reading each cycle's name back from the object it
    // resolved to.
    EXPECT_EQ(Outcome([&] {
                  std::string Text;
                  for (const auto &Point : ParseSwitchPointLines(GetParam().Text, Names.P))
                      Text += Point.Time.ToString() + " " + Point.Cycle->Name() + ";";
                  return Text;
              }),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayPlanLines,
    ::testing::Values(
        TextCase{"Spreadsheet", "06:30\tУтро\r\n18:00\tВечер\r\n\r\n", "06:30 Утро;18:00 Вечер;"},
        TextCase{"BuiltInAndUnsorted", "23:00\tЖМ\n7:05\tУтро", "23:00 ЖМ;07:05 Утро;"},
        TextCase{"BadTime", "06:30\tУтро\n24:00\tВечер", "Строка 2: время «24:00» — не чч:мм от "
                                                         "00:00 до 23:59; ничего не вставлено"},
        TextCase{"OneDigitMinute", "06:3\tУтро", "Строка 1: время «06:3» — не чч:мм от 00:00 до "
                                                 "23:59; ничего не вставлено"},
        TextCase{"UnknownCycle", "06:30\tУтро\n\n08:00\tОбед",
                 "Строка 3: цикла «Обед» в проекте нет; ничего не вставлено"},
        TextCase{"AmbiguousCycle", "06:30\tДвойник",
                 "Строка 1: в проекте несколько циклов «Двойник»; ничего не вставлено"},
        TextCase{"TimeTwice", "06:30\tУтро\n06:30\tВечер",
                 "Строка 2: время 06:30 уже было в строке 1; ничего не вставлено"},
        TextCase{"NoTab", "06:30 Утро", "Строка 1: ожидались два столбца через табуляцию: время "
                                        "чч:мм и имя цикла; ничего не вставлено"},
        TextCase{"Empty", "\n\n", "В тексте нет ни одной строки; ничего не вставлено"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

class YearPlanLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(YearPlanLines, Parse)
{
    TNames Names;
    EXPECT_EQ(Outcome([&] {
                  std::string Text;
                  // Day and month are printed without leading zeros, so «01.01» reads back as 1.1.
                  for (const auto &Entry : ParseYearEntryLines(GetParam().Text, Names.P))
                      Text += std::to_string(Entry.Date.Day()) + "." +
                              std::to_string(Entry.Date.Month()) + " " + Entry.WeekPlan->Name() +
                              ";";
                  return Text;
              }),
              GetParam().Expected);
}

// «1.5» and «01.05» are the same date, so DateTwice refuses the second line and names the first;
// 29.02 is accepted while 31.04 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, YearPlanLines,
    ::testing::Values(
        TextCase{"Spreadsheet", "01.01\tПраздники\n09.01\tБудни\n", "1.1 Праздники;9.1 Будни;"},
        TextCase{"LeapDay", "29.02\tПраздники", "29.2 Праздники;"},
        TextCase{"NoSuchDay", "01.01\tБудни\n31.04\tБудни",
                 "Строка 2: дата «31.04» — не дд.мм дня года; ничего не вставлено"},
        TextCase{"UnknownPlan", "01.05\tМай",
                 "Строка 1: недельного плана «Май» в проекте нет; ничего не вставлено"},
        TextCase{"DateTwice", "1.5\tБудни\n01.05\tБудни",
                 "Строка 2: дата 01.05 уже была в строке 1; ничего не вставлено"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

class CycleLines : public ::testing::TestWithParam<TextCase> {};

TEST_P(CycleLines, Parse)
{
    EXPECT_EQ(Outcome([&] { return Describe(ParsePhaseLines(GetParam().Text)); }),
              GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CycleLines,
    ::testing::Values(
        TextCase{"Named", "Ф1\t20\nФ2\t30\nФ4\t15", "Ф1 20;Ф2 30;Ф4 15;"},
        TextCase{"Numbered", "1\t20\r\n12\t5\r\n", "Ф1 20;Ф12 5;"},
        TextCase{"NoSuchPhase", "Ф1\t20\nФ13\t5",
                 "Строка 2: фаза «Ф13» — не Ф1…Ф12 и не 1…12; ничего не вставлено"},
        TextCase{"ZeroSeconds", "1\t0", "Строка 1: длительность «0» — не число секунд от 1 до "
                                        "255; ничего не вставлено"},
        TextCase{"CycleTooLong", "1\t200\n2\t50\n3\t6",
                 "Строка 3: длина цикла 256 с больше допустимых 255 с; ничего не вставлено"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

class TypedPhases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedPhases, Parse)
{
    EXPECT_EQ(Outcome([&] { return Describe(ParseTypedPhases(GetParam().Text)); }),
              GetParam().Expected);
}

// Typed text counts items, not lines: in «Ф12 5 5» the items are Ф12, 5 and 5, so the third has no
// phase after Ф12, and in «Ф1 20, Ф2» the third item Ф2 lacks a duration. Bare durations number on
// from the last named phase, or from Ф1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPhases,
    ::testing::Values(
        TextCase{"Durations", "20 30 15", "Ф1 20;Ф2 30;Ф3 15;"},
        TextCase{"Named", "Ф1 20, Ф2 30, Ф4 15", "Ф1 20;Ф2 30;Ф4 15;"},
        TextCase{"NumberedOnFromNamed", "Ф3 10 10", "Ф3 10;Ф4 10;"},
        TextCase{"Limit", "255", "Ф1 255;"},
        TextCase{"TooLong", "200 56", "Элемент 2: длина цикла 256 с больше допустимых 255 с; "
                                      "фазы не изменены"},
        TextCase{"Zero", "20 0", "Элемент 2: длительность «0» — не число секунд от 1 до 255; "
                                 "фазы не изменены"},
        TextCase{"PastTwelve", "Ф12 5 5", "Элемент 3: после Ф12 фаз нет; фазы не изменены"},
        TextCase{"NamedWithoutDuration", "Ф1 20, Ф2",
                 "Элемент 3: у последней фазы нет длительности; фазы не изменены"},
        TextCase{"Word", "20 abc", "Элемент 2: фаза «abc» — не Ф1…Ф12; фазы не изменены"},
        TextCase{"Nothing", " , ", "Не указано ни одной длительности; фазы не изменены"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// Fragments rendered as text must parse back to the same values and objects.
TEST(PasteText, FragmentTextReadsBack)
{
    TNames Names;
    // Index 3 is «Утро», the first cycle TNames adds after the three the project starts with.
    TCycle *Morning = Names.P.GetCycle(3);
    Morning->AddPhaseEntry(1, 20);
    Morning->AddPhaseEntry(4, 15);
    TDayPlan *Plan = Names.P.NewDayPlan();
    // Cycle 1 is written as «ЖМ» in the text checked below.
    Plan->AddEntry(Names.P.GetCycle(1), TTimeOfDay::Encode(0, 0));
    Plan->AddEntry(Morning, TTimeOfDay::Encode(6, 30));
    EXPECT_EQ(FragmentText(CycleFragment(*Morning)), "Ф1\t20\nФ4\t15\n");
    EXPECT_EQ(Describe(ParsePhaseLines(FragmentText(CycleFragment(*Morning)))), "Ф1 20;Ф4 15;");
    const std::string Lines = FragmentText(DayPlanFragment(*Plan));
    EXPECT_EQ(Lines, "00:00\tЖМ\n06:30\tУтро\n");
    // Parsing the text back resolves the 06:30 line to the very same cycle object, not just one of
    // that name.
    EXPECT_EQ(ParseSwitchPointLines(Lines, Names.P).at(1).Cycle, Morning);
    // TPlanDate::Encode takes the month first, so (5, 9) is 9 May, written 09.05.
    Names.P.YearPlan()->AddItem(Names.P.GetWeekPlan(1), TPlanDate::Encode(5, 9));
    EXPECT_EQ(FragmentText(YearEntryFragment(*Names.P.YearPlan(), 0, 1)), "09.05\tПраздники\n");
}

TEST(PasteText, CycleLengthWithItsOwnPhases)
{
    TSemaphoreObject P;
    TCycle *Cycle = P.NewCycle();
    // The cycle already holds 200 s.
    Cycle->AddPhaseEntry(1, 200);
    // 200 + 55 = 255 fits while 56 makes 256; with the last argument true even 255 passes, so the
    // cycle's own 200 s is not counted then.
    EXPECT_NO_THROW(CheckCycleLength(*Cycle, {{2, 55}}, false));
    EXPECT_THROW(CheckCycleLength(*Cycle, {{2, 56}}, false), EPasteError);
    EXPECT_NO_THROW(CheckCycleLength(*Cycle, {{2, 255}}, true));
}

} // namespace
