/*
 * Exercises the cycle model: an empty user cycle and its validation error, the three built-in
 * cycles and the edits they refuse, change notices that fire only on a real change, and the
 * phase-list operations with their index errors. It also covers length and room per phase, Assign,
 * IsEqual, Pack, phase handles that stay stable, and the phase-name table. Most cases build a
 * fresh cycle and attach a FireCounter through SetOnChange to count notices. They then read the
 * phase list through PhasesOf as pairs of phase number and duration.
 */
#include "ModelCheck.h"

#include <functional>
#include <memory>

TEST(Cycle, NewCycleIsEmptyAndFailsValidationWithItsName)
{
    TCycle Cycle;
    EXPECT_EQ(Cycle.PhaseCount(), 0);
    EXPECT_EQ(Cycle.Offset(), 0);
    EXPECT_EQ(Cycle.UsageCount(), 0);
    EXPECT_EQ(Cycle.Name(), "");
    EXPECT_EQ(Cycle.GetImageIndex(), 0);
    Cycle.SetName("Утро");
    // Validate throws ECycleError, and its message carries the cycle's name, here «Утро».
    try {
        Cycle.Validate();
        FAIL() << "no exception";
    } catch (const ECycleError &E) {
        EXPECT_STREQ(E.what(), "Раб. цикл Утро - не определено ни одной фазы!");
    }
    // One phase is enough for Validate to return true.
    Cycle.AddPhase(1);
    EXPECT_TRUE(Cycle.Validate());
}

TEST(Cycle, BuiltInCyclesAsConstructed)
{
    struct Case {
        std::function<std::unique_ptr<TCycle>()> Make;
        const char *Name;
        int PhaseNo, CycleImage, PhaseImage;
    };
    // Each built-in cycle is checked for its name, the number of its single phase, and the image
    // indices of the cycle and of that phase.
    const Case Cases[] = {
        {[] { return std::make_unique<TLocalCycle>(); }, "ЛУ", 0, 1, 1},
        {[] { return std::make_unique<TYBCycle>(); }, "ЖМ", 14, 3, 3},
        {[] { return std::make_unique<TStoppedCycle>(); }, "ОС", 15, 2, 2},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Cycle = C.Make();
        EXPECT_TRUE(IsEmbeddedCycle(Cycle.get()));
        EXPECT_EQ(Cycle->Name(), C.Name);
        EXPECT_EQ(Cycle->Offset(), 0);
        EXPECT_EQ(Cycle->GetImageIndex(), C.CycleImage);
        // Every built-in cycle starts with exactly one phase of 1 s.
        EXPECT_EQ(PhasesOf(*Cycle), (PhaseList{{C.PhaseNo, 1}}));
        TPhase *Phase = Cycle->GetPhase(0);
        EXPECT_TRUE(IsEmbeddedPhase(Phase));
        EXPECT_EQ(Phase->GetImageIndex(), C.PhaseImage);
    }
}

// The built-in cycles refuse renaming and changes of their phase list, and their
// phase refuses a new duration, all without reporting anything.
TEST(Cycle, BuiltInCycleRefusesEditsSilently)
{
    struct Case {
        const char *What;
        std::function<void(TCycle &)> Edit;
    };
    const Case Cases[] = {
        {"SetName", [](TCycle &C) { C.SetName("Другое"); }},
        {"AddPhase", [](TCycle &C) { EXPECT_EQ(C.AddPhase(3), nullptr); }},
        {"RemovePhase", [](TCycle &C) { EXPECT_EQ(C.RemovePhase(C.GetPhase(0)), -1); }},
        {"DeletePhase", [](TCycle &C) { C.DeletePhase(0); }},
        {"SetDuration", [](TCycle &C) { C.GetPhase(0)->SetDuration(30); }},
        {"Assign", [](TCycle &C) {
             TCycle Source;
             AddPhases(Source, {{1, 10}});
             C.Assign(Source);
         }},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        // Each case gets a fresh TYBCycle, so one refused edit cannot hide another.
        TYBCycle Cycle;
        FireCounter Fired;
        Cycle.SetOnChange(Fired.Event());
        C.Edit(Cycle);
        EXPECT_EQ(Cycle.Name(), "ЖМ");
        EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{14, 1}}));
        EXPECT_EQ(Fired.Count, 0);
    }
}

