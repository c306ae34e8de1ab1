"""The mark of each game: a small symbol on a white disc in the same corner of every icon, so a child
learns which corner means which game. Each symbol is drawn about (0, 0), reaching about 20 units out."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import star_points
from common.svg import circle, group, outlined, path, rect, tube

CORNER = (44, 44)    # where the disc sits on the 260 x 260 tile
RADIUS = 31
LINE = 4             # the symbols' outline


def _brush():
    """A paint brush held slanting, its tip wet with orange, a drop of the paint beside it."""
    return [
        *tube("M-18 18 L-5 5", "#c98b52", 7, 3),
        outlined("M-7 1 L1 -7 L6 -2 L-2 6 Z", "#cfd6e2", 3),
        outlined("M0 -8 Q8 -18 20 -20 Q18 -8 7 -1 Z", "#ff8a3d", 3),
        circle(12, 10, 5, "#ff8a3d", PLUM, 3),
    ]


def _memory():
    back = [outlined("M-21 -14 H-1 V14 H-21 Z", "#8e6cf0", LINE), circle(-11, 0, 4, WHITE)]
    front = [outlined("M1 -19 H21 V11 H1 Z", WHITE, LINE),
             outlined("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in star_points(11, -4, 8, 4)) + " Z", "#ffc933", 3)]
    return [group(back, "rotate(-10)"), group(front, "rotate(10)")]


def piece_path(x, y, size, knob):
    """A jigsaw piece `size` square from (x, y), a round knob on its right and bottom sides `knob` big."""
    s, k, h = size, knob, size / 2
    return (f"M{x} {y} H{x + s} V{y + h - k} A{k} {k} 0 1 1 {x + s} {y + h + k} V{y + s} "
            f"H{x + h + k} A{k} {k} 0 1 1 {x + h - k} {y + s} H{x} Z")


def _puzzle():
    return [outlined(piece_path(-18, -18, 28, 6), "#3fa7ef", LINE)]


def _amount():
    dots = [(-14, 12), (0, 12), (0, 0), (14, 12), (14, 0), (14, -12)]
    return [circle(x, y, 6, "#4cc23a", PLUM, 3) for x, y in dots]


def _colours():
    return [circle(-9, 8, 9, "#ff4d5e", PLUM, 3), circle(9, 8, 9, "#3d87ff", PLUM, 3),
            circle(0, -8, 9, "#ffd93b", PLUM, 3)]


def _shapes():
    return [outlined("M-20 20 L-10 0 L0 20 Z", "#ff6f61", 3), circle(10, 10, 9, "#ffd93b", PLUM, 3),
            rect(-9, -20, 16, 16, 2, "#3fa7ef", PLUM, 3)]


def _sizes():
    return [circle(-8, 4, 13, "#24b8a4", PLUM, 3), circle(13, 10, 7, "#24b8a4", PLUM, 3)]


def _types():
    return [outlined("M-21 0 H-2 V20 H-21 Z", "#c9905b", 3), outlined("M2 0 H21 V20 H2 Z", "#c9905b", 3),
            circle(-11.5, -8, 7, "#ff6f9a", PLUM, 3), outlined("M4 -1 L11.5 -16 L19 -1 Z", "#5fc24a", 3)]


SYMBOLS = {"coloring": _brush, "memory": _memory, "puzzles": _puzzle, "sort-amount": _amount,
           "sort-colors": _colours, "sort-shapes": _shapes, "sort-sizes": _sizes, "sort-types": _types}


def level_badge(level):
    """The white disc in the corner with the symbol of `level` on it."""
    x, y = CORNER
    return [circle(x, y, RADIUS, WHITE, PLUM, OUTLINE), group(SYMBOLS[level](), f"translate({x} {y})")]
