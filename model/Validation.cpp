#include "model/Validation.h"

std::string NoYearEntriesMessage()
{
    return "Не определено ни одной записи годового плана!";
}

std::string NoAssignedDaysMessage(const std::string &WeekPlanName)
{
    return "Недельный план " + WeekPlanName + " - не определено ни одной записи!";
}

std::string NoSwitchPointsMessage(const std::string &DayPlanName)
{
    return "Суточный план " + DayPlanName + " - не определено ни одной записи!";
}

std::string NoPhasesMessage(const std::string &CycleName)
{
    return "Раб. цикл " + CycleName + " - не определено ни одной фазы!";
}

std::string FaultMessage(const TFaultSite &Site)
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
    return {};
}

void RaiseFault(const TFaultSite &Site)
{
    const std::string Message = FaultMessage(Site);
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
    throw ECycleError(Message);
}
