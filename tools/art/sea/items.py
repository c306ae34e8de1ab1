"""The sea creatures the child sorts, 180 x 180 centred on their middle: fish, shells, starfish and
crabs, each wearing its colour's mark."""

import math

from common.house import PLUM, WHITE
from common.marks import mark, star_points
from common.svg import circle, document, group, num1, outlined, path, polyline, tube

ITEM_SIZE = 180  # canvas of every item picture, centred on its middle


def item_svg(elements):
    half = ITEM_SIZE // 2
    return document(ITEM_SIZE, ITEM_SIZE, [group(elements, f"translate({half} {half})")])


def eye(cx, cy, r, look=-2.0):
    return [circle(cx, cy, r, WHITE, PLUM, 5), circle(cx + look, cy, r * 0.5, PLUM),
            circle(round(cx + look + r * 0.22, 1), round(cy - r * 0.25, 1), round(r * 0.2, 1), WHITE)]


def fish(c, m):
    return item_svg([
        outlined("M46 0 L76 -32 Q84 -38 83 -26 L76 0 L83 26 Q84 38 76 32 Z", c.shadow),
        outlined("M-26 -46 Q-6 -78 34 -44 Z", c.shadow),
        outlined("M-4 46 Q10 68 28 44 Z", c.shadow),
        outlined("M-74 2 C-74 -34 -38 -52 0 -52 C34 -52 56 -28 60 0 C56 28 34 52 0 52 "
                 "C-38 52 -74 38 -74 2 Z", c.base),
        path("M-64 24 C-42 44 18 50 50 22 C42 38 24 48 0 48 C-30 48 -54 40 -64 24 Z", c.shadow),
        path("M-52 -28 Q-32 -43 -8 -44", stroke=c.light, width=8),
        path("M-28 -26 Q-18 0 -28 26", stroke=c.shadow, width=6),
        *eye(-48, -10, 12),
        path("M-68 14 Q-62 21 -53 17", stroke=PLUM, width=5),
        *mark(m, 16, 2, 24, outline=5),
    ])


def shell(c, m):
    cx, cy, rx, ry = 0.0, 8.0, 76.0, 70.0
    angles = [195 - 35 * n for n in range(7)]
    edge = [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a))) for a in angles]
    d = f"M-24 56 L{num1(edge[0][0])} {num1(edge[0][1])} "
    for (a, p), q in zip(zip(angles, edge), edge[1:]):
        mid = math.radians(a - 17.5)
        bump = (cx + rx * 1.16 * math.cos(mid), cy - ry * 1.16 * math.sin(mid))
        d += f"Q{num1(bump[0])} {num1(bump[1])} {num1(q[0])} {num1(q[1])} "
    d += "L24 56 Z"
    hinge = (0.0, 52.0)
    ribs = [path(polyline([(hinge[0] + (x - hinge[0]) * t, hinge[1] + (y - hinge[1]) * t) for t in (0.25, 0.84)], 1),
                 stroke=c.shadow, width=6)
            for x, y in edge[1:-1]]
    return item_svg([
        outlined(d, c.base),
        *ribs,
        path("M-58 -6 Q-50 -36 -26 -52", stroke=c.light, width=8),
        outlined("M-32 46 L32 46 L26 70 L-26 70 Z", c.shadow),
        *mark(m, 0, -6, 25, outline=5),
    ])


def starfish(c, m):
    tips = star_points(0, 6, 72, 32)
    outline = polyline(tips, 1) + " Z"
    shadows = []
    for n in range(0, 10, 2):
        tip, valley = tips[n], tips[(n + 1) % 10]
        corners = [(0, 6), (tip[0] * 0.86, 6 + (tip[1] - 6) * 0.86), (valley[0] * 0.9, 6 + (valley[1] - 6) * 0.9)]
        shadows.append(path(polyline(corners, 1) + " Z", c.shadow))
    highlights = [path(polyline([(tips[n][0] * t, 6 + (tips[n][1] - 6) * t) for t in (0.45, 0.72)], 1),
                       stroke=c.light, width=7)
                  for n in (0, 8)]
    return item_svg([
        path(outline, stroke=PLUM, width=34),
        path(outline, c.base, c.base, 22),
        *shadows, *highlights,
        *mark(m, 0, 8, 24, outline=5),
    ])


def crab(c, m):
    legs = [shape for d in ("M-36 14 Q-62 2 -76 10", "M-40 28 Q-66 26 -78 38", "M-34 40 Q-54 48 -62 62",
                            "M36 14 Q62 2 76 10", "M40 28 Q66 26 78 38", "M34 40 Q54 48 62 62")
            for shape in tube(d, c.shadow, 8)]
    claw = ("M{a}58 -20 C{a}84 -22 {a}86 -58 {a}68 -70 L{a}58 -50 L{a}48 -72 "
            "C{a}30 -66 {a}32 -26 {a}58 -20 Z")
    return item_svg([
        *legs,
        *tube("M-32 -4 Q-52 -10 -58 -30", c.base, 10), *tube("M32 -4 Q52 -10 58 -30", c.base, 10),
        outlined(claw.format(a="-"), c.base), outlined(claw.format(a=""), c.base),
        path("M-74 -44 Q-72 -58 -66 -62", stroke=c.light, width=6),
        path("M62 -62 Q70 -56 74 -46", stroke=c.light, width=6),
        *tube("M-16 -20 L-20 -40", c.base, 6), *tube("M16 -20 L20 -40", c.base, 6),
        outlined("M-56 16 C-56 -12 -30 -24 0 -24 C30 -24 56 -12 56 16 C56 42 30 56 0 56 "
                 "C-30 56 -56 42 -56 16 Z", c.base),
        path("M-50 30 C-36 48 36 48 50 30 C42 46 22 52 0 52 C-22 52 -42 46 -50 30 Z", c.shadow),
        path("M-40 -8 Q-24 -18 -6 -18", stroke=c.light, width=7),
        *eye(-20, -46, 12, 0), *eye(20, -46, 12, 0),
        path("M-12 -6 Q0 3 12 -6", stroke=PLUM, width=5),
        *mark(m, 0, 24, 20, outline=5),
    ])


ITEMS = {"fish": fish, "shell": shell, "starfish": starfish, "crab": crab}
