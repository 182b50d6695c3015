/*
 * Compares two schedules of the shared compared programme and checks the text of the structure
 * changes found. ChangesOf builds two copies, applies one edit to the second and renders
 * CompareStructure's result with Describe, one line per changed object. The table test covers each
 * kind of edit. A second test rebuilds the programme by hand in another order, with two objects
 * renamed, to check how objects are matched.
 */
#include "ComparisonFixture.h"

#include "model/ComparisonText.h"

#include <functional>
#include <string>

namespace {

using TEdit = std::function<void(TSemaphoreObject &)>;

// One line per change: its title, then its fields separated by "; ".
std::string Describe(const std::vector<TStructureChange> &Changes)
{
    std::string Text;
    for (const TStructureChange &Change : Changes) {
        Text += ChangeTitle(Change).Russian();
        // The first field is told apart by address, not by value, so it gets ": " after the title
        // and every later one "; "; an object with no field changes gets only its title.
        for (const TFieldChange &Field : Change.Fields)
            Text += (&Field == &Change.Fields.front() ? ": " : "; ") + FieldText(Field).Russian();
        Text += "\n";
    }
    return Text;
}

std::string ChangesOf(const TEdit &Edit)
{
    // Both sides come from the same builder, so with an empty edit the comparison finds nothing
    // and Describe returns an empty string.
    auto A = ComparedProgramme(), B = ComparedProgramme();
    Edit(*B);
    return Describe(CompareStructure(ScheduleOf(*A), ScheduleOf(*B)));
}

} // namespace

