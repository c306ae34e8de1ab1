"""The birds of the jungle's sort-by-type game: parrots with a hooked beak and toucans with a big
bright one, perched side-on and looking left, drawn part by part for their skeletons.

The drawing's frame: SVG units at the bird's own size, y down, the origin where the feet grip the
branch (the skeleton's origin, so a bird placed at its home place sits on the branch)."""

from dataclasses import dataclass

from common.colour import mix
from common.house import PLUM, WHITE
from common.rig import Part, blink, timeline, wave
from common.shades import Shades
from common.svg import circle, ellipse, path
from menu.draw import eye, eye_box

from .palette import JUNGLE_BIEGE, JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, JUNGLE_YELLOW, shades

# The drawing is moved down by LIFT so that the skeleton's origin is the middle of the bird; its feet
# grip the branch PERCH world units below that.
LIFT = 40
PERCH = LIFT / 100
SCALE = 1.15  # the skeleton grows the drawing about the feet to the size a bird has on its branch
EYE = (-14, -88)
EYE_R = 8
HEAD = (-6, -82, 26)  # centre and radius
FEET = "#f2a65a"
SHARED = "sort-types-jungle-bird"  # the pictures every bird draws alike (its eye, its feet)


@dataclass(frozen=True)
class Bird:
    """One bird: its kind ("parrot" or "toucan"), its feathers, the colour of its wing and tail, its
    face (the pale patch round the eye) and its beak."""
    kind: str
    feathers: Shades
    wing: Shades
    face: str
    beak: Shades


BIRDS = {
    "parrot-red": Bird("parrot", shades(JUNGLE_RED, "#8a1230"), shades(JUNGLE_YELLOW, "#c26a00"), WHITE,
                       Shades("#fff3d6", "#d8c4a0", WHITE)),
    "parrot-green": Bird("parrot", shades(JUNGLE_GREEN, "#0b4d2a"), shades(JUNGLE_ORANGE, "#8a3d12"), "#e9f7c8",
                         Shades("#fff3d6", "#d8c4a0", WHITE)),
    "parrot-yellow": Bird("parrot", shades(JUNGLE_YELLOW, "#c26a00"), shades(JUNGLE_GREEN, "#0b4d2a"), WHITE,
                          Shades("#5a4a6e", "#3b2d4f", "#8a7a9e")),
    "toucan": Bird("toucan", Shades.mixed("#4a3d5e", (PLUM, 0.4), (WHITE, 0.3)), shades(JUNGLE_RED, "#8a1230"),
                   JUNGLE_BIEGE, shades(JUNGLE_ORANGE, "#8a3d12")),
    "toucan-green": Bird("toucan", shades(mix(JUNGLE_GREEN, "#0b4d2a", 0.35), "#0b3d22"),
                         shades(JUNGLE_YELLOW, "#c26a00"), "#fff6cf", shades(JUNGLE_YELLOW, "#c26a00")),
}


def tail(bird):
    d = "M2 -22 C8 -2 12 20 14 40 Q22 48 30 38 C28 16 26 -4 20 -22 Z"
    return [path(d, bird.wing.base, PLUM, 5), path("M13 -10 C16 8 19 24 22 36", stroke=bird.wing.shadow, width=5)]


def feet():
    return [ellipse(x, 2, 9, 6, FEET, PLUM, 4) for x in (-10, 8)]


def body(bird):
    c = bird.feathers
    return [
        ellipse(0, -40, 28, 38, c.shadow, PLUM, 6, angle=14),
        ellipse(-4, -44, 22, 32, c.base, angle=14),
        ellipse(-12, -34, 10, 18, c.pale if bird.kind == "parrot" else bird.face, angle=14),
        ellipse(0, -40, 28, 38, "none", PLUM, 6, angle=14),
    ]


def wing(bird):
    c = bird.wing
    d = "M-4 -66 C22 -66 34 -40 30 -12 C24 -6 18 -8 14 -14 C8 -30 -2 -46 -4 -66 Z"
    return [path(d, c.base, PLUM, 5), path("M8 -52 C18 -44 22 -30 22 -18", stroke=c.shadow, width=5),
            path("M2 -60 C12 -58 18 -52 22 -44", stroke=c.light, width=4)]


def parrot_beak(bird):
    c = bird.beak
    upper = "M-24 -92 C-36 -94 -46 -84 -42 -68 C-40 -64 -36 -66 -36 -70 C-36 -76 -32 -80 -24 -78 Z"
    return [path(upper, c.base, PLUM, 5), path("M-38 -86 C-41 -82 -42 -76 -40 -70", stroke=c.light, width=3)]


