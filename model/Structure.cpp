/*
 * Compares two schedules and lists what changed from A to B, one kind of object at a time. Cycles
 * are matched first, then day plans, then week plans. Each later kind compares its references only
 * through the matching of the kind it refers to, so CompareStructure must keep that order. A
 * matched pair yields a Changed entry listing its differing fields, an unmatched object of A a
 * Removed entry, and an untaken object of B an Added entry; the year plan yields at most one entry
 * of its own. Switch points and year entries share one pairing routine for dated lists.
 */
#include "model/Structure.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

namespace {

// The built-in cycles stand first in every project and never change.
constexpr int BuiltInCycles = 3;

// Where each object of A went in B (-1: removed), and which of B's are taken.
struct TMatching {
    // For each position of A, the matched position in B, or -1 when the object was removed.
    std::vector<int> ToB;
    // For each position of B, whether some object of A took it; the untaken ones are reported as
    // added.
    std::vector<bool> Taken;

    // A reference of A as B would hold it; a removed object's equals no reference
    // of B, not even the empty one.
    int operator()(int A) const
    {
        // Positions outside A pass through unchanged, so such a reference is compared with B's as
        // it stands.
        if (A < 0 || A >= static_cast<int>(ToB.size()))
            return A;
        return ToB[A] >= 0 ? ToB[A] : Removed;
    }
    static constexpr int Removed = ForeignReference - 1;
};

// By name first, the k-th object of a name in A to the k-th in B; then what is
// left by content, in list order.
template <class T>
TMatching Match(const std::vector<T> &A, const std::vector<T> &B, int Fixed,
                const std::function<bool(int, int)> &SameContent)
{
    TMatching M{std::vector<int>(A.size(), -1), std::vector<bool>(B.size(), false)};
    // The first Fixed positions pair with themselves, whatever their names or content. When either
    // side has fewer objects, only as many pair as both have.
    const int Shared = std::min({Fixed, static_cast<int>(A.size()), static_cast<int>(B.size())});
    for (int I = 0; I < Shared; ++I) {
        M.ToB[I] = I;
        M.Taken[I] = true;
    }
    // B's positions per name, in list order. With A names x, x and B name x, A's first x takes B's
    // x and A's second x is left for the content pass.
    std::map<std::string, std::deque<int>> ByName;
    for (size_t J = Shared; J < B.size(); ++J)
        ByName[B[J].Name].push_back(static_cast<int>(J));
    for (size_t I = Shared; I < A.size(); ++I) {
        auto Found = ByName.find(A[I].Name);
        if (Found == ByName.end() || Found->second.empty())
            continue;
        M.ToB[I] = Found->second.front();
        M.Taken[M.ToB[I]] = true;
        Found->second.pop_front();
    }
    for (size_t I = Shared; I < A.size(); ++I) {
        for (size_t J = Shared; J < B.size() && M.ToB[I] < 0; ++J) {
            if (!M.Taken[J] && SameContent(static_cast<int>(I), static_cast<int>(J))) {
                M.ToB[I] = static_cast<int>(J);
                M.Taken[J] = true;
            }
        }
    }
    return M;
}

template <class T>
TObjectRef RefOf(const std::vector<T> &List, int Position)
{
    // An out-of-range position carries no name, and every negative position becomes -1.
    if (Position < 0 || Position >= static_cast<int>(List.size()))
        return {Position < 0 ? -1 : Position, ""};
    return {Position, List[Position].Name};
}

// Phases by their common beginning and end; in between, position by position
// where both keep as many, otherwise the ones removed and the ones added.
void PhaseFields(const TScheduleCycle &A, const TScheduleCycle &B, std::vector<TFieldChange> &Out)
{
    if (A.Offset != B.Offset)
        Out.push_back({TField::Offset, -1, -1, A.Offset, B.Offset, {}, {}});
    const auto &PA = A.Phases, &PB = B.Phases;
    size_t Head = 0;
    while (Head < PA.size() && Head < PB.size() && PA[Head] == PB[Head])
        ++Head;
    size_t Tail = 0;
    // Tail counts common trailing phases only among those Head left over, so prefix and suffix
    // never overlap: A [p, q] and B [p, q, q] give Head 2, Tail 0, and one phase added at 2.
    while (Tail < PA.size() - Head && Tail < PB.size() - Head &&
           PA[PA.size() - 1 - Tail] == PB[PB.size() - 1 - Tail])
        ++Tail;
    const size_t EndA = PA.size() - Tail, EndB = PB.size() - Tail;
    // Equal middle lengths are compared position by position. For example, A [p1, p2, p3] and B
    // [p1, p4, p3] give Head 1 and Tail 1, so only position 1 is compared.
    if (EndA - Head == EndB - Head) {
        for (size_t K = Head; K < EndA; ++K) {
            const int Index = static_cast<int>(K);
            if (PA[K].PhaseNo != PB[K].PhaseNo)
                Out.push_back({TField::PhaseNo, Index, -1, PA[K].PhaseNo, PB[K].PhaseNo, {}, {}});
            if (PA[K].Duration != PB[K].Duration)
                Out.push_back({TField::PhaseDuration, Index, PB[K].PhaseNo, PA[K].Duration,
                               PB[K].Duration, {}, {}});
        }
        return;
    }
    // Different middle lengths are not aligned: all of A's middle is reported removed at A's
    // positions, and all of B's middle added at B's positions.
    for (size_t K = Head; K < EndA; ++K)
        Out.push_back({TField::PhaseRemoved, static_cast<int>(K), PA[K].PhaseNo, PA[K].Duration,
                       -1, {}, {}});
    for (size_t K = Head; K < EndB; ++K)
        Out.push_back({TField::PhaseAdded, static_cast<int>(K), PB[K].PhaseNo, -1,
                       PB[K].Duration, {}, {}});
}

// Dated items of two lists (switch points by minute, year entries by day), each
// a when and a reference. Items at the same when pair up, the k-th with the k-th;
// the rest pair up in order as moved when both sides have as many left.
struct TDated {
    int When;
    int Ref;
};

struct TDatedFields {
    TField Changed, Moved, Added, Removed;
};

template <class TA, class TB>
void DatedFields(const std::vector<TDated> &A, const std::vector<TDated> &B,
                 const TMatching &Refs, const TDatedFields &Kinds, const std::vector<TA> &ListA,
                 const std::vector<TB> &ListB, std::vector<TFieldChange> &Out)
{
    // B's items per when, in list order, so the k-th item of A at a given when pairs with the k-th
    // item of B at it.
    std::map<int, std::deque<int>> AtWhen;
    for (size_t J = 0; J < B.size(); ++J)
        AtWhen[B[J].When].push_back(static_cast<int>(J));
    std::vector<int> OnlyA;
    std::vector<bool> Paired(B.size(), false);
    for (size_t I = 0; I < A.size(); ++I) {
        auto Found = AtWhen.find(A[I].When);
        if (Found == AtWhen.end() || Found->second.empty()) {
            OnlyA.push_back(static_cast<int>(I));
            continue;
        }
        const TDated &Other = B[Found->second.front()];
        Paired[Found->second.front()] = true;
        Found->second.pop_front();
        // A's reference is translated through the matching before it is compared, so a renamed but
        // matched object at the same when is no change.
        if (Refs(A[I].Ref) != Other.Ref)
            Out.push_back({Kinds.Changed, -1, -1, A[I].When, Other.When, RefOf(ListA, A[I].Ref),
                           RefOf(ListB, Other.Ref)});
    }
    std::vector<int> OnlyB;
    for (size_t J = 0; J < B.size(); ++J)
        if (!Paired[J])
            OnlyB.push_back(static_cast<int>(J));
    // Leftovers pair as moves only when both sides have equally many, each side in list order, and
    // a move is reported even if the reference is the same. For example, A at 360 and 420 against
    // B at 360 and 480 pairs 360 with 360 and reports 420 moved to 480.
    if (OnlyA.size() == OnlyB.size()) {
        for (size_t K = 0; K < OnlyA.size(); ++K) {
            const TDated &From = A[OnlyA[K]], &To = B[OnlyB[K]];
            Out.push_back({Kinds.Moved, -1, -1, From.When, To.When, RefOf(ListA, From.Ref),
                           RefOf(ListB, To.Ref)});
        }
        return;
    }
    // Filled field by field: GCC 12 takes a braced empty reference for an
    // uninitialised string at -O3.
    for (int I : OnlyA) {
        TFieldChange &Removed = Out.emplace_back();
        Removed.Field = Kinds.Removed;
        Removed.Before = A[I].When;
        Removed.RefBefore = RefOf(ListA, A[I].Ref);
    }
    for (int J : OnlyB) {
        TFieldChange &Added = Out.emplace_back();
        Added.Field = Kinds.Added;
        Added.After = B[J].When;
        Added.RefAfter = RefOf(ListB, B[J].Ref);
    }
}

std::vector<TDated> SwitchesOf(const TScheduleDayPlan &Plan)
{
    std::vector<TDated> Result;
    for (const TScheduleSwitch &Switch : Plan.Switches)
        Result.push_back({Switch.Time.Minutes(), Switch.Cycle});
    return Result;
}

std::vector<TDated> EntriesOf(const TSchedule &S)
{
    std::vector<TDated> Result;
    for (const TScheduleEntry &Entry : S.Year)
        Result.push_back({Entry.Date.DayOfYear(), Entry.WeekPlan});
    return Result;
}

// The changes of one kind of object, given how they matched and what differs
// between a matched pair besides the name.
template <class T>
void Changes(TObjectKind Kind, const std::vector<T> &A, const std::vector<T> &B, int Fixed,
             const TMatching &M,
             const std::function<void(int, int, std::vector<TFieldChange> &)> &Fields,
             std::vector<TStructureChange> &Out)
{
    // Positions below Fixed are never reported.
    for (size_t I = Fixed; I < A.size(); ++I) {
        const int J = M.ToB[I];
        // The change starts as Removed, with J -1 and no B name, and turns into Changed when the
        // object is matched.
        TStructureChange Change{Kind, TChangeKind::Removed, static_cast<int>(I), J, A[I].Name,
                                J >= 0 ? B[J].Name : std::string(), {}};
        if (J >= 0) {
            Change.Change = TChangeKind::Changed;
            if (A[I].Name != B[J].Name)
                Change.Fields.push_back({TField::Name, -1, -1, -1, -1, RefOf(A, static_cast<int>(I)),
                                         RefOf(B, J)});
            Fields(static_cast<int>(I), J, Change.Fields);
            // A matched pair with no differing field, name included, yields no entry.
            if (Change.Fields.empty())
                continue;
        }
        Out.push_back(std::move(Change));
    }
    for (size_t J = Fixed; J < B.size(); ++J)
        if (!M.Taken[J])
            Out.push_back({Kind, TChangeKind::Added, -1, static_cast<int>(J), "", B[J].Name, {}});
}

bool SameDated(const std::vector<TDated> &A, const std::vector<TDated> &B, const TMatching &Refs)
{
    // Equal only with equal lengths and the items in the same order, each pair at the same when
    // and with A's reference translated to B's.
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [&](const TDated &X, const TDated &Y) {
        return X.When == Y.When && Refs(X.Ref) == Y.Ref;
    });
}

} // namespace

