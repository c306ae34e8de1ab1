"""The little planets the things are delivered to: one per slot colour, with a face, a big badge with the
colour's mark and a landing pad; plus the shared pieces their skeletons use (eyes, orbit line, sparkle).
A planet is drawn around (130, 130) with a radius of 110 (1.1 world units), on a canvas with a margin
for the landing pad.
"""

import math

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, badge
from common.svg import num
from .palette import COLOURS, FLAME
from common.svg import circle, ellipse, group, outlined, path, rect

MARGIN = 20
SIZE = 260 + 2 * MARGIN
CX = CY = 130
RADIUS = 110
EYES = [(92, 88), (168, 88)]
BADGE = (130, 172, 40)
PAD_ANGLE = 58  # degrees counter-clockwise from the right, where the landing pad stands
PAD_TOP = 24    # canvas units above the surface
ORBIT = {"rx": 172, "ry": 60, "tilt": -8, "drop": 35}  # drop: the orbit's centre below the planet's


def crescent(r, offset, r2, steps=40):
    """The part of the planet disc outside a slightly larger disc moved towards the upper left."""
    ox, oy = -offset / math.sqrt(2), -offset / math.sqrt(2)
    d = math.hypot(ox, oy)
    phi = math.atan2(oy, ox)
    a = math.acos((r * r + d * d - r2 * r2) / (2 * r * d))
    b = math.acos((r * r - r2 * r2 - d * d) / (2 * r2 * d))
    points = []
    for i in range(steps + 1):
        t = phi + a + (2 * math.pi - 2 * a) * i / steps
        points.append((CX + r * math.cos(t), CY + r * math.sin(t)))
    for i in range(steps + 1):
        t = phi + 2 * math.pi - b - (2 * math.pi - 2 * b) * i / steps
        points.append((CX + ox + r2 * math.cos(t), CY + oy + r2 * math.sin(t)))
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def crater(x, y, r, c):
    return ellipse(x, y, r, r * 0.8, c.shadow) + path(f"M{num(x - r * 0.8)} {num(y + r * 0.35)} Q{num(x)} "
                                                      f"{num(y + r * 1.1)} {num(x + r * 0.8)} {num(y + r * 0.35)}",
                                                      stroke=c.light, width=3)


def band(x1, x2, y, colour, width=9):
    mid = (x1 + x2) / 2
    return path(f"M{num(x1)} {num(y)} Q{num((x1 + mid) / 2)} {num(y - 7)} {num(mid)} {num(y)} T{num(x2)} {num(y)}",
                stroke=colour, width=width)


def texture(colour, c):
    if colour == "blue":
        return [band(78, 120, 56, c.light), band(146, 186, 58, c.light), band(40, 76, 152, c.light),
                band(190, 222, 146, c.deep, 8)]
    if colour == "red":
        return [crater(74, 62, 10, c), crater(190, 66, 8, c), crater(52, 164, 11, c), crater(204, 170, 9, c),
                crater(146, 40, 6, c), crater(94, 214, 7, c)]
    return [crater(80, 58, 9, c), crater(180, 56, 7, c), crater(46, 146, 8, c), crater(210, 128, 9, c),
            crater(170, 210, 8, c), ellipse(72, 196, 8, 5, c.light), ellipse(204, 96, 6, 4, c.light)]


def landing_pad():
    angle = math.radians(PAD_ANGLE)
    x, y = CX + (RADIUS + 6) * math.cos(angle), CY - (RADIUS + 6) * math.sin(angle)
    pad = [
        path("M-24 10 L-17 -8 M24 10 L17 -8", stroke=PLUM, width=9),
        path("M-24 10 L-17 -8 M24 10 L17 -8", stroke="#b9bdd8", width=3),
        rect(-36, -18, 72, 13, 6, "#dfe2f2", PLUM, 5),
        path("M-28 -14 L28 -14", stroke=WHITE, width=3),
        circle(-22, -9.5, 3, FLAME), circle(0, -9.5, 3, FLAME), circle(22, -9.5, 3, FLAME),
    ]
    return group(pad, f"translate({num(x)} {num(y)}) rotate({90 - PAD_ANGLE})")


def planet(colour):
    c = COLOURS[colour]
    return [group(body(colour, c), f"translate({MARGIN} {MARGIN})")]


def body(colour, c):
    return [
        landing_pad(),
        circle(CX, CY, RADIUS, c.base),
        *texture(colour, c),
        path(crescent(RADIUS, 34, 116), c.shadow),
        path(f"M{num(CX - 84)} {num(CY - 18)} A86 86 0 0 1 {num(CX - 34)} {num(CY - 78)}", stroke=c.light, width=12),
        circle(CX - 24, CY - 88, 6, c.light),
        circle(CX, CY, RADIUS, "none", PLUM, OUTLINE),
        ellipse(78, 114, 12, 7, "#ff7a9a", opacity=0.5), ellipse(182, 114, 12, 7, "#ff7a9a", opacity=0.5),
        path("M114 110 Q130 124 146 110", stroke=PLUM, width=OUTLINE),
        *badge(MARK_OF[colour], *BADGE, c.base),
    ]


def eye():
    return [ellipse(20, 23, 13, 16, PLUM), circle(25, 16, 4.5, WHITE), circle(15, 30, 2, WHITE)]


def happy_eye():
    return [path("M7 28 Q20 8 33 28", stroke=PLUM, width=7)]


def orbit_canvas():
    """Width and height of the orbit pictures: the tilted ellipse with a margin."""
    rx, ry, a = ORBIT["rx"], ORBIT["ry"], math.radians(ORBIT["tilt"])
    half_width = math.hypot(rx * math.cos(a), ry * math.sin(a))
    half_height = math.hypot(rx * math.sin(a), ry * math.cos(a))
    return math.ceil(2 * half_width + 16), math.ceil(2 * half_height + 16)


def orbit(half):
    """One half of the dashed orbit line, drawn already tilted. Each dash is a stroke of its own: SVG dash
    patterns come out with stray boxes now and then from the rasteriser."""
    rx, ry, tilt = ORBIT["rx"], ORBIT["ry"], math.radians(ORBIT["tilt"])
    width, height = orbit_canvas()
    cx, cy = width / 2, height / 2
    dashes, steps = 14, 6
    start = math.pi if half == "front" else 0  # the front is the lower half, nearer to us
    out = []
    for dash in range(dashes):
        a0 = start + math.pi * (dash + 0.2) / dashes
        a1 = start + math.pi * (dash + 0.8) / dashes
        points = []
        for i in range(steps + 1):
            a = a0 + (a1 - a0) * i / steps
            x, y = rx * math.cos(a), ry * math.sin(a)
            points.append((cx + x * math.cos(tilt) - y * math.sin(tilt), cy - x * math.sin(tilt) - y * math.cos(tilt)))
        d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
        out.append(path(d, stroke=WHITE, width=4, stroke_linejoin="round", stroke_opacity=0.55))
    return out


def sparkle():
    return [outlined("M30 4 Q34 26 56 30 Q34 34 30 56 Q26 34 4 30 Q26 26 30 4 Z", "#fff4b8", 4)]
