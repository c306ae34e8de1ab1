"""Small helpers that write the SVG elements the house style uses: flat fills with the plum outline."""

from common.colour import PLUM
from common.svg import attrs, num


def outlined(width=6):
    return {"stroke": PLUM, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def path(d, fill="none", outline=None, **extra):
    style = outlined(outline) if outline else {}
    return f"<path {attrs(d=d, fill=fill, **style, **extra)}/>"


def circle(cx, cy, r, fill, outline=None, **extra):
    style = outlined(outline) if outline else {}
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **style, **extra)}/>"


def ellipse(cx, cy, rx, ry, fill, outline=None, **extra):
    style = outlined(outline) if outline else {}
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **style, **extra)}/>"


def rect(x, y, w, h, rx, fill, outline=None, **extra):
    style = outlined(outline) if outline else {}
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **style, **extra)}/>"


def limb(points, colour, width):
    """A thick rounded stroke with the plum outline around it (an arm, a leg, a strut)."""
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    rounded = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round"}
    under = f"<path {attrs(d=d, stroke=PLUM, stroke_width=width + 12, **rounded)}/>"
    over = f"<path {attrs(d=d, stroke=colour, stroke_width=width, **rounded)}/>"
    return under + over


def group(elements, transform=None):
    inner = "".join(elements)
    return f'<g transform="{transform}">{inner}</g>' if transform else f"<g>{inner}</g>"
