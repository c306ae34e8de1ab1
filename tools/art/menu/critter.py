"""The sitting, front-facing animal of three cards (the polar bear, the panda, the monkey): a round
body on two feet, a resting arm and a waving one, a big head with ears and a muzzle, and eyes that
blink; each animal gives its colours and adds what is its own (a hat, eye patches, a tail, what it
holds)."""

from dataclasses import dataclass, field
from functools import partial

from common.house import PLUM, WHITE
from common.rig import Part, blink, timeline, wave
from common.svg import circle, ellipse, ellipse_path, outlined, outlined_union, path, shaded, tube

from .draw import cheeks, eye, eye_box, smile

BODY = (0, 196, 104, 92)         # centre and radii of the body
HEAD = (0, 30, 110, 96)
EARS = ((-80, -46), (80, -46))
EAR_R = 34
EYES = ((-38, 16), (38, 16))
EYE_R = 12
SHOULDERS = ((-84, 150), (84, 150))
NECK = (0, 110)


@dataclass
class Look:
    fur: str
    fur_shadow: str
    fur_light: str
    belly: str
    muzzle: str
    ear_inside: str
    limbs: str = ""               # arms, feet and ears when they differ from the fur (the panda)
    limbs_shadow: str = ""
    behind: list = field(default_factory=list)   # parts behind the body (a tail)
    held: list = field(default_factory=list)     # elements in the waving paw's hand, drawn in the arm's part
    on_head: list = field(default_factory=list)  # parts on the head (a hat), with the head as parent
    face: list = field(default_factory=list)     # elements on the face under the eyes (eye patches)
    ears: tuple = EARS
    ear_r: float = EAR_R
    eye_ring: bool = False                       # a white ring round each eye, where the face round it is dark


def body(look):
    cx, cy, rx, ry = BODY
    limbs = look.limbs or look.fur
    feet = [ellipse(x, 284, 42, 26, limbs, PLUM, 6) for x in (-58, 58)]
    pads = [ellipse(x, 284, 20, 12, look.ear_inside, opacity=0.8) for x in (-58, 58)]
    return [
        *shaded(ellipse_path(cx, cy, rx, ry), look.fur, look.fur_shadow, (cx - 30, cy - 30), 0.9),
        ellipse(cx, cy + 18, rx * 0.6, ry * 0.66, look.belly),
        path(ellipse_path(cx, cy, rx, ry), stroke=PLUM, width=6),
        *feet, *pads,
    ]


def resting_arm(look):
    limbs = look.limbs or look.fur
    x, y = SHOULDERS[0]
    return [*tube(f"M{x} {y} Q{x - 30} {y + 40} {x - 18} {y + 86}", limbs, 34),
            circle(x - 18, y + 88, 22, limbs, PLUM, 6)]


def waving_arm(look):
    limbs = look.limbs or look.fur
    x, y = SHOULDERS[1]
    return [*tube(f"M{x - 10} {y + 6} Q{x + 50} {y - 10} {x + 62} {y - 74}", limbs, 34), *look.held,
            circle(x + 62, y - 80, 24, limbs, PLUM, 6)]


def head(look):
    cx, cy, rx, ry = HEAD
    limbs = look.limbs or look.fur
    ears = [partial(circle, x, y, look.ear_r) for x, y in look.ears]
    return [
        *outlined_union(ears, limbs, 6),
        *[circle(x * 0.96, y + 4, look.ear_r * 0.55, look.ear_inside) for x, y in look.ears],
        *shaded(ellipse_path(cx, cy, rx, ry), look.fur, look.fur_shadow, (cx - 40, cy - 40), 0.9),
        path(ellipse_path(cx, cy, rx, ry), stroke=PLUM, width=6),
        ellipse(cx - 52, cy - 46, 20, 11, look.fur_light, angle=-30),
        *look.face,
        ellipse(0, 66, 46, 32, look.muzzle),
        ellipse(0, 50, 16, 11, PLUM), circle(-5, 46, 4, WHITE),
        path("M0 60 L0 70", stroke=PLUM, width=5),
        smile(-18, 18, 70, 14),
        *cheeks(-70, 70, 56, 14),
    ]


def head_box(look):
    """The box round the head and its ears, with room for the outline."""
    cx, cy, rx, ry = HEAD
    half = max(rx, *(abs(x) + look.ear_r for x, _ in look.ears)) + 8
    top = min(cy - ry, *(y - look.ear_r for _, y in look.ears)) - 8
    return (cx - half, top, 2 * half, cy + ry + 8 - top)


def parts(look):
    """The animal's parts, back to front; its bones: "critter" (the whole animal, which breathes),
    "head", "arm-wave", the eyes on the head."""
    return [
        Part("critter", pivot=(0, 290)),
        *look.behind,
        Part("body", body(look), (-110, 98, 220, 218), parent="critter"),
        Part("arm-rest", resting_arm(look), (-150, 126, 100, 140), parent="critter"),
        Part("arm-wave", waving_arm(look), (30, -150, 240, 330), pivot=SHOULDERS[1], parent="critter"),
        Part("head", head(look), head_box(look), pivot=NECK, parent="critter"),
        *[Part(f"eye-{side}", ([ellipse(x, y, EYE_R * 1.5, EYE_R * 1.65, WHITE)] if look.eye_ring else [])
               + eye(x, y, EYE_R), eye_box(x, y, EYE_R * 1.5), parent="head")
          for side, (x, y) in zip(("left", "right"), EYES)],
        *look.on_head,
    ]


def bones(duration, blink_at):
    """The animal's own idle keys: breathing, the head tilting, the arm waving twice, a blink."""
    wave_keys = [(0, 0), (0.3, -22), (0.6, 0), (0.9, -22), (1.2, 0), (duration, 0)]
    return {
        "critter": {"scale": wave(duration, [0.015, -0.02], 2, rest=1)},
        "head": {"rotate": wave(duration, 4, phase=0.1)},
        "arm-wave": {"rotate": timeline(wave_keys)},
        "eye-left": {"scale": blink(duration, blink_at)}, "eye-right": {"scale": blink(duration, blink_at)},
    }
