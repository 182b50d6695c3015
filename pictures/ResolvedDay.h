#pragma once
// A day as the controller runs it, from the resolver's pieces: what each part
// of the day runs through the year plan, the week plan's day and the day
// plans' switch points, with what the day before left running hatched. The
// year calendar shows a date this way, the week grid each of its days.

#include "pictures/BarGeometry.h"

#include <QCoreApplication>

#include <array>

class TResolver;
struct TDayPiece;

class TResolvedDay {
    Q_DECLARE_TR_FUNCTIONS(TResolvedDay)

public:
    // The pieces of one day (TResolver::ResolveWholeDay) as a 24-hour band;
    // Keys are those of the project the resolver's schedule was made from.
    static TBar Of(const TCycleKeys &Keys, const TResolver &Resolver,
                   const std::vector<TDayPiece> &Pieces);
    // The seven days Пн … Вс of the week plan at Position as the controller
    // runs them week after week: an empty day runs the day plan of the
    // nearest earlier day, and its title says so.
    static std::array<TBar, 7> WeekOf(const TCycleKeys &Keys, int Position);
    // The same from a resolver of the whole project's schedule (ScheduleOf),
    // made once for many week plans.
    static std::array<TBar, 7> WeekOf(const TCycleKeys &Keys, const TResolver &Resolver,
                                      int Position);
};
