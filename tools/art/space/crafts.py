"""The rockets and flying saucers of the space sort-by-type game, drawn part by part for their
skeletons: a rocket's flame flickers under it, a saucer's lights blink round its rim; both hover over
the launch pad, jump up when they land there or are tapped, and bob for joy at the end.

The drawing's frame: SVG units, y down, the origin at the middle of the craft (the skeleton's
origin); the craft's lowest point stands BASE below it."""

from common.house import PLUM, WHITE
from common.rig import Part, cycle, timeline, wave
from common.shades import painted
from common.svg import circle, ellipse, outlined, path, tube

from .palette import BULB_ON, FLAME, FLAME_CORE, GLASS, METAL

BASE = 62  # how far below its middle a craft stands on the pad, as drawn
SCALE = 0.9  # the skeleton shrinks the drawing about its base to the size it has on the pad



def dot_eyes(left, right, y, r):
    return [e for x in (left, right) for e in (circle(x, y, r, PLUM), circle(x + r * 0.35, y - r * 0.35, r * 0.35, WHITE))]


def rocket_body(c, slim):
    w = 26 if slim else 36
    hull = (f"M0 -76 C{w * 0.9} -60 {w} -30 {w} 0 L{w - 4} 38 L{4 - w} 38 L{-w} 0 C{-w} -30 {w * -0.9} -60 0 -76 Z")
    fins = [f"M{s * (w - 4)} 6 Q{s * (w + 22)} 16 {s * (w + 24)} 50 Q{s * (w + 8)} 44 {s * (w - 4)} 40 Z"
            for s in (-1, 1)]
    return [
        *[outlined(fin, c.shadow) for fin in fins],
        outlined("M-14 38 L14 38 L10 50 L-10 50 Z", METAL, 5),
        path(hull, c.base),
        path(f"M0 -76 C{w * 0.5} -66 {w * 0.8} -56 {w * 0.9} -48 Q0 -56 {w * -0.9} -48 C{w * -0.8} -56 "
             f"{w * -0.5} -66 0 -76 Z", c.shadow),
        path(f"M{w * 0.55} -30 C{w * 0.7} -4 {w * 0.7} 20 {w * 0.6} 36", stroke=c.shadow, width=8),
        path(f"M{w * -0.6} -34 C{w * -0.7} -10 {w * -0.7} 10 {w * -0.62} 26", stroke=c.light, width=6),
        outlined(hull, "none"),
        circle(0, -14, 15 if slim else 19, GLASS, PLUM, 6), *dot_eyes(-6, 6, -14, 3.6),
        path("M-10 -24 Q-4 -30 4 -30", stroke=WHITE, width=4),
        path(f"M{-w * 0.8} 22 Q0 28 {w * 0.8} 22", stroke=c.deep, width=5),
    ]


def flame():
    return [outlined("M-14 48 Q-12 76 0 92 Q12 76 14 48 Z", FLAME, 5), path("M-7 50 Q-5 66 0 76 Q5 66 7 50 Z",
                                                                            FLAME_CORE)]


def saucer_body(c):
    rim = "M-84 8 C-84 -8 -46 -18 0 -18 C46 -18 84 -8 84 8 C84 24 46 34 0 34 C-46 34 -84 24 -84 8 Z"
    return [
        *tube("M-28 28 L-40 54", METAL, 6), *tube("M28 28 L40 54", METAL, 6),
        ellipse(-42, 56, 12, 6, METAL, PLUM, 4), ellipse(42, 56, 12, 6, METAL, PLUM, 4),
        outlined("M-40 -6 C-40 -70 40 -70 40 -6 Z", GLASS, 6),
        *dot_eyes(-11, 11, -34, 5), path("M-8 -24 Q0 -18 8 -24", stroke=PLUM, width=4),
        path("M-26 -36 Q-22 -50 -8 -54", stroke=WHITE, width=5),
        path(rim, c.base), path("M-70 0 Q0 -12 70 0", stroke=c.light, width=7),
        path("M-76 16 C-50 30 50 30 76 16 C66 28 40 34 0 34 C-40 34 -66 28 -76 16 Z", c.shadow),
        outlined(rim, "none"),
        *[circle(x, y, 7, c.deep, PLUM, 4) for x, y in BULBS],
    ]


