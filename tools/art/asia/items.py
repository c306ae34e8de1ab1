"""The items the child sorts, 180 x 180 (1.8 world units): lanterns, fans, teacups and kites, each
wearing its colour's mark white with the plum outline."""

import math

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import circle, ellipse, num1, outlined, path, polyline, rect, tube

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_LIGHT, TEA


def lantern(c, colour):
    cx, cy, rx, ry = 90, 94, 66, 56
    body = [
        outlined("M90 6 V24", "none"),
        rect(60, 22, 60, 18, 6, BROWN, PLUM, OUTLINE),
        ellipse(cx, cy, rx, ry, c.base, PLUM, OUTLINE),
        path(f"M{cx} {cy - ry + 3} A{rx - 3} {ry - 3} 0 0 1 {cx} {cy + ry - 3} "
             f"A{rx - 26} {ry - 3} 0 0 0 {cx} {cy - ry + 3} Z", c.shadow),
    ]
    for y in (54, 72, 116, 134):
        half = rx * math.sqrt(1 - ((y - cy) / ry) ** 2) - 5
        body.append(path(f"M{num1(cx - half)} {y} Q{cx} {y + 7} {num1(cx + half)} {y}", stroke=c.shadow, width=4))
    body += [
        path("M58 62 Q44 80 44 104", stroke=c.light, width=9),
        ellipse(cx, cy, rx, ry, "none", PLUM, OUTLINE),
        rect(62, 144, 56, 16, 6, BROWN, PLUM, OUTLINE),
        outlined("M84 160 H96 L100 176 H80 Z", BEIGE),
    ]
    return body + mark(MARK_OF[colour], cx, cy, 24, outline=5)


def sector(px, py, r0, r1, a0, a1):
    """A ring sector around (px, py) between two radii, from angle a0 to a1 (degrees, y down)."""
    pt = lambda r, a: f"{num1(px + r * math.cos(math.radians(a)))} {num1(py + r * math.sin(math.radians(a)))}"
    large = 1 if a1 - a0 > 180 else 0
    return (f"M{pt(r0, a0)} L{pt(r1, a0)} A{r1} {r1} 0 {large} 1 {pt(r1, a1)} "
            f"L{pt(r0, a1)} A{r0} {r0} 0 {large} 0 {pt(r0, a0)} Z")


def fan(c, colour):
    px, py, r0, r1, a0, a1 = 90, 154, 36, 94, -152, -28
    pleats = 8
    step = (a1 - a0) / pleats
    ray = lambda r, a: (px + r * math.cos(math.radians(a)), py + r * math.sin(math.radians(a)))
    stick = lambda r, a: polyline([(px, py), ray(r, a)], 1)
    body = []
    for i in range(pleats + 1):
        body += tube(stick(r0 + 6, a0 + i * step), BROWN_LIGHT, 5, 3.5)
    body.append(path(sector(px, py, r0, r1, a0, a1), c.base))
    for i in range(1, pleats, 2):
        body.append(path(sector(px, py, r0, r1, a0 + i * step, a0 + (i + 1) * step), c.shadow))
    body.append(path(sector(px, py, r1 - 14, r1 - 7, a0 + 10, a0 + 46), c.light))
    body.append(outlined(sector(px, py, r0, r1, a0, a1), "none"))
    for a in (a0, a1):
        body += tube(stick(r1 + 2, a), BROWN, 6, 3.5)
    body += [
        path("M90 160 Q86 168 90 174", stroke=PLUM, width=4),
        circle(90, 175, 5, BEIGE, PLUM, 4),
        circle(px, py, 9, BEIGE, PLUM, OUTLINE),
    ]
    mx, my = ray((r0 + r1) / 2 + 4, -90)
    return body + mark(MARK_OF[colour], mx, my, 22, outline=5)


def teacup(c, colour):
    body = []
    for x in (70, 108):
        body += tube(f"M{x} 52 C{x - 12} 42 {x + 12} 32 {x} 18", WHITE, 6, 4)
    body += [
        ellipse(90, 158, 74, 15, BEIGE, PLUM, OUTLINE),
        ellipse(90, 156, 50, 8, BEIGE_SHADOW),
        outlined("M28 66 H152 C152 114 136 150 112 154 H68 C44 150 28 114 28 66 Z", c.base),
        path("M134 74 H146 C146 112 134 142 114 148 C128 132 134 104 134 74 Z", c.shadow),
        path("M44 84 Q44 114 58 136", stroke=c.light, width=9),
        ellipse(90, 66, 62, 13, c.shadow, PLUM, OUTLINE),
        ellipse(90, 68, 52, 8, TEA),
        path("M46 140 Q90 150 134 140", stroke=c.shadow, width=5),
    ]
    return body + mark(MARK_OF[colour], 90, 106, 24, outline=5)


def kite(c, colour):
    top, right, bottom, left, mid = (90, 8), (162, 70), (90, 140), (18, 70), (90, 70)
    shape = lambda *points: polyline(points) + " Z"
    return [
        path("M90 140 C108 148 72 158 90 166 C100 170 96 176 92 178", stroke=PLUM, width=4),
        path(shape(top, right, bottom, left), c.base),
        path(shape(mid, right, bottom), c.shadow),
        path(shape((86, 22), (34, 68), (48, 68)), c.light),
        path("M90 12 V136 M24 70 H156", stroke=BROWN, width=5),
        outlined(shape(top, right, bottom, left), "none"),
    ] + [bow(x, y) for x, y in ((96, 150), (86, 170))] + mark(MARK_OF[colour], 90, 70, 25, outline=5)


def bow(x, y):
    """A little bow tied on a kite's tail."""
    return outlined(f"M{x} {y} L{x - 13} {y - 7} V{y + 7} Z M{x} {y} L{x + 13} {y - 7} V{y + 7} Z", BEIGE, 4)


KINDS = {"lantern": lantern, "fan": fan, "teacup": teacup, "kite": kite}
