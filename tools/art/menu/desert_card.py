"""The desert card: a smiling camel with a red blanket on its hump, nodding among the dunes under the
sun, a cactus swaying beside it."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, blink, wave
from functools import partial

from common.svg import circle, ellipse, outlined_union, path, rect, tube
from desert.palette import CAMEL, COLOURS, GREEN, ORANGE, YELLOW

from .draw import PLATE_BOX, band, cactus, eye, eye_box, plate

PACK = "desert"
HERO = "camel"  # the bone that carries the card's hero
RED, GOLD, LEAF = COLOURS["red"], COLOURS["yellow"], COLOURS["green"]
FRAME = (ORANGE, mix(ORANGE, WHITE, 0.45))
SKY = [(0, "#d6eef0"), (1, "#f6ecd2")]
SAND = "#f2dcae"
EYE = (146, -88)
EYE_R = 13
LEGS = ((-110, -4), (-60, 4), (40, -4), (90, 4))  # where each leg leaves the body, and how it leans


def scenery():
    return [
        circle(-160, -130, 50, mix(YELLOW, WHITE, 0.55)), circle(-160, -130, 36, mix(YELLOW, WHITE, 0.3)),
        path("M60 150 L120 60 L180 150 Z", mix(ORANGE, SAND, 0.75)), path("M120 60 L180 150 L140 150 Z",
                                                                          mix(ORANGE, SAND, 0.62)),
        band([(-220, 170), (-60, 140), (120, 176), (220, 160)], mix(ORANGE, SAND, 0.85)),
        band([(-200, 240), (0, 216), (200, 250)], mix(ORANGE, SAND, 0.7)),
        band([(-180, 288), (40, 270), (200, 292)], SAND),
        ellipse(-10, 304, 150, 16, "#b98350", opacity=0.3),
    ]


def desert_cactus():
    return [*cactus(-205, 300, 176, 20, [(-1, 70, 50, 40), (1, 96, 48, 40)], LEAF.base, LEAF.shadow),
            circle(-205, 118, 10, "#ff8fa8", PLUM, 4)]


def camel_body():
    legs = [f"M{x} 160 L{x + dx} 280" for x, dx in LEGS]
    body = "M-150 110 C-160 40 -110 10 -60 20 C-40 -50 40 -50 60 20 C110 20 140 60 130 120 C124 170 -140 170 -150 110 Z"
    blanket = "M-76 10 C-60 -44 40 -44 54 10 L66 80 L-90 80 Z"
    return [
        *[part for d in legs for part in tube(d, CAMEL["base"], 30)],
        *[rect(x + dx - 22, 272, 44, 18, 8, CAMEL["foot"], PLUM, 5) for x, dx in LEGS],
        path(body, CAMEL["base"]),
        path("M-140 120 C-120 160 100 160 126 116 C120 150 -120 170 -140 120 Z", CAMEL["shadow"]),
        path(body, stroke=PLUM, width=6),
        path(blanket, RED.base, PLUM, 6),
        path("M-90 80 L66 80 L62 96 L-86 96 Z", GOLD.base, PLUM, 5),
        *[circle(x, 70, 6, GOLD.base, PLUM, 3) for x in (-50, -10, 30)],
    ]


def camel_head():
    """The neck and the round head with its long soft muzzle, looking right."""
    neck = "M76 56 C100 20 112 -24 124 -60"
    shapes = [partial(ellipse, 140, -82, 46, 40), partial(ellipse, 188, -60, 36, 27, angle=12)]
    return [
        *tube(neck, CAMEL["base"], 54),
        ellipse(86, 62, 22, 26, CAMEL["base"]),  # where the neck grows out of the body, over its round end
        ellipse(110, -116, 11, 18, CAMEL["base"], PLUM, 5, angle=-35),
        *outlined_union(shapes, CAMEL["base"]),
        ellipse(190, -58, 30, 21, CAMEL["muzzle"], angle=12),
        path("M112 -112 Q124 -136 146 -124", stroke=CAMEL["tuft"], width=12),
        ellipse(208, -66, 5, 4, PLUM),
        path("M182 -46 Q196 -36 212 -48", stroke=PLUM, width=5),
        ellipse(150, -58, 13, 8, CAMEL["blush"], opacity=0.7),
    ]


def tail():
    return [path("M-146 80 Q-176 100 -172 150", stroke=PLUM, width=14), path("M-146 80 Q-176 100 -172 150",
                                                                              stroke=CAMEL["shadow"], width=6),
            ellipse(-172, 156, 9, 14, CAMEL["tuft"], PLUM, 4)]


def parts():
    ex, ey = EYE
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        Part("cactus", desert_cactus(), (-270, 104, 140, 204), pivot=(-205, 300)),
        Part("camel", pivot=(0, 290)),
        Part("tail", tail(), (-190, 66, 50, 110), pivot=(-146, 80), parent="camel"),
        Part("body", camel_body(), (-160, -44, 300, 340), parent="camel"),
        Part("head", camel_head(), (54, -146, 180, 240), pivot=(80, 70), parent="camel"),
        Part("eye", eye(ex, ey, EYE_R), eye_box(ex, ey, EYE_R), parent="head"),
    ]


def idle():
    duration = 3.2
    return {"duration": duration, "bones": {
        "camel": {"scale": wave(duration, [0.01, -0.015], 2, rest=1)},
        "head": {"rotate": wave(duration, 4, phase=0.2)},
        "tail": {"rotate": wave(duration, 14, 2)},
        "eye": {"scale": blink(duration, 2.2)},
        "cactus": {"rotate": wave(duration, 3, phase=0.5)},
    }, "slots": {}}
