#pragma once
// A small programme to compare against edits of itself.

#include "ModelCheck.h"

#include <memory>

// Cycles «Утро» (3: offset 5, Ф1 30 s, Ф2 35 s), «День» (4: Ф3 40 s, Ф4 10 s),
// «Ночь» (5: ЖМ 1 s). Day plans «Будни» (06:30 Утро, 10:00 День, 22:00 Ночь),
// «Выходные» (08:00 День, 23:00 Ночь). Week plans «Обычная» (Mon Будни, Sat
// Выходные), «Лето» (Mon Будни, Tue Выходные, Wed Будни). Year: 1 January
// Обычная, 1 June Лето, 1 September Обычная.
inline std::unique_ptr<TSemaphoreObject> ComparedProgramme()
{
    auto P = std::make_unique<TSemaphoreObject>();
    TCycle *Morning = P->NewCycle(), *Day = P->NewCycle(), *Night = P->NewCycle();
    Morning->SetName("Утро");
    Day->SetName("День");
    Night->SetName("Ночь");
    Morning->SetOffset(5);
    AddPhases(*Morning, {{1, 30}, {2, 35}});
    AddPhases(*Day, {{3, 40}, {4, 10}});
    AddPhases(*Night, {{14, 1}});
    TDayPlan *Workday = P->NewDayPlan(), *Weekend = P->NewDayPlan();
    Workday->SetName("Будни");
    Weekend->SetName("Выходные");
    Workday->AddItem(Morning, At(6, 30));
    Workday->AddItem(Day, At(10, 0));
    Workday->AddItem(Night, At(22, 0));
    Weekend->AddItem(Day, At(8, 0));
    Weekend->AddItem(Night, At(23, 0));
    TWeekPlan *Usual = P->NewWeekPlan(), *Summer = P->NewWeekPlan();
    Usual->SetName("Обычная");
    Summer->SetName("Лето");
    Usual->SetDay(0, Workday);
    Usual->SetDay(5, Weekend);
    Summer->SetDay(0, Workday);
    Summer->SetDay(1, Weekend);
    Summer->SetDay(2, Workday);
    P->YearPlan()->AddItem(Usual, On(1, 1));
    P->YearPlan()->AddItem(Summer, On(1, 6));
    P->YearPlan()->AddItem(Usual, On(1, 9));
    return P;
}
