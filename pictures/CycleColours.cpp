/*
 * Gives each cycle a colour key and paints fills from that key. TCycleKeys records where the
 * project's cycles stand once, when it is constructed. KeyOf turns a cycle into either a built-in
 * look or an ordinary index among the user cycles. The CycleColours functions turn a key into a
 * fill, an overlay for its look and a text colour; the text colour is chosen through the WCAG
 * contrast functions at the end.
 */
#include "pictures/CycleColours.h"

#include "model/SemObjs.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// Tol's muted palette without sand.
constexpr std::array<QRgb, 8> Palette = {
    0xCC6677, 0x332288, 0x117733, 0x88CCEE, 0x882255, 0x44AA99, 0x999933, 0xAA4499,
};

const QColor YellowBlinkColour(0xF5, 0xD0, 0x20);
const QColor StoppedColour(0x44, 0x44, 0x44);
const QColor LocalColour(0xD8, 0xD8, 0xD0);
const QColor NoneColour(0xFF, 0xFF, 0xFF);

// Relative luminance, roughly: which way the second shade of a colour goes.
double Luma(const QColor &Colour)
{
    // A quick luminance on the unconverted channels, enough to choose which way the second shade
    // goes.
    return 0.2126 * Colour.redF() + 0.7152 * Colour.greenF() + 0.0722 * Colour.blueF();
}

double Linear(double Channel)
{
    // Undoes the sRGB transfer curve for one channel between 0 and 1, as WCAG's luminance needs.
    return Channel <= 0.04045 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

TCycleLook BuiltInLook(const TCycle &Cycle)
{
    // Image indexes 1 to 3 pick a built-in look; any other index is Ordinary.
    switch (Cycle.GetImageIndex()) {
    case 1:
        return TCycleLook::Local;
    case 2:
        return TCycleLook::Stopped;
    case 3:
        return TCycleLook::YellowBlink;
    default:
        return TCycleLook::Ordinary;
    }
}

// A hand raised, palm out: local control by the officer at the crossing.
void PaintHand(QPainter &Painter, const QRectF &Rect)
{
    // The hand fills a 10-unit square sized to 70% of the height and narrowed to the rect's width;
    // under 6 px it is left out.
    const double Size = std::min(Rect.height() * 0.7, Rect.width() - 2);
    if (Size < 6)
        return;
    // At the left end, clear of the label in the middle.
    const double Unit = Size / 10;
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    // Moves the origin 2 px inside the left edge and centres the 10-unit square vertically.
    Painter.translate(Rect.left() + 2, Rect.center().y() - 5 * Unit);
    Painter.scale(Unit, Unit);
    QPainterPath Hand;
    Hand.addRoundedRect(QRectF(2, 4.5, 6, 5.5), 1.5, 1.5);
    for (int Finger = 0; Finger < 4; ++Finger)
        Hand.addRoundedRect(QRectF(2 + Finger * 1.5, 0.5 + (Finger == 0 || Finger == 3), 1.3, 5),
                            0.6, 0.6);
    Hand.addRoundedRect(QRectF(7.3, 4, 1.3, 3.5), 0.6, 0.6);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(0x55, 0x55, 0x55));
    // Simplifying merges the overlapping palm and fingers into one outline, so the overlaps are
    // not left empty under the path's default odd-even fill.
    Painter.drawPath(Hand.simplified());
    Painter.restore();
}

}  // namespace

TCycleKeys::TCycleKeys(const TSemaphoreObject &Project)
    : FProject(Project),
      FPositions(TPointerMap<TCycle>::Positions(Project.CycleCount(),
                                                [&](int I) { return Project.GetCycle(I); }))
{
}

TColourKey TCycleKeys::KeyOf(const TCycle *Cycle) const
{
    // A cycle the positions do not hold gives the default key, whose look is None.
    const int Position = FPositions.Get(Cycle);
    if (Position < 0)
        return {};
    const TCycleLook Look = IsEmbeddedCycle(Cycle) ? BuiltInLook(*Cycle) : TCycleLook::Ordinary;
    if (Look != TCycleLook::Ordinary)
        return {Look, -1};
    // Built-ins are counted only among the first three positions before this one. For example, a
    // cycle at position 5 after three built-ins gets index 2, the third user colour.
    int BuiltIns = 0;
    for (int I = 0; I < std::min(Position, 3); ++I)
        BuiltIns += IsEmbeddedCycle(FProject.GetCycle(I));
    return {TCycleLook::Ordinary, Position - BuiltIns};
}

