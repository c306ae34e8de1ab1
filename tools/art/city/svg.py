"""Small helpers shared by every city picture: the document, the outline style, the colour marks."""

import math

from palette import PLUM, WHITE

OUTLINE = 6


def document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + "\n".join("  " + line for line in body) + "\n</svg>\n")


def stroke(width=OUTLINE):
    return f'stroke="{PLUM}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, fill, outline=OUTLINE, **attributes):
    """One element; `outline` 0 draws it without the plum line."""
    attrs = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    line = f" {stroke(outline)}" if outline else ""
    return f'<{tag} {attrs} fill="{fill}"{line}/>'


def fmt(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def heart(cx, cy, size):
    """A heart filling about a `size` radius around the centre."""
    s = size
    return (f"M {fmt(cx)} {fmt(cy + 0.85 * s)} "
            f"C {fmt(cx - 0.3 * s)} {fmt(cy + 0.55 * s)} {fmt(cx - s)} {fmt(cy + 0.1 * s)} {fmt(cx - s)} {fmt(cy - 0.35 * s)} "
            f"C {fmt(cx - s)} {fmt(cy - 0.85 * s)} {fmt(cx - 0.35 * s)} {fmt(cy - 1.0 * s)} {fmt(cx)} {fmt(cy - 0.5 * s)} "
            f"C {fmt(cx + 0.35 * s)} {fmt(cy - 1.0 * s)} {fmt(cx + s)} {fmt(cy - 0.85 * s)} {fmt(cx + s)} {fmt(cy - 0.35 * s)} "
            f"C {fmt(cx + s)} {fmt(cy + 0.1 * s)} {fmt(cx + 0.3 * s)} {fmt(cy + 0.55 * s)} {fmt(cx)} {fmt(cy + 0.85 * s)} Z")


def star(cx, cy, size):
    points = []
    for i in range(10):
        radius = size if i % 2 == 0 else size * 0.47
        angle = -math.pi / 2 + i * math.pi / 5
        points.append(f"{fmt(cx + radius * math.cos(angle))} {fmt(cy + 0.06 * size + radius * math.sin(angle))}")
    return "M " + " L ".join(points) + " Z"


def mark(kind, cx, cy, size, fill, outline):
    """The colour's mark: red a heart, yellow a star, green three dots."""
    if kind == "heart":
        return [shape("path", fill, outline, d=heart(cx, cy, size))]
    if kind == "star":
        return [shape("path", fill, outline, d=star(cx, cy, size))]
    dot = size * 0.36
    spots = [(cx, cy - size * 0.5), (cx - size * 0.55, cy + size * 0.42), (cx + size * 0.55, cy + size * 0.42)]
    return [shape("circle", fill, outline, cx=fmt(x), cy=fmt(y), r=fmt(dot)) for x, y in spots]


def badge(kind, cx, cy, radius, fill, outline=OUTLINE):
    """The white badge with the colour's mark, as items and boxes wear it."""
    inner = max(3, outline - 1)
    return [shape("circle", WHITE, outline, cx=fmt(cx), cy=fmt(cy), r=fmt(radius))] + \
        mark(kind, cx, cy, radius * 0.62, fill, inner)
