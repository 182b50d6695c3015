// The reader keeps only what it needs while parsing and builds afterwards; these
// cases pin what a walk over the whole document gives: lists in the documented
// order whatever their order in the file, the first error in that order, and
// elements outside the selected paths ignored.
#include "TestProjects.h"

#include "files/FileErrors.h"
#include "files/ProjectFile.h"

#include <gtest/gtest.h>

namespace {

std::string Outcome(const std::string &Inner)
{
    const std::string Xml = "<?xml version='1.0' encoding='windows-1251'?>\n<Project>\n" +
                            Inner + "\n</Project>\n";
    try {
        return Describe(*ReadProjectFromMemory(Xml, "o.ypp"));
    } catch (const Exception &E) {
        return E.what();
    }
}

// One valid fragment per list. The day plan's Cycle='3' names the cycle read from Cycles, since
// the first cycle in a file is described as C3. The week plan refers to day plan 0 and the year
// item to week plan 0.
const std::string Cycles = "<CycleList><Cycle Description='c' Offset='0'><PhaseList>"
                           "<Phase PhaseNo='1' Duration='9'/></PhaseList></Cycle></CycleList>";
const std::string DayPlans = "<DayPlanList><DayPlan Description='d'><ItemList>"
                             "<Item Hour='6' Minute='0' Cycle='3'/></ItemList></DayPlan>"
                             "</DayPlanList>";
const std::string WeekPlans = "<WeekPlanList><WeekPlan Description='w'><ItemList>"
                              "<Item DW='0' DayPlan='0'/></ItemList></WeekPlan></WeekPlanList>";
const std::string Year = "<YearPlan><Item Month='3' Day='1' WeekPlan='0'/></YearPlan>";

TEST(ProjectReaderOrder, ListsInAnyDocumentOrderReadAsInTheDocumentedOrder)
{
    const std::string Expected = Outcome(Cycles + DayPlans + WeekPlans + Year);
    // Guards the baseline: without it, all three orders could fail alike and still compare equal
    // through identical error messages.
    ASSERT_NE(Expected.find("D0 'd': 06:00->C3"), std::string::npos) << Expected;
    EXPECT_EQ(Outcome(Year + WeekPlans + DayPlans + Cycles), Expected);
    EXPECT_EQ(Outcome(DayPlans + "\n" + Year + "\n" + Cycles + "\n" + WeekPlans), Expected);
}

// Entries are placed in one pass, whatever their order in the file; entries with the
// same key keep the file's order, as adding them one at a time keeps it.
TEST(ProjectReaderOrder, EntriesAreSortedAndEqualKeysKeepTheFileOrder)
{
    // Two CycleLists and two WeekPlanLists are concatenated. With the three cycles present even
    // for empty lists, this makes cycles C1 to C4 and week plans W0 and W1 resolve for every item
    // below.
    auto Read = [](const std::string &DayItems, const std::string &YearItems) {
        return Outcome(Cycles + "<CycleList><Cycle Description='e' Offset='0'/></CycleList>" +
                       "<DayPlanList><DayPlan Description='d'><ItemList>" + DayItems +
                       "</ItemList></DayPlan></DayPlanList>" + WeekPlans + WeekPlans +
                       "<YearPlan>" + YearItems + "</YearPlan>");
    };
    const std::string Descending = Read("<Item Hour='10' Minute='0' Cycle='1'/>"
                                        "<Item Hour='9' Minute='0' Cycle='3'/>"
                                        "<Item Hour='9' Minute='0' Cycle='4'/>"
                                        "<Item Hour='8' Minute='0' Cycle='2'/>",
                                        "<Item Month='5' Day='1' WeekPlan='0'/>"
                                        "<Item Month='2' Day='29' WeekPlan='1'/>"
                                        "<Item Month='2' Day='29' WeekPlan='0'/>"
                                        "<Item Month='1' Day='1' WeekPlan='1'/>");
    // Sorted by time. The two 09:00 items keep C3 before C4, their order in the file.
    EXPECT_NE(Descending.find("D0 'd': 08:00->C2 09:00->C3 09:00->C4 10:00->C1\n"),
              std::string::npos)
        << Descending;
    // Sorted by month, then day. The two 29.2 entries keep W1 before W0 as written, so equal keys
    // are not ordered by target.
    EXPECT_NE(Descending.find("Y: 1.1->W1 29.2->W1 29.2->W0 1.5->W0\n"), std::string::npos)
        << Descending;
    const std::string Mixed = Read("<Item Hour='9' Minute='0' Cycle='3'/>"
                                   "<Item Hour='10' Minute='0' Cycle='1'/>"
                                   "<Item Hour='8' Minute='0' Cycle='2'/>"
                                   "<Item Hour='9' Minute='0' Cycle='4'/>",
                                   "<Item Month='2' Day='29' WeekPlan='1'/>"
                                   "<Item Month='1' Day='1' WeekPlan='1'/>"
                                   "<Item Month='5' Day='1' WeekPlan='0'/>"
                                   "<Item Month='2' Day='29' WeekPlan='0'/>");
    // The shuffled input keeps the same relative order for equal keys (C3 before C4, W1 before
    // W0), so it must produce the identical description.
    EXPECT_EQ(Mixed, Descending);
}

TEST(ProjectReaderOrder, TheFirstErrorInReadingOrderIsReported)
{
    struct Case {
        const char *Name;
        std::string Inner;
        std::string Expected;
    };
    const Case Cases[] = {
        {"a bad cycle after a bad day plan in the file",
         "<DayPlanList><DayPlan Description='d'><ItemList><Item Hour='x' Minute='0' Cycle='0'/>"
         "</ItemList></DayPlan></DayPlanList>\n<CycleList><Cycle Description='c' Offset='y'/>"
         "</CycleList>",
         "Значение «y» атрибута Offset — не целое число; допустимо от 0 до 255 (файл «o.ypp», строка 4, элемент Cycle)"},
        {"within an element the documented attribute order: Minute before Hour",
         "<DayPlanList><DayPlan Description='d'><ItemList>\n<Item Cycle='q' Hour='h' Minute='m'/>"
         "</ItemList></DayPlan></DayPlanList>",
         "Значение «m» атрибута Minute — не целое число; допустимо от 0 до 59 (файл «o.ypp», строка 4, "
         "элемент Item)"},
        {"a reference to a cycle that comes later in the file",
         DayPlans + "<CycleList><Cycle Description='c' Offset='0'/></CycleList>",
         "D0 'd': 06:00->C3"},
        {"a missing name before a bad offset",
         "<CycleList>\n\n<Cycle Offset='z'/></CycleList>",
         "В файле «o.ypp» у элемента Cycle (строка 5) нет атрибута Description"},
        {"an element's line is where its start tag ends",
         "<CycleList><Cycle Description='c'\n Offset='1'\n><PhaseList><Phase\n PhaseNo='w' "
         "Duration='1'/></PhaseList></Cycle></CycleList>",
         "Значение «w» атрибута PhaseNo — не целое число; допустимо от 0 до 255 (файл «o.ypp», строка 6, "
         "элемент Phase)"},
        {"an ampersand in a bad number is quoted as written",
         "<CycleList><Cycle Description='a&amp;b' Offset='1&amp;2'/></CycleList>",
         "Значение «1&2» атрибута Offset — не целое число"},
    };
    // On failure, prints the case name and the full outcome, so a wrong message or an unexpected
    // success can be read directly.
    for (const Case &C : Cases)
        EXPECT_NE(Outcome(C.Inner).find(C.Expected), std::string::npos)
            << C.Name << "\n" << Outcome(C.Inner);
}

TEST(ProjectReaderOrder, OnlyTheSelectedPathsAreRead)
{
    // A Phase outside a PhaseList, a Cycle under a foreign wrapper or in a namespace,
    // and an Item directly under a DayPlan are not on any selected path.
    const std::string Inner =
        "<CycleList><Cycle Description='a' Offset='0'><Phase PhaseNo='1' Duration='1'/>"
        "<PhaseList><Phase PhaseNo='2' Duration='2'/><x:Phase xmlns:x='u' PhaseNo='3' "
        "Duration='3'/></PhaseList></Cycle><Wrap><Cycle Description='b' Offset='0'/></Wrap>"
        "<Cycle xmlns='u' Description='n' Offset='0'/></CycleList>"
        "<DayPlanList><DayPlan Description='d'><Item Hour='1' Minute='0' Cycle='0'/>"
        "</DayPlan></DayPlanList><Nested><CycleList><Cycle Description='deep' Offset='0'/>"
        "</CycleList></Nested>";
    const std::string Result = Outcome(Inner);
    // Only phase 2 is kept: phase 1 is outside the PhaseList, and phase 3 is in a namespace.
    EXPECT_NE(Result.find("C3 'a' off 0: 2/2\n"), std::string::npos) << Result;
    // No second cycle is read from Wrap, from the namespaced Cycle, or from the CycleList under
    // Nested.
    EXPECT_EQ(Result.find("C4"), std::string::npos) << Result;
    // The Item placed directly under DayPlan, outside ItemList, is ignored, leaving the day plan
    // empty.
    EXPECT_NE(Result.find("D0 'd':\n"), std::string::npos) << Result;
}

} // namespace