namespace CycleColours {

namespace {

QColor Base(TColourKey Key)
{
    switch (Key.Look) {
    case TCycleLook::Ordinary: {
        // A negative index is treated as 0.
        const int Index = std::max(Key.Index, 0);
        const QColor Colour(Palette[static_cast<size_t>(Index) % Palette.size()]);
        // Indexes 0 to 7 take the palette as it is, 8 to 15 take the second shade, and 16 to 23
        // take the plain colours again.
        if (Index / static_cast<int>(Palette.size()) % 2 == 0)
            return Colour;
        // The second shade: a dark colour mixed towards white, a light one
        // towards black, so that it neither fades out nor turns black.
        const QColor Towards = Luma(Colour) < 0.45 ? QColor(Qt::white) : QColor(Qt::black);
        const double Share = Luma(Colour) < 0.45 ? 0.4 : 0.3;
        return QColor::fromRgbF(Colour.redF() + (Towards.redF() - Colour.redF()) * Share,
                                Colour.greenF() + (Towards.greenF() - Colour.greenF()) * Share,
                                Colour.blueF() + (Towards.blueF() - Colour.blueF()) * Share);
    }
    case TCycleLook::Local:
        return LocalColour;
    case TCycleLook::YellowBlink:
        return YellowBlinkColour;
    case TCycleLook::Stopped:
        return StoppedColour;
    case TCycleLook::None:
        break;
    }
    return NoneColour;
}

}  // namespace

QColor Fill(TColourKey Key, bool Shaded)
{
    // lighter(118) makes the colour 18% lighter.
    return Shaded ? Base(Key).lighter(118) : Base(Key);
}

QColor Text(TColourKey Key, bool Shaded)
{
    return ReadableOn(Fill(Key, Shaded), Qt::black);
}

void PaintFill(QPainter &Painter, const QRectF &Rect, TColourKey Key, bool Shaded)
{
    Painter.fillRect(Rect, Fill(Key, Shaded));
    switch (Key.Look) {
    case TCycleLook::YellowBlink:
        // Yellow and dark stripes: on, off, on.
        Painter.fillRect(Rect, QBrush(QColor(0x80, 0x60, 0x00, 110), Qt::BDiagPattern));
        break;
    case TCycleLook::Local:
        PaintHand(Painter, Rect);
        break;
    case TCycleLook::None:
        // A key of no cycle is drawn white under a cross-hatch.
        Painter.fillRect(Rect, QBrush(QColor(0xC0, 0x20, 0x20, 90), Qt::DiagCrossPattern));
        break;
    default:
        break;
    }
}

void PaintCarriedHatch(QPainter &Painter, const QRectF &Rect)
{
    // Two patterns over the fill: a white diagonal, then a faint dark dot screen.
    Painter.fillRect(Rect, QBrush(QColor(255, 255, 255, 150), Qt::FDiagPattern));
    Painter.fillRect(Rect, QBrush(QColor(0, 0, 0, 60), Qt::Dense6Pattern));
}

}  // namespace CycleColours

double RelativeLuminance(const QColor &Colour)
{
    const QColor Rgb = Colour.toRgb();
    return 0.2126 * Linear(Rgb.redF()) + 0.7152 * Linear(Rgb.greenF()) +
           0.0722 * Linear(Rgb.blueF());
}

double ContrastRatio(const QColor &A, const QColor &B)
{
    const double La = RelativeLuminance(A), Lb = RelativeLuminance(B);
    // For example, black on white gives (1 + 0.05) / (0 + 0.05) = 21, and any colour on itself
    // gives 1.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor ReadableOn(const QColor &Fill, const QColor &Preferred)
{
    if (ContrastRatio(Fill, Preferred) >= MinimumContrast)
        return Preferred;
    const QColor Black(Qt::black), White(Qt::white);
    // When black and white contrast equally, black is taken.
    return ContrastRatio(Fill, Black) >= ContrastRatio(Fill, White) ? Black : White;
}
