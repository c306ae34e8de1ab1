"""The Wild West sort-by-type game: hats that go onto the pegs of a hat stand and horses that go into
a corral. The hats are lively things that sway on their pegs; the horses are skeletons of their own
(wild_west/horses.py)."""

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, WHITE
from common.lively import HANG, Drawing, write_things
from common.rigged import write_rigged
from common.shades import painted
from common.svg import centred, circle, ellipse, group, path, rect

from . import horses
from .palette import BROWN, COLOURS, shades

PACK = "wild-west"
HAT_SCALE = 0.85  # the hats are drawn 190 units wide; on the stand they are about 1.6 units
HAT = 190         # the square every hat is drawn in, about its middle
WEST_ORANGE = "#e86b0d"
WEST_LIGHTBROWN = "#a37045"


def cowboy(c):
    """The cowboy hat: a brim curling up at both sides and a dented crown with a band."""
    brim = "M-84 8 C-90 -14 -70 -14 -56 -4 C-30 10 30 10 56 -4 C70 -14 90 -14 84 8 C78 30 40 40 0 40 C-40 40 -78 30 -84 8 Z"
    crown = "M-44 4 C-48 -30 -40 -56 -24 -62 C-14 -66 -8 -54 0 -54 C8 -54 14 -66 24 -62 C40 -56 48 -30 44 4 C28 12 -28 12 -44 4 Z"
    return [path(brim, c.base, PLUM, 6), path("M-76 14 C-60 32 60 32 76 14 C70 30 40 38 0 38 C-40 38 -70 30 -76 14 Z",
                                              c.shadow),
            path(crown, c.base, PLUM, 6), path("M24 -58 C36 -50 42 -28 40 0 C32 4 24 6 16 7 C22 -18 24 -40 24 -58 Z",
                                               c.shadow),
            path("M-44 -14 C-20 -6 20 -6 44 -14 L44 4 C28 12 -28 12 -44 4 Z", c.deep, PLUM, 4),
            path("M-30 -46 C-36 -34 -38 -24 -38 -20", stroke=c.light, width=7),
            path("M-74 0 C-66 -6 -60 -4 -54 0", stroke=c.light, width=6)]


def sombrero(c, trim):
    brim = "M-92 20 C-92 0 -50 -4 0 -4 C50 -4 92 0 92 20 C92 36 50 44 0 44 C-50 44 -92 36 -92 20 Z"
    crown = "M-34 10 C-36 -30 -22 -66 0 -66 C22 -66 36 -30 34 10 Z"
    return [path(brim, c.base, PLUM, 6), path("M-84 26 C-50 40 50 40 84 26 C74 38 40 44 0 44 C-40 44 -74 38 -84 26 Z",
                                              c.shadow),
            path("M-80 18 C-40 30 40 30 80 18", stroke=trim, width=7),
            path(crown, c.base, PLUM, 6), path("M-34 -10 C-12 -2 12 -2 34 -10 L34 10 C12 16 -12 16 -34 10 Z", trim, PLUM, 4),
            *[circle(x, -4, 4, WHITE) for x in (-20, 0, 20)],
            path("M-14 -54 C-22 -40 -24 -28 -24 -20", stroke=c.light, width=7)]


def top_hat(c, band):
    return [ellipse(0, 30, 70, 18, c.base, PLUM, 6), ellipse(0, 36, 60, 10, c.shadow),
            path("M-40 30 L-44 -56 C-44 -64 44 -64 44 -56 L40 30 C20 38 -20 38 -40 30 Z", c.base, PLUM, 6),
            path("M22 -54 L20 28 C28 26 34 24 40 20 L44 -56 Z", c.shadow),
            path("M-41 4 C-20 12 20 12 41 4 L40 24 C20 32 -20 32 -40 24 Z", band, PLUM, 4),
            ellipse(0, -58, 44, 10, c.light, PLUM, 6),
            path("M-30 -40 L-28 -4", stroke=c.light, width=7)]


def straw_hat(c, ribbon):
    brim = "M-90 14 C-90 -4 -50 -12 0 -12 C50 -12 90 -4 90 14 C90 30 50 38 0 38 C-50 38 -90 30 -90 14 Z"
    weave = [path(f"M{-r} {12 + k * 2} C{-r / 2} {20 + k * 4} {r / 2} {20 + k * 4} {r} {12 + k * 2}", stroke=c.shadow,
                  width=4) for k, r in enumerate((80, 66, 50))]
    return [path(brim, c.base, PLUM, 6), *weave,
            path("M-44 4 C-46 -36 -26 -54 0 -54 C26 -54 46 -36 44 4 Z", c.base, PLUM, 6),
            path("M-44 -12 C-20 -4 20 -4 44 -12 L44 4 C20 12 -20 12 -44 4 Z", ribbon, PLUM, 4),
            *[circle(34 + dx, -6 + dy, 9, "#ff8fa8", PLUM, 4) for dx, dy in ((0, -8), (8, 2), (-8, 2))],
            circle(34, -3, 5, "#ffe36b"),
            path("M-26 -40 C-32 -30 -34 -22 -34 -16", stroke=c.light, width=7)]


