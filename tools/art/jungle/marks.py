"""The colour marks (red: heart, yellow: star, green: three dots) and the white badge that carries
one, drawn at any centre and size."""

from common.marks import star_points
from .palette import OUTLINE, WHITE
from .svg import STROKE, circle, path


def _heart(cx, cy, size, fill, width):
    def p(x, y):
        return f"{cx + x * size:.1f} {cy + y * size:.1f}"

    d = (f"M {p(0, 0.42)} C {p(-0.25, 0.25)} {p(-0.52, 0.05)} {p(-0.52, -0.15)} "
         f"C {p(-0.52, -0.36)} {p(-0.36, -0.46)} {p(-0.23, -0.46)} "
         f"C {p(-0.11, -0.46)} {p(-0.02, -0.38)} {p(0, -0.28)} "
         f"C {p(0.02, -0.38)} {p(0.11, -0.46)} {p(0.23, -0.46)} "
         f"C {p(0.36, -0.46)} {p(0.52, -0.36)} {p(0.52, -0.15)} "
         f"C {p(0.52, 0.05)} {p(0.25, 0.25)} {p(0, 0.42)} Z")
    return path(d, fill, OUTLINE, width)


def _star(cx, cy, size, fill, width):
    points = [f"{x:.1f} {y:.1f}" for x, y in star_points(cx, cy + 0.04 * size, size * 0.54, size * 0.24)]
    return path("M " + " L ".join(points) + " Z", fill, OUTLINE, width)


def _dots(cx, cy, size, fill, width):
    r = size * 0.17
    return "".join(circle(round(cx + x * size, 1), round(cy + y * size, 1), round(r, 1), fill, OUTLINE, width)
                   for x, y in ((0, -0.2), (-0.23, 0.19), (0.23, 0.19)))


MARKS = {"heart": _heart, "star": _star, "dots": _dots}


def mark(name, cx, cy, size, fill, width=STROKE):
    return MARKS[name](cx, cy, size, fill, width)


def badge(name, cx, cy, radius, fill):
    """A white disc with the plum outline and the colour's mark in the colour."""
    width = STROKE if radius >= 40 else 5
    return circle(cx, cy, radius, WHITE, OUTLINE, width) + mark(name, cx, cy, radius * 1.3, fill, width - 1)
