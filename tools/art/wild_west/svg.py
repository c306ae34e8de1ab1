"""The SVG elements the Wild West pictures are written with, and the colour marks."""

from common.colour import PLUM, WHITE
from common.marks import star_points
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


def points(pairs):
    return " ".join(f"{num1(x)},{num1(y)}" for x, y in pairs)


def rounded_box(left, top, right, bottom, radius):
    r = radius
    return (f"M{num1(left)},{num1(top + r)} Q{num1(left)},{num1(top)} {num1(left + r)},{num1(top)} "
            f"L{num1(right - r)},{num1(top)} Q{num1(right)},{num1(top)} {num1(right)},{num1(top + r)} "
            f"L{num1(right)},{num1(bottom - r)} Q{num1(right)},{num1(bottom)} {num1(right - r)},{num1(bottom)} "
            f"L{num1(left + r)},{num1(bottom)} Q{num1(left)},{num1(bottom)} {num1(left)},{num1(bottom - r)} Z")


# ---------------------------------------------------------------- the colour marks

HEART = [(0, 0.92), (-0.22, 0.72), (-1, 0.22), (-1, -0.3), (-1, -0.76), (-0.62, -0.98), (-0.32, -0.98),
         (-0.12, -0.98), (0, -0.84), (0, -0.66), (0, -0.84), (0.12, -0.98), (0.32, -0.98), (0.62, -0.98),
         (1, -0.76), (1, -0.3), (1, 0.22), (0.22, 0.72), (0, 0.92)]


def heart(cx, cy, size):
    r = size / 2
    p = [(cx + x * r, cy + y * r) for x, y in HEART]
    d = f"M{points(p[:1])} " + " ".join(f"C{points(p[i:i + 3])}" for i in range(1, len(p), 3)) + " Z"
    return [outlined(d, WHITE)]


def star(cx, cy, size):
    corners = star_points(cx, cy + size * 0.04, size / 2, size / 2 * 0.5)
    return [outlined("M" + " L".join(points([c]) for c in corners) + " Z", WHITE)]


def waves(cx, cy, size):
    width, amplitude, gap = size * 0.96, size * 0.09, size * 0.31
    core = max(size * 0.13, 6)
    lines = []
    for row in (-1, 0, 1):
        y, x0 = cy + row * gap, cx - width / 2
        lines.append(f"M{num1(x0)},{num1(y)} Q{num1(x0 + width / 4)},{num1(y - 2 * amplitude)} "
                     f"{num1(x0 + width / 2)},{num1(y)} Q{num1(x0 + 3 * width / 4)},{num1(y + 2 * amplitude)} "
                     f"{num1(x0 + width)},{num1(y)}")
    return ([path(d, stroke=PLUM, width=core + 2 * OUTLINE * 0.8) for d in lines] +
            [path(d, stroke=WHITE, width=core) for d in lines])


MARKS = {"heart": heart, "star": star, "waves": waves}


def mark(name, cx, cy, size):
    return MARKS[name](cx, cy, size)
