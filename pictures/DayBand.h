#pragma once
// The 24-hour band of one day plan: each switch point starts a segment in its
// cycle's colour that lasts until the next one. Before the plan's first switch
// point the day still runs what the day before left running; that part is
// hatched and says where it comes from.

#include "pictures/BarGeometry.h"

#include <QCoreApplication>

class TCycle;
class TDayPlan;

// What runs into the day before its first switch point.
struct TCarryIn {
    const TCycle *Cycle = nullptr;
    int Since = 0;  // minute of the previous day at which it started
    QString Origin; // where it comes from, for the tooltip
};

class TDayBand {
    Q_DECLARE_TR_FUNCTIONS(TDayBand)

public:
    // Without the week around the plan, the day before is taken to run the
    // same plan: its own last switch point carries over.
    static TBar Of(const TCycleKeys &Keys, const TDayPlan &Plan);
    // With what the day before left running, as the week or the year tells it
    // (Cycle none: nothing runs, the part stays blank).
    static TBar Of(const TCycleKeys &Keys, const TDayPlan &Plan, const TCarryIn &CarryIn);
    // What the plan's own last switch point leaves running.
    static TCarryIn OwnCarryIn(const TDayPlan &Plan);
};
