// Copied objects through the clipboard's XML: every kind comes back as it went,
// and whatever is not copied objects of ours is refused with its reason.

#include "files/FragmentFile.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// «Утро» (Ф1 20, Ф2 30, offset 5), «Вечер» (Ф1 40); «Будни»: 00:00 ЖМ, 06:30
// Утро, 18:00 Вечер; «Выходные»: 00:00 Вечер; week «Обычная»: Mon–Fri Будни,
// Sat Выходные; year: 01.01 and 01.05 Обычная.
struct TSample {
    // P owns every object the sample builds; the raw pointers below point into it and stay valid
    // only as long as the sample lives.
    std::unique_ptr<TSemaphoreObject> P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning, *Evening;
    TDayPlan *Workday, *Weekend;
    TWeekPlan *Week;

    TSample()
    {
        Morning = P->NewCycle();
        Morning->SetName("Утро");
        Morning->SetOffset(5);
        Morning->AddPhaseEntry(1, 20);
        Morning->AddPhaseEntry(2, 30);
        Evening = P->NewCycle();
        Evening->SetName("Вечер");
        Evening->AddPhaseEntry(1, 40);
        Workday = P->NewDayPlan();
        Workday->SetName("Будни");
        // Cycle 1 is not one made by NewCycle: KeepsContentAndNames checks that it comes back as
        // an embedded cycle, so it is left out of the working-cycle counts.
        Workday->AddEntry(P->GetCycle(1), TTimeOfDay::Encode(0, 0));
        Workday->AddEntry(Morning, TTimeOfDay::Encode(6, 30));
        Workday->AddEntry(Evening, TTimeOfDay::Encode(18, 0));
        Weekend = P->NewDayPlan();
        Weekend->SetName("Выходные");
        Weekend->AddEntry(Evening, TTimeOfDay::Encode(0, 0));
        Week = P->NewWeekPlan();
        Week->SetName("Обычная");
        // Days 0 to 4 get Будни and day 5 gets Выходные; day 6 is never set, so the week plan has
        // an unassigned day.
        for (int Day = 0; Day < 5; ++Day)
            Week->SetDay(Day, Workday);
        Week->SetDay(5, Weekend);
        // Both year entries point at the same week plan, so copying them must bring that week plan
        // once, not twice.
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(1, 1));
        P->YearPlan()->AddItem(Week, TPlanDate::Encode(5, 1));
    }
};

struct RoundTripCase {
    const char *Name;
    // Copy builds the fragment from a sample that the test keeps alive until the fragment has been
    // written and read back.
    std::function<TFragment(const TSample &)> Copy;
    // Working cycles, day plans, week plans, year entries the fragment holds.
    int Cycles, DayPlans, WeekPlans, Years;
};

class FragmentRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

int WorkingCycles(const TSemaphoreObject &P)
{
    // The three cycles a project counts beside the working ones are subtracted, so the expected
    // counts in the cases below are of working cycles only, and a fragment of one cycle gives 1.
    return P.CycleCount() - 3;
}

TEST_P(FragmentRoundTrip, ComesBackAsItWent)
{
    const RoundTripCase &C = GetParam();
    TSample Sample;
    // A new sample is built for each case, so no case sees objects left over from another.
    const TFragment Copied = C.Copy(Sample);
    const std::string Xml = FragmentToXml(Copied);
    const TFragment Read = FragmentFromXml(Xml);
    // The counts below are read from the project that was parsed back, not from the copied
    // fragment, so a kind that loses or duplicates objects on reading fails here.
    EXPECT_EQ(Read.Kind, Copied.Kind);
    EXPECT_EQ(WorkingCycles(*Read.Project), C.Cycles);
    EXPECT_EQ(Read.Project->DayPlanCount(), C.DayPlans);
    EXPECT_EQ(Read.Project->WeekPlanCount(), C.WeekPlans);
    EXPECT_EQ(Read.Project->YearPlan()->Count(), C.Years);
    // Writing the parsed fragment again must give the same text, so XML that reads and writes back
    // is stable and not merely readable.
    EXPECT_EQ(FragmentToXml(Read), Xml);
    EXPECT_EQ(Xml.find("<!--"), std::string::npos) << "a fragment carries no banner";
}

