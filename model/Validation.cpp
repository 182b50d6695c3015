/*
 * Turns a fault found by the validation walk into its Russian message and into the exception of
 * its layer. FaultMessage reads the name of the object that the fault's kind names, so that
 * pointer in the site must be set. RaiseFault builds the message first and then picks the
 * exception by kind.
 */
#include "model/Validation.h"

TText NoYearEntriesMessage()
{
    return LUMIVAR_TEXT("Validation", "Не определено ни одной записи годового плана!");
}

TText NoAssignedDaysMessage(const std::string &WeekPlanName)
{
    return {LUMIVAR_TEXT("Validation", "Недельный план %1 - не определено ни одной записи!"),
            {WeekPlanName}};
}

TText NoSwitchPointsMessage(const std::string &DayPlanName)
{
    return {LUMIVAR_TEXT("Validation", "Суточный план %1 - не определено ни одной записи!"),
            {DayPlanName}};
}

TText NoPhasesMessage(const std::string &CycleName)
{
    return {LUMIVAR_TEXT("Validation", "Раб. цикл %1 - не определено ни одной фазы!"),
            {CycleName}};
}

TText FaultMessage(const TFaultSite &Site)
{
    switch (Site.Fault) {
    case TValidationFault::NoYearEntries:
        return NoYearEntriesMessage();
    case TValidationFault::NoAssignedDays:
        return NoAssignedDaysMessage(Site.WeekPlan->Name());
    case TValidationFault::NoSwitchPoints:
        return NoSwitchPointsMessage(Site.DayPlan->Name());
    case TValidationFault::NoPhases:
        return NoPhasesMessage(Site.Cycle->Name());
    }
    // Reached only for a value outside the four kinds; the result is an empty text.
    return {};
}

void RaiseFault(const TFaultSite &Site)
{
    const TText Message = FaultMessage(Site);
    switch (Site.Fault) {
    case TValidationFault::NoYearEntries:
        throw EYearPlanError(Message);
    case TValidationFault::NoAssignedDays:
        throw EWeekPlanError(Message);
    case TValidationFault::NoSwitchPoints:
        throw EDayPlanError(Message);
    case TValidationFault::NoPhases:
        break;
    }
    // NoPhases, and any value outside the enum, end here as a cycle error.
    throw ECycleError(Message);
}
