"""The space size game: a big and a small rocket on their launch pads, each with three portholes that
the passengers (an alien, an astronaut, a robot, each in a big and a small version) look out of.
At the end the rocket's flame, a skeleton of its own hidden until then, lights up ("out", once) as
the rocket takes off.

Every picture is drawn at the size it has on the big rocket, about its middle; `PORTHOLES` and
`FLAME_AT` say where the passengers and the flame sit, in world units from the rocket's middle."""

from common.colour import mix
from common.files import assets, write, write_json
from common.house import PLUM, UNITS, WHITE
from common.rig import timeline
from common.shades import painted
from common.svg import centred, circle, ellipse, group, outlined, path, rect

from .items import eye
from .palette import FLAME, FLAME_CORE, GLASS, METAL
from .sort_types import PADS, pad

PACK = "space"
HULL = painted("#f2f0fa")
TRIM = painted("#ff5a4a")
ALIEN = painted("#5cc94a")
ROBOT = painted("#9cb3c9")
SUIT = painted("#eef0fa")

ROCKET_W, ROCKET_H = 392, 648
BODY_HALF = 110  # half the hull's width where it is widest
PORTHOLE_R = 58
PORTHOLE_YS = (-150, 0, 150)  # the portholes' middles, SVG units from the rocket's middle
PORTHOLES = tuple((0.0, round(-y / UNITS, 3)) for y in PORTHOLE_YS)
NOZZLE = 286  # the nozzle's lower edge
FLAME_W, FLAME_H = 160, 240
FLAME_AT = (0.0, round(-(NOZZLE + FLAME_H / 2 - 20) / UNITS, 3))
PASSENGER = 128  # the square a passenger is drawn in
FILL = 1.15  # a passenger's sketch grown to fill its porthole


def rocket():
    """A tall rocket: a red nose and fins, a white hull with three portholes and a nozzle."""
    w = BODY_HALF
    hull = f"M0 -316 C{w * 0.9} -250 {w} -150 {w} 40 L{w - 14} 250 L{14 - w} 250 L{-w} 40 C{-w} -150 {-w * 0.9} -250 0 -316 Z"
    nose = f"M0 -316 C{w * 0.55} -280 {w * 0.8} -240 {w * 0.88} -210 Q0 -236 {-w * 0.88} -210 C{-w * 0.8} -240 {-w * 0.55} -280 0 -316 Z"
    fins = [f"M{s * (w - 6)} 90 Q{s * (w + 70)} 130 {s * (w + 74)} 280 Q{s * (w + 30)} 250 {s * (w - 12)} 246 Z"
            for s in (-1, 1)]
    out = [*[outlined(fin, TRIM.base) for fin in fins],
           path(f"M{w + 40} 150 Q{w + 62} 200 {w + 64} 262", stroke=TRIM.shadow, width=10),
           outlined(f"M-56 250 L56 250 L44 {NOZZLE} L-44 {NOZZLE} Z", METAL),
           path(hull, HULL.base), path(nose, TRIM.base),
           path(f"M{w * 0.62} -160 C{w * 0.78} -60 {w * 0.8} 80 {w * 0.72} 236", stroke=HULL.shadow, width=16),
           path(f"M{-w * 0.64} -170 C{-w * 0.76} -80 {-w * 0.78} 40 {-w * 0.7} 200", stroke=WHITE, width=10),
           path(f"M{-w * 0.96} 210 Q0 232 {w * 0.96} 210", stroke=TRIM.base, width=18),
           outlined(hull, "none")]
    for y in PORTHOLE_YS:
        out += [circle(0, y, PORTHOLE_R + 12, METAL, PLUM, 6), circle(0, y, PORTHOLE_R, mix(GLASS, "#3d4a8f", 0.55),
                                                                      PLUM, 5),
                path(f"M-34 {y - 30} Q-20 {y - 44} 0 {y - 46}", stroke=mix(GLASS, WHITE, 0.4), width=6)]
    return centred(ROCKET_W, ROCKET_H, out)


