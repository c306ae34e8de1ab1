"""The SVG elements the Wild West pictures are written with."""

from common.colour import PLUM
from common.svg import OUTLINE, num1


def path(d, fill="none", stroke=None, width=OUTLINE, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{num1(width)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra + "/>"


def outlined(d, fill):
    return path(d, fill, PLUM)


def circle(cx, cy, r, fill, stroke=None, width=OUTLINE):
    s = f'<circle cx="{num1(cx)}" cy="{num1(cy)}" r="{num1(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{num1(width)}"'
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{num1(rx)}" ry="{num1(ry)}" fill="{fill}"{extra}/>'


def rect(x, y, width, height, fill, radius=0):
    corner = f' rx="{num1(radius)}"' if radius else ""
    return f'<rect x="{num1(x)}" y="{num1(y)}" width="{num1(width)}" height="{num1(height)}"{corner} fill="{fill}"/>'


def rounded_box(left, top, right, bottom, radius):
    r = radius
    return (f"M{num1(left)},{num1(top + r)} Q{num1(left)},{num1(top)} {num1(left + r)},{num1(top)} "
            f"L{num1(right - r)},{num1(top)} Q{num1(right)},{num1(top)} {num1(right)},{num1(top + r)} "
            f"L{num1(right)},{num1(bottom - r)} Q{num1(right)},{num1(bottom)} {num1(right - r)},{num1(bottom)} "
            f"L{num1(left + r)},{num1(bottom)} Q{num1(left)},{num1(bottom)} {num1(left)},{num1(bottom - r)} Z")
