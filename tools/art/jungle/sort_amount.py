"""The jungle amount game's racks and the things hung on them. Each rack is a carved wooden board on
two posts with a leafy crown, one, two or three pegs wide and three rows of pegs high; its skeleton
("sort-amount/jungle/rack-<pegs>") draws every thing the rack takes, hidden until it arrives, on
the drawing slots "s-<thing>-<n>" (the n-th peg of that thing's row). "idle" sways the crown,
"out" makes the whole rack hop.

`RACKS` names the things each rack takes, a row each, top row first, in the order the rounds bring
them: the scene reads it (and `peg`) so its places are where the skeleton draws the things."""

from common.files import assets, write, write_json
from common.house import PLUM, UNITS, WHITE
from common.shades import Shades
from common.svg import centred, circle, ellipse, outlined, path, rect

from .palette import JUNGLE_BIEGE, JUNGLE_BROWN, JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, JUNGLE_YELLOW, shades

THINGS = ("arrow", "bomerang", "bone", "hat", "feather")
RACKS = {1: ("hat", "bone", "feather"), 2: ("arrow", "hat", "bone"), 3: ("feather", "bomerang", "arrow")}
PEG_SPACING = 100  # SVG units between two pegs of a row
HANG = 56          # a thing's middle below its peg
ROW_SPACING = 118  # between two rows
THING_SCALE = 0.5  # a thing's picture on the rack (they are drawn 180 units wide)
WOOD = shades(JUNGLE_BIEGE, JUNGLE_BROWN)
LEAF = shades(JUNGLE_GREEN, "#1f5e10")


def peg_y(row):
    """The pegs' height in the drawing of row 1 (the top one), 2 or 3 (SVG units, y down)."""
    return ROW_SPACING * (row - 2) - 50


def peg(pegs, row, n):
    """Where the n-th (1, 2, ...) thing of a row hangs, just under its peg, in world units about the
    rack's middle, y up."""
    x = (n - 1 - (pegs - 1) / 2) * PEG_SPACING
    return (round(x / UNITS, 3), round(-(peg_y(row) + HANG) / UNITS, 3))


def board_width(pegs):
    return PEG_SPACING * pegs + 70


def rack(pegs):
    w = board_width(pegs)
    top, bottom = -ROW_SPACING * 1.5 - 20, ROW_SPACING * 1.5 + 20
    elements = [
        rect(-w / 2 + 6, top, 24, bottom - top + 70, rx=10, fill=WOOD.shadow, stroke=PLUM, width=6),
        rect(w / 2 - 30, top, 24, bottom - top + 70, rx=10, fill=WOOD.shadow, stroke=PLUM, width=6),
        rect(-w / 2, top, w, bottom - top, rx=26, fill=WOOD.base, stroke=PLUM, width=6),
        rect(-w / 2 + 16, top + 14, w - 32, bottom - top - 28, rx=18, fill=WOOD.pale),
    ]
    for row in (1, 2, 3):
        y = peg_y(row)
        elements.append(path(f"M{-w / 2 + 24} {y} L{w / 2 - 24} {y}", stroke=WOOD.shadow, width=8))
        for n in range(pegs):
            x = (n - (pegs - 1) / 2) * PEG_SPACING
            elements += [circle(x, y, 11, JUNGLE_BROWN, PLUM, 5), circle(x - 3, y - 3, 3, WHITE)]
    return centred(w + 20, bottom - top + 100, elements)


def crown(pegs):
    """The leafy crown on top of the rack, with a face, and as many fruit-dots as the rack has pegs."""
    w = board_width(pegs)
    leaves = [ellipse(x, 0, 60, 34, LEAF.base, PLUM, 6, angle=a)
              for x, a in ((-w / 2 + 30, -25), (w / 2 - 30, 25), (0, 0))]
    elements = [*leaves, ellipse(0, 6, w / 2 - 20, 36, LEAF.base, PLUM, 6),
                path(f"M{-w / 2 + 50} 20 Q0 40 {w / 2 - 50} 20", stroke=LEAF.shadow, width=8),
                circle(-22, 0, 7, PLUM), circle(22, 0, 7, PLUM), path("M-14 16 Q0 26 14 16", stroke=PLUM, width=5)]
    for n in range(pegs):
        x = (n - (pegs - 1) / 2) * 40
        elements.append(circle(x, -34, 12, JUNGLE_ORANGE, PLUM, 5))
    return centred(w + 80, 140, elements)


def arrow():
    c = shades(JUNGLE_RED, "#8a1230")
    return centred(180, 180, [
        path("M-70 60 L52 -52", stroke=PLUM, width=22), path("M-70 60 L52 -52", stroke=JUNGLE_BIEGE, width=10),
        outlined("M40 -70 L78 -78 L70 -40 Z", "#9aa7b3"),
        outlined("M-78 42 L-60 50 L-52 70 L-70 78 L-82 66 Z", c.base),
        outlined("M-62 28 L-44 36 L-38 54 L-54 60 Z", c.light),
    ])