// In the switch-point case Workday reaches two working cycles, Morning and Evening, but only one
// is expected: only the cycles of the copied points come along. In the day-plan case the three
// points bring two working cycles, each once.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FragmentRoundTrip,
    ::testing::Values(
        RoundTripCase{"Cycle", [](const TSample &S) { return CycleFragment(*S.Morning); }, 1, 0,
                      0, 0},
        RoundTripCase{"DayPlanWithItsCyclesOnce",
                      [](const TSample &S) { return DayPlanFragment(*S.Workday); }, 2, 1, 0, 0},
        RoundTripCase{"WeekPlanWithAllBelow",
                      [](const TSample &S) { return WeekPlanFragment(*S.Week); }, 2, 2, 1, 0},
        RoundTripCase{"YearEntries",
                      [](const TSample &S) { return YearEntryFragment(*S.P->YearPlan(), 0, 2); },
                      2, 2, 1, 2},
        RoundTripCase{"Phases", [](const TSample &S) { return PhaseFragment(*S.Morning, 1, 1); },
                      1, 0, 0, 0},
        RoundTripCase{"SwitchPointsBringOnlyTheirCycles",
                      [](const TSample &S) { return SwitchPointFragment(*S.Workday, 0, 2); }, 1,
                      1, 0, 0}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(FragmentFile, KeepsContentAndNames)
{
    TSample Sample;
    const TFragment Read = FragmentFromXml(FragmentToXml(DayPlanFragment(*Sample.Workday)));
    // The day plan is the only one the fragment holds, so its index is 0 whatever index Workday
    // had in the sample.
    const TDayPlan &Plan = *Read.Project->GetDayPlan(0);
    EXPECT_EQ(Plan.Name(), "Будни");
    ASSERT_EQ(Plan.Count(), 3);
    EXPECT_TRUE(IsEmbeddedCycle(Plan.CycleAt(0)));
    // The embedded cycle is matched by image index, because it is kept as an embedded cycle and
    // not carried over as a working cycle.
    EXPECT_EQ(Plan.CycleAt(0)->GetImageIndex(), Sample.P->GetCycle(1)->GetImageIndex());
    EXPECT_EQ(Plan.CycleAt(1)->Name(), "Утро");
    // IsEqual compares the copied Morning with the sample's Morning by content, since the two
    // objects belong to different projects.
    EXPECT_TRUE(Plan.CycleAt(1)->IsEqual(*Sample.Morning));
    EXPECT_EQ(Plan.TimeAt(2), TTimeOfDay::Encode(18, 0));
}

struct RefusalCase {
    const char *Name;
    std::string Xml;
    const char *Reason; // a part of the message
};

class FragmentRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FragmentRefused, WithItsReason)
{
    const RefusalCase &C = GetParam();
    try {
        FragmentFromXml(C.Xml);
        // FAIL ends the test only when no error was thrown; an exception of any type other than
        // EFragmentError escapes the catch and errors the test.
        FAIL() << "accepted";
    } catch (const EFragmentError &E) {
        const std::string Message = E.what();
        // rfind with position 0 can only match at the start, so this asserts that the message
        // begins with the common prefix.
        EXPECT_EQ(Message.rfind("Скопированные данные не вставлены: ", 0), 0u) << Message;
        // Reason is only part of the message, so the test still holds if the wording around it
        // changes.
        EXPECT_NE(Message.find(C.Reason), std::string::npos) << Message;
    }
}

// The fragment kind travels as the Fragment attribute on a Project root; Body is pasted in
// unescaped, so a case can write malformed or mismatched content on purpose.
std::string Fragment(const std::string &Kind, const std::string &Body)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<Project Fragment=\"" + Kind +
           "\">" + Body + "</Project>";
}

// OneCycle is a minimal cycle list of one cycle with a single phase; it is valid content for the
// Cycles kind and the wrong content for the other kinds.
const std::string OneCycle =
    "<CycleList><Cycle ID=\"3\" Description=\"A\" Offset=\"0\"><PhaseList>"
    "<Phase ID=\"0\" PhaseNo=\"1\" Duration=\"20\"/></PhaseList></Cycle></CycleList>";

// RowsOfTwoObjects drops the 12-character closing CycleList tag from one copy and the 11-character
// opening tag from the other, so the body holds one list of two identical cycles. That is two
// objects under the Phases kind, which is refused as incomplete. Damaged keeps only the first 120
// characters, which cuts the document before its end.
INSTANTIATE_TEST_SUITE_P(
    Contents, FragmentRefused,
    ::testing::Values(
        RefusalCase{"ForeignXml", "<html><body>Утро</body></html>", "корневой элемент html"},
        RefusalCase{"PlainText", "Ф1\t20\n", "не является правильным XML-документом"},
        RefusalCase{"Damaged", Fragment("Cycles", OneCycle).substr(0, 120),
                    "не является правильным XML-документом"},
        RefusalCase{"Huge", std::string(MaxFragmentSize + 1, ' '), "больше допустимых"},
        RefusalCase{"EntityBomb",
                    "<?xml version=\"1.0\"?><!DOCTYPE P [<!ENTITY a \"aaaa\">]><Project/>",
                    "DOCTYPE"},
        RefusalCase{"UnresolvedCycle",
                    Fragment("DayPlans", "<CycleList/><DayPlanList><DayPlan ID=\"0\" "
                                         "Description=\"D\"><ItemList><Item Hour=\"1\" "
                                         "Minute=\"0\" Cycle=\"7\"/></ItemList></DayPlan>"
                                         "</DayPlanList>"),
                    "цикла с таким номером нет"},
        RefusalCase{"UnresolvedWeekPlan",
                    Fragment("YearEntries", "<YearPlan><Item Month=\"1\" Day=\"1\" "
                                            "WeekPlan=\"0\"/></YearPlan>"),
                    "недельного плана с таким номером нет"},
        RefusalCase{"WholeProject", ProjectToXml(TSemaphoreObject(), 0), "целый проект"},
        RefusalCase{"UnknownKind", Fragment("Calendar", OneCycle), "неизвестный вид"},
        RefusalCase{"KindWithoutItsObjects", Fragment("WeekPlans", OneCycle), "неполны"},
        RefusalCase{"RowsOfTwoObjects",
                    Fragment("Phases", OneCycle.substr(0, OneCycle.size() - 12) +
                                           OneCycle.substr(11)),
                    "неполны"},
        RefusalCase{"ValueBeyondAByte",
                    Fragment("Cycles", "<CycleList><Cycle ID=\"3\" Description=\"A\" "
                                       "Offset=\"0\"><PhaseList><Phase ID=\"0\" PhaseNo=\"1\" "
                                       "Duration=\"300\"/></PhaseList></Cycle></CycleList>"),
                    "число 300 в строке 2 не умещается в байт"}),
    [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
