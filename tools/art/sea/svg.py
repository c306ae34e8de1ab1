"""The SVG elements the sea pictures are written with, each a line of its own."""

from common.colour import PLUM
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
