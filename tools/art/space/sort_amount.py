"""The space amount game's rockets and their wings. A rocket stands on its pad with one, two or three
pairs of empty wing sockets down its sides; a wing item brings one, two or three pairs of wings,
which click into the sockets. The rocket is a skeleton ("sort-amount/space/rocket-<pairs>"): "idle"
hums with a faint glow under the nozzle, "out" lights the flame for the take-off.

`SOCKETS` names where each wing sits on the rocket (world units about the rocket's middle), so the
scene places the wings where the drawing has their sockets. The wing is drawn symmetric, so the
same picture serves the left and the right wing of a pair."""

from common.files import assets, write, write_json
from common.house import PLUM, UNITS, WHITE
from common.marks import mark
from common.svg import centred, circle, ellipse, outlined, path, rect

from .palette import COLOURS, FLAME, FLAME_CORE, GLASS, METAL

BODY = "#eef0fa"
BODY_SHADOW = "#c9c6de"
PAIR_SPACING = 105     # between two pairs of sockets, down the body (SVG units)
HALF_WIDTH = 62        # the body's half width
SOCKET_OUT = 40        # how far a wing's middle stands out from the body's edge
WING_KINDS = ("blue", "red", "yellow")
STAR_BELOW = 40        # a star spot's distance below its pair of sockets


def body_height(pairs):
    return 270 + PAIR_SPACING * pairs


def socket_y(pairs, k):
    """The k-th (k = 0, 1, ...) pair's height on the rocket, from the body's middle, y down."""
    top = -body_height(pairs) / 2 + 240
    return top + PAIR_SPACING * k


def sockets(pairs):
    """The places of the wings, in picture order: for each pair the left wing, then the right one,
    as (x, y) in world units, y up."""
    places = []
    for k in range(pairs):
        y = -socket_y(pairs, k) / UNITS
        x = (HALF_WIDTH + SOCKET_OUT) / UNITS
        places += [(-x, round(y, 3)), (x, round(y, 3))]
    return tuple(places)


def star_spots(pairs):
    """The round spots down the rocket's middle, one a pair of sockets, where the stars of the second
    round stick (world units, y up)."""
    return tuple((0, round(-(socket_y(pairs, k) + STAR_BELOW) / UNITS, 3)) for k in range(pairs))


def body(pairs):
    h = body_height(pairs)
    top, bottom = -h / 2, h / 2
    w = HALF_WIDTH
    outline = (f"M0 {top} C{w * 0.9} {top + 40} {w} {top + 110} {w} {top + 150} L{w} {bottom - 30} "
               f"Q{w} {bottom} {w - 30} {bottom} L{-w + 30} {bottom} Q{-w} {bottom} {-w} {bottom - 30} "
               f"L{-w} {top + 150} C{-w} {top + 110} {-w * 0.9} {top + 40} 0 {top} Z")
    elements = [
        rect(-38, bottom - 12, 76, 40, rx=10, fill=METAL, stroke=PLUM, width=6),
        outlined(outline, BODY),
        path(f"M{w - 22} {top + 150} L{w - 22} {bottom - 26}", stroke=BODY_SHADOW, width=18),
        path(f"M0 {top} C{w * 0.9} {top + 40} {w} {top + 110} {w} {top + 150} L{-w} {top + 150} "
             f"C{-w} {top + 110} {-w * 0.9} {top + 40} 0 {top} Z", fill="#ff8a5c", stroke=PLUM, width=6),
        circle(0, top + 205, 28, GLASS, PLUM, 6),
        ellipse(-9, top + 196, 9, 6, WHITE),
    ]
    for k in range(pairs):
        y = socket_y(pairs, k)
        for side in (-1, 1):
            x = side * (w + 2)
            elements += [ellipse(x, y, 14, 30, "#5c5478", PLUM, 5), ellipse(x, y - 6, 6, 12, "#8d84a8")]
    # a spot a pair on the body, so the count shows even before the wings come; the stars stick there
    for k in range(pairs):
        elements += [circle(0, socket_y(pairs, k) + STAR_BELOW, 22, BODY_SHADOW, PLUM, 4),
                     circle(0, socket_y(pairs, k) + STAR_BELOW, 12, BODY)]
    return centred(2 * w + 40, h + 80, elements)


def flame():
    return centred(120, 170, [
        path("M-44 -70 Q-50 10 0 80 Q50 10 44 -70 Z", fill=FLAME, stroke=PLUM, width=6),
        path("M-22 -70 Q-24 0 0 44 Q24 0 22 -70 Z", fill=FLAME_CORE),
    ])


def wing(colour):
    c = COLOURS[colour]
    d = "M-42 -56 Q0 -68 42 -56 Q30 10 10 58 Q0 68 -10 58 Q-30 10 -42 -56 Z"
    return centred(100, 150, [
        outlined(d, c.base),
        path("M8 56 Q26 10 36 -50 L42 -56 Q30 10 10 58 Z", fill=c.shadow),
        path("M-28 -50 Q0 -58 28 -50", stroke=c.light, width=7),
        *mark("star", 0, -18, 26, outline=5),
    ])


def star():
    c = COLOURS["yellow"]
    return centred(120, 120, [*mark("star", 0, 0, 50, fill=c.base, outline=6),
                              *mark("star", -6, -6, 18, fill=c.light, outline=0)])


def rocket_skeleton(pairs):
    h = body_height(pairs) / UNITS
    nozzle = round(h / 2 + 0.3, 3)
    return {
        "format": 1,
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
                  {"name": "flame", "parent": "body", "position": [0, -nozzle - 0.55]}],
        "slots": [
            {"name": "flame", "bone": "flame", "image": "sort-amount-space-flame", "color": "#ffffff00"},
            {"name": "body", "bone": "body", "image": f"sort-amount-space-rocket-{pairs}"},
        ],
        "animations": {
            "idle": {"duration": 2.0, "bones": {"body": {"translate": [
                {"time": 0, "value": [0, 0], "curve": "inOutSine"}, {"time": 1.0, "value": [0, 0.04], "curve": "inOutSine"},
                {"time": 2.0, "value": [0, 0]}]}}},
            "out": {"duration": 0.3,
                    "bones": {"flame": {"scale": [{"time": 0, "value": [1, 0.85]}, {"time": 0.15, "value": [1.1, 1.2]},
                                                  {"time": 0.3, "value": [1, 0.85]}]},
                              "body": {"rotate": [{"time": 0, "value": -1}, {"time": 0.15, "value": 1},
                                                  {"time": 0.3, "value": -1}]}},
                    "slots": {"flame": {"alpha": [{"time": 0, "value": 1}]}}},
        },
    }


def generate(out):
    art = assets(out) / "art" / "space" / "sort-amount"
    for pairs in (1, 2, 3):
        write(art / f"sort-amount-space-rocket-{pairs}.svg", body(pairs))
        write_json(assets(out) / "skeletons" / "sort-amount" / "space" / f"rocket-{pairs}.json", rocket_skeleton(pairs),
                   comment=f"The rocket with {pairs} pair(s) of wing sockets of the space amount game: \"idle\" hums,\n"
                           "\"out\" lights the flame. Written by tools/art (space).")
    write(art / "sort-amount-space-flame.svg", flame())
    write(art / "sort-amount-space-star.svg", star())
    for colour in WING_KINDS:
        write(art / f"sort-amount-space-wing-{colour}.svg", wing(colour))
