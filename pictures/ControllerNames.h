#pragma once
// What the controller's own names mean. The phases Ф1…Ф12 and the built-in
// cycles ЛУ, ЖМ and ОС keep these names in every language, as the controller
// and its documents write them; a reader is told once what each stands for.

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <vector>

class TCycle;

class TControllerNames {
    Q_DECLARE_TR_FUNCTIONS(TControllerNames)

public:
    // "Ф3 — фаза 3 контроллера", "ЖМ — жёлтое мигание"; empty for a number
    // whose name says nothing more (">>", a number without a name).
    static QString OfPhase(int PhaseNo);
    // A built-in cycle's meaning, by its one phase; empty for a user's cycle.
    static QString OfCycle(const TCycle &Cycle);
    // Name and meaning for a key: the phases at once, then each built-in cycle.
    static std::vector<std::pair<QString, QString>> Key();

private:
    static QString Meaning(int PhaseNo);
};