BULBS = ((-58, 14), (-20, 22), (20, 22), (58, 14))


def bulbs(indices):
    out = []
    for i in indices:
        x, y = BULBS[i]
        out += [circle(x, y, 12, BULB_ON, opacity=0.45), circle(x, y, 7, BULB_ON, PLUM, 4)]
    return out


ROCKETS = {"rocket-red": ("#ff3346", False), "rocket-blue": ("#3d87ff", True), "rocket-orange": ("#ff940d", False)}
SAUCERS = {"saucer-green": "#5cc94a", "saucer-purple": "#a87dfa"}


def rocket_parts(name):
    colour, slim = ROCKETS[name]
    return [
        Part("craft", pivot=(0, BASE), extra={"scale": SCALE}),
        Part("flame", flame(), (-20, 42, 40, 56), pivot=(0, 48), parent="craft"),
        Part("body", rocket_body(painted(colour), slim), (-70, -82, 140, 138), pivot=(0, 40), parent="craft"),
    ]


def saucer_parts(name):
    return [
        Part("craft", pivot=(0, BASE), extra={"scale": SCALE}),
        Part("body", saucer_body(painted(SAUCERS[name])), (-90, -66, 180, 130), pivot=(0, 40), parent="craft"),
        Part("lights-a", bulbs((0, 2)), (-72, 0, 104, 36), parent="body"),
        Part("lights-b", bulbs((1, 3)), (-34, 0, 106, 36), parent="body"),
    ]


def parts(name):
    return rocket_parts(name) if name in ROCKETS else saucer_parts(name)


def idle(name, pace):
    """Hovering a little over the pad; the flame flickers, the lights take turns."""
    duration = round(1.6 * pace, 3)
    bones = {"craft": {"translate": wave(duration, [0, 0.04])}}
    slots = {}
    if name in ROCKETS:
        bones["flame"] = {"scale": wave(duration, [0.12, 0.25], 4, rest=[1, 0.85])}
    else:
        on_off = [(0, 1), (0.45, 1), (0.5, 0.2), (0.95, 0.2), (1, 1)]
        slots = {"lights-a": {"alpha": cycle(duration, 0, on_off)}, "lights-b": {"alpha": cycle(duration, 0.5, on_off)}}
    return {"duration": duration, "bones": bones, "slots": slots}


def put(name):
    """A jump up off the pad and a soft landing with a squash; the flame flares meanwhile."""
    duration = 1.0
    bones = {"craft": {
        "translate": timeline([(0, [0, 0]), (0.15, [0, -0.04]), (0.45, [0, 0.6]), (0.8, [0, 0]), (duration, [0, 0])]),
        "scale": timeline([(0, 1), (0.15, [1.1, 0.88]), (0.35, [0.94, 1.08]), (0.8, 1), (0.88, [1.08, 0.92]),
                           (duration, 1)])}}
    if name in ROCKETS:
        bones["flame"] = {"scale": timeline([(0, 1), (0.15, [1.3, 1.8]), (0.6, [1.2, 1.6]), (0.85, 1), (duration, 1)])}
    else:
        bones["body"] = {"rotate": timeline([(0, 0), (0.3, -8), (0.55, 8), (0.8, 0), (duration, 0)])}
    return {"duration": duration, "bones": bones}


def out(name, pace):
    """Bobbing high and low for joy, turning a little, the flame big; loops."""
    duration = round(1.0 * pace, 3)
    bones = {"craft": {"translate": wave(duration, [0, 0.18], rest=[0, 0.2]), "rotate": wave(duration, 5, phase=0.25)}}
    if name in ROCKETS:
        bones["flame"] = {"scale": wave(duration, [0.15, 0.3], 4, rest=[1.2, 1.5])}
    return {"duration": duration, "bones": bones}


def animations(name, pace):
    return {"idle": idle(name, pace), "put": put(name), "out": out(name, pace)}
