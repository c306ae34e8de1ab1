"""The space card: a friendly rocket hovering over a planet's rim in the starry night, its flame
flickering, stars twinkling round it."""

import random

from common.house import PLUM, WHITE
from common.rig import Part, around, blink, timeline, wave
from common.svg import circle, ellipse, group, outlined, path, rect
from space.palette import COLOURS, FLAME, FLAME_CORE, GLASS, METAL

from .draw import WIN_LEFT, WIN_RIGHT, WIN_TOP, PLATE_BOX, band, cheeks, eye, eye_box, plate, smile, \
    twinkle

PACK = "space"
HERO = "rocket"  # the bone that carries the card's hero
RED, BLUE, YELLOW = COLOURS["red"], COLOURS["blue"], COLOURS["yellow"]
FRAME = ("#6b78d6", "#9aa6ee")
SKY = [(0, "#17204a"), (0.65, "#243468"), (1, "#34478a")]
EYES = ((-17, -6), (17, -6))
EYE_R = 11
STARS = ((-190, 60, 20), (196, -130, 24), (170, 160, 16))


def scenery():
    rng = random.Random(3)
    dots = [circle(round(rng.uniform(WIN_LEFT + 20, WIN_RIGHT - 20)), round(rng.uniform(WIN_TOP + 20, 250)),
                   round(rng.uniform(2, 4.5), 1), "#e6ecff", opacity=round(rng.uniform(0.35, 0.9), 2))
            for _ in range(46)]
    ring_back = "M-248 -112 A78 20 0 0 1 -92 -112"
    ring_front = "M-248 -112 A78 20 0 0 0 -92 -112"
    tilt = "rotate(-14 -170 -112)"
    return [
        *dots,
        twinkle(-90, -170, 12), twinkle(120, -60, 10), twinkle(-220, 180, 9), twinkle(230, 60, 11),
        path(ring_back, stroke="#a892d8", width=10, transform=tilt, stroke_opacity=0.8),
        circle(-170, -112, 44, "#7d69b0"),
        path("M-150 -152 A44 44 0 0 1 -150 -72 A36 44 0 0 0 -150 -152 Z", "#65539a"),
        circle(-186, -126, 10, "#9d8bd0"),
        path(ring_front, stroke="#b8a4e6", width=10, transform=tilt),
        circle(186, -40, 26, YELLOW.light), path("M200 -62 A26 26 0 0 1 200 -18 A20 26 0 0 0 200 -62 Z", YELLOW.base),
        band([(-180, 282), (0, 262), (180, 282)], "#46579a"),
        ellipse(-150, 312, 34, 9, "#3a4a86"), ellipse(60, 300, 46, 11, "#3a4a86"), ellipse(190, 326, 24, 7, "#3a4a86"),
        path("M-262 286 Q0 238 262 286", stroke="#8196e0", width=6, stroke_opacity=0.7),
    ]


HULL = "M0 -128 C70 -92 92 -14 84 80 L76 176 L-76 176 L-84 80 C-92 -14 -70 -92 0 -128 Z"
NOSE = "M0 -128 C28 -112 50 -90 62 -66 Q0 -84 -62 -66 C-50 -90 -28 -112 0 -128 Z"


def rocket_body():
    fin = "M-78 64 Q-142 96 -150 190 Q-112 176 -76 172 Z"
    return [
        outlined(fin, BLUE.base, 6), group([outlined(fin, BLUE.base, 6)], "scale(-1 1)"),
        path("M-142 176 Q-112 168 -80 166", stroke=BLUE.shadow, width=8),
        rect(-46, 170, 92, 28, 9, METAL, PLUM, 6),
        path(HULL, RED.base),
        path("M52 -60 C80 -8 82 90 72 170 L44 170 C58 92 58 10 40 -48 Z", RED.shadow),
        path("M-58 -30 C-66 20 -66 90 -62 140", stroke=RED.light, width=12),
        path(NOSE, BLUE.base),
        path("M30 -104 C44 -92 56 -78 62 -66 Q48 -70 36 -72 C36 -84 34 -96 30 -104 Z", BLUE.shadow),
        path("M-24 -104 Q-36 -92 -42 -80", stroke=BLUE.light, width=8),
        path(HULL, stroke=PLUM, width=6),
        path("M-62 -66 Q0 -84 62 -66", stroke=PLUM, width=6),
        path("M-80 120 Q0 136 80 120", stroke=YELLOW.base, width=14),
        path("M-80 120 Q0 136 80 120", stroke=PLUM, width=3, stroke_opacity=0.3),
        circle(0, 0, 50, METAL, PLUM, 6), circle(0, 0, 40, GLASS, PLUM, 5),
        path("M-24 -22 Q-12 -34 4 -34", stroke=WHITE, width=6),
        *cheeks(-28, 28, 16, 8),
        smile(-12, 12, 16, 10, 5),
    ]


def flame():
    return [outlined("M-36 196 Q-32 244 0 290 Q32 244 36 196 Z", FLAME, 6),
            path("M-18 198 Q-16 232 0 258 Q16 232 18 198 Z", FLAME_CORE)]


def parts():
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        *[Part(f"star-{n}", [twinkle(x, y, size, "#fff4b8", 4)], around(x, y, size + 4))
          for n, (x, y, size) in enumerate(STARS, start=1)],
        Part("rocket", pivot=(0, 40)),
        Part("flame", flame(), (-42, 190, 84, 106), pivot=(0, 196), parent="rocket"),
        Part("body", rocket_body(), (-156, -134, 312, 336), parent="rocket"),
        *[Part(f"eye-{side}", eye(x, y, EYE_R), eye_box(x, y, EYE_R), parent="body")
          for side, (x, y) in zip(("left", "right"), EYES)],
    ]


def idle():
    duration = 3.0
    flicker = [(i * 0.1, 1 if i in (0, 30) else ([0.9, 1.22] if i % 2 else [1.06, 0.9])) for i in range(31)]
    bones = {
        "rocket": {"translate": wave(duration, [0, 0.14]), "rotate": wave(duration, 3, phase=0.25)},
        "flame": {"scale": timeline(flicker, "linear")},
        "eye-left": {"scale": blink(duration, 1.9)}, "eye-right": {"scale": blink(duration, 1.9)},
    }
    for n in range(1, len(STARS) + 1):
        bones[f"star-{n}"] = {"scale": wave(duration, 0.3, 2, phase=n / 3, rest=1),
                              "rotate": wave(duration, 15, phase=n / 3)}
    return {"duration": duration, "bones": bones, "slots": {}}
