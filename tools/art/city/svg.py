"""Small helpers shared by every city picture: the outline style and the colour marks."""

from common.colour import PLUM, WHITE
from common.marks import star_points
from common.svg import OUTLINE, num1


def stroke(width=OUTLINE):
    return f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, fill, outline=OUTLINE, **attributes):
    """One element; `outline` 0 draws it without the plum line. Values are written as str() writes
    them, floats in full, and the city pictures are drawn that way (common.svg.attrs rounds them)."""
    attrs = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    line = f" {stroke(outline)}" if outline else ""
    return f'<{tag} {attrs} fill="{fill}"{line}/>'


def heart(cx, cy, size):
    """A heart filling about a `size` radius around the centre."""
    s = size
    return (f"M {num1(cx)} {num1(cy + 0.85 * s)} "
            f"C {num1(cx - 0.3 * s)} {num1(cy + 0.55 * s)} {num1(cx - s)} {num1(cy + 0.1 * s)} "
            f"{num1(cx - s)} {num1(cy - 0.35 * s)} "
            f"C {num1(cx - s)} {num1(cy - 0.85 * s)} {num1(cx - 0.35 * s)} {num1(cy - 1.0 * s)} "
            f"{num1(cx)} {num1(cy - 0.5 * s)} "
            f"C {num1(cx + 0.35 * s)} {num1(cy - 1.0 * s)} {num1(cx + s)} {num1(cy - 0.85 * s)} "
            f"{num1(cx + s)} {num1(cy - 0.35 * s)} "
            f"C {num1(cx + s)} {num1(cy + 0.1 * s)} {num1(cx + 0.3 * s)} {num1(cy + 0.55 * s)} "
            f"{num1(cx)} {num1(cy + 0.85 * s)} Z")


def star(cx, cy, size):
    points = star_points(cx, cy + 0.06 * size, size, size * 0.47)
    return "M " + " L ".join(f"{num1(x)} {num1(y)}" for x, y in points) + " Z"


def mark(kind, cx, cy, size, fill, outline):
    """The colour's mark: red a heart, yellow a star, green three dots."""
    if kind == "heart":
        return [shape("path", fill, outline, d=heart(cx, cy, size))]
    if kind == "star":
        return [shape("path", fill, outline, d=star(cx, cy, size))]
    dot = size * 0.36
    spots = [(cx, cy - size * 0.5), (cx - size * 0.55, cy + size * 0.42), (cx + size * 0.55, cy + size * 0.42)]
    return [shape("circle", fill, outline, cx=num1(x), cy=num1(y), r=num1(dot)) for x, y in spots]


def badge(kind, cx, cy, radius, fill, outline=OUTLINE):
    """The white badge with the colour's mark, as items and boxes wear it."""
    inner = max(3, outline - 1)
    return [shape("circle", WHITE, outline, cx=num1(cx), cy=num1(cy), r=num1(radius))] + \
        mark(kind, cx, cy, radius * 0.62, fill, inner)
