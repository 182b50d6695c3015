// Text on the pictures' colours: WCAG's contrast, and every fill of the
// cycles' and the week plans' palettes read at 4.5:1 at least.
#include "pictures/CycleColours.h"
#include "pictures/YearCalendar.h"

#include <gtest/gtest.h>

TEST(Contrast, RatiosAreThoseOfWcag)
{
    struct Case {
        QRgb A, B;
        double Ratio;
    };
    const Case Cases[] = {
        {0xFFFFFF, 0x000000, 21.0},
        {0x808080, 0x808080, 1.0},
        // Grey #777 on white falls just short of 4.5: linearised, not plain.
        {0x777777, 0xFFFFFF, 4.48},
        {0x0000FF, 0xFFFFFF, 8.59},
        {0xFF0000, 0xFFFFFF, 4.0},
    };
    for (const Case &C : Cases) {
        EXPECT_NEAR(ContrastRatio(QColor(C.A), QColor(C.B)), C.Ratio, 0.01)
            << std::hex << C.A << " on " << C.B;
        EXPECT_NEAR(ContrastRatio(QColor(C.B), QColor(C.A)), C.Ratio, 0.01);
    }
}

// Every fill of a cycle, in both shades of the palette, its lighter second
// phases and the built-in cycles, with the text the bars print on it.
TEST(Contrast, CycleTextReadsOnEveryFill)
{
    std::vector<TColourKey> Keys = {{TCycleLook::None, -1},
                                    {TCycleLook::Local, -1},
                                    {TCycleLook::YellowBlink, -1},
                                    {TCycleLook::Stopped, -1}};
    for (int Index = 0; Index < 32; ++Index)
        Keys.push_back({TCycleLook::Ordinary, Index});
    for (const TColourKey &Key : Keys)
        for (const bool Shaded : {false, true}) {
            const QColor Fill = CycleColours::Fill(Key, Shaded);
            EXPECT_GE(ContrastRatio(Fill, CycleColours::Text(Key, Shaded)), MinimumContrast)
                << "look " << static_cast<int>(Key.Look) << " index " << Key.Index
                << (Shaded ? " shaded " : " ") << Fill.name().toStdString();
        }
}

// The calendar's day numbers (black, or red on a weekend) and week plan numbers
// on every week plan's colour: the colour asked for where it reads, else black
// or white.
TEST(Contrast, CalendarTextReadsOnEveryWeekPlansColour)
{
    for (int Position = -1; Position < 40; ++Position) {
        const QColor Fill = WeekPlanColour(Position);
        for (const QColor Wanted : {QColor(Qt::black), QColor(0xA0, 0x10, 0x10)}) {
            const QColor Text = ReadableOn(Fill, Wanted);
            EXPECT_GE(ContrastRatio(Fill, Text), MinimumContrast)
                << Position << " " << Fill.name().toStdString();
            if (ContrastRatio(Fill, Wanted) >= MinimumContrast) {
                EXPECT_EQ(Text, Wanted) << Position;
            }
        }
    }
}
