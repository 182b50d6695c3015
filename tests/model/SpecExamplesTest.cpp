/*
 * Checks the date or time that InsertItemAfter picks for a new entry against a table of worked
 * cases, for day plans and for year plans. Each case builds a fresh plan with one entry, or two
 * when Last is false, inserts after the first entry and compares the new entry with the expected
 * value.
 */
#include "model/SemObjs.h"

#include <gtest/gtest.h>

// The worked examples of InsertItemAfter: new switch time after an entry.
TEST(DayPlanInsertAfter, ChoosesTimeAsDocumented)
{
    // H1:M1 is the entry inserted after, H2:M2 the next entry and EH:EM the expected time; 06:00
    // followed by 09:30 gives 07:00, and after a lone 23:59 the new switch also comes at 23:59.
    struct Case { int H1, M1, H2, M2; bool Last; int EH, EM; };
    const Case Cases[] = {
        {6, 0, 9, 30, false, 7, 0},   {10, 10, 10, 50, false, 10, 30},
        {10, 10, 10, 20, false, 10, 15}, {10, 45, 11, 15, false, 11, 0},
        {23, 0, 0, 0, true, 23, 30},  {22, 45, 0, 0, true, 23, 0},
        {0, 0, 0, 0, true, 12, 0},    {10, 10, 10, 12, false, 10, 11},
        {23, 59, 0, 0, true, 23, 59},
    };
    for (const Case &C : Cases) {
        TCycle Cycle;
        TDayPlan Plan("P");
        TDayPlanItem *From = Plan.AddItem(&Cycle, TTimeOfDay::Encode(C.H1, C.M1));
        if (!C.Last)
            Plan.AddItem(&Cycle, TTimeOfDay::Encode(C.H2, C.M2));
        TDayPlanItem *New = Plan.InsertItemAfter(&Cycle, From);
        EXPECT_EQ(New->Time(), TTimeOfDay::Encode(C.EH, C.EM))
            << C.H1 << ":" << C.M1 << " -> " << New->Time().ToString();
    }
}

TEST(YearPlanInsertAfter, ChoosesDateAsDocumented)
{
    // Month and day pairs, as the failure message prints them: 1 January with no later entry
    // expects 2 July, and 31 January followed by 1 March expects 1 February.
    struct Case { int M1, D1, M2, D2; bool Last; int EM, ED; };
    const Case Cases[] = {
        {1, 15, 12, 20, false, 6, 1}, {1, 31, 3, 1, false, 2, 1},
        {5, 10, 6, 20, false, 5, 30}, {7, 1, 0, 0, true, 10, 1},
        {1, 1, 0, 0, true, 7, 2},
    };
    for (const Case &C : Cases) {
        TWeekPlan Week("W");
        TYearPlan Year;
        TYearPlanItem *From = Year.AddItem(&Week, TPlanDate::Encode(C.M1, C.D1));
        if (!C.Last)
            Year.AddItem(&Week, TPlanDate::Encode(C.M2, C.D2));
        TYearPlanItem *New = Year.InsertItemAfter(&Week, From);
        EXPECT_EQ(New->Date(), TPlanDate::Encode(C.EM, C.ED))
            << C.M1 << "/" << C.D1 << " -> " << New->Date().Month() << "/" << New->Date().Day();
    }
}
