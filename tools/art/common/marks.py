"""The colour marks: the one table of which mark each sorting colour wears, and the one drawer of
the marks and of the white badge that carries one.

A mark lets a child who can't tell the colours apart match an item with its slot, so every picture
of a colour shows the same mark: white with the plum outline where it sits on the colour itself, in
the colour on a white badge."""

import math

from .house import OUTLINE, PLUM, WHITE
from .svg import element, num

MARK_OF = {"red": "heart", "yellow": "star", "green": "dots", "blue": "waves", "purple": "ring"}

# The heart around (0, 0), one unit to either side, point down (y grows downwards as in SVG): the
# start point and four curves of three points each.
HEART = [(0, 0.86), (-0.32, 0.62), (-1, 0.2), (-1, -0.3), (-1, -0.78), (-0.45, -0.98), (0, -0.5),
         (0.45, -0.98), (1, -0.78), (1, -0.3), (1, 0.2), (0.32, 0.62), (0, 0.86)]
DOTS = [(0, -0.5), (-0.56, 0.42), (0.56, 0.42)]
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


def _star(cx, cy, size, fill, outline):
    corners = star_points(cx, cy + 0.06 * size, size, 0.47 * size)
    return [_outlined("M" + " L".join(_point(x, y) for x, y in corners) + " Z", fill, outline)]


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


DRAWERS = {"heart": _heart, "star": _star, "dots": _dots, "waves": _waves, "ring": _ring}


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