TEST(Cycle, BuiltInCycleStillTakesInsertPhaseOffsetAndPhaseNumber)
{
    TLocalCycle Cycle;
    FireCounter Fired;
    Cycle.SetOnChange(Fired.Event());
    // Index 1 equals the phase count, so the new phase goes at the end, after the built-in phase.
    TPhase *Inserted = Cycle.InsertPhase(1, 4);
    ASSERT_NE(Inserted, nullptr);
    EXPECT_FALSE(IsEmbeddedPhase(Inserted));
    Inserted->SetDuration(9);
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{0, 1}, {4, 9}}));
    // A built-in cycle still accepts a new offset, and the change is reported.
    Cycle.SetOffset(7);
    Cycle.GetPhase(0)->SetPhaseNo(2); // no callback on the built-in phase
    EXPECT_EQ(Cycle.Offset(), 7);
    EXPECT_EQ(Cycle.GetPhase(0)->PhaseNo(), 2);
    EXPECT_EQ(Fired.Count, 3); // insert, duration of the inserted phase, offset
}

// Every setter compares first: storing the current value reports nothing,
// a different value reports exactly once, and the cycle is the sender.
TEST(Cycle, SettersFireOnlyOnRealChange)
{
    struct Case {
        const char *What;
        std::function<void(TCycle &)> Edit;
        int Fired;
    };
    const Case Cases[] = {
        {"same name", [](TCycle &C) { C.SetName("A"); }, 0},
        {"new name", [](TCycle &C) { C.SetName("B"); }, 1},
        {"name differing in case", [](TCycle &C) { C.SetName("a"); }, 1},
        {"same offset", [](TCycle &C) { C.SetOffset(5); }, 0},
        {"new offset", [](TCycle &C) { C.SetOffset(6); }, 1},
        {"same duration", [](TCycle &C) { C.GetPhase(0)->SetDuration(10); }, 0},
        {"new duration", [](TCycle &C) { C.GetPhase(0)->SetDuration(11); }, 1},
        {"same phase number", [](TCycle &C) { C.GetPhase(1)->SetPhaseNo(2); }, 0},
        {"new phase number", [](TCycle &C) { C.GetPhase(1)->SetPhaseNo(7); }, 1},
        {"AddPhase", [](TCycle &C) { C.AddPhase(5); }, 1},
        {"InsertPhase", [](TCycle &C) { C.InsertPhase(0, 5); }, 1},
        {"DeletePhase", [](TCycle &C) { C.DeletePhase(1); }, 1},
        {"RemovePhase", [](TCycle &C) { EXPECT_EQ(C.RemovePhase(C.GetPhase(1)), 1); }, 1},
        {"RemovePhase of a foreign phase", [](TCycle &C) {
             TCycle Other;
             EXPECT_EQ(C.RemovePhase(Other.AddPhase(3)), -1);
         }, 1},
        {"MovePhase", [](TCycle &C) { C.MovePhase(0, 1); }, 1},
        {"IncUsage and DecUsage", [](TCycle &C) {
             // IncUsage and DecUsage return the new count and send no change notice.
             EXPECT_EQ(C.IncUsage(), 1);
             EXPECT_EQ(C.DecUsage(), 0);
         }, 0},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TCycle Cycle;
        Cycle.SetName("A");
        Cycle.SetOffset(5);
        // The cycle is set up before SetOnChange, so the setup itself is never counted.
        AddPhases(Cycle, {{1, 10}, {2, 20}});
        FireCounter Fired;
        Cycle.SetOnChange(Fired.Event());
        C.Edit(Cycle);
        EXPECT_EQ(Fired.Count, C.Fired);
        // The sender can only be checked when something fired.
        if (Fired.Count) {
            EXPECT_EQ(Fired.LastSender, &Cycle);
        }
    }
}

TEST(Cycle, PhaseListOperations)
{
    TCycle Cycle;
    FireCounter Fired;
    Cycle.SetOnChange(Fired.Event());
    // AddPhase gives the new phase a duration of 1.
    TPhase *Five = Cycle.AddPhase(5);
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{5, 1}}));
    EXPECT_EQ(Fired.Count, 1);
    EXPECT_FALSE(IsEmbeddedPhase(Five));

    AddPhases(Cycle, {{2, 1}, {3, 1}});
    Cycle.InsertPhase(0, 1);
    // With four phases, index 4 equals the count, so this insert appends.
    Cycle.InsertPhase(4, 4);
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{1, 1}, {5, 1}, {2, 1}, {3, 1}, {4, 1}}));
    Cycle.MovePhase(0, 3); // list move: the phase ends at position 3
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{5, 1}, {2, 1}, {3, 1}, {1, 1}, {4, 1}}));
    // Moves the last phase to the front.
    Cycle.MovePhase(4, 0);
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{4, 1}, {5, 1}, {2, 1}, {3, 1}, {1, 1}}));
    // RemovePhase returns the index the phase had: in [4,5,2,3,1] the 5 is at 1.
    EXPECT_EQ(Cycle.RemovePhase(Five), 1);
    // Deletes the 4 at the front, leaving [2,3,1].
    Cycle.DeletePhase(0);
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{2, 1}, {3, 1}, {1, 1}}));
}

