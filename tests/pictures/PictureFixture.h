#pragma once
// A small project for the picture tests: user cycles by name and day plans
// written as "hh:mm cycle" lists.

#include "model/SemObjs.h"
#include "pictures/BarGeometry.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct TPictureProject {
    TSemaphoreObject Project;
    std::map<std::string, TCycle *> Cycles;

    // A user cycle Name with the given phase durations.
    TCycle *Cycle(const std::string &Name, const std::vector<int> &Durations = {30})
    {
        TCycle *Cycle = Project.NewCycle();
        Cycle->SetName(Name);
        for (int Duration : Durations)
            Cycle->AddPhaseEntry(1, static_cast<uint8_t>(Duration));
        Cycles[Name] = Cycle;
        return Cycle;
    }
    // The built-in cycles by their names, and the user cycles.
    TCycle *Named(const std::string &Name) const
    {
        for (int I = 0; I < Project.CycleCount(); ++I)
            if (Project.GetCycle(I)->Name() == Name)
                return Project.GetCycle(I);
        return nullptr;
    }
    TDayPlan *Plan(const std::vector<std::pair<std::string, std::string>> &Points)
    {
        TDayPlan *Plan = Project.NewDayPlan();
        for (const auto &[Time, Cycle] : Points)
            Plan->AddEntry(Named(Cycle), TTimeOfDay::Encode(std::stoi(Time.substr(0, 2)),
                                                            std::stoi(Time.substr(3, 2))));
        return Plan;
    }
};

// A segment reduced to what the tables compare.
struct TSegmentRow {
    int Start, End;
    std::string Cycle; // the colour key's cycle, by name; "" for none
    bool Carried;
    int Item;
    bool operator==(const TSegmentRow &) const = default;
};

inline std::ostream &operator<<(std::ostream &Out, const TSegmentRow &Row)
{
    return Out << "{" << Row.Start << ", " << Row.End << ", " << Row.Cycle << ", "
               << Row.Carried << ", " << Row.Item << "}";
}
