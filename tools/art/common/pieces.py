"""The shape game's pieces and holes in the house style, for any biome: a piece is its shape in the
biome's shades, lit from the top left, with two round eyes and a smile; its hole is the same outline a
little larger, sunk into the frame (a dark lip under the top edge, the plum rim round it). Both are
drawn about (0, 0), so the sprite's pivot is the shape's middle."""

import math

from .house import OUTLINE, PLUM, WHITE
from .svg import centred, circle, num, path, shaded_outlined

HOLE_GROWTH = 1.12  # a hole's outline against its piece's: room for the piece to drop in


def _corner_rounded(points, radius):
    """Path data of the closed polygon through `points` with each corner rounded off `radius` units
    along both of its sides (a quadratic curve through the corner)."""
    d = []
    count = len(points)
    for i, (x, y) in enumerate(points):
        px, py = points[i - 1]
        nx, ny = points[(i + 1) % count]
        into, out = math.dist((px, py), (x, y)), math.dist((x, y), (nx, ny))
        a = (x + (px - x) * min(0.45, radius / into), y + (py - y) * min(0.45, radius / into))
        b = (x + (nx - x) * min(0.45, radius / out), y + (ny - y) * min(0.45, radius / out))
        d.append(f"{'M' if i == 0 else 'L'}{num(a[0])} {num(a[1])} Q{num(x)} {num(y)} {num(b[0])} {num(b[1])}")
    return " ".join(d) + " Z"


def _regular(count, reach, start_degrees):
    return [(reach * math.cos(math.radians(start_degrees + 360 * k / count)),
             reach * math.sin(math.radians(start_degrees + 360 * k / count))) for k in range(count)]


def _circle(r):
    return f"M{num(-r)} 0 A{num(r)} {num(r)} 0 1 1 {num(r)} 0 A{num(r)} {num(r)} 0 1 1 {num(-r)} 0 Z"


def _square(r):
    s = r * 0.86
    return _corner_rounded([(-s, -s), (s, -s), (s, s), (-s, s)], r * 0.26)


def _triangle(r):
    return _corner_rounded([(0, -r * 1.08), (r * 1.1, r * 0.8), (-r * 1.1, r * 0.8)], r * 0.28)


def _star(r):
    corners = []
    for k in range(10):
        reach = r * 1.14 if k % 2 == 0 else r * 0.56
        angle = -math.pi / 2 + k * math.pi / 5
        corners.append((reach * math.cos(angle), reach * math.sin(angle) + r * 0.08))
    return _corner_rounded(corners, r * 0.12)


def _heart(r):
    return (f"M0 {num(r * 0.92)} C{num(-r * 0.4)} {num(r * 0.62)} {num(-r * 1.06)} {num(r * 0.2)} "
            f"{num(-r * 1.06)} {num(-r * 0.3)} C{num(-r * 1.06)} {num(-r * 0.8)} {num(-r * 0.48)} {num(-r * 1.02)} "
            f"0 {num(-r * 0.52)} C{num(r * 0.48)} {num(-r * 1.02)} {num(r * 1.06)} {num(-r * 0.8)} "
            f"{num(r * 1.06)} {num(-r * 0.3)} C{num(r * 1.06)} {num(r * 0.2)} {num(r * 0.4)} {num(r * 0.62)} "
            f"0 {num(r * 0.92)} Z")


def _diamond(r):
    return _corner_rounded([(0, -r * 1.12), (r * 0.86, 0), (0, r * 1.12), (-r * 0.86, 0)], r * 0.2)


def _hexagon(r):
    return _corner_rounded(_regular(6, r * 1.02, 0), r * 0.18)


def _moon(r):
    """A crescent opening to the right: the outer arc of a circle `r`, the inner of a circle shifted right."""
    top, low = (r * 0.22, -r * 0.97), (r * 0.22, r * 0.97)
    return (f"M{num(top[0])} {num(top[1])} A{num(r)} {num(r)} 0 1 0 {num(low[0])} {num(low[1])} "
            f"A{num(r * 0.78)} {num(r * 0.78)} 0 0 1 {num(top[0])} {num(top[1])} Z")


OUTLINES = {"circle": _circle, "square": _square, "triangle": _triangle, "star": _star, "heart": _heart,
            "diamond": _diamond, "hexagon": _hexagon, "moon": _moon}

# Where a shape's face sits: its eyes' height and half their spacing, both as fractions of `r`.
FACES = {"triangle": (0.22, 0.28), "star": (0.1, 0.24), "heart": (-0.12, 0.36), "moon": (-0.12, 0.2),
         "diamond": (-0.08, 0.26)}
FACE_SHIFT = {"moon": -0.4}  # the moon's face sits on its thick back, left of the middle


def outline(shape, r):
    """Path data of `shape` about (0, 0), reaching about `r` from its middle."""
    return OUTLINES[shape](r)


def face(shape, r):
    """Two round eyes with glints and a smile, placed where the shape has room for them."""
    eyes_y, half = FACES.get(shape, (-0.12, 0.34))
    x0, y, half = r * FACE_SHIFT.get(shape, 0), r * eyes_y, r * half
    return [
        circle(x0 - half, y, r * 0.15, PLUM), circle(x0 + half, y, r * 0.15, PLUM),
        circle(x0 - half + r * 0.05, y - r * 0.06, r * 0.05, WHITE),
        circle(x0 + half + r * 0.05, y - r * 0.06, r * 0.05, WHITE),
        path(f"M{num(x0 - r * 0.2)} {num(y + r * 0.26)} Q{num(x0)} {num(y + r * 0.46)} {num(x0 + r * 0.2)} "
             f"{num(y + r * 0.26)}", stroke=PLUM, width=4),
    ]


def canvas(r):
    """The side of the square picture a piece or hole of reach `r` is drawn on, outline included."""
    return math.ceil(2 * r * HOLE_GROWTH * 1.16 + 2 * OUTLINE)


def piece(shape, r, shades):
    """The piece picture: `shape` in `shades` (base, shadow, light), lit from the top left, a glint
    along its upper left, its face, the plum outline."""
    d = outline(shape, r)
    glint = path(f"M{num(-r * 0.62)} {num(-r * 0.2)} Q{num(-r * 0.58)} {num(-r * 0.56)} {num(-r * 0.24)} "
                 f"{num(-r * 0.64)}", stroke=shades.light, width=r * 0.14)
    body = shaded_outlined(d, shades.base, shades.shadow, (-r * 0.6, -r * 0.6), 0.86, [glint, *face(shape, r)])
    side = canvas(r)
    return centred(side, side, body)


def hole(shape, r, inside, lip):
    """The hole a piece of reach `r` drops into: `inside` the colour of its depth, `lip` the darker
    shadow under its top edge, the plum rim round it."""
    d = outline(shape, r * HOLE_GROWTH)
    side = canvas(r)
    down = f"translate(0 {num(r * 0.08)}) scale(0.9)"  # stays inside the rim, thickest under the top edge
    return centred(side, side, [path(d, lip), path(d, inside, transform=down), path(d, stroke=PLUM, width=OUTLINE)])
