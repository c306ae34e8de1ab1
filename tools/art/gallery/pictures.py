"""The pictures of the three other games, each with the biome's hero: a picture half coloured with a
brush in it, the same kind of picture in four jigsaw pieces with one lifted out, and a grid of cards
face down with one turned over."""

from common.colour import mix
from common.house import OUTLINE, PLUM, WHITE
from common.marks import star_points
from common.svg import group, num, outlined, path, polyline, rect

from . import skies
from .heroes import hero
from .stage import backdrop, drawn, hero_standing
from .tile import BOTTOM, LEFT, MIDDLE, RIGHT, TOP, band

HORIZON = 170
PAINT_EDGE = 128  # the column the paint has reached


def coloring(pack):
    """The picture coloured on its left, still paper on its right, the brush at the paint's edge."""
    wet = pack.tile  # the colour the left half is painted in
    out = [
        path(band(TOP, BOTTOM), WHITE),
        path(band(TOP, HORIZON, right=PAINT_EDGE, wave=5), mix(pack.sky, pack.tile.base, 0.3)),
        path(band(HORIZON, BOTTOM, right=PAINT_EDGE, wave=5), mix(pack.ground, pack.tile.base, 0.2)),
        path(f"M{LEFT} {HORIZON} H{RIGHT}", stroke=PLUM, width=4),
        *hero_standing(pack, 76, HORIZON + 12, 92),
        *hero_standing(pack, 186, HORIZON + 12, 92, paper=True),
    ]
    brush = [
        outlined("M-6 -70 H6 L5 -22 H-5 Z", "#c98b52"),
        path("M-1 -64 L-1 -28", stroke="#e0ad78", width=3),
        outlined("M-8 -24 H8 V-8 H-8 Z", "#cfd6e2"),
        outlined("M-8 -8 H8 Q10 8 0 20 Q-10 8 -8 -8 Z", wet.base),
        path("M-3 -4 Q-4 6 0 12", stroke=wet.light, width=3),
    ]
    out.append(group(brush, f"translate({PAINT_EDGE + 4} {HORIZON - 66}) rotate(32)"))
    return out


def puzzles(pack):
    """The picture cut into four pieces; the top right one lifted out of its place."""
    mx, my = MIDDLE
    knob = 9
    lifted = _top_right_piece(mx, my, knob)
    cx, cy = (mx + RIGHT) / 2, (TOP + my) / 2
    out = [
        *backdrop(pack, my),
        *hero_standing(pack, 78, 210, 106),
        path(lifted, pack.tile.deep),
        path(_cuts(mx, my, knob), stroke=PLUM, width=4),
    ]
    sun = skies.emblem(pack.sky_kind, 184, 72)
    inset = f"translate({cx} {cy}) scale(0.94) translate({-cx} {-cy})"
    piece = [path(lifted, PLUM, fill_opacity=0.25, transform="translate(6 8)"), path(lifted, pack.sky), *sun,
             path(lifted, stroke=WHITE, width=3, stroke_opacity=0.7, transform=inset),
             path(lifted, stroke=PLUM, width=OUTLINE)]
    lift = f"translate({num(cx + 10)} {num(cy - 6)}) rotate(12) scale(0.92) translate({num(-cx)} {num(-cy)})"
    out.append(group(piece, lift))
    return out


def _top_right_piece(mx, my, knob):
    """The top right quarter: a knob out on its left side, a notch in its bottom side."""
    r = 30
    k = knob
    left_mid, bottom_mid = (TOP + my) / 2, (mx + RIGHT) / 2
    return (f"M{mx} {TOP} H{RIGHT - r} A{r} {r} 0 0 1 {RIGHT} {TOP + r} V{my} H{bottom_mid + k} "
            f"A{k} {k} 0 1 0 {bottom_mid - k} {my} H{mx} V{left_mid + k} A{k} {k} 0 1 1 {mx} {left_mid - k} Z")


def _cuts(mx, my, knob):
    """The cut lines between the four pieces, each with a knob in its middle halves."""
    k = knob
    up, down = (TOP + my) / 2, (my + BOTTOM) / 2
    left, right = (LEFT + mx) / 2, (mx + RIGHT) / 2
    return (f"M{mx} {TOP} V{up - k} A{k} {k} 0 1 0 {mx} {up + k} V{down - k} A{k} {k} 0 1 1 {mx} {down + k} V{BOTTOM} "
            f"M{LEFT} {my} H{left - k} A{k} {k} 0 1 1 {left + k} {my} H{right - k} A{k} {k} 0 1 0 {right + k} {my} "
            f"H{RIGHT}")


def memory(pack):
    """Six cards face down in two rows, one of them turned over to show the biome's hero."""
    t = pack.tile
    out = [path(band(TOP, BOTTOM), pack.sky)]
    width, height, gap = 52, 70, 12
    left, top = 48, 66
    for row in range(2):
        for col in range(3):
            x, y = left + col * (width + gap), top + row * (height + gap)
            if (row, col) == (1, 1):
                out += _face(pack, x + width / 2, y + height / 2, width, height)
            else:
                out += _back(t, x, y, width, height)
    return out


def _back(t, x, y, w, h):
    cx, cy = x + w / 2, y + h / 2
    return [
        rect(x, y + 4, w, h, 10, PLUM, fill_opacity=0.2),
        rect(x, y, w, h, 10, t.base, PLUM, 5),
        rect(x + 7, y + 7, w - 14, h - 14, 6, "none", t.light, 3),
        outlined(polyline(star_points(cx, cy, 11, 5)) + " Z", t.light, 3),
    ]


def _face(pack, cx, cy, w, h):
    """The turned card, a little larger and tilted as it is lifted, the biome's hero on it."""
    w, h = w * 1.25, h * 1.25
    elements, box = hero(pack.name)
    card = [rect(-w / 2 + 4, -h / 2 + 6, w, h, 12, PLUM, fill_opacity=0.22),
            rect(-w / 2, -h / 2, w, h, 12, WHITE, PLUM, 5),
            drawn(elements, box, 0, 0, w * 0.92)]
    return [group(card, f"translate({num(cx)} {num(cy - 6)}) rotate(-8)")]