// An index outside the list raises the list-index error with the index in the
// message and leaves the cycle as it was.
TEST(Cycle, IndexOutsideThePhaseListIsRefused)
{
    struct Case {
        const char *What;
        std::function<void(TCycle &)> Call;
        const char *Message;
    };
    // GetPhase and DeletePhase accept 0 to count−1, and InsertPhase accepts 0 to count. With two
    // phases, 3 is the first bad insert index. MovePhase checks both of its indices.
    const Case Cases[] = {
        {"GetPhase(2)", [](TCycle &C) { C.GetPhase(2); }, "Позиция 2 вне списка"},
        {"GetPhase(-1)", [](TCycle &C) { C.GetPhase(-1); }, "Позиция -1 вне списка"},
        {"InsertPhase(3)", [](TCycle &C) { C.InsertPhase(3, 1); }, "Позиция 3 вне списка"},
        {"InsertPhase(-1)", [](TCycle &C) { C.InsertPhase(-1, 1); }, "Позиция -1 вне списка"},
        {"DeletePhase(2)", [](TCycle &C) { C.DeletePhase(2); }, "Позиция 2 вне списка"},
        {"MovePhase(2, 0)", [](TCycle &C) { C.MovePhase(2, 0); }, "Позиция 2 вне списка"},
        {"MovePhase(0, 2)", [](TCycle &C) { C.MovePhase(0, 2); }, "Позиция 2 вне списка"},
        {"GetMaxPhaseDuration(2)", [](TCycle &C) { C.GetMaxPhaseDuration(2); },
         "Позиция 2 вне списка"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TCycle Cycle;
        AddPhases(Cycle, {{1, 10}, {2, 20}});
        FireCounter Fired;
        Cycle.SetOnChange(Fired.Event());
        try {
            C.Call(Cycle);
            ADD_FAILURE() << "no exception";
        } catch (const EListError &E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
        // Because the list is unchanged and nothing fired, a refused call leaves no trace.
        EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{1, 10}, {2, 20}}));
        EXPECT_EQ(Fired.Count, 0);
    }
}

TEST(Cycle, LengthAndMaxPhaseDuration)
{
    TCycle Cycle;
    AddPhases(Cycle, {{1, 100}, {2, 100}});
    EXPECT_EQ(Cycle.GetLength(), 200);
    // These figures fit MaxCycleLength minus the other phases' durations, with MaxCycleLength 255:
    // 255 − 100 = 155.
    EXPECT_EQ(Cycle.GetMaxPhaseDuration(0), 155);
    EXPECT_EQ(Cycle.GetMaxPhaseDuration(1), 155);
    AddPhases(Cycle, {{3, 255}}); // the classes themselves do not cap the length
    EXPECT_EQ(Cycle.GetLength(), 455);
    // With 255 added, the room is 255 − (100 + 255) = −100, so the result can go negative.
    EXPECT_EQ(Cycle.GetMaxPhaseDuration(0), -100);

    // A lone phase has no others to subtract, so any duration gives the full MaxCycleLength.
    for (int Duration : {1, 30, 255}) {
        TCycle Single;
        AddPhases(Single, {{4, Duration}});
        EXPECT_EQ(Single.GetMaxPhaseDuration(0), MaxCycleLength);
    }
}

