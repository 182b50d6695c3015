#include "PictureFixture.h"

#include "pictures/CycleBar.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

struct TCycleCase {
    const char *Name;
    std::vector<int> Durations;
    int Offset;
    std::vector<std::tuple<int, int, int>> Segments; // phase, start, end
    std::vector<int> Boundaries;
    std::vector<int> Offsets; // where the offset is marked
};

class CycleBarTest : public testing::TestWithParam<TCycleCase> {};

TEST_P(CycleBarTest, PhasesStandOnTheControllersAxis)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", GetParam().Durations);
    Cycle->SetOffset(static_cast<uint8_t>(GetParam().Offset));
    const TBar Bar = TCycleBar::Of(TCycleKeys(P.Project), *Cycle);

    std::vector<std::tuple<int, int, int>> Segments;
    for (const TSegment &S : Bar.Segments) {
        Segments.emplace_back(S.Item, S.Start, S.End);
        EXPECT_EQ(S.Shaded, S.Item % 2 == 1);
    }
    std::vector<int> Boundaries;
    std::vector<int> Offsets;
    for (const TMark &M : Bar.Marks)
        (M.Kind == TMarkKind::Boundary ? Boundaries : Offsets).push_back(M.At);
    EXPECT_EQ(Segments, GetParam().Segments);
    EXPECT_EQ(Boundaries, GetParam().Boundaries);
    EXPECT_EQ(Offsets, GetParam().Offsets);
    EXPECT_EQ(Bar.Length, GetParam().Boundaries.back());
    // The offset marker stands on a boundary, never across a phase's label.
    for (int At : Offsets)
        for (const TSegment &S : Bar.Segments)
            EXPECT_FALSE(S.Start < At && At < S.End) << At;
}

// «Утро» (offset 10; Ф1 20, Ф2 30, Ф3 15): Ф3 runs at second 0 and again from 60.
INSTANTIATE_TEST_SUITE_P(
    Table, CycleBarTest,
    testing::Values(
        TCycleCase{"NoPhases", {}, 0, {}, {0}, {}},
        TCycleCase{"One", {1}, 0, {{0, 0, 1}}, {0, 1}, {0}},
        TCycleCase{"Morning", {20, 30, 15}, 10, {{0, 10, 30}, {1, 30, 60}, {2, 60, 65}, {2, 0, 10}},
                   {0, 10, 30, 60, 65}, {10}},
        TCycleCase{"Three", {20, 3, 37}, 12, {{0, 12, 32}, {1, 32, 35}, {2, 35, 60}, {2, 0, 12}},
                   {0, 12, 32, 35, 60}, {12}},
        TCycleCase{"PhaseStartsAtTheLength", {10, 20, 30}, 30, {{0, 30, 40}, {1, 40, 60}, {2, 0, 30}},
                   {0, 30, 40, 60}, {30}},
        TCycleCase{"OffsetPastTheLength", {10, 20, 30}, 70,
                   {{0, 10, 20}, {1, 20, 40}, {2, 40, 60}, {2, 0, 10}}, {0, 10, 20, 40, 60}, {10}},
        TCycleCase{"Longest", {255}, 254, {{0, 254, 255}, {0, 0, 254}}, {0, 254, 255}, {254}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

struct TGripCase {
    const char *Name;
    std::vector<int> Durations;
    int Offset;
    std::vector<std::tuple<int, int, int>> Grips; // at, phase, sign
};

class CycleGripTest : public testing::TestWithParam<TGripCase> {};

// After the offset a phase's end moves with its duration, and the cycle's end
// with the phase that runs past it; before the offset the phases end at the
// offset, so a phase's start moves, the other way.
TEST_P(CycleGripTest, EachPhaseHasTheBoundaryItsDurationMoves)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", GetParam().Durations);
    Cycle->SetOffset(static_cast<uint8_t>(GetParam().Offset));
    std::vector<std::tuple<int, int, int>> Grips;
    for (const TCycleGrip &Grip : TCycleBar::Grips(*Cycle)) {
        Grips.emplace_back(Grip.At, Grip.Phase, Grip.Sign);
        // A second longer: the boundary is one second further in its direction.
        const TBar Longer = TCycleBar::Of(TCycleKeys(P.Project), *Cycle, Grip.Phase,
                                          Cycle->DurationAt(Grip.Phase) + 1);
        // (Before 0 is before the end: the axis goes round.)
        const int Moved = (Grip.At + Grip.Sign + Longer.Length) % Longer.Length;
        bool Found = false;
        for (const TMark &M : Longer.Marks)
            Found = Found || (M.Kind == TMarkKind::Boundary && M.At % Longer.Length == Moved);
        EXPECT_TRUE(Found) << Grip.At << " of phase " << Grip.Phase;
    }
    EXPECT_EQ(Grips, GetParam().Grips);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CycleGripTest,
    testing::Values(TGripCase{"NoOffset", {20, 15}, 0, {{20, 0, 1}, {35, 1, 1}}},
                    TGripCase{"Morning", {20, 30, 15}, 10, {{30, 0, 1}, {60, 1, 1}, {65, 2, 1}}},
                    TGripCase{"LateOffset", {20, 30, 15}, 50, {{65, 0, 1}, {5, 1, -1}, {35, 2, -1}}},
                    TGripCase{"PhaseStartsAtTheLength", {10, 20, 30}, 30,
                              {{40, 0, 1}, {60, 1, 1}, {0, 2, -1}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(CycleBarTextTest, SegmentsNameThePhaseAndItsDuration)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", {20, 3});
    const TBar Bar = TCycleBar::Of(TCycleKeys(P.Project), *Cycle);
    EXPECT_EQ(Bar.Segments[1].Label, QStringLiteral("Ф1 3 с"));
    EXPECT_EQ(TipOf(Bar, Bar.Segments[1]), QStringLiteral("2. Ф1: 3 с, с 20 по 23 с цикла"));

    // Both parts of a phase that goes round name all of it.
    TCycle *Morning = P.Cycle("Утро", {20, 30, 15});
    Morning->SetOffset(10);
    const TBar Round = TCycleBar::Of(TCycleKeys(P.Project), *Morning);
    ASSERT_EQ(Round.Segments.size(), 4u);
    for (size_t K : {2u, 3u}) {
        EXPECT_EQ(Round.Segments[K].Label, QStringLiteral("Ф1 15 с"));
        EXPECT_EQ(TipOf(Round, Round.Segments[K]), QStringLiteral("3. Ф1: 15 с, с 60 по 10 с цикла"));
    }
    EXPECT_EQ(Round.Title, QStringLiteral("«Утро»: 65 с, смещение 10 с"));
    // An offset of the length or more runs as its remainder, and the title says so.
    Morning->SetOffset(75);
    EXPECT_EQ(TCycleBar::Of(TCycleKeys(P.Project), *Morning).Title,
              QStringLiteral("«Утро»: 65 с, смещение 75 с (как 10 с)"));
}

TEST(CycleBarTextTest, APreviewedDurationMovesTheLaterPhases)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", {20, 3, 7});
    const TBar Bar = TCycleBar::Of(TCycleKeys(P.Project), *Cycle, 1, 10);
    ASSERT_EQ(Bar.Segments.size(), 3u);
    EXPECT_EQ(Bar.Segments[1].End, 30);
    EXPECT_EQ(Bar.Segments[2].Start, 30);
    EXPECT_EQ(Bar.Length, 37);
    EXPECT_EQ(Bar.Segments[1].Label, QStringLiteral("Ф1 10 с"));
    EXPECT_EQ(Cycle->DurationAt(1), 3);
}

}  // namespace
