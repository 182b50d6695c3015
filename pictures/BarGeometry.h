#pragma once
// What a bar picture shows, as plain values: a scale from 0 to Length (the
// seconds of a cycle, the minutes of a day) cut into coloured segments, with
// marks on the scale. The pictures compute these from the model; the painter
// draws them and the views find the element under the mouse in them.

#include "pictures/CycleColours.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TObject;

struct TSegment {
    int Start = 0;
    int End = 0; // exclusive
    TColourKey Colour;
    QString Label; // drawn inside when it fits
    // Shorter labels, tried in turn where Label does not fit; none: its first word.
    QStringList Shorter;
    // The tooltip, where worded ahead; else the bar's SegmentTip words it.
    QString Tip;
    // The phase or switch point it stands for, by position; -1 for none.
    int Item = -1;
    // From the day before: drawn hatched.
    bool Carried = false;
    // Every second phase of a cycle, so that neighbours of one colour part.
    bool Shaded = false;
};

enum class TMarkKind { Boundary, Offset };

struct TMark {
    int At = 0;
    QString Label;
    TMarkKind Kind = TMarkKind::Boundary;
};

enum class TScale { Seconds, DayMinutes };

struct TBar {
    QString Title;
    QString Tip;
    TScale Scale = TScale::Seconds;
    int Length = 0;
    std::vector<TSegment> Segments;
    std::vector<TMark> Marks;
    // The item drawn outlined (the focused phase or switch point); -1 none.
    int Highlight = -1;
    // The cycle or day plan drawn.
    const TObject *Subject = nullptr;
    // Words a segment's tooltip when the mouse rests on it: a stacked picture
    // has thousands of segments and is read again on every change, and only
    // one tip is ever shown. It reads the model, so it holds only while the
    // bar is current.
    std::function<QString(const TSegment &)> SegmentTip;
};

// The tooltip of one of Bar's segments.
QString TipOf(const TBar &Bar, const TSegment &Segment);

// Labels Segment, carried over from the day before, with the cycle Caption.
void LabelCarried(TSegment &Segment, const QString &Caption);

// "hh:mm" of a minute of the day, 24:00 for the end of the day.
QString ClockText(int Minute);
