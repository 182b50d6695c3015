#!/usr/bin/env python3
"""Writes the editor's pictures as SVG files into resources/icons/.

The pictures share parts (traffic light, clock, calendar, the plus/minus/equals
badges), so they are composed here rather than kept by hand in 45 files. Shapes
sit on whole pixels of their own grid (16 or 24) so that they stay crisp at the
size they are shown; the files themselves are the build's input and are
committed: rerun this after changing it.
"""

import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")

# A small flat palette with good contrast on light backgrounds.
INK = "#263238"        # outlines, hands, text
HOUSING = "#37474F"    # traffic-light body
RED = "#E53935"
AMBER = "#FFB300"
GREEN = "#43A047"
BLUE = "#1E88E5"
DARKBLUE = "#1565C0"
GREY = "#90A4AE"
LIGHTGREY = "#CFD8DC"
PAPER = "#FFFFFF"
DIM = "#546E7A"        # unlit lamp
DAYRED = "#D32F2F"


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write(name, size, parts):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg(size, "".join(p + "\n" for p in parts)))


def rect(x, y, w, h, fill, rx=0, extra=""):
    r = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{r} fill="{fill}"{extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{extra}/>'


def path(d, fill="none", stroke=None, width=None, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{extra}/>'


def g(parts, transform):
    return f'<g transform="{transform}">' + "".join(parts) + "</g>"


# ---------------------------------------------------------------- objects (24 grid)

def traffic_light24(lamps=(RED, AMBER, GREEN)):
    return [rect(4, 0, 10, 23, HOUSING, rx=2.5),
            circle(9, 4, 3, lamps[0]), circle(9, 11.5, 3, lamps[1]),
            circle(9, 19, 3, lamps[2])]


def clock24():
    return [circle(10, 10, 9, BLUE), circle(10, 10, 7, PAPER),
            path("M10 4.5V10H14", stroke=INK, width=2,
                 extra=' stroke-linecap="round" stroke-linejoin="round"')]


def calendar24():
    parts = [rect(1, 3, 19, 17, DARKBLUE, rx=2), rect(2, 8, 17, 11, PAPER, rx=1)]
    for cy in (10, 14):
        for cx in (4, 8, 12, 16):
            parts.append(rect(cx, cy, 2, 2, GREY))
    parts += [rect(5, 1, 2, 5, INK, rx=1), rect(14, 1, 2, 5, INK, rx=1)]
    return parts


def phase24():
    # A slice of the cycle dial: the phase is a part of the cycle's time.
    return [circle(10, 10, 9, HOUSING), circle(10, 10, 7.5, PAPER),
            path("M10 10V3.5A6.5 6.5 0 0 1 16.5 10Z", fill=GREEN)]


def badge24(kind):
    colour = {"plus": GREEN, "minus": RED, "equals": BLUE}[kind]
    parts = [circle(18, 18, 6.5, PAPER), circle(18, 18, 5.5, colour)]
    if kind in ("plus", "minus"):
        parts.append(rect(14, 17, 8, 2, PAPER))
    if kind == "plus":
        parts.append(rect(17, 14, 2, 8, PAPER))
    if kind == "equals":
        parts += [rect(14.5, 15, 7, 2, PAPER), rect(14.5, 19, 7, 2, PAPER)]
    return parts


# ---------------------------------------------------------------- objects (16 grid)

def traffic_light16(lamps=(RED, AMBER, GREEN)):
    return [rect(4, 0, 8, 16, HOUSING, rx=2),
            circle(8, 3, 2, lamps[0]), circle(8, 8, 2, lamps[1]), circle(8, 13, 2, lamps[2])]


def clock16():
    return [circle(8, 8, 7.5, BLUE), circle(8, 8, 5.75, PAPER),
            path("M8 4V8H11", stroke=INK, width=2, extra=' stroke-linejoin="round"')]


def calendar16():
    # Edges, binding rings and day squares on whole pixels: x 0..15, 4 by 2 days.
    parts = [rect(0, 2, 15, 13, DARKBLUE, rx=1.5), rect(1, 6, 13, 8, PAPER, rx=0.5)]
    for cy in (8, 11):
        for cx in (2, 5, 8, 11):
            parts.append(rect(cx, cy, 2, 2, GREY))
    parts += [rect(3, 0.5, 2, 3.5, INK, rx=1), rect(10, 0.5, 2, 3.5, INK, rx=1)]
    return parts


def year16():
    # Many months: a calendar with a page behind it.
    back = [rect(3, 0, 13, 12, "#64B5F6", rx=1.5), rect(4, 3, 11, 8, "#E3F2FD", rx=0.5)]
    front = [rect(0, 3, 13, 13, PAPER, rx=2),
             rect(0, 4, 12, 12, DARKBLUE, rx=1.5), rect(1, 7, 10, 8, PAPER, rx=0.5)]
    for cy in (9, 12):
        for cx in (2, 5, 8):
            front.append(rect(cx, cy, 2, 2, GREY))
    return back + front


def dial16(fill_slice=GREEN, full=False):
    if full:
        return [circle(8, 8, 7.5, HOUSING), circle(8, 8, 6, fill_slice)]
    return [circle(8, 8, 7.5, HOUSING), circle(8, 8, 6, PAPER),
            path("M8 8V3A5 5 0 0 1 13 8Z", fill=fill_slice)]


def person(cx, cy, scale, colour=PAPER):
    # Head and shoulders: someone controls the junction by hand.
    return [circle(cx, cy - 2.2 * scale, 1.4 * scale, colour),
            path(f"M{cx - 3 * scale} {cy + 3 * scale}"
                 f"A{3 * scale} {3 * scale} 0 0 1 {cx + 3 * scale} {cy + 3 * scale}Z",
                 fill=colour)]


# ---------------------------------------------------------------- day letters (16 grid)
# Strokes 2 px wide, centred on whole pixels; caps 3..12, x-height 5..12.
# Each glyph is drawn in its own box starting at x = 0 and returns (parts, width).

GLYPHS = {
    "П": (["M1 12V4H7V12"], 8),
    "В": (["M1 12V4H4.5A2 2 0 0 1 4.5 8H1M1 8H5A2 2 0 0 1 5 12H1"], 8),
    "С": (["M7.5 5A4 4 0 1 0 7.5 11"], 8),
    "Ч": (["M1 3V6.5A1.5 1.5 0 0 0 2.5 8H7M7 3V12"], 8),
    "н": (["M1 5V12M6 5V12M1 8.5H6"], 7),
    "т": (["M0 6H7M3.5 6V12"], 7),
    "р": (["M1 15V6M1 6H3.5A2.5 2.5 0 0 1 3.5 11H1"], 7),
    "б": (["M6.5 3.5H3A2 2 0 0 0 1 5.5V9.5A2.5 2.5 0 0 0 6 9.5A2.5 2.5 0 0 0 1 9.5"], 7),
    "с": (["M6 6.5A3 3 0 1 0 6 10.5"], 6),
}


def day_word(word, colour):
    glyphs = [GLYPHS[ch] for ch in word]
    gap = 1
    total = sum(w for _, w in glyphs) + gap * (len(glyphs) - 1)
    x = (16 - total) // 2
    parts = []
    for ds, w in glyphs:
        parts.append(g([path(d, stroke=colour, width=2) for d in ds], f"translate({x} 0)"))
        x += w + gap
    return parts


# ---------------------------------------------------------------- the pictures

def main():
    # Tool bar, 24 x 24.
    write("TB_0", 24, [  # new project: a fresh project page with a spark
        path("M6.5 2.5H15.5L20.5 7.5V22.5H6.5Z", fill=PAPER, stroke=DIM, width=1),
        path("M15.5 2.5V7.5H20.5", fill=LIGHTGREY, stroke=DIM, width=1,
             extra=' stroke-linejoin="round"'),
        rect(10.5, 9, 6, 12, HOUSING, rx=1.5),
        circle(13.5, 11.75, 1.5, RED), circle(13.5, 15, 1.5, AMBER),
        circle(13.5, 18.25, 1.5, GREEN),
        path("M6 0.5L7.3 4.7L11.5 6L7.3 7.3L6 11.5L4.7 7.3L0.5 6L4.7 4.7Z", fill=AMBER,
             stroke=PAPER, width=1, extra=' stroke-linejoin="round"')])
    write("TB_1", 24, [  # open: a folder
        path("M1 5.5A1.5 1.5 0 0 1 2.5 4H8L10 6H19.5A1.5 1.5 0 0 1 21 7.5V19H1Z", fill="#FFA000"),
        path("M4.5 10H23L19.5 20H1Z", fill="#FFCA28")])
    write("TB_2", 24, [  # save: a floppy disk
        path("M3 2H18L22 6V21A1 1 0 0 1 21 22H3A1 1 0 0 1 2 21V3A1 1 0 0 1 3 2Z", fill=DARKBLUE),
        rect(6, 2, 11, 7, LIGHTGREY), rect(13, 3, 2, 5, DARKBLUE),
        rect(5, 13, 14, 9, PAPER), rect(7, 15, 10, 1, LIGHTGREY), rect(7, 18, 10, 1, LIGHTGREY)])
    write("TB_3", 24, [  # save as: the disk with a pencil
        path("M3 2H18L22 6V12L12 22H3A1 1 0 0 1 2 21V3A1 1 0 0 1 3 2Z", fill=DARKBLUE),
        rect(6, 2, 11, 7, LIGHTGREY), rect(13, 3, 2, 5, DARKBLUE),
        path("M5 13H17L10 20V22H5Z", fill=PAPER),
        path("M13 22.5L13.5 19.5L20.5 12.5L23.5 15.5L16.5 22.5Z", fill=AMBER),
        path("M13 22.5L13.5 19.5L16.5 22.5Z", fill=INK)])
    write("TB_4", 24, [  # exit: an open door and an arrow leaving
        path("M3 2H15V7H13V4H5V20H13V17H15V22H3Z", fill=DIM),
        path("M5 4L11 5.5V22L5 20Z", fill="#8D6E63"),
        path("M14 12H22M18.5 8.5L22 12L18.5 15.5", stroke=RED, width=2.5,
             extra=' stroke-linecap="round" stroke-linejoin="round"')])
    write("TB_5", 24, [  # export to flash: an arrow into a memory chip
        rect(4, 13, 16, 9, INK, rx=1),
        *[rect(x, 11, 1.5, 2, DIM) for x in (6, 9.5, 13, 16.5)],
        *[rect(x, 22, 1.5, 2, DIM) for x in (6, 9.5, 13, 16.5)],
        circle(7, 19, 1, DIM),
        path("M12 1V9M8 5.5L12 9.5L16 5.5", stroke=GREEN, width=2.5,
             extra=' stroke-linecap="round" stroke-linejoin="round"')])
    write("TB_6", 24, traffic_light24() + badge24("plus"))
    write("TB_7", 24, clock24() + badge24("plus"))
    write("TB_8", 24, calendar24() + badge24("plus"))
    write("TB_9", 24, traffic_light24() + badge24("minus"))
    write("TB_10", 24, clock24() + badge24("minus"))
    write("TB_11", 24, calendar24() + badge24("minus"))
    write("TB_12", 24, phase24() + badge24("plus"))
    write("TB_13", 24, phase24() + badge24("minus"))
    write("TB_14", 24, [  # help
        circle(12, 12, 10.5, BLUE),
        path("M8.5 9A3.5 3.5 0 1 1 13.6 12.1C12.6 12.7 12 13.3 12 14.5V15",
             stroke=PAPER, width=2.5, extra=' stroke-linecap="round"'),
        circle(12, 18.5, 1.5, PAPER)])
    write("TB_15", 24, traffic_light24() + badge24("equals"))
    write("TB_16", 24, clock24() + badge24("equals"))
    write("TB_17", 24, calendar24() + badge24("equals"))
    round_ends = ' stroke-linecap="round" stroke-linejoin="round"'
    write("TB_18", 24, [  # undo: an arrow turning back to the left
        path("M4 9H14A6 6 0 0 1 14 21H8M8.5 4.5L4 9L8.5 13.5", stroke=DARKBLUE, width=2.5,
             extra=round_ends)])
    write("TB_19", 24, [  # redo: the same arrow turning on to the right
        path("M20 9H10A6 6 0 0 0 10 21H16M15.5 4.5L20 9L15.5 13.5", stroke=DARKBLUE, width=2.5,
             extra=round_ends)])
    write("TB_20", 24, [  # check: a clipboard with its list ticked off
        rect(3.5, 3, 17, 20, PAPER, rx=1.5, extra=f' stroke="{DIM}" stroke-width="1"'),
        rect(8, 1, 8, 4, INK, rx=1),
        *[rect(6, y, 3, 2, GREY) for y in (8, 12.5, 17)],
        *[rect(11, y, 7, 2, LIGHTGREY) for y in (8, 12.5, 17)],
        path("M11.5 15.5L15 19L22.5 9.5", stroke=GREEN, width=3, extra=round_ends)])
    write("TB_21", 24, [  # print: a printer with the sheet coming out
        rect(6.5, 2.5, 11, 8, PAPER, extra=f' stroke="{DIM}" stroke-width="1"'),
        rect(1.5, 8, 21, 9, HOUSING, rx=2),
        circle(19, 11, 1, GREEN),
        rect(5.5, 14.5, 13, 8, PAPER, extra=f' stroke="{DIM}" stroke-width="1"'),
        *[rect(8, y, 8, 1, GREY) for y in (17, 19.5)]])

    # Page tabs, 16 x 16: cycles, day plans, week plans, year plan.
    write("TAB_0", 16, traffic_light16())
    write("TAB_1", 16, clock16())
    write("TAB_2", 16, calendar16())
    write("TAB_3", 16, year16())

    # Tree pictures, 16 x 16.
    write("NCYCLES_0", 16, traffic_light16())
    write("NCYCLES_1", 16, traffic_light16((DIM, DIM, DIM)) +
          [circle(12, 12, 4.5, PAPER), circle(12, 12, 3.75, BLUE)] +
          person(12, 12.2, 0.75))
    write("NCYCLES_2", 16, traffic_light16((DIM, DIM, DIM)))
    write("NCYCLES_3", 16, traffic_light16((DIM, AMBER, DIM)) +
          [path("M0.5 8H2.5M13.5 8H15.5M1 4.5L2.5 5.5M15 4.5L13.5 5.5M1 11.5L2.5 10.5"
                "M15 11.5L13.5 10.5", stroke=AMBER, width=1.5, extra=' stroke-linecap="round"')])
    write("NPHASES_0", 16, dial16())
    write("NPHASES_1", 16, dial16(BLUE, full=True) + person(8, 8, 1))
    write("NPHASES_2", 16, dial16(DIM, full=True) +
          [path("M4.5 11.5L11.5 4.5", stroke=PAPER, width=1.5, extra=' stroke-linecap="round"')])
    write("NPHASES_3", 16, dial16(AMBER, full=True) +
          [circle(8, 8, 2.5, PAPER, ' fill-opacity="0.85"')])
    write("NDAYPLAN", 16, clock16())
    write("NWEEKPLAN", 16, calendar16())
    write("NLOCK", 16, [
        path("M5 7V5A3 3 0 0 1 11 5V7", stroke=DIM, width=2),
        rect(3, 7, 10, 8, AMBER, rx=1.5),
        circle(8, 10, 1.5, INK), rect(7, 10, 2, 3, INK)])
    write("NDOWNARROW", 16, [path("M4 6H12L8 11Z", fill=DIM)])
    # The check's findings: an error stops the export, a warning does not.
    write("NFINDING_0", 16, [circle(8, 8, 7.5, RED),
                             path("M5 5L11 11M11 5L5 11", stroke=PAPER, width=2,
                                  extra=' stroke-linecap="round"')])
    write("NFINDING_1", 16, [path("M8 0.5L15.5 14.5H0.5Z", fill=AMBER,
                                  extra=' stroke-linejoin="round"'),
                             rect(7, 5, 2, 5.5, INK, rx=1), rect(7, 11.5, 2, 2, INK, rx=1)])
    for n, (word, colour) in enumerate([("Пн", INK), ("Вт", INK), ("Ср", INK), ("Чт", INK),
                                        ("Пт", INK), ("Сб", DAYRED), ("Вс", DAYRED)]):
        write(f"NDW_{n}", 16, day_word(word, colour))

    # The project file: a page with a traffic light on it.
    write("NPROJECT", 16, [
        path("M2.5 0.5H10L13.5 4V15.5H2.5Z", fill=PAPER, stroke=DIM, width=1),
        path("M10 0.5V4H13.5", fill=LIGHTGREY, stroke=DIM, width=1),
        rect(5, 4, 6, 11, HOUSING, rx=1.5),
        circle(8, 6.5, 1.25, RED), circle(8, 9.5, 1.25, AMBER), circle(8, 12.5, 1.25, GREEN)])

    # The application: a traffic light on a blue tile with the cycle's arc.
    write("MAINICON", 48, [
        rect(2, 2, 44, 44, DARKBLUE, rx=9),
        path("M24 7A17 17 0 1 1 7 24", stroke="#90CAF9", width=3, extra=' stroke-linecap="round"'),
        rect(17, 9, 14, 30, INK, rx=4),
        circle(24, 15, 4, RED), circle(24, 24, 4, AMBER), circle(24, 33, 4, GREEN)])


if __name__ == "__main__":
    main()
