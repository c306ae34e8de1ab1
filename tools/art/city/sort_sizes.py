"""The City size game: a grown-up's bike and a child's bike (the same bike at CHILDS its size), each
drawn in parts the game moves: the two wheels (one picture, each turning on its hub), the frame, the
basket on the handlebars with its lid standing open and shut, and the lamp off and on.

Every part is a picture about its own middle, placed by the scene at the points this module names in
the big bike's units (the scene's table has the same numbers in world units): pictures go to
art/city/sort-sizes/ as "sort-sizes-city-bike-<size>-<part>"."""

from common.files import assets, write
from common.house import PLUM
from common.shades import Shades
from common.svg import centred, circle, ellipse, group, outlined, path, rect, tube

from .palette import HUB, LAMP, TYRE, shades

CHILDS = 0.62
FRAMES = {"big": shades("red", "#f53861"), "small": shades("green", "#47ba2b")}
WICKER = Shades("#d9a55a", "#b07a36", "#f0cf8f")
# The big bike's points in drawing units (y down), about the slot's origin.
REAR, FRONT, CRANK = (-130, 15), (130, 15), (-10, 15)
SEAT, HEAD_TOP, HEAD_BOTTOM = (-62, -118), (104, -140), (96, -92)
BASKET, LID, LAMP_AT = (115, -175), (12, -283), (172, -135)  # LID: the open lid's middle, above its hinge


def frame(colour):
    """The frame about the slot's origin: stays, tubes, fork, saddle, handlebar, crank and pedal."""
    def line(a, b):
        return f"M{a[0]} {a[1]} L{b[0]} {b[1]}"

    tubes = [line(REAR, CRANK), line(REAR, SEAT), line(CRANK, SEAT), line(SEAT, HEAD_TOP), line(CRANK, HEAD_BOTTOM),
             line(HEAD_TOP, FRONT)]
    elements = [element for d in tubes for element in tube(d, colour.base, 16)]
    elements += [path(line(SEAT, HEAD_TOP), stroke=colour.light, width=5),
                 *tube(f"M{HEAD_TOP[0]} {HEAD_TOP[1]} L{HEAD_TOP[0] - 6} -178 L{HEAD_TOP[0] - 78} -186", "#8c8aa6", 12),
                 *tube(f"M{HEAD_TOP[0] - 64} -184 L{HEAD_TOP[0] - 92} -188", "#5a4a6e", 16),  # the grip
                 outlined(f"M{SEAT[0] - 46} {SEAT[1] - 20} Q{SEAT[0] - 10} {SEAT[1] - 38} {SEAT[0] + 30} {SEAT[1] - 22} "
                          f"Q{SEAT[0]} {SEAT[1] - 4} {SEAT[0] - 46} {SEAT[1] - 20} Z", "#5a4a6e"),
                 circle(CRANK[0], CRANK[1], 22, "#c9c6d9", PLUM, 6), circle(CRANK[0], CRANK[1], 7, PLUM),
                 *tube(f"M{CRANK[0]} {CRANK[1]} L{CRANK[0] + 22} {CRANK[1] + 30}", "#8c8aa6", 8),
                 rect(CRANK[0] + 8, CRANK[1] + 28, 30, 10, 4, "#5a4a6e", PLUM, 5)]
    return elements


def wheel():
    spokes = "".join(f"M0 0 L{x} {y} " for x, y in ((52, 0), (-52, 0), (0, 52), (0, -52), (37, 37), (-37, -37),
                                                   (37, -37), (-37, 37)))
    return [circle(0, 0, 72, TYRE, PLUM, 6), circle(0, 0, 54, HUB, PLUM, 5), path(spokes, stroke="#b8b4c8", width=4),
            circle(0, 0, 12, "#8c8aa6", PLUM, 5), ellipse(-30, -40, 14, 6, "#ffffff", angle=-35)]


def basket():
    body = "M-66 -38 H66 L54 38 Q52 44 46 44 H-46 Q-52 44 -54 38 Z"
    weave = [path(f"M-60 {y} H60", stroke=WICKER.shadow, width=5) for y in (-16, 6, 26)]
    weave += [path(f"M{x} -36 L{x * 0.85} 42", stroke=WICKER.shadow, width=5) for x in (-36, -12, 12, 36)]
    return [outlined(body, WICKER.base), *weave, rect(-70, -46, 140, 16, 7, WICKER.light, PLUM, 6)]


def lid_shut():
    return [group([rect(-72, -64, 144, 22, 10, WICKER.shadow, PLUM, 6), rect(-20, -72, 40, 12, 6, WICKER.light,
                                                                            PLUM, 5)])]


def lid_open():
    """The lid standing up on its hinge behind the basket, seen from its side."""
    return [group([rect(-11, -70, 22, 140, 10, WICKER.shadow, PLUM, 6),
                   path("M0 -58 V58", stroke=WICKER.light, width=5)], "rotate(-28)")]


def lamp(on):
    elements = []
    if on:
        elements += [path(f"M30 0 L{x} {y}", stroke=LAMP, width=8) for x, y in ((70, -22), (78, 0), (70, 22))]
    elements += [outlined("M-18 -16 H6 Q24 -16 24 0 Q24 16 6 16 H-18 Z", "#8c8aa6"),
                 circle(12, 0, 11, LAMP if on else "#d9d6e6", PLUM, 5)]
    return elements


PARTS = {
    "frame": (frame, (440, 480)),
    "wheel": (lambda colour: wheel(), (160, 160)),
    "basket": (lambda colour: basket(), (160, 110)),
    "lid-shut": (lambda colour: lid_shut(), (160, 160)),
    "lid-open": (lambda colour: lid_open(), (110, 170)),
    "lamp-off": (lambda colour: lamp(False), (70, 50)),
    "lamp-on": (lambda colour: lamp(True), (170, 60)),
}


def pictures():
    out = {}
    for size, colour in FRAMES.items():
        factor = 1 if size == "big" else CHILDS
        for part, (draw, (w, h)) in PARTS.items():
            out[f"sort-sizes-city-bike-{size}-{part}"] = centred(round(w * factor), round(h * factor),
                                                                 [group(draw(colour), f"scale({factor})")])
    return out


def generate(out):
    for name, text in pictures().items():
        write(assets(out) / "art" / "city" / "sort-sizes" / f"{name}.svg", text)
