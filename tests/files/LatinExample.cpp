/*
 * Builds the Latin-named sample project through the model's New* calls in dependency order: cycles
 * before the day plans that switch to them, day plans before the week plan's days, and the week
 * plan before the year entry.
 */
#include "LatinExample.h"

#include "model/Cycles.h"
#include "model/DayPlans.h"
#include "model/WeekPlans.h"
#include "model/YearPlans.h"

std::unique_ptr<TSemaphoreObject> LatinExample()
{
    auto Project = std::make_unique<TSemaphoreObject>();
    TCycle *Main = Project->NewCycle();
    Main->SetName("Main");
    Main->AddPhase(1);
    Main->AddPhase(2);
    Project->NewCycle()->SetName("Spare");
    TDayPlan *Weekday = Project->NewDayPlan();
    Weekday->SetName("Weekday");
    Weekday->AddItem(Main, TTimeOfDay::Encode(7, 0));
    // Position 0 holds a built-in cycle, not one made here.
    Weekday->AddItem(Project->GetCycle(0), TTimeOfDay::Encode(22, 30));
    Project->NewDayPlan()->SetName("Holiday");
    TWeekPlan *Week = Project->NewWeekPlan();
    Week->SetName("Week");
    for (TWeekDay Day = 0; Day < 5; ++Day)
        Week->SetDay(Day, Weekday);
    Project->NewWeekPlan()->SetName("Summer");
    Project->YearPlan()->AddItem(Week, TPlanDate::Encode(9, 1));
    return Project;
}
