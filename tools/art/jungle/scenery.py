"""What the frogs sit on (a tree stump, a branch) and the calm jungle clearing behind them."""

import random

from common.colour import PLUM, mix
from common.svg import OUTLINE

from .palette import JUNGLE_BIEGE, JUNGLE_ORANGE, WOOD
from .svg import centred, document, ellipse, path

LEAF = "#4fa383"
LEAF_SHADOW = "#3b8a6c"


def stump():
    """A cut tree stump; the frog's feet stand on the middle of its top face, 20 units above the pivot."""
    body = "M -116 -20 C -116 2 -118 18 -134 32 Q -60 42 0 42 Q 60 42 134 32 C 118 18 116 2 116 -20 Z"
    face = mix(JUNGLE_BIEGE, "#ffffff", 0.25)
    art = (path(body, WOOD.base)
           + path("M 60 -16 C 62 4 66 20 80 38 Q 112 36 134 32 C 118 18 116 2 116 -20 Z", WOOD.shadow)
           + "".join(path(f"M {x} -4 Q {x + bend} 14 {x + bend * 2} 34", None, WOOD.deep, 5)
                     for x, bend in ((-84, -4), (-36, -2), (20, 2), (78, 4)))
           + path(body, None, PLUM, OUTLINE)
           + ellipse(0, -20, 116, 22, face, PLUM, OUTLINE)
           + ellipse(0, -20, 78, 14, None, WOOD.light, 4)
           + ellipse(0, -20, 40, 7, None, WOOD.light, 4))
    return centred(284, 100, art)


def _sprig(x, y, direction):
    art = ""
    for angle in (-50, -10, 30):
        turn = f'transform="translate({x} {y}) rotate({angle * direction}) scale({direction} 1)"'
        art += (f'  <g {turn}>\n' + path("M 0 0 Q -22 -30 0 -58 Q 22 -30 0 0 Z", LEAF, PLUM, OUTLINE)
                + path("M 0 -6 L 0 -44", None, LEAF_SHADOW, 4) + '  </g>\n')
    return art


def branch():
    """A thick branch lying across the big tree; the frog stands in its middle, 20 units above the pivot."""
    body = "M -206 -12 Q 0 -32 206 -12 L 206 20 Q 0 38 -206 20 Z"
    face = mix(JUNGLE_BIEGE, "#ffffff", 0.25)
    art = (_sprig(-184, -14, -1) + _sprig(184, -14, 1)
           + path(body, WOOD.base)
           + path("M -206 8 Q 0 24 206 8 L 206 20 Q 0 38 -206 20 Z", WOOD.shadow)
           + "".join(path(f"M {x} {y} Q {x + 30} {y - 3} {x + 60} {y}", None, WOOD.deep, 5)
                     for x, y in ((-170, 2), (-40, -6), (70, -2), (130, 12)))
           + path(body, None, PLUM, OUTLINE)
           + ellipse(-206, 4, 11, 16, face, PLUM, OUTLINE) + ellipse(206, 4, 11, 16, face, PLUM, OUTLINE))
    return centred(480, 130, art)


# Background colours: soft, light and low in saturation, so that the frogs and fruits stand out.
SKY = "#d7e9cf"
GLOW = "#eaf1d6"
FAR = "#c2dbb3"
FAR_TRUNK = "#cdbfa0"
MID = "#acce9b"
NEAR = "#99c18b"
NEAR_DARK = "#8ab57d"
TRUNK = "#b8987a"
TRUNK_SHADE = "#a88969"
GROUND = "#e6d6aa"
GROUND_SHADE = "#d9c594"
VINE = "#93b981"
FLOWER = mix(JUNGLE_ORANGE, SKY, 0.62)


def _bumps(rng, y, x0, x1, low, high, colour):
    """A band of round foliage along y: circles of random radius side by side, filled down to the bottom."""
    art = f'  <rect x="{x0}" y="{y}" width="{x1 - x0}" height="{1000 - y}" fill="{colour}"/>\n'
    x = x0
    while x < x1:
        r = rng.uniform(low, high)
        art += f'  <circle cx="{x + r * 0.6:.0f}" cy="{y + r * 0.35:.0f}" r="{r:.0f}" fill="{colour}"/>\n'
        x += r * 1.3
    return art