def flame():
    """The rocket's flame, pointing down from the nozzle: its top is the flame's root."""
    top, tip = -FLAME_H / 2 + 6, FLAME_H / 2 - 6
    return centred(FLAME_W, FLAME_H, [
        outlined(f"M-60 {top} Q-66 {top + 110} 0 {tip} Q66 {top + 110} 60 {top} Z", FLAME, 6),
        path(f"M-34 {top + 4} Q-36 {top + 80} 0 {tip - 60} Q36 {top + 80} 34 {top + 4} Z", FLAME_CORE),
    ])


def flame_skeleton():
    """The flame on a bone at its root, at the rocket's nozzle: "out" lights it from nothing and lets
    it flicker, long and short, for the whole take-off."""
    root = FLAME_H / 2 / UNITS - 0.2
    flicker = [(0, [0.2, 0.1]), (0.25, [1, 1.05])]
    t, long = 0.25, True
    while t < 2.6:
        t += 0.12
        flicker.append((t, [0.92, 1.18] if long else [1.05, 0.9]))
        long = not long
    return {
        "format": 1,
        "bones": [{"name": "root"}, {"name": "flame", "parent": "root", "position": [0, round(root, 3)]}],
        "slots": [{"name": "flame", "bone": "flame", "image": f"sort-sizes-{PACK}-flame", "offset": [0, round(-root, 3)]}],
        "animations": {"out": {"duration": round(t, 2), "bones": {"flame": {"scale": timeline(flicker)}}}},
    }


def alien():
    """A green alien's head with two antennae."""
    c = ALIEN
    return [
        path("M-16 -26 L-28 -48 M16 -26 L28 -48", stroke=PLUM, width=6),
        circle(-29, -49, 8, c.light, PLUM, 5), circle(29, -49, 8, c.light, PLUM, 5),
        ellipse(0, 8, 44, 40, c.base, PLUM, 6), ellipse(-20, -14, 10, 6, c.light, angle=-30),
        eye(-15, 2, 11), eye(15, 2, 11),
        path("M-12 26 Q0 36 12 26", stroke=PLUM, width=5),
    ]


def astronaut():
    """An astronaut's helmet with a friendly face behind the visor."""
    return [
        circle(0, 4, 48, SUIT.base, PLUM, 6),
        ellipse(0, 6, 34, 28, "#ffd9b8", PLUM, 5),
        circle(-12, 2, 5, PLUM), circle(12, 2, 5, PLUM),
        path("M-9 16 Q0 24 9 16", stroke=PLUM, width=4),
        ellipse(-24, 14, 6, 4, "#ff9fa8"), ellipse(24, 14, 6, 4, "#ff9fa8"),
        path("M-30 -18 Q-20 -32 -4 -34", stroke=WHITE, width=6),
    ]


def robot():
    """A robot's square head with an antenna and round eyes."""
    c = ROBOT
    return [
        path("M0 -30 L0 -46", stroke=PLUM, width=6), circle(0, -48, 8, "#ffd23f", PLUM, 5),
        rect(-42, -32, 84, 72, 18, c.base, PLUM, 6),
        rect(-42, 20, 84, 20, 10, c.shadow),
        rect(-42, -32, 84, 72, 18, "none", PLUM, 6),
        circle(-17, 0, 12, WHITE, PLUM, 4), circle(17, 0, 12, WHITE, PLUM, 4),
        circle(-15, 2, 6, "#3d87ff"), circle(19, 2, 6, "#3d87ff"),
        rect(-16, 22, 32, 8, 4, PLUM),
    ]


PASSENGERS = {"alien": alien, "astronaut": astronaut, "robot": robot}


def passenger(draw):
    """The passenger's picture: its sketch (about its middle, in a 110 square) grown to fill the porthole."""
    return centred(PASSENGER, PASSENGER, [group(draw(), f"scale({FILL})")])


def generate(out):
    """Writes the size game's pictures and the flame's skeleton under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-sizes"
    pictures = {"rocket": rocket(), "flame": flame(), "pad": pad(PADS["pad"]),
                **{name: passenger(draw) for name, draw in PASSENGERS.items()}}
    for name, text in pictures.items():
        write(art / f"sort-sizes-{PACK}-{name}.svg", text)
    write_json(assets(out) / "skeletons" / "sort-sizes" / PACK / "flame.json", flame_skeleton(), 120,
               f"the rocket's flame of the {PACK} size game; written by tools/art.")
