"""The horses of the Wild West sort-by-type game, standing side-on and looking left, drawn part by part
for their skeletons: they breathe and swish their tails, toss their heads and lift a hoof when they
come into the corral or are tapped, and trot on the spot for joy at the end.

The drawing's frame: SVG units at the horse's own size, y down, the origin at the middle of the
horse (the skeleton's origin); the hooves stand HOOVES below it."""

from dataclasses import dataclass

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, blink, timeline, wave
from common.shades import Shades
from common.svg import ellipse, path, rect, tube
from menu.draw import eye, eye_box

from .palette import BROWN

HOOVES = 66  # how far below its middle the horse's hooves stand
EYE = (-58, -60)
EYE_R = 5.5
LEGS = {"leg-front-far": -14, "leg-back-far": 44, "leg-front": -28, "leg-back": 30}  # x of each leg's top


@dataclass(frozen=True)
class Coat:
    coat: Shades
    mane: str
    spots: str = ""  # patches on the body (the spotted horse)


def coat(base, mane, spots=""):
    return Coat(Shades.mixed(base, (PLUM, 0.25), (WHITE, 0.35), pale=(WHITE, 0.6)), mane, spots)


COATS = {
    "chestnut": coat("#c8763a", "#6b3414"),
    "black": coat("#5a4c6b", "#2e2340"),
    "palomino": coat("#e8b860", "#fff1cf"),
    "spotted": coat("#f4efe8", "#8f3d00", spots="#b8773a"),
}


def leg(x, c, far):
    shade = c.coat.shadow if far else c.coat.base
    return [*tube(f"M{x} 8 L{x} 58", shade, 13), rect(x - 9, 54, 18, 12, 4, mix(BROWN, PLUM, 0.3), PLUM, 4)]


def tail(c):
    d = "M46 -14 C70 -10 78 14 74 44 C66 30 58 14 44 4 Z"
    return [path(d, c.mane, PLUM, 5), path("M56 -4 C66 8 68 20 68 30", stroke=mix(c.mane, PLUM, 0.3), width=4)]


def body(c):
    k = c.coat
    spots = [ellipse(x, y, rx, ry, c.spots) for x, y, rx, ry in ((18, -6, 16, 11), (-10, 10, 10, 8))] if c.spots else []
    outline = "M-40 4 C-44 -22 -20 -30 10 -30 C40 -30 58 -22 58 2 C58 24 40 32 10 32 C-20 32 -38 26 -40 4 Z"
    return [path(outline, k.shadow), path("M-36 0 C-38 -20 -18 -26 10 -26 C36 -26 52 -18 52 0 C52 14 36 20 10 20 "
                                          "C-16 20 -32 16 -36 0 Z", k.base),
            *spots, path("M-20 -20 C0 -26 24 -26 40 -20", stroke=k.light, width=6), path(outline, stroke=PLUM, width=6)]


def head(c):
    k = c.coat
    neck = "M-36 0 C-44 -20 -50 -40 -54 -56 L-30 -62 C-24 -40 -14 -20 -8 -6 Z"
    skull = "M-46 -76 C-34 -80 -26 -70 -30 -56 C-34 -44 -50 -34 -70 -34 C-86 -34 -92 -46 -84 -56 C-76 -66 -58 -74 -46 -76 Z"
    mane = "M-30 -78 C-20 -64 -12 -40 -2 -14 L-12 -10 C-22 -34 -30 -54 -40 -70 Z"
    return [
        path(neck, k.base, PLUM, 6),
        path("M-22 -50 C-18 -34 -12 -22 -8 -10", stroke=k.shadow, width=7),
        path(mane, c.mane, PLUM, 5),
        path("M-44 -74 L-40 -94 L-32 -72 Z", k.base, PLUM, 5),
        path(skull, k.base, PLUM, 6),
        ellipse(-76, -44, 14, 10, k.pale, angle=-20),
        ellipse(-82, -46, 3, 2.5, PLUM),
        path("M-80 -38 Q-72 -34 -64 -38", stroke=PLUM, width=4),
        ellipse(-52, -48, 7, 4, "#ff8fa8", opacity=0.6),
        path("M-40 -80 C-48 -86 -58 -80 -60 -70 C-52 -74 -46 -74 -40 -72 Z", c.mane, PLUM, 4),
    ]


