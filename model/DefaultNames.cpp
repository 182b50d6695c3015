/*
 * Picks default names for new cycles, day plans and week plans. NumberIn reads the number out of a
 * name built from a template. Renamed collects the numbers that other objects of the same list
 * already bear in the Russian text or any known translation, then gives the new object the first
 * free number from its own on. The three public makers only bind Renamed to the project's list of
 * each kind.
 */
#include "model/DefaultNames.h"

#include "model/SemObjs.h"

#include <algorithm>

namespace {

// The number of Name if it is Form ("Cycle %1") filled with a number, else 0.
int NumberIn(const std::string &Name, const std::string &Form)
{
    const size_t Mark = Form.find("%1");
    // The name must be longer than the form without its "%1", which leaves at least one digit; a
    // form without "%1" matches nothing, and 0 doubles as "no number".
    if (Mark == std::string::npos || Name.size() <= Form.size() - 2)
        return 0;
    // Digits is the byte length left for the number: Form "Cycle %1" and Name "Cycle 12" give 8 -
    // 6 = 2, read as 12. At most nine digits are read, so the value fits an int, and a leading
    // zero, as in "Cycle 012", does not match.
    const size_t Digits = Name.size() - (Form.size() - 2);
    if (Digits > 9 || Name.compare(0, Mark, Form, 0, Mark) != 0
        || Name.compare(Mark + Digits, std::string::npos, Form, Mark + 2) != 0
        || Name[Mark] == '0')
        return 0;
    int Number = 0;
    for (size_t I = Mark; I < Mark + Digits; ++I) {
        if (Name[I] < '0' || Name[I] > '9')
            return 0;
        Number = Number * 10 + (Name[I] - '0');
    }
    return Number;
}

// Renames Made, just given the counter's default name, by Naming: the first
// number from the counter's on that no other object of the list bears in a
// default name of any language.
template <class T, class TAt>
T *Renamed(T *Made, int Count, TAt At, TTemplate Name, const TNaming &Naming)
{
    std::vector<std::string> Forms{Name.Text};
    if (Naming.Shown)
        Forms.push_back(Naming.Shown(Name));
    for (const TText::TTranslate &Translate : Naming.Known)
        if (Translate)
            Forms.push_back(Translate(Name));
    // First is read with the Russian form, from the name the counter gave.
    const int First = NumberIn(Made->Name(), Name.Text);
    std::vector<int> Taken;
    for (int Index = 0; Index < Count; ++Index)
        if (T *Other = At(Index); Other != Made)
            for (const std::string &Form : Forms)
                if (const int Number = NumberIn(Other->Name(), Form); Number >= First)
                    Taken.push_back(Number);
    std::sort(Taken.begin(), Taken.end());
    int Number = First;
    // The sorted numbers bump the candidate each time it is hit, duplicates included: from 4, with
    // 4, 4, 5 and 7 taken, the name gets 6.
    for (const int Used : Taken)
        if (Used == Number)
            ++Number;
    // The number is written into the window's language, or into Russian when Shown is empty.
    const std::string Words = Naming.Shown ? Naming.Shown(Name) : std::string(Name.Text);
    Made->SetName(FillTemplate(Words, {std::to_string(Number)}));
    return Made;
}

} // namespace

std::string DefaultName(TTemplate Name, int Number)
{
    return FillTemplate(Name.Text, {std::to_string(Number)});
}

TCycle *NewNamedCycle(TSemaphoreObject &Project, const TNaming &Naming)
{
    return Renamed(Project.NewCycle(), Project.CycleCount(),
                   [&Project](int I) { return Project.GetCycle(I); }, CycleNameTemplate, Naming);
}

TDayPlan *NewNamedDayPlan(TSemaphoreObject &Project, const TNaming &Naming)
{
    return Renamed(Project.NewDayPlan(), Project.DayPlanCount(),
                   [&Project](int I) { return Project.GetDayPlan(I); }, DayPlanNameTemplate,
                   Naming);
}

TWeekPlan *NewNamedWeekPlan(TSemaphoreObject &Project, const TNaming &Naming)
{
    return Renamed(Project.NewWeekPlan(), Project.WeekPlanCount(),
                   [&Project](int I) { return Project.GetWeekPlan(I); }, WeekPlanNameTemplate,
                   Naming);
}
