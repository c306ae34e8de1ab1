"""The colour marks: the one table of which mark each colour family wears, and the one drawer of
the marks and of the white badge that carries one.

A mark lets a child who can't tell the colours apart match an item with its slot, or tell two paint
pots apart, so every picture of a colour shows the same mark: white with the plum outline where it
sits on the colour itself or on a plum disc (the paint pots'), in the colour on a white badge."""

import math
from functools import partial

from .house import OUTLINE, PLUM, WHITE
from .svg import element, num

MARK_OF = {"red": "heart", "yellow": "star", "green": "dots", "blue": "waves", "purple": "ring",
           "orange": "triangle", "brown": "square", "lightbrown": "cross", "beige": "moon", "white": "diamond",
           "lightgreen": "bolt", "cyan": "drop"}

# The heart around (0, 0), one unit to either side, point down (y grows downwards as in SVG): the
# start point and four curves of three points each.
HEART = [(0, 0.86), (-0.32, 0.62), (-1, 0.2), (-1, -0.3), (-1, -0.78), (-0.45, -0.98), (0, -0.5),
         (0.45, -0.98), (1, -0.78), (1, -0.3), (1, 0.2), (0.32, 0.62), (0, 0.86)]
DOTS = [(0, -0.5), (-0.56, 0.42), (0.56, 0.42)]
# The marks that are one straight-edged outline, as corners around (0, 0) one unit to either side.
POLYGONS = {
    "triangle": [(0, -0.92), (0.98, 0.74), (-0.98, 0.74)],
    "square": [(-0.74, -0.74), (0.74, -0.74), (0.74, 0.74), (-0.74, 0.74)],
    "diamond": [(0, -1), (0.78, 0), (0, 1), (-0.78, 0)],
    "cross": [(-0.27, -0.9), (0.27, -0.9), (0.27, -0.27), (0.9, -0.27), (0.9, 0.27), (0.27, 0.27), (0.27, 0.9),
              (-0.27, 0.9), (-0.27, 0.27), (-0.9, 0.27), (-0.9, -0.27), (-0.27, -0.27)],
    "bolt": [(0.3, -1), (-0.62, 0.14), (-0.04, 0.14), (-0.3, 1), (0.64, -0.16), (0.06, -0.16)],
}
# The moon: the outer disc, less the disc of the same size moved up and to the right.
MOON_RADIUS, MOON_BITE = 0.9, (0.52, -0.34)
DOT_RADIUS = 0.35
BADGE_MARK = 0.64  # the mark's size on a badge, a fraction of the badge's radius


def star_points(cx, cy, outer, inner):
    """The ten corners of a five-pointed star around (cx, cy), the first one the top point, going
    clockwise on the screen (y grows downwards), tips `outer` and the inner corners `inner` away."""
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def _point(x, y):
    return f"{num(x)} {num(y)}"


def _outlined(d, fill, outline):
    return element("path", d=d, fill=fill, stroke=PLUM, stroke_width=float(outline), stroke_linejoin="round")


def _heart(cx, cy, size, fill, outline):
    p = [_point(cx + x * size, cy + y * size) for x, y in HEART]
    d = f"M{p[0]}" + "".join(f" C{' '.join(p[i:i + 3])}" for i in range(1, len(p), 3)) + " Z"
    return [_outlined(d, fill, outline)]


def _closed(corners):
    return "M" + " L".join(_point(x, y) for x, y in corners) + " Z"


def _star(cx, cy, size, fill, outline):
    corners = star_points(cx, cy + 0.06 * size, size, 0.47 * size)
    return [_outlined(_closed(corners), fill, outline)]


def _polygon(corners, cx, cy, size, fill, outline):
    return [_outlined(_closed([(cx + x * size, cy + y * size) for x, y in corners]), fill, outline)]


def _moon(cx, cy, size, fill, outline):
    """A crescent: the outer circle's long way round between the two points where the bite's circle
    crosses it, and back along the bite's circle."""
    r = MOON_RADIUS * size
    bx, by = MOON_BITE[0] * size, MOON_BITE[1] * size
    gap = math.hypot(bx, by)
    along, across = gap / 2, math.sqrt(r * r - gap * gap / 4)
    ux, uy = bx / gap, by / gap
    ends = [(cx + ux * along - uy * across * side, cy + uy * along + ux * across * side) for side in (1, -1)]
    d = (f"M{_point(*ends[0])} A{num(r)} {num(r)} 0 1 1 {_point(*ends[1])} "
         f"A{num(r)} {num(r)} 0 0 0 {_point(*ends[0])} Z")
    return [_outlined(d, fill, outline)]


def _drop(cx, cy, size, fill, outline):
    """A drop, pointed at the top and round below."""
    p = [_point(cx + x * size, cy + y * size) for x, y in
         [(0, -1), (0.42, -0.5), (0.72, -0.08), (0.72, 0.3), (-0.72, 0.3), (-0.72, -0.08), (-0.42, -0.5), (0, -1)]]
    radius = num(0.72 * size)
    d = f"M{p[0]} C{p[1]} {p[2]} {p[3]} A{radius} {radius} 0 0 1 {p[4]} C{p[5]} {p[6]} {p[7]} Z"
    return [_outlined(d, fill, outline)]


def _dots(cx, cy, size, fill, outline):
    return [element("circle", cx=float(cx + x * size), cy=float(cy + y * size), r=float(DOT_RADIUS * size),
                    fill=fill, stroke=PLUM, stroke_width=float(outline))
            for x, y in DOTS]


def _waves(cx, cy, size, fill, outline):
    """Three wavy stripes, each a stroke in the fill over a wider plum one."""
    core, bump, half = 0.28 * size, 0.28 * size, 0.85 * size
    lines = []
    for row in (-1, 0, 1):
        y = cy + row * 0.5 * size
        lines.append(f"M{_point(cx - half, y)} Q{_point(cx - half / 2, y - bump)} {_point(cx, y)} "
                     f"T{_point(cx + half, y)}")
    stroke = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    return ([element("path", d=d, stroke=PLUM, stroke_width=float(core + 2 * outline), **stroke) for d in lines]
            + [element("path", d=d, stroke=fill, stroke_width=float(core), **stroke) for d in lines])


def _ring(cx, cy, size, fill, outline):
    centre = {"cx": float(cx), "cy": float(cy), "r": float(0.68 * size), "fill": "none"}
    return [element("circle", **centre, stroke=PLUM, stroke_width=float(0.42 * size + 2 * outline)),
            element("circle", **centre, stroke=fill, stroke_width=float(0.42 * size))]


DRAWERS = {"heart": _heart, "star": _star, "dots": _dots, "waves": _waves, "ring": _ring, "moon": _moon,
           "drop": _drop, **{name: partial(_polygon, corners) for name, corners in POLYGONS.items()}}


def mark(name, cx, cy, size, fill=WHITE, outline=OUTLINE):
    """The SVG elements of the mark `name` centred on (cx, cy), reaching about `size` units from its
    centre, filled with `fill` and outlined in plum `outline` units wide."""
    return DRAWERS[name](cx, cy, size, fill, outline)


def badge(name, cx, cy, radius, fill, outline=OUTLINE):
    """The white disc of `radius` with the plum outline, carrying the mark `name` in the colour `fill`
    (outlined one unit thinner than the disc, never thinner than 3)."""
    disc = element("circle", cx=float(cx), cy=float(cy), r=float(radius), fill=WHITE, stroke=PLUM,
                   stroke_width=float(outline))
    return [disc] + mark(name, cx, cy, radius * BADGE_MARK, fill, max(3, outline - 1))
