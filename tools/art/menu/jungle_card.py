"""The jungle card: a cheeky monkey waving a banana among big leaves, a palm swaying behind it, its
tail swinging."""

from common.house import PLUM, WHITE
from common.colour import mix
from common.rig import Part, wave
from common.svg import circle, ellipse, path
from jungle.palette import JUNGLE_BIEGE, JUNGLE_BROWN, JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, JUNGLE_YELLOW, WOOD

from . import critter
from .draw import PLATE_BOX, band, plate

PACK = "jungle"
HERO = "critter"  # the bone that carries the card's hero
FUR = mix(JUNGLE_BROWN, JUNGLE_ORANGE, 0.25)
FUR_SHADOW = mix(JUNGLE_BROWN, PLUM, 0.3)
LEAF = mix(JUNGLE_GREEN, "#fff8d8", 0.15)
LEAF_SHADE = mix(JUNGLE_GREEN, "#0b4d2a", 0.3)
FRAME = (JUNGLE_GREEN, mix(JUNGLE_GREEN, WHITE, 0.45))
SKY = [(0, "#e6f5c4"), (1, "#fbf6d8")]


def leaf(x, y, length, angle, colour, vein, outline=None):
    """A big pointed leaf from its stalk at (x, y), `length` long, turned `angle` degrees; outlined in
    plum when `outline` is given."""
    d = f"M0 0 C{length * 0.3} {-length * 0.34} {length * 0.8} {-length * 0.3} {length} 0 " \
        f"C{length * 0.8} {length * 0.3} {length * 0.3} {length * 0.34} 0 0 Z"
    at = f"translate({x} {y}) rotate({angle})"
    return [path(d, colour, outline, 5 if outline else None, transform=at),
            path(f"M0 0 L{length * 0.9} 0", stroke=vein, width=5, transform=at)]


def scenery():
    far = mix(JUNGLE_GREEN, "#f4f7dc", 0.6)
    return [
        circle(-140, -120, 50, "#fff6c4"),
        path("M-262 80 Q-200 10 -130 60 Q-60 0 20 50 Q110 -10 180 40 Q230 10 262 30 L262 240 L-262 240 Z", far),
        *leaf(-262, -180, 150, 30, LEAF, LEAF_SHADE), *leaf(262, -150, 160, 150, LEAF, LEAF_SHADE),
        *leaf(-262, 40, 130, -20, LEAF_SHADE, LEAF), *leaf(262, 120, 140, 200, LEAF_SHADE, LEAF),
        path("M120 -212 Q128 -120 110 -60", stroke=mix(JUNGLE_GREEN, WHITE, 0.2), width=8),
        *leaf(110, -60, 40, 120, LEAF, LEAF_SHADE), *leaf(122, -130, 36, 40, LEAF, LEAF_SHADE),
        band([(-200, 240), (0, 226), (200, 246)], mix(JUNGLE_GREEN, "#f4f7dc", 0.35)),
        band([(-180, 288), (0, 276), (180, 292)], mix(JUNGLE_BIEGE, "#f4f7dc", 0.2)),
        *[circle(x, y, 9, c) for x, y, c in ((-220, 262, JUNGLE_RED), (210, 256, JUNGLE_YELLOW),
                                             (-190, 274, JUNGLE_ORANGE))],
        ellipse(0, 304, 140, 16, JUNGLE_BROWN, opacity=0.25),
    ]


def palm():
    trunk = "M-196 300 Q-212 150 -180 30"
    out = [path(trunk, stroke=PLUM, width=38), path(trunk, stroke=WOOD.base, width=26)]
    out += [path(f"M-{208 - k * 3} {y} l-12 -6", stroke=WOOD.shadow, width=5)
            for k, y in enumerate(range(270, 60, -44))]
    for angle in (-155, -120, -85, -45, -5):
        out += leaf(-180, 30, 86, angle, JUNGLE_GREEN, LEAF_SHADE, PLUM)
    out += [circle(-188, 44, 13, WOOD.shadow, PLUM, 5), circle(-168, 46, 13, WOOD.shadow, PLUM, 5)]
    return out


def tail():
    d = "M60 260 C140 280 190 240 180 170 C172 120 120 120 126 160"
    return [path(d, stroke=PLUM, width=34), path(d, stroke=FUR, width=22)]


def banana():
    d = "M140 60 C200 54 226 10 214 -40 C204 -8 184 20 140 30 Z"
    return [path(d, JUNGLE_YELLOW, PLUM, 6), path("M214 -40 L216 -54", stroke=PLUM, width=9),
            path("M156 48 C186 40 204 18 210 -10", stroke=mix(JUNGLE_YELLOW, "#c26a00", 0.4), width=4)]


def mask():
    """The monkey's pale face round its eyes and muzzle."""
    return [circle(x, 10, 36, JUNGLE_BIEGE) for x in (-34, 34)] + [ellipse(0, 56, 66, 50, JUNGLE_BIEGE)]


LOOK = critter.Look(fur=FUR, fur_shadow=FUR_SHADOW, fur_light=mix(FUR, WHITE, 0.35), belly=JUNGLE_BIEGE,
                    muzzle=mix(JUNGLE_BIEGE, WHITE, 0.35), ear_inside=JUNGLE_BIEGE, ears=((-112, 20), (112, 20)),
                    ear_r=36, face=mask(), held=banana(),
                    behind=[Part("tail", tail(), (40, 100, 170, 190), pivot=(70, 260), parent="critter")])


def parts():
    return [
        Part("plate", plate(FRAME, SKY, scenery()), PLATE_BOX),
        Part("palm", palm(), (-280, -70, 220, 390), pivot=(-196, 300)),
        *critter.parts(LOOK),
    ]


def idle():
    duration = 3.0
    bones = critter.bones(duration, 2.0)
    bones["tail"] = {"rotate": wave(duration, 12, phase=0.3)}
    bones["palm"] = {"rotate": wave(duration, 2.5)}
    return {"duration": duration, "bones": bones, "slots": {}}
