#pragma once
// The phase bar of one cycle: from 0 to the cycle's length, one segment per
// phase with its number and duration, the running time at every boundary and
// the offset marked.

#include "pictures/BarGeometry.h"

#include <QCoreApplication>

class TCycle;

class TCycleBar {
    Q_DECLARE_TR_FUNCTIONS(TCycleBar)

public:
    static TBar Of(const TCycleKeys &Keys, const TCycle &Cycle);
};
