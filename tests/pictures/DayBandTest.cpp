/*
 * Checks the day band built from a day plan: for every case the switch points become segments,
 * flattened by Rows into start and end minutes, cycle name, a carried flag and an item index for
 * comparison. Further tests show how the part of the day before the first switch point is filled,
 * whether from a week's carry-in, from nothing, or from the plan's own last point. The last test
 * checks the colour keys given to cycles by their position among user cycles. Built-in cycles such
 * as "ЖМ" come from the fixture and are found by name.
 */
#include "PictureFixture.h"

#include "pictures/DayBand.h"

#include <gtest/gtest.h>

namespace {

// A segment's cycle is found by comparing colour keys with those of every cycle in the project;
// the last match wins, and a segment matching no cycle gets an empty name.
std::vector<TSegmentRow> Rows(const TPictureProject &P, const TBar &Bar)
{
    const TCycleKeys Keys(P.Project);
    std::vector<TSegmentRow> Result;
    for (const TSegment &S : Bar.Segments) {
        std::string Name;
        for (int I = 0; I < P.Project.CycleCount(); ++I)
            if (Keys.KeyOf(P.Project.GetCycle(I)) == S.Colour)
                Name = P.Project.GetCycle(I)->Name();
        Result.push_back({S.Start, S.End, Name, S.Carried, S.Item});
    }
    return Result;
}

struct TBandCase {
    const char *Name;
    // Each pair is a time of day as "HH:MM" and the name of a cycle; Name becomes the test's
    // suffix.
    std::vector<std::pair<std::string, std::string>> Points;
    std::vector<TSegmentRow> Expected;
};

class DayBandTest : public testing::TestWithParam<TBandCase> {};

TEST_P(DayBandTest, SegmentsRunFromEachSwitchPointToTheNext)
{
    TPictureProject P;
    P.Cycle("Утро");
    P.Cycle("День");
    const TDayPlan *Plan = P.Plan(GetParam().Points);
    const TBar Bar = TDayBand::Of(TCycleKeys(P.Project), *Plan);
    // A day band always spans 1440 minutes, one per minute of the day.
    EXPECT_EQ(Bar.Length, 1440);
    EXPECT_EQ(Rows(P, Bar), GetParam().Expected);
}

// In CarriedFromOwnLast, 06:00 is minute 360 and 22:00 is minute 1320, so the carried "ЖМ" fills 0
// to 360 with item -1, and the plan's second point fills 1320 to 1440.
INSTANTIATE_TEST_SUITE_P(
    Table, DayBandTest,
    testing::Values(
        TBandCase{"Empty", {}, {}},
        TBandCase{"FromMidnight", {{"00:00", "Утро"}}, {{0, 1440, "Утро", false, 0}}},
        // The first switch point after midnight: the plan's own last one carries over.
        TBandCase{"CarriedFromOwnLast",
                  {{"06:00", "Утро"}, {"22:00", "ЖМ"}},
                  {{0, 360, "ЖМ", true, -1},
                   {360, 1320, "Утро", false, 0},
                   {1320, 1440, "ЖМ", false, 1}}},
        TBandCase{"LastMinute",
                  {{"23:59", "День"}},
                  {{0, 1439, "День", true, -1}, {1439, 1440, "День", false, 0}}},
        TBandCase{"MidnightAndMore",
                  {{"00:00", "ОС"}, {"00:01", "Утро"}, {"12:30", "ЛУ"}},
                  {{0, 1, "ОС", false, 0},
                   {1, 750, "Утро", false, 1},
                   {750, 1440, "ЛУ", false, 2}}}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST(DayBandCarryInTest, TheWeekDecidesWhatCarriesOver)
{
    TPictureProject P;
    P.Cycle("Утро");
    P.Cycle("Ночь");
    const TDayPlan *Plan = P.Plan({{"06:00", "Утро"}});
    const TCycleKeys Keys(P.Project);

    // 1380 minutes is 23:00, the time the carried segment's tip must show, together with the day
    // and plan name given here.
    const TBar FromWeek = TDayBand::Of(Keys, *Plan, {P.Named("Ночь"), 1380, "Пн «Будни»"});
    EXPECT_EQ(Rows(P, FromWeek),
              (std::vector<TSegmentRow>{{0, 360, "Ночь", true, -1}, {360, 1440, "Утро", false, 0}}));
    EXPECT_TRUE(TipOf(FromWeek, FromWeek.Segments[0]).contains("23:00"));
    EXPECT_TRUE(TipOf(FromWeek, FromWeek.Segments[0]).contains("Пн «Будни»"));
    // A switch point's tip is worded when asked for, from its own cycle.
    EXPECT_EQ(TipOf(FromWeek, FromWeek.Segments[1]),
              QStringLiteral("06:00–24:00 цикл «Утро» (30 с)"));

    // Nothing ran the day before: the morning stays blank.
    const TBar Nothing = TDayBand::Of(Keys, *Plan, TCarryIn{});
    EXPECT_EQ(Rows(P, Nothing), (std::vector<TSegmentRow>{{360, 1440, "Утро", false, 0}}));

    // Alone, the plan's own last switch point carries over, and the label says so.
    const TBar Own = TDayBand::Of(Keys, *Plan);
    EXPECT_TRUE(Own.Segments[0].Carried);
    EXPECT_TRUE(Own.Segments[0].Label.contains("перенесено"));
    EXPECT_TRUE(TipOf(Own, Own.Segments[0]).contains("этого же плана"));
}

TEST(CycleKeysTest, ColoursFollowThePositionAmongUserCycles)
{
    TPictureProject P;
    std::vector<TCycle *> Cycles;
    for (int I = 0; I < 9; ++I)
        Cycles.push_back(P.Cycle("Ц" + std::to_string(I)));
    const TCycleKeys Keys(P.Project);
    EXPECT_EQ(Keys.KeyOf(P.Named("ЖМ")).Look, TCycleLook::YellowBlink);
    EXPECT_EQ(Keys.KeyOf(P.Named("ОС")).Look, TCycleLook::Stopped);
    EXPECT_EQ(Keys.KeyOf(P.Named("ЛУ")).Look, TCycleLook::Local);
    EXPECT_EQ(Keys.KeyOf(nullptr).Look, TCycleLook::None);
    // Eight user cycles, eight colours, none that of a built-in one; the ninth
    // repeats the first in another shade.
    std::vector<QRgb> Seen;
    // Each fill is checked against those seen before, so all nine fills must differ, the ninth
    // included.
    for (TCycle *Cycle : Cycles) {
        const QRgb Colour = CycleColours::Fill(Keys.KeyOf(Cycle)).rgb();
        EXPECT_EQ(std::count(Seen.begin(), Seen.end(), Colour), 0) << Cycle->Name();
        Seen.push_back(Colour);
    }
    for (TCycleLook Look : {TCycleLook::YellowBlink, TCycleLook::Stopped, TCycleLook::Local})
        EXPECT_EQ(std::count(Seen.begin(), Seen.end(), CycleColours::Fill({Look, -1}).rgb()), 0);

    // A rename or an edit keeps the colour.
    const TColourKey Before = Keys.KeyOf(Cycles[4]);
    Cycles[4]->SetName("Другое имя");
    Cycles[4]->AddPhaseEntry(2, 10);
    // A new TCycleKeys is built after the edits, so the key depends on the cycle's position and
    // not on its name or its phases.
    EXPECT_EQ(TCycleKeys(P.Project).KeyOf(Cycles[4]), Before);
}

}  // namespace