TEST(Cycle, AssignAppendsOffsetAndPhasesButNotTheName)
{
    TCycle Source;
    Source.SetName("Источник");
    Source.SetOffset(12);
    AddPhases(Source, {{3, 30}, {4, 40}});
    TCycle Target;
    Target.SetName("Цель");
    AddPhases(Target, {{1, 10}, {2, 20}});
    FireCounter Fired;
    Target.SetOnChange(Fired.Event());
    // Assign puts the source's phases after the target's own, takes the source's offset and keeps
    // the target's name.
    Target.Assign(Source);
    EXPECT_EQ(PhasesOf(Target), (PhaseList{{1, 10}, {2, 20}, {3, 30}, {4, 40}}));
    EXPECT_EQ(Target.Offset(), 12);
    EXPECT_EQ(Target.Name(), "Цель");
    EXPECT_GT(Fired.Count, 0);

    // The copied phases are ordinary ones even when the source is built in.
    TCycle FromBuiltIn;
    // Copying from a built-in cycle gives plain phases, which a user cycle can then edit.
    FromBuiltIn.Assign(TStoppedCycle());
    EXPECT_EQ(PhasesOf(FromBuiltIn), (PhaseList{{15, 1}}));
    EXPECT_FALSE(IsEmbeddedPhase(FromBuiltIn.GetPhase(0)));
}

TEST(Cycle, IsEqualComparesOffsetAndPhasesOnly)
{
    struct Case {
        const char *What;
        int OffsetB;
        PhaseList B;
        bool Equal;
    };
    const PhaseList A = {{1, 30}, {2, 20}};
    const Case Cases[] = {
        {"same content", 5, {{1, 30}, {2, 20}}, true},
        {"offset differs", 6, {{1, 30}, {2, 20}}, false},
        {"order of two phases differs", 5, {{2, 20}, {1, 30}}, false},
        {"one duration differs", 5, {{1, 30}, {2, 21}}, false},
        {"one number differs", 5, {{1, 30}, {3, 20}}, false},
        {"extra phase", 5, {{1, 30}, {2, 20}, {2, 1}}, false},
        {"same total, unmerged", 5, {{1, 10}, {1, 20}, {2, 20}}, false},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.What);
        TCycle X, Y;
        X.SetName("X");
        Y.SetName("Y");
        // Different names and a usage count on Y only show that IsEqual ignores both.
        Y.IncUsage();
        X.SetOffset(5);
        Y.SetOffset(static_cast<uint8_t>(C.OffsetB));
        AddPhases(X, A);
        AddPhases(Y, C.B);
        EXPECT_EQ(X.IsEqual(Y), C.Equal);
        // Each comparison runs both ways, so an answer that depends on the order of X and Y fails.
        EXPECT_EQ(Y.IsEqual(X), C.Equal);
    }
    // Classes do not count: a user cycle equal in content to a built-in one.
    TCycle LikeYB;
    AddPhases(LikeYB, {{14, 1}});
    // The phase content is the same as TYBCycle's {14, 1}, so IsEqual returns true.
    EXPECT_TRUE(LikeYB.IsEqual(TYBCycle()));
}