def bomerang():
    c = shades(JUNGLE_ORANGE, "#7a3a06")
    return centred(180, 180, [
        outlined("M-74 40 Q-60 -58 10 -70 Q24 -70 20 -56 Q-40 -36 -50 46 Q-62 62 -74 40 Z", c.base),
        outlined("M10 -70 Q70 -40 76 30 Q76 48 60 42 Q48 -20 6 -48 Z", c.base),
        path("M-56 30 Q-46 -36 4 -56", stroke=c.light, width=7),
        circle(8, -58, 8, JUNGLE_YELLOW, PLUM, 4),
    ])


def bone():
    d = ("M-50 -16 L50 -16 A24 24 0 1 1 62 -50 A24 24 0 1 1 70 12 A24 24 0 1 1 62 50 A24 24 0 1 1 50 16 "
         "L-50 16 A24 24 0 1 1 -62 50 A24 24 0 1 1 -70 12 A24 24 0 1 1 -62 -50 A24 24 0 1 1 -50 -16 Z")
    return centred(200, 180, [outlined(d, "#fff7e6"), path("M-44 6 L44 6", stroke="#e8dcc5", width=8)])


def hat():
    c = shades(JUNGLE_YELLOW, "#8a6a06")
    return centred(200, 160, [
        outlined("M-88 34 Q0 0 88 34 Q60 54 0 54 Q-60 54 -88 34 Z", c.base),
        outlined("M-46 30 Q-50 -44 0 -50 Q50 -44 46 30 Q0 42 -46 30 Z", c.base),
        path("M-46 12 Q0 26 46 12 L46 30 Q0 42 -46 30 Z", fill=JUNGLE_RED, stroke=PLUM, width=5),
        path("M-30 -20 Q-26 -38 -8 -42", stroke=c.light, width=8),
    ])


def feather():
    c = shades(JUNGLE_GREEN, "#1f5e10")
    return centred(180, 180, [
        outlined("M-60 70 Q-70 -10 40 -78 Q74 -20 -40 56 Z", c.base),
        path("M-40 56 Q-20 -2 40 -78 Q60 -40 -20 40 Z", fill=c.light),
        path("M-66 80 Q-20 0 40 -76", stroke=PLUM, width=6),
        path("M-30 -10 L-10 0 M-10 -34 L10 -22", stroke=c.shadow, width=6),
    ])


DRAWINGS = {"arrow": arrow, "bomerang": bomerang, "bone": bone, "hat": hat, "feather": feather}


def picture(thing):
    return f"sort-amount-jungle-{thing}"


def rack_skeleton(pegs):
    w = board_width(pegs)
    crown_y = (ROW_SPACING * 1.5 + 20 + 30) / UNITS
    slots = [{"name": "board", "bone": "board", "image": f"sort-amount-jungle-rack-{pegs}"},
             {"name": "crown", "bone": "crown", "image": f"sort-amount-jungle-crown-{pegs}"}]
    for row, thing in enumerate(RACKS[pegs], start=1):
        for n in range(1, pegs + 1):
            slots.append({"name": f"s-{thing}-{n}", "bone": "board", "image": picture(thing),
                          "offset": list(peg(pegs, row, n)), "scale": THING_SCALE})
    hop = [{"time": 0, "value": [0, 0], "curve": "outQuad"}, {"time": 0.3, "value": [0, 0.25], "curve": "inQuad"},
           {"time": 0.6, "value": [0, 0]}]
    return {
        "format": 1,
        "bones": [{"name": "root"}, {"name": "board", "parent": "root"},
                  {"name": "crown", "parent": "board", "position": [0, round(crown_y, 3)]}],
        "slots": slots,
        "animations": {
            "idle": {"duration": 3, "bones": {"crown": {"rotate": [
                {"time": 0, "value": -2, "curve": "inOutSine"}, {"time": 1.5, "value": 2, "curve": "inOutSine"},
                {"time": 3, "value": -2}]}}},
            # The board hops upright (a turned board would cost every one of its pictures a turned
            # drawing each frame); the crown sways on it.
            "out": {"duration": 0.6, "bones": {"board": {"translate": hop},
                                               "crown": {"rotate": [{"time": 0, "value": 4}, {"time": 0.3, "value": -4},
                                                                    {"time": 0.6, "value": 4}]}}},
        },
    }


def generate(out):
    art = assets(out) / "art" / "jungle" / "sort-amount"
    for thing, draw in DRAWINGS.items():
        write(art / f"{picture(thing)}.svg", draw())
    for pegs in RACKS:
        write(art / f"sort-amount-jungle-rack-{pegs}.svg", rack(pegs))
        write(art / f"sort-amount-jungle-crown-{pegs}.svg", crown(pegs))
        write_json(assets(out) / "skeletons" / "sort-amount" / "jungle" / f"rack-{pegs}.json", rack_skeleton(pegs),
                   comment=f"The rack with {pegs} peg(s) a row of the jungle amount game: it draws the things it takes on\n"
                           "\"s-<thing>-<n>\"; \"idle\" sways the crown, \"out\" dances. Written by tools/art (jungle).")
