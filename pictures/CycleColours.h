#pragma once
// One colour per cycle, the same in every picture.
//
// An ordinary cycle takes its colour from its position among the project's
// user cycles: positions survive saving, loading, renaming and editing, so a
// cycle keeps its colour in the window and on paper; an undone delete puts the
// cycle, and so its colour, back. A name hash would change with every rename
// and would give two of a handful of cycles the same colour far sooner. The
// palette is Paul Tol's "muted" set (told apart with every common colour-vision
// deficiency), without its sand, which would look like yellow blinking; after
// the eighth cycle the palette repeats in a second shade.
// The built-in cycles are drawn as what they are: ЖМ yellow with a blink
// hatch, ОС dark grey, ЛУ neutral with a hand.

#include "model/PointerMap.h"

#include <QColor>

class QPainter;
class QRectF;
class TCycle;
class TSemaphoreObject;

enum class TCycleLook { None, Ordinary, Local, YellowBlink, Stopped };

struct TColourKey {
    TCycleLook Look = TCycleLook::None;
    // Ordinary: the position among the user cycles.
    int Index = -1;
    bool operator==(const TColourKey &) const = default;
};

// Where the cycles of one project stand, for the colour keys of its pictures.
class TCycleKeys {
public:
    explicit TCycleKeys(const TSemaphoreObject &Project);
    // None for no cycle or one outside the project.
    TColourKey KeyOf(const TCycle *Cycle) const;
    const TSemaphoreObject &Project() const { return FProject; }

private:
    const TSemaphoreObject &FProject;
    TPointerMap<TCycle> FPositions;
};

namespace CycleColours {
// The colour of the cycle's parts; Shaded: of every second phase, a little lighter.
QColor Fill(TColourKey Key, bool Shaded = false);
// Black or white, whichever reads better on that fill.
QColor Text(TColourKey Key, bool Shaded = false);
// Fills Rect in the cycle's colour with its mark (hatch, hand); a shaded
// segment (every second phase) is drawn a little lighter.
void PaintFill(QPainter &Painter, const QRectF &Rect, TColourKey Key, bool Shaded = false);
// The hatch of a part carried over from the day before, over any fill.
void PaintCarriedHatch(QPainter &Painter, const QRectF &Rect);
}  // namespace CycleColours

// The smallest contrast of text on a coloured part, as WCAG asks of body text.
constexpr double MinimumContrast = 4.5;
// WCAG's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor &Colour);
// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor &A, const QColor &B);
// Text on Fill: Preferred where it reaches MinimumContrast, else black or
// white, whichever contrasts more (one of them always reaches it).
QColor ReadableOn(const QColor &Fill, const QColor &Preferred = Qt::black);
