"""What the frogs sit on (a tree stump, a branch) and the calm jungle clearing behind them."""

import random

from common.colour import mix
from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH, OUTLINE, PLUM
from common.svg import centred, circle, document, ellipse, group, path, rect

from .palette import JUNGLE_BIEGE, JUNGLE_ORANGE, WOOD

LEAF = "#4fa383"
LEAF_SHADOW = "#3b8a6c"


CUT_FACE = mix(JUNGLE_BIEGE, "#ffffff", 0.25)  # the pale wood where a log is cut


def _wood(body, shadow, grain):
    """A piece of wood: the shape `body` in the wood's base, its part `shadow` darker, the `grain`
    lines, and the plum outline over all."""
    return [path(body, WOOD.base), path(shadow, WOOD.shadow), *(path(d, stroke=WOOD.deep, width=5) for d in grain),
            path(body, stroke=PLUM, width=OUTLINE)]


def stump():
    """A cut tree stump; the frog's feet stand on the middle of its top face, 20 units above the pivot."""
    return centred(284, 100, [
        *_wood("M -116 -20 C -116 2 -118 18 -134 32 Q -60 42 0 42 Q 60 42 134 32 C 118 18 116 2 116 -20 Z",
               "M 60 -16 C 62 4 66 20 80 38 Q 112 36 134 32 C 118 18 116 2 116 -20 Z",
               [f"M {x} -4 Q {x + bend} 14 {x + bend * 2} 34" for x, bend in ((-84, -4), (-36, -2), (20, 2), (78, 4))]),
        ellipse(0, -20, 116, 22, CUT_FACE, PLUM, OUTLINE),
        ellipse(0, -20, 78, 14, "none", WOOD.light, 4),
        ellipse(0, -20, 40, 7, "none", WOOD.light, 4),
    ])


def _sprig(x, y, direction):
    return [group([path("M 0 0 Q -22 -30 0 -58 Q 22 -30 0 0 Z", LEAF, PLUM, OUTLINE),
                   path("M 0 -6 L 0 -44", stroke=LEAF_SHADOW, width=4)],
                  f"translate({x} {y}) rotate({angle * direction}) scale({direction} 1)")
            for angle in (-50, -10, 30)]


def branch():
    """A thick branch lying across the big tree; the frog stands in its middle, 20 units above the pivot."""
    return centred(480, 130, [
        *_sprig(-184, -14, -1), *_sprig(184, -14, 1),
        *_wood("M -206 -12 Q 0 -32 206 -12 L 206 20 Q 0 38 -206 20 Z",
               "M -206 8 Q 0 24 206 8 L 206 20 Q 0 38 -206 20 Z",
               [f"M {x} {y} Q {x + 30} {y - 3} {x + 60} {y}" for x, y in ((-170, 2), (-40, -6), (70, -2), (130, 12))]),
        ellipse(-206, 4, 11, 16, CUT_FACE, PLUM, OUTLINE), ellipse(206, 4, 11, 16, CUT_FACE, PLUM, OUTLINE),
    ])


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
    art = [rect(x0, y, x1 - x0, BACKGROUND_HEIGHT - y, fill=colour)]
    x = x0
    while x < x1:
        r = rng.uniform(low, high)
        art.append(circle(round(x + r * 0.6), round(y + r * 0.35), round(r), colour))
        x += r * 1.3
    return art


def _canopy(rng, colour, y, low, high):
    """Leaves hanging from the top edge: a band with round lower edge."""
    art = [rect(0, 0, BACKGROUND_WIDTH, y, fill=colour)]
    x = -40
    while x < 2440:
        r = rng.uniform(low, high)
        art.append(circle(round(x), round(y - r * 0.3), round(r), colour))
        x += r * 1.25
    return art


def _vine(rng, x, length):
    d = f"M {x} 0 C {x + 40} {length * 0.3:.0f} {x - 40} {length * 0.6:.0f} {x + 10} {length}"
    art = [path(d, stroke=VINE, width=9)]
    for step in range(1, 6):
        t = step / 6
        ly = length * t
        lx = x + 28 * (1 - 2 * t) * (1 if step % 2 else -1)
        side = 1 if step % 2 else -1
        art.append(ellipse(round(lx + side * 16), round(ly), 20, 10, VINE, angle=side * 30 + rng.uniform(-8, 8)))
    return art


def _tree(x, width, top, colour):
    return rect(x - width / 2, top, width, BACKGROUND_HEIGHT - top, width / 3, colour)


def _big_leaf(x, y, angle, scale, colour, vein):
    d = "M 0 0 C -60 -40 -70 -150 0 -220 C 70 -150 60 -40 0 0 Z"
    return group([path(d, colour), path("M 0 -10 L 0 -190", stroke=vein, width=6)],
                 f"translate({x} {y}) rotate({angle}) scale({scale})")


def _ray(x, width, colour):
    return path(f"M {x} 0 L {x + width} 0 L {x + width - 260} 1000 L {x - 380} 1000 Z", colour, fill_opacity=0.18)


def background(trunk_x):
    """2400 × 1000: a clearing with the big tree at `trunk_x` (its trunk runs behind the top frog)."""
    rng = random.Random(7)
    art = [rect(0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT, fill=SKY), ellipse(1200, 430, 820, 380, GLOW),
           _ray(1380, 120, "#ffffff"), _ray(1650, 70, "#ffffff"), _ray(760, 90, "#ffffff")]
    art += [_tree(x, 46, 120, FAR_TRUNK) for x in (180, 470, 1560, 1820, 2230)]
    art += _bumps(rng, 640, -60, 2460, 60, 120, FAR)
    art += _canopy(rng, MID, 110, 50, 95)
    art += [
        _tree(trunk_x, 124, 60, TRUNK),
        path(f"M {trunk_x + 22} 60 L {trunk_x + 62} 60 L {trunk_x + 62} 1000 L {trunk_x + 22} 1000 Z", TRUNK_SHADE),
        path(f"M {trunk_x - 62} 930 Q {trunk_x - 80} 990 {trunk_x - 130} 1000 L {trunk_x + 130} 1000 "
             f"Q {trunk_x + 80} 990 {trunk_x + 62} 930 Z", TRUNK),
    ]
    for x, length in ((340, 330), (640, 260), (1420, 300), (1640, 390), (1980, 280), (2200, 360)):
        art += _vine(rng, x, length)
    art += _canopy(rng, NEAR, 46, 40, 70)
    art += _bumps(rng, 770, -60, 2460, 45, 85, NEAR)
    art += [path("M 0 850 Q 600 826 1200 842 Q 1800 858 2400 836 L 2400 1000 L 0 1000 Z", GROUND),
            path("M 0 930 Q 700 912 1300 934 Q 1900 950 2400 926 L 2400 1000 L 0 1000 Z", GROUND_SHADE)]
    for x, y in ((120, 790), (420, 772), (1480, 786), (1990, 768), (2290, 792)):
        art += [ellipse(x + dx, y + dy, 11, 11, FLOWER) for dx, dy in ((0, -12), (12, 0), (0, 12), (-12, 0))]
        art.append(ellipse(x, y, 7, 7, "#f6e3b0"))
    art += [_big_leaf(40, 1010, 38, 1.5, NEAR_DARK, NEAR), _big_leaf(170, 1030, 10, 1.2, NEAR, NEAR_DARK),
            _big_leaf(2360, 1010, -38, 1.5, NEAR_DARK, NEAR), _big_leaf(2230, 1030, -10, 1.2, NEAR, NEAR_DARK)]
    return document(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, art)
