"""The colour marks, drawn white with the plum outline: red a heart, yellow a star, green three dots."""

from common.colour import PLUM, WHITE
from common.marks import star_points
from common.svg import num
from .svg import circle, path


def _heart(cx, cy, r):
    # Unit heart around (0, 0), point down; y grows downwards as in SVG.
    points = [(0, 0.86), (-0.32, 0.62), (-1, 0.2), (-1, -0.3), (-1, -0.78), (-0.45, -0.98), (0, -0.5),
              (0.45, -0.98), (1, -0.78), (1, -0.3), (1, 0.2), (0.32, 0.62), (0, 0.86)]
    p = [f"{num(cx + x * r)} {num(cy + y * r)}" for x, y in points]
    return f"M{p[0]} C{p[1]} {p[2]} {p[3]} C{p[4]} {p[5]} {p[6]} C{p[7]} {p[8]} {p[9]} C{p[10]} {p[11]} {p[12]} Z"


def _star(cx, cy, r):
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in star_points(cx, cy, r, r * 0.47)) + " Z"


def mark(kind, cx, cy, r, width):
    """The mark `kind` centred at (cx, cy), about 2r across, with an outline `width` wide."""
    if kind == "heart":
        return [path(_heart(cx, cy, r), fill=WHITE, stroke=PLUM, width=width)]
    if kind == "star":
        return [path(_star(cx, cy, r * 1.08), fill=WHITE, stroke=PLUM, width=width)]
    if kind == "dots":
        dot = r * 0.36
        places = [(0, -0.52), (-0.58, 0.42), (0.58, 0.42)]
        return [circle(cx + x * r, cy + y * r, dot, fill=WHITE, stroke=PLUM, width=width) for x, y in places]
    raise ValueError(f"no mark named {kind}")
