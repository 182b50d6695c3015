/*
 * Gives controller phase numbers a readable meaning. Meaning holds the text for 0, 14, 15 and 1 to
 * 12, and OfPhase, OfCycle and Key pair that text with the phase's name from PhaseName.
 */
#include "pictures/ControllerNames.h"

#include "model/Cycles.h"

namespace {

constexpr int LocalPhase = 0, YellowBlinkingPhase = 14, AllOffPhase = 15;

QString Name(int PhaseNo)
{
    return QString::fromStdString(PhaseName(PhaseNo));
}

} // namespace

QString TControllerNames::Meaning(int PhaseNo)
{
    switch (PhaseNo) {
    case LocalPhase:
        return tr("локальное управление");
    case YellowBlinkingPhase:
        return tr("жёлтое мигание");
    case AllOffPhase:
        return tr("отключение светофора, все сигналы выключены");
    default:
        // Every other number has no meaning and gives an empty text, so OfPhase is empty for it
        // too.
        return PhaseNo >= 1 && PhaseNo <= 12 ? tr("фаза %1 контроллера").arg(PhaseNo)
                                             : QString();
    }
}

QString TControllerNames::OfPhase(int PhaseNo)
{
    const QString Text = Meaning(PhaseNo);
    return Text.isEmpty() ? Text : QStringLiteral("%1 — %2").arg(Name(PhaseNo), Text);
}

QString TControllerNames::OfCycle(const TCycle &Cycle)
{
    // Only a built-in cycle with at least one phase is described, by the number of its first
    // phase.
    if (!IsEmbeddedCycle(&Cycle) || Cycle.PhaseCount() == 0)
        return QString();
    const int PhaseNo = Cycle.PhaseNoAt(0);
    return tr("%1 — встроенный цикл: %2").arg(Name(PhaseNo), Meaning(PhaseNo));
}

std::vector<std::pair<QString, QString>> TControllerNames::Key()
{
    std::vector<std::pair<QString, QString>> Rows{
        {QStringLiteral("%1 … %2").arg(Name(1), Name(12)), tr("фазы 1–12 контроллера")}};
    for (int PhaseNo : {LocalPhase, YellowBlinkingPhase, AllOffPhase})
        Rows.emplace_back(Name(PhaseNo), tr("встроенный цикл: %1").arg(Meaning(PhaseNo)));
    return Rows;
}
