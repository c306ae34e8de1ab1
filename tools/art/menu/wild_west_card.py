"""The Wild West card: a chestnut horse in a cowboy hat and a bandana nodding before red mesas, a
cactus beside it, its tail swishing."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, blink, cycle, timeline, wave
from functools import partial

from common.svg import circle, ellipse, outlined_union, path, rect, tube
from wild_west.palette import BROWN, COLOURS

from .draw import PLATE_BOX, band, cactus, eye, eye_box, plate

PACK = "wild-west"
HERO = "horse"  # the bone that carries the card's hero
RED, TEAL, GOLD = COLOURS["red"], COLOURS["blue"], COLOURS["yellow"]
FRAME = (mix(BROWN, WHITE, 0.25), mix(BROWN, WHITE, 0.55))
SKY = [(0, "#fbd9a8"), (1, "#fdeccd")]
SAND = "#f3d7a4"
COAT = "#c8763a"
COAT_SHADOW = "#a65a28"
COAT_LIGHT = "#e09a5e"
MANE = "#6b3414"
CACTUS = "#5fb548"
CACTUS_SHADE = "#4a9a38"
HAT = "#b8773a"
HAT_SHADOW = "#95592a"
HAT_LIGHT = "#d2964f"
EYE = (132, -66)
EYE_R = 13


def scenery():
    mesa = mix(RED.base, SAND, 0.55)
    mesa_far = mix(RED.base, SAND, 0.72)
    return [
        circle(170, -140, 40, "#fff1c8"),
        path("M-260 120 L-250 30 L-130 30 L-116 120 Z", mesa_far),
        path("M-40 140 L-28 60 L60 60 L80 140 Z", mesa_far),
        path("M130 160 L150 80 L260 80 L260 160 Z", mesa),
        path("M-250 30 L-130 30 L-128 44 L-250 44 Z", mix(RED.base, SAND, 0.62)),
        band([(-200, 220), (0, 200), (200, 224)], mix(GOLD.base, SAND, 0.6)),
        *fence(-250, 214),
        band([(-180, 286), (20, 268), (200, 290)], SAND),
        *[ellipse(x, y, rx, 6, mix(BROWN, SAND, 0.7)) for x, y, rx in ((-140, 320, 20), (170, 330, 14))],
        ellipse(0, 304, 150, 16, BROWN, opacity=0.22),
    ]


def fence(x0, base):
    wood = mix(BROWN, SAND, 0.45)
    posts = [rect(x, base - 56, 12, 60, 4, wood) for x in range(x0, x0 + 130, 40)]
    rails = [rect(x0 - 6, base - y, 136, 9, 4, mix(BROWN, SAND, 0.55)) for y in (46, 26)]
    return posts + rails


def tumbleweed():
    """A round tangle of dry twigs, rolling along the ground behind the horse."""
    twigs = " ".join(f"M{x1} {y1} Q{cx} {cy} {x2} {y2}" for x1, y1, cx, cy, x2, y2 in (
        (-20, -6, 0, -30, 18, -10), (-16, 12, 4, -10, 20, 10), (-8, -20, 20, 0, -2, 22), (14, -18, -20, 0, 8, 20),
        (-22, 2, 0, 24, 22, 0)))
    return [circle(0, 0, 24, "none", PLUM, 5), path(twigs, stroke=PLUM, width=9),
            path(twigs, stroke=mix(BROWN, SAND, 0.35), width=4), circle(0, 0, 24, "none", mix(BROWN, SAND, 0.35), 2)]


def horse_body():
    legs = [(-100, -4), (-56, 4), (40, -4), (84, 4)]
    body = "M-140 90 C-150 20 -90 0 -10 4 C70 8 120 20 122 90 C124 150 -136 156 -140 90 Z"
    return [
        *[part for x, dx in legs for part in tube(f"M{x} 130 L{x + dx} 276", COAT, 28)],
        *[rect(x + dx - 18, 266, 36, 22, 8, MANE, PLUM, 5) for x, dx in legs],
        path(body, COAT),
        path("M-130 110 C-110 150 100 150 118 100 C114 140 -110 160 -130 110 Z", COAT_SHADOW),
        path("M-100 30 C-60 16 -20 16 20 20", stroke=COAT_LIGHT, width=10),
        path(body, stroke=PLUM, width=6),
        path("M-74 10 L-54 90 L26 90 L40 12 Z", TEAL.base, PLUM, 5),
        path("M-64 50 L30 50", stroke=TEAL.light, width=5),
    ]


def horse_head():
    """The mane, the neck with its bandana and the head with its pale muzzle, looking right."""
    neck = "M56 60 C76 30 88 -8 100 -44"
    shapes = [partial(ellipse, 118, -72, 44, 38), partial(ellipse, 170, -40, 38, 29, angle=24)]
    mane = "M70 -100 C30 -70 28 10 40 60 C60 40 72 0 94 -40 Z"
    return [
        path(mane, MANE, PLUM, 5),
        *tube(neck, COAT, 56),
        ellipse(64, 66, 22, 24, COAT),  # where the neck grows out of the body, over its round end
        ellipse(92, -112, 11, 20, COAT, PLUM, 5, angle=-15),
        *outlined_union(shapes, COAT),
        ellipse(174, -38, 31, 22, COAT_LIGHT, angle=24),
        ellipse(190, -42, 5, 4, PLUM),
        path("M160 -22 Q176 -12 194 -22", stroke=PLUM, width=5),
        ellipse(112, -44, 13, 8, "#ff8fa8", opacity=0.55),
        path("M40 60 Q80 80 104 40 L96 20 Q80 50 50 40 Z", RED.base, PLUM, 5),
        *[circle(x, y, 4, WHITE) for x, y in ((60, 50), (80, 48), (94, 36))],
    ]


def hat():
    brim = "M44 -108 C70 -96 150 -96 180 -116 C186 -104 176 -92 160 -86 C120 -74 70 -80 40 -96 Z"
    crown = "M70 -100 C64 -140 80 -170 112 -160 C130 -176 154 -160 150 -104 Z"
    return [path(crown, HAT), path("M124 -164 C150 -160 156 -130 150 -104 L132 -102 C136 -130 134 -150 124 -164 Z",
                                   HAT_SHADOW),
            path(crown, stroke=PLUM, width=6),
            path("M72 -110 Q110 -118 150 -112", stroke=RED.base, width=12),
            path(brim, HAT_LIGHT, PLUM, 6)]


def tail():
    d = "M-136 70 C-180 70 -196 120 -186 180 C-172 150 -160 120 -136 96 Z"
    return [path(d, MANE, PLUM, 5)]


def parts():
    ex, ey = EYE
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        Part("cactus", cactus(215, 300, 152, 18, [(-1, 60, 44, 36)], CACTUS, CACTUS_SHADE), (160, 140, 90, 166),
             pivot=(215, 300)),
        Part("tumbleweed", tumbleweed(), (-32, -32, 64, 64), pivot=(0, 0), at=(-200, 250)),
        Part("horse", pivot=(0, 290)),
        Part("tail", tail(), (-200, 60, 72, 130), pivot=(-136, 80), parent="horse"),
        Part("body", horse_body(), (-150, 0, 280, 296), parent="horse"),
        Part("head", horse_head(), (24, -140, 200, 232), pivot=(50, 70), parent="horse"),
        Part("eye", eye(ex, ey, EYE_R), eye_box(ex, ey, EYE_R), parent="head"),
        Part("hat", hat(), (34, -182, 156, 112), pivot=(110, -100), parent="head"),
    ]


def idle():
    duration = 3.0
    return {"duration": duration, "bones": {
        "horse": {"scale": wave(duration, [0.01, -0.015], 2, rest=1)},
        "head": {"rotate": wave(duration, 5, phase=0.1)},
        "hat": {"rotate": wave(duration, 4, 2, phase=0.3), "translate": wave(duration, [0, 0.03], 2)},
        "tail": {"rotate": wave(duration, 12, 2)},
        "eye": {"scale": blink(duration, 1.7)},
        "cactus": {"rotate": wave(duration, 2.5, phase=0.5)},
        "tumbleweed": {"translate": cycle(duration, 0.5, [(0, [0, 0]), (0.5, [2.0, 0.1]), (1, [4.0, 0])]),
                       "rotate": timeline([(0, 0), (duration, -720)], "linear")},
    }, "slots": {"tumbleweed": {"alpha": cycle(duration, 0.5, [(0, 0), (0.12, 1), (0.88, 1), (1, 0)])}}}
