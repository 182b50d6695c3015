#pragma once
// The rows of the lists inside objects (a cycle's phases, a day plan's switch
// points, the year plan's entries) added and deleted by one command each: how
// the command takes a row out and puts it back.

#include "document/DocumentCommand.h"
#include "model/SemObjs.h"

using TPhaseCommand = TListCommand<TPhaseValue>;
using TSwitchPointCommand = TListCommand<TSwitchPointValue>;
using TYearEntryCommand = TListCommand<std::unique_ptr<TYearPlanItem>>;

inline TPhaseCommand::TTake TakePhase(TCycle *Cycle)
{
    return [Cycle](int Index) { return Cycle->TakePhase(Index); };
}

inline TPhaseCommand::TPut PutPhase(TCycle *Cycle)
{
    return [Cycle](int Index, TPhaseValue Phase) { Cycle->PutPhase(Index, Phase); };
}

inline TSwitchPointCommand::TTake TakeSwitchPoint(TDayPlan *Plan)
{
    return [Plan](int Index) { return Plan->TakeItem(Index); };
}

inline TSwitchPointCommand::TPut PutSwitchPoint(TDayPlan *Plan)
{
    return [Plan](int Index, TSwitchPointValue Item) { Plan->PutItem(Index, Item); };
}

inline TYearEntryCommand::TTake TakeEntry(TYearPlan *Year)
{
    return [Year](int Index) { return Year->TakeItem(Index); };
}

inline TYearEntryCommand::TPut PutEntry(TYearPlan *Year)
{
    return [Year](int Index, std::unique_ptr<TYearPlanItem> Item) {
        Year->PutItem(Index, std::move(Item));
    };
}