def parts(name):
    """The horse's parts, back to front: the far legs, the tail, the body, the near legs, the head
    with its neck and mane, and its eye."""
    c = COATS[name]
    legs = [Part(part, leg(x, c, far="far" in part), (x - 14, 0, 28, 70), pivot=(x, 10), parent="horse")
            for part, x in LEGS.items()]
    return [
        Part("horse", pivot=(0, HOOVES)),
        *legs[:2],
        Part("tail", tail(c), (38, -22, 44, 72), pivot=(48, -10), parent="horse"),
        Part("body", body(c), (-48, -38, 112, 76), pivot=(0, 20), parent="horse"),
        *legs[2:],
        Part("head", head(c), (-98, -100, 106, 104), pivot=(-24, -8), parent="body"),
        Part("eye", eye(*EYE, EYE_R), eye_box(*EYE, EYE_R), parent="head", image="sort-types-wild-west-horse-eye"),
    ]


def idle(pace):
    """Breathing, a slow nod, the tail swishing, a blink, now and then a hoof shifting."""
    duration = round(3.0 * pace, 3)
    return {"duration": duration, "bones": {
        "body": {"scale": wave(duration, [0.015, 0.025], rest=1)},
        "head": {"rotate": wave(duration, 4, phase=0.1)},
        "tail": {"rotate": wave(duration, 10, 2)},
        "leg-front": {"rotate": timeline([(0, 0), (duration * 0.6, 0), (duration * 0.7, -14), (duration * 0.8, 0),
                                          (duration, 0)])},
        "eye": {"scale": blink(duration, round(duration * 0.4, 3))},
    }}


def put():
    """A happy toss of the head with a front hoof lifted high and the tail swished, back to standing."""
    duration = 1.0
    return {"duration": duration, "bones": {
        "horse": {"rotate": timeline([(0, 0), (0.2, -8), (0.55, -8), (0.8, 0), (duration, 0)]),
                  "translate": timeline([(0, [0, 0]), (0.2, [0, 0.08]), (0.55, [0, 0.08]), (0.8, [0, 0]),
                                         (duration, [0, 0])])},
        "head": {"rotate": timeline([(0, 0), (0.2, -16), (0.35, 8), (0.5, -10), (0.7, 4), (duration, 0)])},
        "leg-front": {"rotate": timeline([(0, 0), (0.2, -50), (0.4, -30), (0.55, -50), (0.8, 0), (duration, 0)])},
        "leg-front-far": {"rotate": timeline([(0, 0), (0.25, -40), (0.6, -40), (0.85, 0), (duration, 0)])},
        "tail": {"rotate": timeline([(0, 0), (0.2, 20), (0.45, -14), (0.7, 12), (duration, 0)])},
    }}


def out(pace):
    """Trotting on the spot: the horse bounces, the legs step by pairs, the head bobs; loops."""
    duration = round(0.7 * pace, 3)
    step = 22
    return {"duration": duration, "bones": {
        "horse": {"translate": wave(duration, [0, 0.05], 2)},
        "leg-front": {"rotate": wave(duration, step)},
        "leg-back-far": {"rotate": wave(duration, step)},
        "leg-front-far": {"rotate": wave(duration, step, phase=0.5)},
        "leg-back": {"rotate": wave(duration, step, phase=0.5)},
        "head": {"rotate": wave(duration, 6, 2, phase=0.25)},
        "tail": {"rotate": wave(duration, 14)},
    }}


def animations(pace):
    return {"idle": idle(pace), "put": put(), "out": out(pace)}
