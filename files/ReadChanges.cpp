/*
 * Keeps each recorded read change at its phase while phases of a cycle are inserted, removed or
 * moved, and drops all of a cycle's changes with the cycle. Offset changes carry no phase, so
 * every phase update passes them by.
 */
#include "files/ReadChanges.h"

#include <algorithm>

namespace {

bool OfPhase(const TChangedValue &Value, const TCycle *Cycle, int Index)
{
    return Value.Cycle == Cycle && Value.Field != TReadField::Offset && Value.Phase == Index;
}

} // namespace

void TReadChanges::PhaseInserted(const TCycle *Cycle, int Index)
{
    for (TChangedValue &Value : FValues)
        if (Value.Cycle == Cycle && Value.Field != TReadField::Offset && Value.Phase >= Index)
            ++Value.Phase;
}

void TReadChanges::PhaseRemoved(const TCycle *Cycle, int Index)
{
    // The erased values sit exactly at Index, so the pass after it only pulls those beyond Index
    // down by one.
    std::erase_if(FValues, [&](const TChangedValue &Value) { return OfPhase(Value, Cycle, Index); });
    for (TChangedValue &Value : FValues)
        if (Value.Cycle == Cycle && Value.Field != TReadField::Offset && Value.Phase > Index)
            --Value.Phase;
}

void TReadChanges::PhaseMoved(const TCycle *Cycle, int From, int To)
{
    for (TChangedValue &Value : FValues) {
        if (Value.Cycle != Cycle || Value.Field == TReadField::Offset)
            continue;
        // Moving 1 to 3: the value at 1 goes to 3, those at 2 and 3 step back to 1 and 2, and
        // those at 0 or 4 stay.
        if (Value.Phase == From)
            Value.Phase = To;
        else if (From < To && Value.Phase > From && Value.Phase <= To)
            --Value.Phase;
        else if (To < From && Value.Phase >= To && Value.Phase < From)
            ++Value.Phase;
    }
}

void TReadChanges::CycleRemoved(const TCycle *Cycle)
{
    // Once out of the project the cycle may be freed, and its address given to
    // another: nothing may point at it any more.
    std::erase_if(FValues, [&](const TChangedValue &Value) { return Value.Cycle == Cycle; });
}