std::vector<TStructureChange> CompareStructure(const TSchedule &A, const TSchedule &B)
{
    std::vector<TStructureChange> Out;

    // Two cycles have the same content when their offsets and all their phases agree.
    const TMatching Cycles = Match(A.Cycles, B.Cycles, BuiltInCycles, [&](int I, int J) {
        return A.Cycles[I].Offset == B.Cycles[J].Offset && A.Cycles[I].Phases == B.Cycles[J].Phases;
    });
    Changes(TObjectKind::Cycle, A.Cycles, B.Cycles, BuiltInCycles, Cycles,
            [&](int I, int J, std::vector<TFieldChange> &Fields) {
                PhaseFields(A.Cycles[I], B.Cycles[J], Fields);
            },
            Out);

    // Switches are compared through the cycle matching, so a day plan naming a cycle that was
    // renamed and matched still counts as unchanged.
    const TMatching DayPlans = Match(A.DayPlans, B.DayPlans, 0, [&](int I, int J) {
        return SameDated(SwitchesOf(A.DayPlans[I]), SwitchesOf(B.DayPlans[J]), Cycles);
    });
    const TDatedFields SwitchFields{TField::SwitchCycle, TField::SwitchMoved, TField::SwitchAdded,
                                    TField::SwitchRemoved};
    Changes(TObjectKind::DayPlan, A.DayPlans, B.DayPlans, 0, DayPlans,
            [&](int I, int J, std::vector<TFieldChange> &Fields) {
                DatedFields(SwitchesOf(A.DayPlans[I]), SwitchesOf(B.DayPlans[J]), Cycles,
                            SwitchFields, A.Cycles, B.Cycles, Fields);
            },
            Out);

    auto DayFields = [&](int I, int J, std::vector<TFieldChange> &Fields) {
        for (int Day = 0; Day < DaysInWeek; ++Day) {
            const int From = A.WeekPlans[I].Days[Day], To = B.WeekPlans[J].Days[Day];
            // A's day plan reference is translated before it is compared. A reference outside A's
            // day plans passes through as it stands.
            if (DayPlans(From) != To)
                Fields.push_back({TField::Day, Day, -1, -1, -1, RefOf(A.DayPlans, From),
                                  RefOf(B.DayPlans, To)});
        }
    };
    // Two week plans have the same content when no day differs.
    const TMatching WeekPlans = Match(A.WeekPlans, B.WeekPlans, 0, [&](int I, int J) {
        std::vector<TFieldChange> Fields;
        DayFields(I, J, Fields);
        return Fields.empty();
    });
    Changes(TObjectKind::WeekPlan, A.WeekPlans, B.WeekPlans, 0, WeekPlans, DayFields, Out);

    // The year plan is a single object on both sides. It is reported as Changed at position 0 only
    // when some entry differs.
    TStructureChange Year{TObjectKind::YearPlan, TChangeKind::Changed, 0, 0, "", "", {}};
    const TDatedFields EntryFields{TField::EntryWeekPlan, TField::EntryMoved, TField::EntryAdded,
                                   TField::EntryRemoved};
    DatedFields(EntriesOf(A), EntriesOf(B), WeekPlans, EntryFields, A.WeekPlans, B.WeekPlans,
                Year.Fields);
    if (!Year.Fields.empty())
        Out.push_back(std::move(Year));
    return Out;
}
