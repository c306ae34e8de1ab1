"""The tile every icon is drawn on: a rounded plate in the biome's colour with a window cut in it
where the little picture of the game sits, and the game's mark in the top left corner."""

from common.house import OUTLINE, PLUM
from common.svg import document, num, path, rect

from .symbols import level_badge

SIZE = 260                        # every icon is 260 x 260
EDGE, CORNER = 6, 46              # the plate's rim from the canvas edge, its corner radius
LEFT, TOP, RIGHT, BOTTOM = 22, 22, 238, 226   # the window
WINDOW_CORNER = 30
MIDDLE = ((LEFT + RIGHT) / 2, (TOP + BOTTOM) / 2)


def band(top, bottom, left=LEFT, right=RIGHT, wave=0):
    """The part of the window between the rows `top` and `bottom` and the columns `left` and `right`,
    with the window's round corners where the band reaches them. With `wave` the right side is a soft
    wave (the edge of wet paint) swinging `wave` units to either side."""
    r = WINDOW_CORNER
    d = []
    if top <= TOP and left <= LEFT:
        d.append(f"M{left} {top + r} A{r} {r} 0 0 1 {left + r} {top}")
    else:
        d.append(f"M{left} {top}")
    if top <= TOP and right >= RIGHT:
        d.append(f"H{right - r} A{r} {r} 0 0 1 {right} {top + r}")
    else:
        d.append(f"H{right}")
    if wave and right < RIGHT:
        step = (bottom - top) / 4
        for k in range(4):
            swing = wave if k % 2 == 0 else -wave
            d.append(f"Q{num(right + swing)} {num(top + step * (k + 0.5))} {right} {num(top + step * (k + 1))}")
    if bottom >= BOTTOM and right >= RIGHT:
        d.append(f"V{bottom - r} A{r} {r} 0 0 1 {right - r} {bottom}")
    else:
        d.append(f"V{bottom}")
    if bottom >= BOTTOM and left <= LEFT:
        d.append(f"H{left + r} A{r} {r} 0 0 1 {left} {bottom - r}")
    else:
        d.append(f"H{left}")
    return " ".join(d) + " Z"


def plate(pack):
    """The rounded plate: its shadow along the bottom, its light along the top, the plum outline."""
    t = pack.tile
    w = SIZE - 2 * EDGE
    return [
        rect(EDGE, EDGE, w, w, CORNER, t.shadow),
        rect(EDGE, EDGE, w, w - 10, CORNER, t.base),
        path(f"M{EDGE + 12} {SIZE / 2} V{EDGE + CORNER} Q{EDGE + 12} {EDGE + 12} {EDGE + CORNER} {EDGE + 12} "
             f"H{SIZE / 2}", stroke=t.light, width=6),
        rect(EDGE, EDGE, w, w, CORNER, "none", PLUM, OUTLINE),
    ]


def window_rim():
    return path(band(TOP, BOTTOM), stroke=PLUM, width=5)


def icon(pack, level, picture):
    """The whole icon: the plate, the window with `picture` in it, the window's rim, the game's mark."""
    return document(SIZE, SIZE, [*plate(pack), *picture, window_rim(), *level_badge(level)])