HATS = {
    "cowboy-hat": lambda: cowboy(shades("#b8773a", BROWN)),
    "red-cowboy-hat": lambda: cowboy(COLOURS["red"]),
    "sombrero": lambda: sombrero(COLOURS["yellow"], WEST_ORANGE),
    "top-hat": lambda: top_hat(painted("#5a4c6b"), COLOURS["red"].base),
    "straw-hat": lambda: straw_hat(painted("#f0d48a"), COLOURS["blue"].base),
}

STAND_SCALE = 0.85
STAND_W, STAND_H = 374, 640
PEGS = ((0, -300), (-130, -170), (130, -170), (-150, 0), (150, 0))  # the pegs as drawn, from the stand's middle


def knobs():
    """Where each peg's knob is, in world units from the stand's middle (y up): a hat hangs there."""
    ends = [(0, -332)] + [(x * 0.86, y - 36) for x, y in PEGS[1:]]
    return [(round(x * STAND_SCALE / 100, 3), round(-y * STAND_SCALE / 100, 3)) for x, y in ends]


def stand():
    """A wooden hat stand: a post on three feet with five pegs, each ending in a round knob."""
    wood = shades(WEST_LIGHTBROWN, BROWN)
    out = [path("M0 300 L-120 350 M0 300 L120 350 M0 300 L0 356", stroke=PLUM, width=34),
           path("M0 300 L-120 350 M0 300 L120 350 M0 300 L0 356", stroke=wood.base, width=22)]
    out += [rect(-18, -320, 36, 630, 18, wood.base, PLUM, 6), rect(4, -300, 8, 590, 4, wood.shadow)]
    for x, y in PEGS[1:]:
        end = (x * 0.86, y - 36)
        out += [path(f"M0 {y + 30} Q{x * 0.5} {y + 20} {end[0]} {end[1]}", stroke=PLUM, width=26),
                path(f"M0 {y + 30} Q{x * 0.5} {y + 20} {end[0]} {end[1]}", stroke=wood.base, width=14),
                circle(end[0], end[1], 14, wood.light, PLUM, 5)]
    out.append(circle(0, -332, 24, wood.light, PLUM, 6))
    return centred(STAND_W, STAND_H, [group(out, f"scale({STAND_SCALE})")])


FENCE_W = 440
FENCES = {"fence": (150, (-38, 10)), "front-fence": (110, (-20,))}  # the corral's back and front: height, rails


def fence(height, rails):
    """A corral fence seen from the front, `height` tall: round-topped posts and rails at the heights
    `rails` (from the picture's middle, each 24 units thick)."""
    wood = shades(mix(BROWN, "#e8c89a", 0.35), BROWN)
    bottom, top = height / 2 - 6, 18 - height / 2
    posts = [path(f"M{x - 15} {bottom} L{x - 15} {top + 14} Q{x} {top - 2} {x + 15} {top + 14} L{x + 15} {bottom} Z",
                  wood.base, PLUM, 6) for x in (-184, -61, 61, 184)]
    boards = [rect(-212, y, 424, 24, 10, wood.light, PLUM, 6) for y in rails]
    grain = [path(f"M-184 {y + 12} L184 {y + 12}", stroke=wood.base, width=4) for y in rails]
    return centred(FENCE_W, height, [*posts, *boards, *grain])


def ground():
    """The corral's trodden ground, a flat oval the horses stand on."""
    earth = "#e8c996"
    return centred(480, 280, [ellipse(0, 0, 234, 130, earth), ellipse(-70, -40, 70, 20, mix(earth, WHITE, 0.3)),
                              *[ellipse(x, y, 16, 6, mix(earth, BROWN, 0.25)) for x, y in ((90, 40), (-120, 50),
                                                                                         (40, -70), (150, -20))]])


PACES = {"chestnut": 1.0, "black": 1.1, "palomino": 0.93, "spotted": 1.05}


def generate(out):
    """Writes the sort-by-type pictures and the horses' skeletons under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-types"
    hats = {name: Drawing([group(draw(), f"translate({HAT // 2} {HAT // 2})")], HANG) for name, draw in HATS.items()}
    write_things(out, PACK, hats, HAT_SCALE, HAT)
    pictures = {f"sort-types-{PACK}-{name}": fence(*shape) for name, shape in FENCES.items()}
    pictures.update({f"sort-types-{PACK}-hat-stand": stand(), f"sort-types-{PACK}-ground": ground()})
    for coat, pace in PACES.items():
        write_rigged(out, PACK, f"{coat}-horse", horses.parts(coat), horses.animations(pace))
    for name, text in pictures.items():
        write(art / f"{name}.svg", text)