TEST(Structure, ChangedFieldsOfMatchedObjects)
{
    struct Case {
        const char *What;
        TEdit Edit;
        const char *Changes;
    };
    const Case Cases[] = {
        {"nothing", [](TSemaphoreObject &) {}, ""},
        {"an offset", [](TSemaphoreObject &P) { P.GetCycle(3)->SetOffset(10); },
         "цикл «Утро»: смещение: 5 с → 10 с\n"},
        {"a duration and a phase number",
         [](TSemaphoreObject &P) {
             // Phase position 1 appears as "фаза 2" in the expected text, so positions are shown
             // counting from one.
             P.GetCycle(3)->GetPhase(1)->SetDuration(40);
             P.GetCycle(4)->GetPhase(0)->SetPhaseNo(5);
         },
         "цикл «Утро»: фаза 2 (Ф2): 35 с → 40 с\nцикл «День»: фаза 1: Ф3 → Ф5\n"},
        {"a phase added in the middle, one removed at the start",
         [](TSemaphoreObject &P) {
             P.GetCycle(3)->InsertPhase(1, 7)->SetDuration(5);
             P.GetCycle(4)->DeletePhase(0);
         },
         "цикл «Утро»: добавлена фаза 2: Ф7 5 с\nцикл «День»: удалена фаза 1: Ф3 40 с\n"},
        {"a renamed cycle: only its name, not the plans that use it",
         [](TSemaphoreObject &P) { P.GetCycle(4)->SetName("Полдень"); },
         "цикл «День»: название: «День» → «Полдень»\n"},
        {"renamed and changed at once: one removed, one added",
         [](TSemaphoreObject &P) {
             // Name and content both differ, so the cycle is matched neither way; it shows as
             // removed and added, and each switch point referring to it is reported as re-pointed.
             P.GetCycle(4)->SetName("Полдень");
             P.GetCycle(4)->SetOffset(1);
         },
         "удалён цикл «День»\nдобавлен цикл «Полдень»\n"
         "суточный план «Будни»: переключение 10:00: «День» → «Полдень»\n"
         "суточный план «Выходные»: переключение 08:00: «День» → «Полдень»\n"},
        {"switch points: moved, re-pointed, added",
         [](TSemaphoreObject &P) {
             TDayPlan *Workday = P.GetDayPlan(0);
             Workday->GetItem(0)->SetTime(At(6, 45));
             // GetCycle(1) is the built-in "ЖМ"; the expected line lists this re-pointed 22:00
             // switch before the moved 06:30 one.
             Workday->GetItem(2)->SetCycle(P.GetCycle(1));
             P.GetDayPlan(1)->AddItem(P.GetCycle(3), At(12, 0));
         },
         "суточный план «Будни»: переключение 22:00: «Ночь» → «ЖМ»; "
         "переключение 06:30 → 06:45: «Утро»\n"
         "суточный план «Выходные»: добавлено переключение 12:00: «Утро»\n"},
        {"a switch point removed", [](TSemaphoreObject &P) { P.GetDayPlan(1)->DeleteItem(0); },
         "суточный план «Выходные»: удалено переключение 08:00: «День»\n"},
        {"days of a week re-pointed and emptied",
         [](TSemaphoreObject &P) {
             P.GetWeekPlan(1)->SetDay(1, P.GetDayPlan(0));
             P.GetWeekPlan(1)->SetDay(2, nullptr);
         },
         "недельный план «Лето»: вторник: «Выходные» → «Будни»; среда: «Будни» → [Нет]\n"},
        {"year entries: moved, re-pointed",
         [](TSemaphoreObject &P) {
             // Item 1 is the 1 June entry; moving it to 15 June is reported as a move of that
             // entry, not as a removal and an addition.
             P.YearPlan()->GetItem(1)->SetDate(On(15, 6));
             P.YearPlan()->GetItem(0)->SetWeekPlan(P.GetWeekPlan(1));
         },
         "годовой план: запись 01 января: «Обычная» → «Лето»; "
         "запись 01 июня → 15 июня: «Лето»\n"},
        {"year entries added and removed",
         [](TSemaphoreObject &P) {
             P.YearPlan()->DeleteItem(2);
             P.YearPlan()->AddItem(P.GetWeekPlan(1), On(1, 3));
             P.YearPlan()->AddItem(P.GetWeekPlan(0), On(1, 10));
         },
         "годовой план: удалена запись 01 сентября: «Обычная»; "
         "добавлена запись 01 марта: «Лето»; добавлена запись 01 октября: «Обычная»\n"},
        {"objects added and one removed",
         [](TSemaphoreObject &P) {
             P.NewCycle()->SetName("Вечер");
             P.YearPlan()->DeleteItem(1);
             // The expected text groups lines by kind, cycles first and the year plan last, and
             // the new week plan appears under its default name.
             P.RemoveWeekPlan(P.GetWeekPlan(1));
             P.NewWeekPlan();
             P.GetWeekPlan(0)->SetDay(5, nullptr);
             P.RemoveDayPlan(P.GetDayPlan(1));
         },
         "добавлен цикл «Вечер»\nудалён суточный план «Выходные»\n"
         "недельный план «Обычная»: суббота: «Выходные» → [Нет]\n"
         "удалён недельный план «Лето»\nдобавлен недельный план «Недельный план 3»\n"
         "годовой план: удалена запись 01 июня: «Лето»\n"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(ChangesOf(C.Edit), C.Changes);
    }
}

// Lists in another order, objects renamed: matched by name, then by content, so
// neither is reported as a change of what refers to them.
TEST(Structure, ObjectsMatchByNameThenByContent)
{
    auto A = ComparedProgramme();
    TSemaphoreObject B;
    // The cycles are created in an order unlike the compared programme's, and "День" is renamed
    // "Полдень", so only its content can match it.
    TCycle *Night = B.NewCycle(), *Day = B.NewCycle(), *Morning = B.NewCycle();
    Night->SetName("Ночь");
    Day->SetName("Полдень");
    Morning->SetName("Утро");
    Morning->SetOffset(5);
    AddPhases(*Morning, {{1, 30}, {2, 35}});
    AddPhases(*Day, {{3, 40}, {4, 10}});
    AddPhases(*Night, {{14, 1}});
    TDayPlan *Weekend = B.NewDayPlan(), *Workday = B.NewDayPlan();
    Weekend->SetName("Выходные");
    Workday->SetName("Рабочие");
    Workday->AddItem(Morning, At(6, 30));
    Workday->AddItem(Day, At(10, 0));
    Workday->AddItem(Night, At(22, 0));
    Weekend->AddItem(Day, At(8, 0));
    Weekend->AddItem(Night, At(23, 0));
    TWeekPlan *Summer = B.NewWeekPlan(), *Usual = B.NewWeekPlan();
    Summer->SetName("Лето");
    Usual->SetName("Обычная");
    Usual->SetDay(0, Workday);
    Usual->SetDay(5, Weekend);
    Summer->SetDay(0, Workday);
    Summer->SetDay(1, Weekend);
    Summer->SetDay(2, Workday);
    B.YearPlan()->AddItem(Usual, On(1, 1));
    B.YearPlan()->AddItem(Summer, On(1, 6));
    B.YearPlan()->AddItem(Usual, On(1, 9));

    const auto Changes = CompareStructure(ScheduleOf(*A), ScheduleOf(B));
    EXPECT_EQ(Describe(Changes), "цикл «День»: название: «День» → «Полдень»\n"
                                 "суточный план «Будни»: название: «Будни» → «Рабочие»\n");
    // PositionA and PositionB are each object's index on its own side: the renamed cycle sits at 4
    // in both, while the renamed day plan goes from 0 to 1 because Workday is created after
    // Weekend here.
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].Kind, TObjectKind::Cycle);
    EXPECT_EQ(Changes[0].PositionA, 4);
    EXPECT_EQ(Changes[0].PositionB, 4);
    EXPECT_EQ(Changes[1].Kind, TObjectKind::DayPlan);
    EXPECT_EQ(Changes[1].PositionA, 0);
    EXPECT_EQ(Changes[1].PositionB, 1);
}
