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
    // As if phase Phase lasted Duration: a drag shows the change before it is made.
    static TBar Of(const TCycleKeys &Keys, const TCycle &Cycle, int Phase, int Duration);
};
