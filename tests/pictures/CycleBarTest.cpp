#include "PictureFixture.h"

#include "pictures/CycleBar.h"

#include <gtest/gtest.h>

namespace {

struct TCycleCase {
    const char *Name;
    std::vector<int> Durations;
    int Offset;
    std::vector<std::pair<int, int>> Segments; // start, end
    std::vector<int> Boundaries;
};

class CycleBarTest : public testing::TestWithParam<TCycleCase> {};

TEST_P(CycleBarTest, PhasesFollowEachOtherWithRunningTimesAndTheOffset)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", GetParam().Durations);
    Cycle->SetOffset(static_cast<uint8_t>(GetParam().Offset));
    const TBar Bar = TCycleBar::Of(TCycleKeys(P.Project), *Cycle);

    std::vector<std::pair<int, int>> Segments;
    for (const TSegment &S : Bar.Segments) {
        Segments.emplace_back(S.Start, S.End);
        EXPECT_EQ(S.Item, static_cast<int>(Segments.size()) - 1);
        EXPECT_EQ(S.Shaded, S.Item % 2 == 1);
    }
    std::vector<int> Boundaries;
    std::vector<int> Offsets;
    for (const TMark &M : Bar.Marks)
        (M.Kind == TMarkKind::Boundary ? Boundaries : Offsets).push_back(M.At);
    EXPECT_EQ(Segments, GetParam().Segments);
    EXPECT_EQ(Boundaries, GetParam().Boundaries);
    EXPECT_EQ(Offsets, std::vector<int>{GetParam().Offset});
    EXPECT_EQ(Bar.Length, GetParam().Boundaries.back());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CycleBarTest,
    testing::Values(TCycleCase{"NoPhases", {}, 0, {}, {0}},
                    TCycleCase{"One", {1}, 0, {{0, 1}}, {0, 1}},
                    TCycleCase{"Three", {20, 3, 37}, 12, {{0, 20}, {20, 23}, {23, 60}},
                               {0, 20, 23, 60}},
                    TCycleCase{"Longest", {255}, 254, {{0, 255}}, {0, 255}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(CycleBarTextTest, SegmentsNameThePhaseAndItsDuration)
{
    TPictureProject P;
    TCycle *Cycle = P.Cycle("Ц", {20, 3});
    const TBar Bar = TCycleBar::Of(TCycleKeys(P.Project), *Cycle);
    EXPECT_EQ(Bar.Segments[1].Label, QStringLiteral("Ф1 3 с"));
    EXPECT_EQ(TipOf(Bar, Bar.Segments[1]), QStringLiteral("2. Ф1: 3 с, с 20 по 23 с цикла"));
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