TEST(Cycle, PackMergesNeighbouringEqualPhases)
{
    struct Case {
        PhaseList Before, After;
    };
    const Case Cases[] = {
        {{{1, 10}, {1, 20}, {2, 5}, {1, 7}}, {{1, 30}, {2, 5}, {1, 7}}},
        {{{3, 200}, {3, 100}}, {{3, 44}}}, // the sum is taken modulo 256
        {{{1, 5}, {2, 5}, {1, 5}}, {{1, 5}, {2, 5}, {1, 5}}}, // no wrap-around
        {{{4, 1}, {4, 2}, {4, 3}, {4, 4}}, {{4, 10}}},
        {{{1, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}, {{1, 1}, {2, 5}, {3, 9}}},
        {{}, {}},
        {{{6, 9}}, {{6, 9}}},
    };
    for (const Case &C : Cases) {
        TCycle Cycle;
        AddPhases(Cycle, C.Before);
        Cycle.Pack();
        EXPECT_EQ(PhasesOf(Cycle), C.After);
    }
}

TEST(Cycle, PackKeepsTheLastPhaseOfEachRun)
{
    TCycle Cycle;
    // Phases 10, 20 and 30 s, all with number 1, form one run; the object that held 30 s is the
    // one kept.
    AddPhases(Cycle, {{2, 3}, {1, 10}, {1, 20}, {1, 30}});
    TPhase *Last = Cycle.GetPhase(3);
    FireCounter Fired;
    Cycle.SetOnChange(Fired.Event());
    Cycle.Pack();
    ASSERT_EQ(Cycle.PhaseCount(), 2);
    EXPECT_EQ(Cycle.GetPhase(1), Last);
    // 10 + 20 + 30 = 60.
    EXPECT_EQ(Last->Duration(), 60);
    EXPECT_GT(Fired.Count, 0);
}

// The editor's rows hold phases across every edit of their cycle: each must
// stay the same object and keep reading its own phase while phases are
// inserted before it, moved, deleted and packed around it.
TEST(Cycle, PhasesFollowTheirEntriesThroughEveryReshaping)
{
    TCycle Cycle;
    // AddPhaseEntry returns no handle; the handle comes from GetPhase.
    Cycle.AddPhaseEntry(1, 10);
    Cycle.AddPhaseEntry(2, 20);
    TPhase *Two = Cycle.GetPhase(1);
    // Asking again gives the same object, not a new wrapper.
    EXPECT_EQ(Cycle.GetPhase(1), Two);
    TPhase *Three = Cycle.AddPhase(3);
    // The order is now 4 1 2 3, which puts Two at index 2; Three keeps AddPhase's default of 1 s.
    Cycle.InsertPhase(0, 4);
    auto Check = [&](TPhase *Phase, int Index, int PhaseNo, int Duration) {
        SCOPED_TRACE(PhaseNo);
        EXPECT_EQ(Cycle.IndexOfPhase(Phase), Index);
        EXPECT_EQ(Cycle.GetPhase(Index), Phase);
        EXPECT_EQ(Phase->PhaseNo(), PhaseNo);
        EXPECT_EQ(Phase->Duration(), Duration);
    };
    Check(Two, 2, 2, 20);
    Check(Three, 3, 3, 1);
    Cycle.MovePhase(3, 0); // 3 4 1 2
    Check(Three, 0, 3, 1);
    Check(Two, 3, 2, 20);
    Cycle.DeletePhase(1); // 3 1 2
    Check(Two, 2, 2, 20);
    // The renumbering makes 3 1 2 into 1 1 1, one run of 1 + 10 + 20 = 31 s, and Two, the last, is
    // kept.
    Three->SetPhaseNo(1);
    Two->SetPhaseNo(1);
    Cycle.Pack(); // one run of 1: the last phase keeps it
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{1, 31}}));
    Check(Two, 0, 1, 31);
    // New handles take the room the packed ones left, the kept one undisturbed.
    TPhase *Five = Cycle.InsertPhase(0, 5);
    Cycle.AddPhaseEntry(6, 7);
    TPhase *Six = Cycle.GetPhase(2);
    Check(Five, 0, 5, 1);
    Check(Two, 1, 1, 31);
    Check(Six, 2, 6, 7);
    // Removing index 0 moves Two and Six down one place each.
    EXPECT_EQ(Cycle.RemovePhase(Five), 0);
    Check(Two, 0, 1, 31);
    Check(Six, 1, 6, 7);
}

// A built-in cycle's own phase stays what it is: Pack merges nothing into it
// (it cannot be deleted) and its changes go unreported.
TEST(Cycle, BuiltInPhaseIsNeverMerged)
{
    TLocalCycle Cycle;
    // The inserted phase has number 0, like the built-in one, so an ordinary pair would merge into
    // {0, 6}.
    Cycle.InsertPhase(1, 0)->SetDuration(5);
    FireCounter Fired;
    Cycle.SetOnChange(Fired.Event());
    // Nothing merges, and this Pack sends no notice.
    Cycle.Pack();
    EXPECT_EQ(PhasesOf(Cycle), (PhaseList{{0, 1}, {0, 5}}));
    EXPECT_TRUE(IsEmbeddedPhase(Cycle.GetPhase(0)));
    Cycle.GetPhase(0)->SetPhaseNo(3);
    EXPECT_EQ(Fired.Count, 0);
}

TEST(Cycle, PhaseNamesTable)
{
    // The table runs from 0 to 15.
    const char *Expected[16] = {"ЛУ", "Ф1", "Ф2", "Ф3", "Ф4", "Ф5", "Ф6", "Ф7",
                                "Ф8", "Ф9", "Ф10", "Ф11", "Ф12", ">>", "ЖМ", "ОС"};
    for (int I = 0; I < 16; ++I) {
        EXPECT_STREQ(PhaseNames[I], Expected[I]);
        EXPECT_EQ(PhaseName(I), Expected[I]);
    }
    // Numbers past the table get '#' and the number.
    EXPECT_EQ(PhaseName(16), "#16");
    EXPECT_EQ(PhaseName(255), "#255");
}