def toucan_beak(bird):
    c = bird.beak
    upper = "M-24 -96 C-44 -104 -72 -98 -86 -80 C-70 -82 -46 -80 -24 -76 Z"
    lower = "M-24 -76 C-46 -78 -68 -78 -84 -78 C-68 -70 -44 -66 -26 -68 Z"
    return [path(lower, c.shadow, PLUM, 5), path(upper, c.base, PLUM, 5),
            path("M-34 -94 C-50 -96 -64 -92 -74 -86", stroke=c.light, width=4),
            path("M-86 -80 C-82 -86 -78 -88 -76 -90", stroke=PLUM, width=5)]


def head(bird):
    cx, cy, r = HEAD
    c = bird.feathers
    crest = [path("M2 -104 Q14 -114 12 -124 Q2 -116 -6 -106 Z", c.base, PLUM, 4)] if bird.kind == "parrot" else []
    face = ellipse(EYE[0], EYE[1] + 1, 13, 12, bird.face)
    beak = parrot_beak(bird) if bird.kind == "parrot" else toucan_beak(bird)
    return [*crest, circle(cx, cy, r, c.base, PLUM, 6), path(f"M{cx + 6} {cy - r + 6} Q{cx + 18} {cy - 10} {cx + 14} {cy + 4}",
                                                             stroke=c.shadow, width=6),
            circle(cx - 8, cy - 12, 4, c.light), face, *beak,
            ellipse(EYE[0] + 4, EYE[1] + 14, 6, 3.5, "#ff8fa8", opacity=0.55)]


def parts(bird):
    """The bird's parts, back to front: the tail, the feet, the body, the wing, the head and its eye."""
    beak_reach = 92 if bird.kind == "toucan" else 50
    down = (0, LIFT)
    return [
        Part("bird", pivot=(0, -4), at=down, extra={"scale": SCALE}),
        Part("tail", tail(bird), (-2, -30, 40, 84), pivot=(10, -18), parent="bird", at=down),
        Part("feet", feet(), (-24, -8, 46, 18), parent="bird", at=down, image=f"{SHARED}-feet"),
        Part("body", body(bird), (-36, -84, 70, 88), pivot=(0, -8), parent="bird", at=down),
        Part("wing", wing(bird), (-10, -72, 46, 68), pivot=(-2, -62), parent="body", at=down),
        Part("head", head(bird), (-beak_reach, -130, beak_reach + 30, 82), pivot=(-4, -62), parent="body", at=down),
        Part("eye", eye(*EYE, EYE_R), eye_box(*EYE, EYE_R), parent="head", at=down, image=f"{SHARED}-eye"),
    ]


def idle(pace):
    """Breathing, a curious tilt of the head, the tail swinging and a blink; `pace` sets each bird
    its own loop so that a branch full of them never moves in step."""
    duration = round(2.4 * pace, 3)
    return {"duration": duration, "bones": {
        "body": {"scale": wave(duration, [0.025, -0.02], rest=1)},
        "head": {"rotate": wave(duration, 6, phase=0.2)},
        "tail": {"rotate": wave(duration, 5, phase=0.5)},
        "wing": {"rotate": wave(duration, 3, 2)},
        "eye": {"scale": blink(duration, round(duration * 0.7, 3))},
    }}


def put():
    """A happy hop on the spot with a flap of the wing and the head thrown back, then still."""
    duration = 0.9
    hop = [(0, [0, 0]), (0.12, [0, -0.02]), (0.3, [0, 0.22]), (0.48, [0, 0]), (0.58, [0, 0.06]), (0.7, [0, 0]),
           (duration, [0, 0])]
    flap = [(0, 0), (0.12, 40), (0.24, -10), (0.36, 40), (0.48, -10), (0.6, 30), (0.75, 0), (duration, 0)]
    return {"duration": duration, "bones": {
        "bird": {"translate": timeline(hop), "scale": timeline([(0, 1), (0.12, [1.08, 0.9]), (0.3, [0.95, 1.06]),
                                                                 (0.48, [1.06, 0.94]), (0.62, 1), (duration, 1)])},
        "wing": {"rotate": timeline(flap)},
        "head": {"rotate": timeline([(0, 0), (0.2, -14), (0.5, -14), (0.7, 4), (duration, 0)])},
        "tail": {"rotate": timeline([(0, 0), (0.3, -12), (0.6, 8), (duration, 0)])},
    }}


def out(pace):
    """A dance that loops: bouncing on the branch, flapping, the head bobbing to the beat."""
    duration = round(0.8 * pace, 3)
    return {"duration": duration, "bones": {
        "bird": {"translate": wave(duration, [0, 0.08], 2), "rotate": wave(duration, 6)},
        "wing": {"rotate": wave(duration, 26, 2, rest=18)},
        "head": {"rotate": wave(duration, 10, phase=0.25)},
        "tail": {"rotate": wave(duration, 10, phase=0.5)},
    }}


def animations(pace):
    return {"idle": idle(pace), "put": put(), "out": out(pace)}
