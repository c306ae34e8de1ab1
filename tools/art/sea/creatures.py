"""The sea things of the sort-by-type game, each centred on its middle: five fish that swim in the
coral garden and five shells and starfish that lie on the sand. Fish look right, towards the middle
of the screen, and each kind has its own outline (round, striped, long, spiky, tall), so a child
tells them apart without their colours."""

import math

from common.colour import mix
from common.house import PLUM, WHITE
from common.marks import star_points
from common.shades import painted
from common.svg import circle, ellipse, num1, outlined, path, polyline

from .items import eye

SEA_ORANGE = "#ff8c2e"
SEA_RED = "#ff2b42"
SEA_YELLOW = "#ffde45"
SEA_BLUE = "#38a8f0"
SEA_GREEN = "#3da630"
SEA_PURPLE = "#b57be0"
SAND = "#f3e2b4"



def _fins(c, tail, top, bottom):
    return [outlined(tail, c.shadow), outlined(top, c.shadow), outlined(bottom, c.shadow)]


def round_fish():
    c = painted(SEA_YELLOW)
    body = "M62 0 C62 -40 30 -58 -6 -58 C-46 -58 -66 -30 -66 0 C-66 30 -46 58 -6 58 C30 58 62 40 62 0 Z"
    return [*_fins(c, "M-58 0 L-88 -32 Q-96 -36 -94 -24 L-86 0 L-94 24 Q-96 36 -88 32 Z",
                   "M-20 -54 Q0 -86 30 -50 Z", "M-16 54 Q0 78 24 52 Z"),
            outlined(body, c.base), path("M-50 34 C-30 56 30 58 56 20 C44 46 20 56 -6 56 C-30 56 -46 48 -50 34 Z",
                                         c.shadow),
            path("M-40 -36 Q-20 -50 4 -52", stroke=c.light, width=8), path("M16 -30 Q28 0 16 30", stroke=c.shadow,
                                                                              width=6),
            *eye(36, -10, 13, 2), path("M58 14 Q52 22 44 20", stroke=PLUM, width=5)]


def clownfish():
    c = painted(SEA_ORANGE)
    body = "M70 0 C66 -30 40 -44 0 -44 C-40 -44 -62 -24 -66 0 C-62 24 -40 44 0 44 C40 44 66 30 70 0 Z"
    stripes = [path(f"M{x - 10} {-h} Q{x + 6} 0 {x - 10} {h} L{x + 10} {h} Q{x + 26} 0 {x + 10} {-h} Z", WHITE,
                    PLUM, 4) for x, h in ((-46, 32), (-4, 43), (34, 36))]
    return [*_fins(c, "M-60 0 L-90 -30 Q-98 -30 -94 -18 L-88 0 L-94 18 Q-98 30 -90 30 Z",
                   "M-24 -40 Q-6 -70 22 -42 Z", "M-10 40 Q6 62 22 40 Z"),
            outlined(body, c.base), *stripes,
            path("M-36 -30 Q-14 -40 10 -40", stroke=c.light, width=7), *eye(50, -10, 11, 2),
            path("M66 12 Q60 18 54 16", stroke=PLUM, width=5)]


def long_fish():
    c = painted(SEA_BLUE)
    body = "M84 0 C78 -22 50 -32 0 -32 C-46 -32 -74 -18 -80 0 C-74 18 -46 32 0 32 C50 32 78 22 84 0 Z"
    return [*_fins(c, "M-74 0 L-96 -28 Q-102 -30 -100 -18 L-94 0 L-100 18 Q-102 30 -96 28 Z",
                   "M-40 -28 Q-10 -56 30 -30 Z", "M-30 28 Q-6 50 20 30 Z"),
            outlined(body, c.base), path("M-70 12 C-40 30 40 32 80 8 C70 24 40 30 0 30 C-40 30 -62 22 -70 12 Z", c.shadow),
            path("M-50 -8 L40 -8", stroke=c.light, width=7), path("M-30 8 L30 8", stroke=c.pale, width=5),
            *eye(58, -8, 10, 2), path("M80 8 Q74 14 68 12", stroke=PLUM, width=5)]


def pufferfish():
    c = painted(SEA_GREEN)
    spikes = []
    for k in range(14):
        a = math.radians(k * 360 / 14 + 8)
        x, y = 56 * math.cos(a), 54 * math.sin(a)
        tip = (72 * math.cos(a), 70 * math.sin(a))
        side = (math.sin(a) * 9, -math.cos(a) * 9)
        spikes.append(outlined(polyline([(x + side[0], y + side[1]), tip, (x - side[0], y - side[1])], 1) + " Z",
                               c.pale, 4))
    return [*spikes, outlined("M-52 0 L-80 -22 Q-86 -22 -84 -12 L-80 0 L-84 12 Q-86 22 -80 22 Z", c.shadow),
            ellipse(0, 0, 58, 56, c.base, PLUM, 6), ellipse(6, 22, 40, 26, c.pale),
            *[circle(x, y, 5, c.shadow) for x, y in ((-26, -24), (-6, -36), (-34, 0), (-14, -12))],
            path("M-30 -40 Q-10 -52 12 -50", stroke=c.light, width=7),
            *eye(26, -14, 14, 3), ellipse(46, 12, 7, 6, c.deep, PLUM, 4)]


