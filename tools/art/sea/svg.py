"""The SVG elements the sea pictures are written with, each a line of its own."""

from common.colour import PLUM, WHITE
from common.marks import star_points
from common.svg import document, num1


def svg(width, height, body):
    """A whole SVG file of `body`, the elements' lines."""
    return document(width, height, body.splitlines())


def points_path(points, close=True):
    head, *rest = points
    text = f"M{num1(head[0])} {num1(head[1])} " + " ".join(f"L{num1(x)} {num1(y)}" for x, y in rest)
    return text + (" Z" if close else "")


def outlined(d, fill, width=6):
    return (f'  <path d="{d}" fill="{fill}" stroke="{PLUM}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>\n')


def filled(d, fill):
    return f'  <path d="{d}" fill="{fill}"/>\n'


def stroked(d, colour, width):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def circle(cx, cy, r, fill, stroke=None, width=6):
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'  <circle cx="{num1(cx)}" cy="{num1(cy)}" r="{num1(r)}" fill="{fill}"{line}/>\n'


def tube(d, colour, width):
    """A rounded limb: the plum outline as a wider stroke under the coloured one."""
    return stroked(d, PLUM, width + 12) + stroked(d, colour, width)


# --- marks -----------------------------------------------------------------------------------------

def mark(kind, cx, cy, r, width=6):
    """The colour's mark as a white badge with the plum outline, about 2r across."""
    if kind == "heart":
        s = r
        d = (f"M{num1(cx)} {num1(cy + 0.8 * s)} "
             f"C{num1(cx - 0.25 * s)} {num1(cy + 0.6 * s)} {num1(cx - s)} {num1(cy + 0.1 * s)} "
             f"{num1(cx - s)} {num1(cy - 0.35 * s)} "
             f"C{num1(cx - s)} {num1(cy - 0.78 * s)} {num1(cx - 0.5 * s)} {num1(cy - 0.98 * s)} "
             f"{num1(cx)} {num1(cy - 0.55 * s)} "
             f"C{num1(cx + 0.5 * s)} {num1(cy - 0.98 * s)} {num1(cx + s)} {num1(cy - 0.78 * s)} "
             f"{num1(cx + s)} {num1(cy - 0.35 * s)} "
             f"C{num1(cx + s)} {num1(cy + 0.1 * s)} {num1(cx + 0.25 * s)} {num1(cy + 0.6 * s)} "
             f"{num1(cx)} {num1(cy + 0.8 * s)} Z")
        return outlined(d, WHITE, width)
    if kind == "star":
        return outlined(points_path(star_points(cx, cy + 0.08 * r, r, 0.46 * r)), WHITE, width)
    if kind == "dots":
        dot = 0.34 * r
        spots = [(cx, cy - 0.5 * r), (cx - 0.56 * r, cy + 0.42 * r), (cx + 0.56 * r, cy + 0.42 * r)]
        return "".join(circle(x, y, dot, WHITE, PLUM, width) for x, y in spots)
    raise ValueError(kind)
