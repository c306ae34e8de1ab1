"""The colour marks on white badges: a heart for red, a star for yellow, three wavy stripes for blue."""

from common.colour import PLUM, WHITE
from common.marks import star_points
from common.svg import num
from .palette import COLOURS
from .svg import circle, path

MARK_OF_COLOUR = {"red": "heart", "yellow": "star", "blue": "waves"}


def heart(cx, cy, r, fill, width):
    s = r * 0.62
    pts = [(0, 0.82), (-0.28, 0.6), (-0.98, 0.18), (-0.98, -0.3), (-0.98, -0.78), (-0.4, -0.98), (0, -0.5),
           (0.4, -0.98), (0.98, -0.78), (0.98, -0.3), (0.98, 0.18), (0.28, 0.6), (0, 0.82)]
    p = [(cx + x * s, cy + 0.06 * r + y * s) for x, y in pts]
    d = f"M{num(p[0][0])} {num(p[0][1])}"
    for i in range(1, len(p), 3):
        d += " C" + " ".join(f"{num(x)} {num(y)}" for x, y in p[i:i + 3])
    return path(d + " Z", fill, width)


def star(cx, cy, r, fill, width):
    points = star_points(cx, cy + 0.04 * r, r * 0.74, r * 0.74 * 0.45)
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"
    return path(d, fill, width)


def waves(cx, cy, r, fill, width):
    out = []
    half, bump = r * 0.56, r * 0.13
    for k in (-1, 0, 1):
        y = cy + k * r * 0.4
        d = (f"M{num(cx - half)} {num(y)} Q{num(cx - half / 2)} {num(y - 2 * bump)} {num(cx)} {num(y)} "
             f"T{num(cx + half)} {num(y)}")
        out.append(path(d, stroke=PLUM, stroke_width=r * 0.25, stroke_linecap="round"))
        out.append(path(d, stroke=fill, stroke_width=r * 0.25 - 2 * max(1.2, r * 0.06), stroke_linecap="round"))
    return "".join(out)


def badge(colour, cx, cy, r):
    """A white disc with the plum outline and the colour's mark inside it."""
    outline = 6 if r >= 30 else 4
    mark_outline = 5 if r >= 30 else 3
    draw = {"heart": heart, "star": star, "waves": waves}[MARK_OF_COLOUR[colour]]
    return circle(cx, cy, r, WHITE, outline) + draw(cx, cy, r, COLOURS[colour]["base"], mark_outline)
