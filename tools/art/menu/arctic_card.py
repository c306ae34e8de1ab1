"""The Arctic card: a polar bear in a red knitted hat waving in front of its igloo, under a soft
aurora, snowflakes drifting, a little penguin waddling beside it."""

import math

from common.house import PLUM, WHITE
from common.rig import Part, around, wave
from common.svg import circle, ellipse, path, rect
from arctic.palette import BLUSH, COLOURS, ORANGE, SNOW_SHADE

from . import critter
from .draw import PLATE_BOX, band, plate, twinkle

PACK = "arctic"
HERO = "critter"  # the bone that carries the card's hero
RED, YELLOW, PURPLE = COLOURS["red"], COLOURS["yellow"], COLOURS["purple"]
FRAME = ("#7cc3e8", "#b4e0f5")
SKY = [(0, "#bfe3f4"), (1, "#eaf6fb")]
ICE = "#dceef8"
FLAKES = ((-200, -120, 20), (190, -160, 17), (214, 40, 19), (-222, 60, 15))


def igloo():
    cx, base, r = 150, 262, 96
    dome = f"M{cx - r} {base} A{r} {r * 0.9} 0 0 1 {cx + r} {base} Z"
    rows = []
    for k in (0.94, 0.78, 0.52):
        y = base - r * 0.9 * (1 - k * k) ** 0.5
        rows.append(path(f"M{cx - r * k} {y} L{cx + r * k} {y}", stroke="#b9d3e6", width=4))
    door = f"M{cx - 32} {base} L{cx - 32} {base - 30} A32 32 0 0 1 {cx + 32} {base - 30} L{cx + 32} {base} Z"
    return [path(dome, "#f6fbff"), path(f"M{cx + 20} {base - r * 0.88} A{r} {r * 0.9} 0 0 1 {cx + r} {base} "
                                        f"L{cx + 50} {base} Z", "#d8e8f4"),
            *rows, path(door, "#6d8fb3"), path(dome, stroke="#9ebbd3", width=4)]


def scenery():
    aurora = [path("M-262 -120 C-150 -190 -40 -100 60 -160 C150 -210 220 -150 262 -180 L262 -110 C220 -80 150 -140 "
                   "60 -90 C-40 -30 -150 -120 -262 -50 Z", "#8fe3c4", opacity=0.35),
              path("M-262 -60 C-140 -130 -20 -40 90 -100 C170 -140 230 -90 262 -110 L262 -70 C220 -50 170 -100 90 "
                   "-60 C-20 0 -140 -80 -262 -14 Z", "#c8a8ff", opacity=0.3)]
    hills = [path("M-262 170 L-200 90 L-150 130 L-80 40 L0 150 L-262 200 Z", "#cfe6f3"),
             path("M-80 40 L-62 66 L-78 74 L-96 64 Z", WHITE)]
    return [
        *aurora, *hills,
        *[twinkle(x, y, 7, WHITE, opacity=0.8) for x, y in ((-120, -180), (40, -196), (230, -200), (-30, -120))],
        band([(-200, 238), (-40, 226), (120, 250), (200, 240)], ICE),
        *igloo(),
        band([(-180, 290), (0, 272), (180, 292)], "#f3f9fd"),
        ellipse(0, 300, 140, 16, SNOW_SHADE, opacity=0.35),
    ]


def flake(x, y, size):
    """A six-armed snowflake, each arm with a little fork near its tip."""
    strokes = []
    for k in range(6):
        a = math.radians(60 * k - 90)
        ux, uy = math.cos(a), math.sin(a)
        tip = (x + ux * size, y + uy * size)
        fork = (x + ux * size * 0.55, y + uy * size * 0.55)
        strokes.append(f"M{x} {y} L{tip[0]:.1f} {tip[1]:.1f}")
        for turn in (-0.6, 0.6):
            bx, by = math.cos(a + turn), math.sin(a + turn)
            strokes.append(f"M{fork[0]:.1f} {fork[1]:.1f} l{bx * size * 0.4:.1f} {by * size * 0.4:.1f}")
    d = " ".join(strokes)
    return [path(d, stroke=PLUM, width=size * 0.22 + 6), path(d, stroke=WHITE, width=size * 0.22)]


def penguin(x, base):
    """A little penguin beside the igloo, waddling."""
    coat, belly = "#46506e", "#f7fafd"
    return [
        *[ellipse(x + dx, base - 4, 14, 7, ORANGE, PLUM, 4) for dx in (-12, 12)],
        ellipse(x, base - 44, 32, 42, coat, PLUM, 5),
        ellipse(x, base - 36, 21, 30, belly),
        *[ellipse(x + dx, base - 44, 8, 20, coat, PLUM, 4, angle=a) for dx, a in ((-32, 20), (32, -20))],
        circle(x - 8, base - 66, 4, PLUM), circle(x + 8, base - 66, 4, PLUM),
        circle(x - 7, base - 68, 1.5, WHITE), circle(x + 9, base - 68, 1.5, WHITE),
        path(f"M{x - 7} {base - 58} L{x + 7} {base - 58} L{x} {base - 50} Z", ORANGE, PLUM, 3),
    ]


def hat():
    top = "M-92 -30 C-96 -110 -40 -130 0 -130 C40 -130 96 -110 92 -30 Z"
    return [
        path(top, RED.base), path("M40 -124 C80 -110 94 -80 92 -30 L60 -30 C66 -70 62 -100 40 -124 Z", RED.shadow),
        *[path(f"M{x} -118 Q{x * 1.1:.0f} -80 {x * 1.05:.0f} -36", stroke=RED.light, width=5) for x in (-40, 0, 40)],
        path(top, stroke=PLUM, width=6),
        rect(-102, -44, 204, 34, 17, YELLOW.base, PLUM, 6),
        *[circle(x, -27, 5, YELLOW.shadow) for x in range(-78, 90, 26)],
    ]


def pompom():
    return [circle(0, -136, 24, WHITE, PLUM, 6), circle(-7, -143, 7, "#eef4fa")]


LOOK = critter.Look(
    fur="#f7fafd", fur_shadow="#cddceb", fur_light=WHITE, belly="#eef4fa", muzzle="#eef2f8", ear_inside=BLUSH,
    on_head=[Part("hat", hat(), (-108, -136, 216, 130), pivot=(0, -30), parent="head"),
             Part("pompom", pompom(), (-32, -164, 64, 60), pivot=(0, -120), parent="hat")],
    held=[])


def parts():
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        Part("penguin", penguin(205, 300), (160, 208, 90, 100), pivot=(205, 300)),
        *critter.parts(LOOK),
        *[Part(f"flake-{n}", flake(x, y, size), around(x, y, size + 8))
          for n, (x, y, size) in enumerate(FLAKES, start=1)],
    ]


def idle():
    duration = 3.2
    bones = critter.bones(duration, 2.2)
    bones["pompom"] = {"rotate": wave(duration, 10, 2, phase=0.2)}
    bones["penguin"] = {"rotate": wave(duration, 7, 2)}
    for n in range(1, len(FLAKES) + 1):
        bones[f"flake-{n}"] = {"translate": wave(duration, [0.08, 0.1], phase=n / 4),
                               "rotate": wave(duration, 20, phase=n / 4)}
    return {"duration": duration, "bones": bones, "slots": {}}
