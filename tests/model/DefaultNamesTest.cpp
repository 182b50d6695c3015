// The editor's default names: in the window's language, numbered from the
// project's counter past the numbers that default names of the list already
// bear in either language.

#include "model/DefaultNames.h"
#include "model/SemObjs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The English of the three templates, as the window's translation has it.
std::string English(const TTemplate &Name)
{
    if (std::strcmp(Name.Text, CycleNameTemplate.Text) == 0)
        return "Cycle %1";
    if (std::strcmp(Name.Text, DayPlanNameTemplate.Text) == 0)
        return "Day plan %1";
    return "Week plan %1";
}

const TNaming RussianWindow{{}, {English}};
const TNaming EnglishWindow{English, {English}};

struct NamingCase {
    const char *Name;
    std::vector<std::string> Before; // the list's names, made one by one with NewCycle
    const TNaming *Naming;
    std::string Expected;
};

class DefaultNaming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(DefaultNaming, NextCycleName)
{
    const NamingCase &C = GetParam();
    TSemaphoreObject Project;
    for (const std::string &Name : C.Before)
        Project.NewCycle()->SetName(Name);
    EXPECT_EQ(NewNamedCycle(Project, *C.Naming)->Name(), C.Expected);
}

const NamingCase NamingCases[] = {
    {"EnglishInANewProject", {}, &EnglishWindow, "Cycle 1"},
    {"RussianInANewProject", {}, &RussianWindow, "Цикл 1"},
    {"EnglishAfterRussianNames", {"Цикл 1", "Цикл 2", "Цикл 3"}, &EnglishWindow, "Cycle 4"},
    {"RussianAfterEnglishNames", {"Cycle 1", "Cycle 2"}, &RussianWindow, "Цикл 3"},
    // Read from a file the counter is the count, 2: «Cycle 3» is there already.
    {"PastATakenEnglishNumber", {"Cycle 2", "Cycle 3"}, &RussianWindow, "Цикл 4"},
    {"PastATakenRussianNumber", {"Цикл 3", "Цикл 4"}, &EnglishWindow, "Cycle 5"},
    {"OwnNamesDoNotCount", {"Утро", "Cycle 3a", "Цикл 03", "Cycle"}, &EnglishWindow, "Cycle 5"},
    {"LowerNumbersStayFree", {"Cycle 1", "Цикл 1"}, &EnglishWindow, "Cycle 3"},
};

INSTANTIATE_TEST_SUITE_P(Names, DefaultNaming, ::testing::ValuesIn(NamingCases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(DefaultNaming, DayAndWeekPlansAndTheCounter)
{
    TSemaphoreObject Project;
    Project.NewDayPlan();
    EXPECT_EQ(NewNamedDayPlan(Project, EnglishWindow)->Name(), "Day plan 2");
    Project.NewWeekPlan()->SetName("Week plan 2");
    EXPECT_EQ(NewNamedWeekPlan(Project, RussianWindow)->Name(), "Недельный план 3");
    // The model's own naming goes on from its counter, in Russian.
    EXPECT_EQ(Project.NewDayPlan()->Name(), "Суточный план 3");
}

} // namespace