def angelfish():
    c = painted(SEA_PURPLE)
    body = "M52 0 C46 -30 20 -50 -10 -50 C-30 -30 -40 -14 -44 0 C-40 14 -30 30 -10 50 C20 50 46 30 52 0 Z"
    return [outlined("M-6 -46 C-20 -70 -40 -86 -54 -88 C-48 -60 -40 -40 -30 -26 Z", c.shadow),
            outlined("M-6 46 C-20 70 -40 86 -54 88 C-48 60 -40 40 -30 26 Z", c.shadow),
            outlined("M-40 0 L-70 -22 Q-76 -22 -74 -12 L-70 0 L-74 12 Q-76 22 -70 22 Z", c.shadow),
            outlined(body, c.base),
            *[path(f"M{x} -40 Q{x + 10} 0 {x} 40", stroke=c.light if k % 2 else c.shadow, width=7)
              for k, x in enumerate((-16, 4))],
            *eye(28, -10, 10, 2), path("M50 10 Q44 16 38 14", stroke=PLUM, width=5)]


def scallop():
    c = painted(SEA_ORANGE)
    cx, cy, rx, ry = 0.0, 10.0, 70.0, 64.0
    angles = [195 - 35 * n for n in range(7)]
    edge = [(cx + rx * math.cos(math.radians(a)), cy - ry * math.sin(math.radians(a))) for a in angles]
    d = f"M-22 50 L{num1(edge[0][0])} {num1(edge[0][1])} "
    for a, q in zip(angles, edge[1:]):
        mid = math.radians(a - 17.5)
        d += f"Q{num1(cx + rx * 1.16 * math.cos(mid))} {num1(cy - ry * 1.16 * math.sin(mid))} {num1(q[0])} {num1(q[1])} "
    d += "L22 50 Z"
    ribs = [path(polyline([(x * t, 48 + (y - 48) * t) for t in (0.25, 0.84)], 1), stroke=c.shadow, width=6)
            for x, y in edge[1:-1]]
    return [outlined(d, c.base), *ribs, path("M-54 -4 Q-46 -32 -24 -48", stroke=c.light, width=8),
            outlined("M-30 42 L30 42 L24 64 L-24 64 Z", c.shadow)]


def spiral_shell():
    c = painted(SEA_YELLOW)
    body = "M-70 40 C-80 -10 -40 -66 16 -62 C60 -58 80 -20 70 14 C62 44 30 58 -10 56 C-40 54 -60 52 -70 40 Z"
    spiral = "M20 4 C20 -12 0 -14 -6 -2 C-12 14 8 26 24 18 C44 8 42 -24 20 -34 C-8 -46 -36 -24 -36 6"
    return [outlined(body, c.base), path("M-64 36 C-40 54 30 56 66 16 C60 40 30 56 -10 56 C-40 54 -56 48 -64 36 Z",
                                         c.shadow),
            path(spiral, stroke=PLUM, width=6), path(spiral, stroke=c.shadow, width=2),
            path("M-50 -16 Q-36 -46 -6 -56", stroke=c.light, width=8), circle(-54, 34, 10, c.pale, PLUM, 4)]


def starfish(base, outer=76, inner=34):
    c = painted(base)
    tips = star_points(0, 6, outer, inner)
    outline = polyline(tips, 1) + " Z"
    dots = [circle(tip[0] * t, 6 + (tip[1] - 6) * t, 5, c.pale) for tip in tips[0::2] for t in (0.4, 0.65)]
    return [path(outline, stroke=PLUM, width=34), path(outline, c.base, c.base, 22),
            *[path(polyline([(0, 6), (tip[0] * 0.8, 6 + (tip[1] - 6) * 0.8), (v[0] * 0.9, 6 + (v[1] - 6) * 0.9)], 1)
                   + " Z", c.shadow) for tip, v in zip(tips[0::2], tips[1::2])],
            *dots, ellipse(-10, 2, 6, 7, PLUM), ellipse(10, 2, 6, 7, PLUM),
            circle(-8, 0, 2, WHITE), circle(12, 0, 2, WHITE), path("M-8 16 Q0 22 8 16", stroke=PLUM, width=4)]


def clam():
    c = painted("#f6a3c0")
    top = "M-74 0 C-70 -50 -34 -70 0 -70 C34 -70 70 -50 74 0 Z"
    bottom = "M-74 10 C-66 48 -34 62 0 62 C34 62 66 48 74 10 Z"
    return [outlined(bottom, c.shadow), ellipse(0, 10, 70, 16, mix(c.shadow, PLUM, 0.3)),
            circle(0, 0, 22, "#f7f4ff", PLUM, 5), circle(-7, -7, 7, WHITE),
            outlined(top, c.base), *[path(f"M0 -2 L{x} {y}", stroke=c.shadow, width=5)
                                     for x, y in ((-50, -40), (-20, -62), (20, -62), (50, -40))],
            path("M-56 -24 Q-44 -50 -16 -60", stroke=c.light, width=7)]


# Each fish's eye (its middle and radius, from the fish's middle) and the colour of the lid that
# shuts it when the fish blinks.
FISH_EYES = {"round-fish": ((36, -10, 13), SEA_YELLOW), "clownfish": ((50, -10, 11), SEA_ORANGE),
             "long-fish": ((58, -8, 10), SEA_BLUE), "pufferfish": ((26, -14, 14), SEA_GREEN),
             "angelfish": ((28, -10, 10), SEA_PURPLE)}
FISH = {"round-fish": round_fish, "clownfish": clownfish, "long-fish": long_fish, "pufferfish": pufferfish,
        "angelfish": angelfish}
SHELLS = {"scallop": scallop, "spiral-shell": spiral_shell, "starfish": lambda: starfish(SEA_RED),
          "blue-starfish": lambda: starfish(SEA_BLUE, 66, 30), "clam": clam}
