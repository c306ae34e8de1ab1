"""The Asia card: a panda waving a bamboo stalk before a red pagoda on a green hill, paper lanterns
swinging from a blossoming branch."""

import math

from common.house import PLUM, WHITE
from common.rig import Part, wave
from common.svg import circle, ellipse, path, rect
from asia.palette import BEIGE, BROWN, COLOURS, TEA

from . import critter
from .draw import PLATE_BOX, band, plate

PACK = "asia"
HERO = "critter"  # the bone that carries the card's hero
RED, TEAL, YELLOW = COLOURS["red"], COLOURS["blue"], COLOURS["yellow"]
FRAME = (RED.base, RED.light)
SKY = [(0, "#fde9c8"), (1, "#fbf3dc")]
DARK = "#4a3d5c"
DARK_SHADOW = "#362b45"
LANTERNS = ((-196, -128, RED), (-104, -150, YELLOW))


def pagoda(cx, base):
    out = []
    for width, y in ((190, base), (150, base - 70), (110, base - 132)):
        out.append(rect(cx - width / 2 + 26, y - 46, width - 52, 46, 4, "#f6e2c4"))
        out += [rect(cx + dx, y - 38, 12, 28, 3, "#e0b98c") for dx in (-width / 4, width / 4 - 12)]
        roof = (f"M{cx - width / 2 - 22} {y - 40} Q{cx - width / 2} {y - 44} {cx - width / 2 + 18} {y - 62} "
                f"H{cx + width / 2 - 18} Q{cx + width / 2} {y - 44} {cx + width / 2 + 22} {y - 40} "
                f"Q{cx} {y - 52} {cx - width / 2 - 22} {y - 40} Z")
        out.append(path(roof, "#e07a6e"))
    out.append(path(f"M{cx} {base - 190} L{cx} {base - 226}", stroke="#c9a078", width=8))
    return out


def blossoms():
    out = [path("M258 -190 Q200 -150 120 -140 Q40 -132 -258 -160", stroke="#b08a6e", width=12),
           path("M60 -136 Q40 -110 10 -104", stroke="#b08a6e", width=7)]
    for cx, cy in ((220, -170), (160, -146), (90, -138), (30, -110), (-20, -142), (-230, -150), (232, -180)):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            out.append(circle(round(cx + 9 * math.cos(a), 1), round(cy + 9 * math.sin(a), 1), 7.5, "#f5b8c4"))
        out.append(circle(cx, cy, 4, YELLOW.base))
    return out


def scenery():
    return [
        circle(150, -70, 54, "#fff3d0"),
        path("M-262 120 Q-180 20 -80 90 Q20 -10 140 80 Q210 30 262 70 L262 200 L-262 200 Z", "#cfe3c1"),
        *pagoda(150, 200),
        band([(-200, 200), (0, 180), (200, 210)], "#b3d49c"),
        band([(-160, 272), (40, 262), (200, 280)], "#9ccb84"),
        *[path(f"M{x} 300 L{x} 150", stroke=TEA, width=12) for x in (-230, -206)],
        *[path(f"M{x - 6} {y} L{x + 6} {y}", stroke="#7fae5a", width=5) for x in (-230, -206) for y in (190, 240)],
        *blossoms(),
        ellipse(0, 304, 140, 16, "#6d9a5a", opacity=0.35),
    ]


def lantern(x, y, colour):
    body = (f"M{x - 30} {y + 30} C{x - 34} {y + 4} {x - 20} {y - 6} {x} {y - 6} "
            f"C{x + 20} {y - 6} {x + 34} {y + 4} {x + 30} {y + 30} "
            f"C{x + 34} {y + 56} {x + 20} {y + 66} {x} {y + 66} "
            f"C{x - 20} {y + 66} {x - 34} {y + 56} {x - 30} {y + 30} Z")
    return [
        path(f"M{x} {y - 40} L{x} {y - 8}", stroke=PLUM, width=4),
        path(f"M{x} {y + 66} L{x} {y + 92}", stroke=colour.shadow, width=6),
        path(body, colour.base), path(f"M{x + 12} {y - 4} C{x + 34} {y + 10} {x + 34} {y + 50} {x + 12} {y + 64} Z",
                                      colour.shadow),
        path(f"M{x} {y - 6} C{x - 12} {y + 10} {x - 12} {y + 50} {x} {y + 66}", stroke=colour.shadow, width=3),
        path(body, stroke=PLUM, width=5),
        rect(x - 16, y - 14, 32, 10, 4, BROWN, PLUM, 4), rect(x - 16, y + 62, 32, 10, 4, BROWN, PLUM, 4),
    ]


def bamboo():
    x0, y0, x1, y1 = 200, 50, 240, -120
    return [*[path(f"M{x0} {y0} L{x1} {y1}", stroke=c, width=w) for c, w in ((PLUM, 30), (TEA, 18))],
            *[path(f"M{x0 + (x1 - x0) * t - 10} {y0 + (y1 - y0) * t + 2} l20 -4", stroke=PLUM, width=5)
              for t in (0.3, 0.65)],
            ellipse(254, -118, 22, 10, "#8fc267", PLUM, 5, angle=-30)]


def patches():
    return [ellipse(x, 20, 26, 32, DARK, angle=a) for x, a in ((-38, 30), (38, -30))]


LOOK = critter.Look(fur="#ffffff", fur_shadow="#dcdde8", fur_light=WHITE, belly="#f4f2f6", muzzle="#f6f4f8",
                    ear_inside="#6b5a7e", limbs=DARK, limbs_shadow=DARK_SHADOW, held=bamboo(), face=patches(),
                    eye_ring=True)


def parts():
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        *[Part(f"lantern-{n}", lantern(x, y, c), (x - 40, y - 44, 80, 144), pivot=(x, y - 40))
          for n, (x, y, c) in enumerate(LANTERNS, start=1)],
        *critter.parts(LOOK),
    ]


def idle():
    duration = 3.2
    bones = critter.bones(duration, 2.4)
    for n in range(1, len(LANTERNS) + 1):
        bones[f"lantern-{n}"] = {"rotate": wave(duration, 7, phase=n * 0.3)}
    return {"duration": duration, "bones": bones, "slots": {}}
