"""What hangs in a picture's sky, by the kind of sky a biome has: soft clouds by day, small stars by
night, rising bubbles under water; and the one big thing up there the puzzle's lifted piece shows
(the sun, a star, a cluster of bubbles)."""

from common.house import PLUM, WHITE
from common.marks import star_points
from common.svg import circle, num, outlined, path, polyline

DAY, NIGHT, WATER = "day", "night", "water"
STAR = "#fff6d6"


def cloud(x, y, scale):
    """A soft white cloud, its flat bottom on the row `y`."""
    return path(f"M{num(x - 26 * scale)} {y} Q{num(x - 28 * scale)} {num(y - 12 * scale)} {num(x - 14 * scale)} "
                f"{num(y - 12 * scale)} Q{num(x - 8 * scale)} {num(y - 26 * scale)} {num(x + 6 * scale)} "
                f"{num(y - 20 * scale)} Q{num(x + 24 * scale)} {num(y - 22 * scale)} {num(x + 26 * scale)} {y} Z",
                WHITE, fill_opacity=0.75)


def bubble(x, y, r, opacity=0.8):
    return circle(x, y, r, "none", WHITE, max(2, r * 0.35), stroke_opacity=opacity)


def details(kind):
    """The calm things in a sky of `kind`, kept to the top and right of the window."""
    if kind == NIGHT:
        return [path(polyline(star_points(x, y, 5, 2.2)) + " Z", STAR)
                for x, y in ((104, 40), (160, 62), (214, 44), (198, 108), (36, 112), (132, 98))]
    if kind == WATER:
        return [bubble(x, y, r) for x, y, r in ((150, 46, 6), (160, 64, 4), (210, 84, 7), (202, 104, 4), (34, 112, 4))]
    return [cloud(150, 44, 1), cloud(208, 76, 0.75)]


def emblem(kind, x, y):
    """The big thing of the sky, about 20 units around (x, y)."""
    if kind == NIGHT:
        return [outlined(polyline(star_points(x, y, 22, 10)) + " Z", "#ffe27a", 4)]
    if kind == WATER:
        return [circle(cx, cy, r, "#e8f7fb", PLUM, 4) for cx, cy, r in ((x - 6, y + 6, 15), (x + 14, y - 12, 9))] + [
            path(f"M{x - 14} {y + 2} Q{x - 12} {y - 4} {x - 6} {y - 5}", stroke=WHITE, width=3)]
    return [circle(x, y, 20, "#ffd84a", PLUM, 4),
            path(f"M{x - 10} {y - 6} Q{x - 8} {y - 12} {x - 2} {y - 14}", stroke="#fff1a8", width=4)]
