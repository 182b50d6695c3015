#pragma once
// Where an item of a project stands, as the document's signals name it: its
// layer, the object whose list holds it and its position there.

#include <QMetaType>

class TObject;

enum class TLayer {
    Cycles,       // owner: the project; positions count the three built-in cycles
    Phases,       // owner: the cycle
    DayPlans,     // owner: the project
    SwitchPoints, // owner: the day plan
    WeekPlans,    // owner: the project
    WeekDays,     // owner: the week plan; position: the day, 0 Monday .. 6 Sunday
    YearPlan,     // owner: the year plan
};

struct TItemPlace {
    TLayer Layer = TLayer::Cycles;
    TObject *Owner = nullptr;
    int Index = -1;

    bool operator==(const TItemPlace &) const = default;
};

Q_DECLARE_METATYPE(TLayer)
Q_DECLARE_METATYPE(TItemPlace)