def _canopy(rng, colour, y, low, high):
    """Leaves hanging from the top edge: a band with round lower edge."""
    art = f'  <rect x="0" y="0" width="2400" height="{y}" fill="{colour}"/>\n'
    x = -40
    while x < 2440:
        r = rng.uniform(low, high)
        art += f'  <circle cx="{x:.0f}" cy="{y - r * 0.3:.0f}" r="{r:.0f}" fill="{colour}"/>\n'
        x += r * 1.25
    return art


def _vine(rng, x, length):
    d = f"M {x} 0 C {x + 40} {length * 0.3:.0f} {x - 40} {length * 0.6:.0f} {x + 10} {length}"
    art = path(d, None, VINE, 9)
    for step in range(1, 6):
        t = step / 6
        ly = length * t
        lx = x + 28 * (1 - 2 * t) * (1 if step % 2 else -1)
        side = 1 if step % 2 else -1
        art += ellipse(round(lx + side * 16), round(ly), 20, 10, VINE, angle=side * 30 + rng.uniform(-8, 8))
    return art


def _tree(x, width, top, colour):
    return f'  <rect x="{x - width / 2:g}" y="{top}" width="{width}" height="{1000 - top}" rx="{width / 3:g}" fill="{colour}"/>\n'


def _big_leaf(x, y, angle, scale, colour, vein):
    d = "M 0 0 C -60 -40 -70 -150 0 -220 C 70 -150 60 -40 0 0 Z"
    return (f'  <g transform="translate({x} {y}) rotate({angle}) scale({scale})">\n'
            + path(d, colour) + path("M 0 -10 L 0 -190", None, vein, 6) + '  </g>\n')


def _ray(x, width, colour):
    return path(f"M {x} 0 L {x + width} 0 L {x + width - 260} 1000 L {x - 380} 1000 Z", colour,
                extra='fill-opacity="0.18"')


def background(trunk_x):
    """2400 × 1000: a clearing with the big tree at `trunk_x` (its trunk runs behind the top frog)."""
    rng = random.Random(7)
    art = f'  <rect width="2400" height="1000" fill="{SKY}"/>\n'
    art += ellipse(1200, 430, 820, 380, GLOW)
    art += _ray(1380, 120, "#ffffff") + _ray(1650, 70, "#ffffff") + _ray(760, 90, "#ffffff")
    for x in (180, 470, 1560, 1820, 2230):
        art += _tree(x, 46, 120, FAR_TRUNK)
    art += _bumps(rng, 640, -60, 2460, 60, 120, FAR)
    art += _canopy(rng, MID, 110, 50, 95)
    art += _tree(trunk_x, 124, 60, TRUNK)
    art += path(f"M {trunk_x + 22} 60 L {trunk_x + 62} 60 L {trunk_x + 62} 1000 L {trunk_x + 22} 1000 Z", TRUNK_SHADE)
    art += path(f"M {trunk_x - 62} 930 Q {trunk_x - 80} 990 {trunk_x - 130} 1000 L {trunk_x + 130} 1000 "
                f"Q {trunk_x + 80} 990 {trunk_x + 62} 930 Z", TRUNK)
    for x, length in ((340, 330), (640, 260), (1420, 300), (1640, 390), (1980, 280), (2200, 360)):
        art += _vine(rng, x, length)
    art += _canopy(rng, NEAR, 46, 40, 70)
    art += _bumps(rng, 770, -60, 2460, 45, 85, NEAR)
    art += path("M 0 850 Q 600 826 1200 842 Q 1800 858 2400 836 L 2400 1000 L 0 1000 Z", GROUND)
    art += path("M 0 930 Q 700 912 1300 934 Q 1900 950 2400 926 L 2400 1000 L 0 1000 Z", GROUND_SHADE)
    for x, y in ((120, 790), (420, 772), (1480, 786), (1990, 768), (2290, 792)):
        art += "".join(ellipse(x + dx, y + dy, 11, 11, FLOWER) for dx, dy in ((0, -12), (12, 0), (0, 12), (-12, 0)))
        art += ellipse(x, y, 7, 7, "#f6e3b0")
    art += _big_leaf(40, 1010, 38, 1.5, NEAR_DARK, NEAR) + _big_leaf(170, 1030, 10, 1.2, NEAR, NEAR_DARK)
    art += _big_leaf(2360, 1010, -38, 1.5, NEAR_DARK, NEAR) + _big_leaf(2230, 1030, -10, 1.2, NEAR, NEAR_DARK)
    return document(2400, 1000, art)
