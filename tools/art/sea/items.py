"""The sea creatures the child sorts, 180 x 180 centred on their middle: fish, shells, starfish and
crabs, each wearing its colour's mark."""

import math

from common.colour import PLUM, WHITE
from common.marks import mark, star_points
from common.svg import lines, num1

from .svg import circle, filled, outlined, points_path, stroked, svg, tube

ITEM_SIZE = 180  # canvas of every item picture, centred on its middle


def item_svg(body):
    half = ITEM_SIZE // 2
    return svg(ITEM_SIZE, ITEM_SIZE, f'  <g transform="translate({half} {half})">\n{body}  </g>\n')


def eye(cx, cy, r, look=-2.0):
    return (circle(cx, cy, r, WHITE, PLUM, 5) + circle(cx + look, cy, r * 0.5, PLUM)
            + circle(cx + look + r * 0.22, cy - r * 0.25, r * 0.2, WHITE))


def fish(c, m):
    body = (
        outlined("M46 0 L76 -32 Q84 -38 83 -26 L76 0 L83 26 Q84 38 76 32 Z", c.shadow)
        + outlined("M-26 -46 Q-6 -78 34 -44 Z", c.shadow)
        + outlined("M-4 46 Q10 68 28 44 Z", c.shadow)
        + outlined("M-74 2 C-74 -34 -38 -52 0 -52 C34 -52 56 -28 60 0 C56 28 34 52 0 52 "
                   "C-38 52 -74 38 -74 2 Z", c.base)
        + filled("M-64 24 C-42 44 18 50 50 22 C42 38 24 48 0 48 C-30 48 -54 40 -64 24 Z", c.shadow)
        + stroked("M-52 -28 Q-32 -43 -8 -44", c.light, 8)
        + stroked("M-28 -26 Q-18 0 -28 26", c.shadow, 6)
        + eye(-48, -10, 12)
        + stroked("M-68 14 Q-62 21 -53 17", PLUM, 5)
        + lines(mark(m, 16, 2, 24, outline=5))
    )
    return item_svg(body)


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
    ribs = "".join(
        stroked(f"M{num1(hinge[0] + (x - hinge[0]) * 0.25)} {num1(hinge[1] + (y - hinge[1]) * 0.25)} "
                f"L{num1(hinge[0] + (x - hinge[0]) * 0.84)} {num1(hinge[1] + (y - hinge[1]) * 0.84)}",
                c.shadow, 6)
        for x, y in edge[1:-1])
    body = (
        outlined(d, c.base)
        + ribs
        + stroked("M-58 -6 Q-50 -36 -26 -52", c.light, 8)
        + outlined("M-32 46 L32 46 L26 70 L-26 70 Z", c.shadow)
        + lines(mark(m, 0, -6, 25, outline=5))
    )
    return item_svg(body)


def starfish(c, m):
    tips = star_points(0, 6, 72, 32)
    outline = points_path(tips)
    shadows = ""
    for n in range(0, 10, 2):
        tip, valley = tips[n], tips[(n + 1) % 10]
        shadows += filled(points_path([(0, 6), (tip[0] * 0.86, 6 + (tip[1] - 6) * 0.86),
                                       (valley[0] * 0.9, 6 + (valley[1] - 6) * 0.9)]), c.shadow)
    highlights = "".join(
        stroked(f"M{num1(tips[n][0] * 0.45)} {num1(6 + (tips[n][1] - 6) * 0.45)} "
                f"L{num1(tips[n][0] * 0.72)} {num1(6 + (tips[n][1] - 6) * 0.72)}", c.light, 7)
        for n in (0, 8))
    body = (
        f'  <path d="{outline}" fill="none" stroke="{PLUM}" stroke-width="34" stroke-linejoin="round"/>\n'
        f'  <path d="{outline}" fill="{c.base}" stroke="{c.base}" stroke-width="22" '
        f'stroke-linejoin="round"/>\n'
        + shadows + highlights
        + lines(mark(m, 0, 8, 24, outline=5))
    )
    return item_svg(body)


def crab(c, m):
    legs = "".join(tube(d, c.shadow, 8) for d in (
        "M-36 14 Q-62 2 -76 10", "M-40 28 Q-66 26 -78 38", "M-34 40 Q-54 48 -62 62",
        "M36 14 Q62 2 76 10", "M40 28 Q66 26 78 38", "M34 40 Q54 48 62 62"))
    arms = tube("M-32 -4 Q-52 -10 -58 -30", c.base, 10) + tube("M32 -4 Q52 -10 58 -30", c.base, 10)
    claw = ("M{a}58 -20 C{a}84 -22 {a}86 -58 {a}68 -70 L{a}58 -50 L{a}48 -72 "
            "C{a}30 -66 {a}32 -26 {a}58 -20 Z")
    stalks = tube("M-16 -20 L-20 -40", c.base, 6) + tube("M16 -20 L20 -40", c.base, 6)
    body = (
        legs + arms
        + outlined(claw.format(a="-"), c.base) + outlined(claw.format(a=""), c.base)
        + stroked("M-74 -44 Q-72 -58 -66 -62", c.light, 6)
        + stroked("M62 -62 Q70 -56 74 -46", c.light, 6)
        + stalks
        + outlined("M-56 16 C-56 -12 -30 -24 0 -24 C30 -24 56 -12 56 16 C56 42 30 56 0 56 "
                   "C-30 56 -56 42 -56 16 Z", c.base)
        + filled("M-50 30 C-36 48 36 48 50 30 C42 46 22 52 0 52 C-22 52 -42 46 -50 30 Z", c.shadow)
        + stroked("M-40 -8 Q-24 -18 -6 -18", c.light, 7)
        + eye(-20, -46, 12, 0) + eye(20, -46, 12, 0)
        + stroked("M-12 -6 Q0 3 12 -6", PLUM, 5)
        + lines(mark(m, 0, 24, 20, outline=5))
    )
    return item_svg(body)


ITEMS = {"fish": fish, "shell": shell, "starfish": starfish, "crab": crab}
