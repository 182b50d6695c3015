#pragma once
// The phase bar of one cycle on the controller's axis, second 0 to the
// cycle's length: each phase from the start the image holds, the phase that
// runs past the length going on from 0 up to the offset, every boundary
// labelled with its second and the first phase's start marked as the offset.

#include "pictures/BarGeometry.h"

#include <QCoreApplication>

class TCycle;

// A boundary a drag takes hold of, and the duration it sets. Moving a boundary
// leaves the offset where it is: after it the phases start later as one grows,
// before it (in the lap after the length) they end at the offset, so there a
// longer phase starts earlier.
struct TCycleGrip {
    int At = 0;
    int Phase = -1;
    int Sign = 1; // +1: the phase lengthens as the boundary moves right; -1 as it moves left
};

class TCycleBar {
    Q_DECLARE_TR_FUNCTIONS(TCycleBar)

public:
    static TBar Of(const TCycleKeys &Keys, const TCycle &Cycle);
    // As if phase Phase lasted Duration: a drag shows the change before it is made.
    static TBar Of(const TCycleKeys &Keys, const TCycle &Cycle, int Phase, int Duration);
    // The boundaries of the cycle's bar a drag can take hold of, one per phase.
    static std::vector<TCycleGrip> Grips(const TCycle &Cycle);
};
