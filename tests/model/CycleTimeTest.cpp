// A cycle's phases in the controller's cycle time: the image's start rule and
// the axis that the pictures draw and the what-runs answer reads.
#include "model/ChainText.h"
#include "model/CycleTime.h"
#include "model/Schedule.h"

#include <gtest/gtest.h>

namespace {

struct TAxisCase {
    const char *Name;
    int Offset;
    std::vector<int> Durations;
    std::vector<int> ImageStarts;
    int AxisOffset;
    std::vector<TPhaseSpan> Spans;
};

class CycleAxisTest : public testing::TestWithParam<TAxisCase> {};

} // namespace

void PrintTo(const TPhaseSpan &Span, std::ostream *Out)
{
    *Out << "{" << Span.Phase << ", " << Span.Start << ", " << Span.End << "}";
}

TEST_P(CycleAxisTest, PhasesRunFromTheStartsTheImageHolds)
{
    const TAxisCase &C = GetParam();
    int Length = 0;
    for (int Duration : C.Durations)
        Length += Duration;
    EXPECT_EQ(ImageStarts(C.Offset, C.Durations, Length), C.ImageStarts);
    const TCycleAxis Axis = CycleAxisOf(C.Offset, C.Durations);
    EXPECT_EQ(Axis.Length, Length);
    EXPECT_EQ(Axis.Offset, C.AxisOffset);
    EXPECT_EQ(Axis.Spans, C.Spans);
    // Every second of the cycle belongs to exactly one phase.
    std::vector<int> Covered(static_cast<size_t>(Length));
    for (const TPhaseSpan &Span : Axis.Spans)
        for (int Second = Span.Start; Second < Span.End; ++Second)
            ++Covered[static_cast<size_t>(Second)];
    EXPECT_EQ(Covered, std::vector<int>(static_cast<size_t>(Length), 1));
}

// The export's examples (L = 60; 10, 20, 30 s), «Утро» (offset 10; Ф1 20, Ф2 30,
// Ф3 15), and offsets of the length and more, which the reader and the editor allow.
INSTANTIATE_TEST_SUITE_P(
    Table, CycleAxisTest,
    testing::Values(
        TAxisCase{"Offset0", 0, {10, 20, 30}, {0, 10, 30}, 0, {{0, 0, 10}, {1, 10, 30}, {2, 30, 60}}},
        TAxisCase{"Offset20", 20, {10, 20, 30}, {20, 30, 50}, 20,
                  {{0, 20, 30}, {1, 30, 50}, {2, 50, 60}, {2, 0, 20}}},
        TAxisCase{"PhaseStartsAtTheLength", 30, {10, 20, 30}, {30, 40, 60}, 30,
                  {{0, 30, 40}, {1, 40, 60}, {2, 0, 30}}},
        TAxisCase{"Offset45", 45, {10, 20, 30}, {45, 55, 15}, 45,
                  {{0, 45, 55}, {1, 55, 60}, {1, 0, 15}, {2, 15, 45}}},
        TAxisCase{"Morning", 10, {20, 30, 15}, {10, 30, 60}, 10,
                  {{0, 10, 30}, {1, 30, 60}, {2, 60, 65}, {2, 0, 10}}},
        TAxisCase{"LengthLessOne", 59, {10, 20, 30}, {59, 9, 29}, 59,
                  {{0, 59, 60}, {0, 0, 9}, {1, 9, 29}, {2, 29, 59}}},
        TAxisCase{"OffsetIsTheLength", 60, {10, 20, 30}, {60, 10, 30}, 0,
                  {{0, 0, 10}, {1, 10, 30}, {2, 30, 60}}},
        TAxisCase{"OffsetPastTheLength", 70, {10, 20, 30}, {70, 20, 40}, 10,
                  {{0, 10, 20}, {1, 20, 40}, {2, 40, 60}, {2, 0, 10}}},
        TAxisCase{"LargestOffset", 255, {10, 20, 30}, {255, 205, 165}, 15,
                  {{0, 15, 25}, {1, 25, 45}, {2, 45, 60}, {2, 0, 15}}},
        TAxisCase{"ZeroSecondPhase", 5, {10, 0, 20}, {5, 15, 15}, 5,
                  {{0, 5, 15}, {2, 15, 30}, {2, 0, 5}}},
        TAxisCase{"NoPhases", 12, {}, {}, 0, {}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

// The what-runs answer's phase and second is the phase the axis has there, at
// every second, for offsets 0, mid-cycle, the length less one, the length and past it.
TEST(CycleAxisTest, TheRunningPhaseIsTheOneOnTheAxisAtEverySecond)
{
    for (int Offset : {0, 30, 64, 65, 100, 255}) {
        TScheduleCycle Cycle;
        Cycle.Offset = Offset;
        Cycle.Phases = {{1, 20}, {2, 30}, {3, 15}};
        const TCycleAxis Axis = CycleAxisOf(Offset, {20, 30, 15});
        for (long long Elapsed = 0; Elapsed < 2 * 65; ++Elapsed) {
            const TCyclePoint Point = CyclePointAt(Cycle, Elapsed);
            const int Second = static_cast<int>(Elapsed % 65);
            EXPECT_EQ(Point.Second, Second);
            EXPECT_EQ(Point.Phase, Axis.PhaseAt(Second)) << "offset " << Offset << ", " << Second;
            // The phase that starts at the offset is the first.
            if (Second == Offset % 65) {
                EXPECT_EQ(Point.Phase, 0) << "offset " << Offset;
            }
        }
    }
}
