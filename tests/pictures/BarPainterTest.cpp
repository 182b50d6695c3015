#include "PictureFixture.h"

#include "pictures/BarPainter.h"
#include "pictures/CycleBar.h"
#include "pictures/DayBand.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// What the mouse finds is what was painted there, at any width.
TEST(BarPainterTest, HitsFallOnThePaintedSegments)
{
    TPictureProject P;
    P.Cycle("Утро");
    P.Cycle("День");
    const TDayPlan *Plan =
        P.Plan({{"00:30", "Утро"}, {"06:00", "День"}, {"06:00", "Утро"}, {"23:00", "ЖМ"}});
    const std::vector<TBar> Bars{TDayBand::Of(TCycleKeys(P.Project), *Plan),
                                 TDayBand::Of(TCycleKeys(P.Project), *Plan)};
    for (int Width : {300, 1000, 1920}) {
        QImage Image(Width, 300, QImage::Format_RGB32);
        Image.fill(Qt::white);
        const TBarLayout Layout(Image.rect(), QFont(), 0);
        ASSERT_LE(Layout.Height(2), 300);
        QPainter Painter(&Image);
        PaintBars(Painter, Layout, Bars, Image.rect());
        Painter.end();
        for (int Row = 0; Row < 2; ++Row) {
            const QRectF Bar = Layout.BarRect(Row);
            for (size_t Index = 0; Index < Bars[0].Segments.size(); ++Index) {
                const TSegment &S = Bars[0].Segments[Index];
                if (S.Start == S.End)
                    continue;
                const double X = Layout.X(Bars[0], Row, (S.Start + S.End) / 2.0);
                const TBarHit Hit = HitTest(Layout, Bars, QPointF(X, Bar.top() + 3));
                EXPECT_EQ(Hit.Bar, Row);
                EXPECT_EQ(Hit.Segment, static_cast<int>(Index)) << Width << " " << S.Start;
                if (!S.Carried && S.Colour.Look == TCycleLook::Ordinary) {
                    EXPECT_EQ(Image.pixel(QPoint(int(X), int(Bar.top() + 2))),
                              CycleColours::Fill(S.Colour).rgb());
                }
            }
            // The title and the scale hold no segment.
            EXPECT_EQ(HitTest(Layout, Bars, Layout.TitleRect(Row).center()).Segment, -1);
            EXPECT_EQ(HitTest(Layout, Bars, Layout.ScaleRect(Row).center()).Segment, -1);
        }
    }
}

}  // namespace

namespace {

// A drag takes hold of the nearest edge of an item's segment, never of a part
// carried over, and only within reach.
TEST(BarPainterTest, EdgesAreTakenNearestWithinReach)
{
    TPictureProject P;
    P.Cycle("Утро");
    const TDayPlan *Plan = P.Plan({{"06:00", "Утро"}, {"06:10", "ЖМ"}, {"12:00", "Утро"}});
    const std::vector<TBar> Bars{TDayBand::Of(TCycleKeys(P.Project), *Plan)};
    // 1440 minutes over 1440 pixels, give or take the insets.
    const TBarLayout Layout(QRectF(0, 0, 1500, 200), QFont(), 0);
    const double Y = Layout.BarRect(0).center().y();
    const auto X = [&](int Minute) { return Layout.X(Bars[0], 0, Minute); };
    const auto Start = [&](double At) { return EdgeAt(Layout, Bars, {At, Y}, TEdge::Start); };
    // Segment 0 is the carried part, 1..3 the switch points.
    EXPECT_EQ(Start(X(360) + 2).Segment, 1);
    EXPECT_EQ(Start(X(370) - 3).Segment, 2);
    EXPECT_EQ(Start(X(720) + 6).Segment, -1);
    EXPECT_EQ(Start(X(0)).Segment, -1);
    EXPECT_EQ(EdgeAt(Layout, Bars, {X(720), Y}, TEdge::End).Segment, 2);
    EXPECT_EQ(EdgeAt(Layout, Bars, {X(720), Layout.TitleRect(0).top()}, TEdge::Start).Segment,
              -1);
}

}  // namespace

namespace {

// Short of room a label gives up words, never the carried-over cycle's name.
TEST(BarPainterTest, ACarriedLabelKeepsTheCyclesNameWhenShort)
{
    TPictureProject P;
    P.Cycle("Утро");
    const TDayPlan *Plan = P.Plan({{"06:00", "Утро"}});
    const TBar Band = TDayBand::Of(TCycleKeys(P.Project), *Plan);
    const TSegment &Carried = Band.Segments[0];
    ASSERT_TRUE(Carried.Carried);
    QFont Font;
    Font.setPixelSize(12);
    const QFontMetricsF Metrics(Font);
    const auto Width = [&](const char *Text) { return Metrics.horizontalAdvance(QString::fromUtf8(Text)); };
    struct Case {
        double Width;
        const char *Shown;
    };
    const Case Cases[] = {
        {Width("перенесено: «Утро»"), "перенесено: «Утро»"},
        {Width("перенесено: «Утро»") - 1, "перен.: «Утро»"},
        {Width("перен.: «Утро»") - 1, "«Утро»"},
        {Width("«Утро»") - 1, ""},
    };
    for (const Case &C : Cases)
        EXPECT_EQ(FittingLabel(Carried, Metrics, C.Width), QString::fromUtf8(C.Shown)) << C.Width;
    // Other labels keep their first word: the phase, the time.
    EXPECT_EQ(FittingLabel(Band.Segments[1], Metrics, Width("06:00") + 1), QStringLiteral("06:00"));
}

}  // namespace

namespace {

// The offset is marked on the boundary where the first phase starts, never
// over the title or inside a phase, where the labels are.
TEST(BarPainterTest, TheOffsetMarkerStaysOnItsBoundary)
{
    const QRgb Red = qRgb(0xC0, 0x10, 0x10);
    TPictureProject P;
    for (int Offset : {0, 10, 64, 75}) {
        TCycle *Cycle = P.Cycle("Утро " + std::to_string(Offset), {20, 30, 15});
        Cycle->SetOffset(static_cast<uint8_t>(Offset));
        const std::vector<TBar> Bars{TCycleBar::Of(TCycleKeys(P.Project), *Cycle)};
        QImage Image(600, 200, QImage::Format_RGB32);
        Image.fill(Qt::white);
        const TBarLayout Layout(Image.rect(), QFont(), 0);
        QPainter Painter(&Image);
        PaintBars(Painter, Layout, Bars, Image.rect());
        Painter.end();
        const QRectF Bar = Layout.BarRect(0);
        const double X = Layout.X(Bars[0], 0, Offset % 65);
        int OnTheLine = 0;
        for (int Y = 0; Y < Bar.bottom(); ++Y)
            for (int Column = 0; Column < Image.width(); ++Column) {
                if (Image.pixel(Column, Y) != Red)
                    continue;
                EXPECT_GE(Y, Bar.top()) << Offset << ": above the bar at " << Column;
                EXPECT_LE(std::abs(Column - X), 2) << Offset << ": inside a phase at " << Y;
                ++OnTheLine;
            }
        EXPECT_GT(OnTheLine, 0) << Offset;
    }
}

}  // namespace
