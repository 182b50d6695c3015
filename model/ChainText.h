#pragma once
// Text of a resolution chain (year entry, week day, switch point, cycle): the
// companion's `at` and `verify` print it in lines, the window's what-runs bar in
// one line of links. The ...Words functions give it for the reader's language,
// the string ones in Russian.

#include "model/PlanText.h"

#include <string>
#include <vector>

// The chain as lines, each link marked where it was carried over. Objects
// without a name (an image's) are shown by their position, "#3".
std::vector<std::string> ChainLines(const TResolver &Resolver, const TResolution &Resolution);
std::vector<TText> ChainLineWords(const TResolver &Resolver, const TResolution &Resolution);

// Why the moment is not defined by the programme; empty when it is defined.
std::string UndefinedText(const TResolver &Resolver, const TResolution &Resolution);
TText UndefinedWords(const TResolver &Resolver, const TResolution &Resolution);

// Where a running cycle stands at a moment: the phase (its position among the
// cycle's phases) and the second of the cycle. The cycle restarts at its
// switch point; phase 1 starts Offset seconds into it.
struct TCyclePoint {
    int Phase = -1;
    int Second = 0;
};

// Elapsed: seconds since the switch point; none (Phase -1) for a cycle without length.
TCyclePoint CyclePointAt(const TScheduleCycle &Cycle, long long Elapsed);

// What a link of the one-line chain stands for. Positions are list positions of
// the schedule: Index in the link's own list, Owner that of the list's owner.
enum class TChainKind {
    Moment,      // the date and time asked about; no object
    YearEntry,   // Index: entry of the year plan
    WeekPlan,    // Index: week plan
    WeekDay,     // Owner: week plan, Index: day 0 .. 6 whose slot gave the day plan
    SwitchPoint, // Owner: day plan, Index: its switch point
    Cycle,       // Index: cycle
    Phase,       // Owner: cycle, Index: phase
    Undefined,   // why nothing is defined; no object
};

struct TChainLink {
    TChainKind Kind = TChainKind::Moment;
    std::string Before; // what stands between the previous link and this one
    std::string Text;   // "перенесено" included where Carried; Russian
    bool Carried = false;
    int Owner = -1;
    int Index = -1;
    TText Words;        // Text for the reader's language
};

// «Вт 03.03.2026 06:45 → запись 09 января → «Обычная» → Вт: «Будни» → 06:30
// «Утро», фаза Ф2, 20 с от начала цикла», link by link. Year only names the
// date; Date and Time are those Resolution was resolved for.
std::vector<TChainLink> ChainLinks(const TResolver &Resolver, int Year, const TCalendarDay &Date,
                                   TTimeOfDay Time, const TResolution &Resolution);
// The links joined into their line.
std::string ChainLine(const std::vector<TChainLink> &Links);
TText ChainLineWords(const std::vector<TChainLink> &Links);
