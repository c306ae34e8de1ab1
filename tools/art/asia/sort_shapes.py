"""The Asia shape game: a little two-storey house with a curved roof whose windows and round door are
the holes. Each opening has two paper shutters that fold open on their outer hinges while a piece
flies in; at the end warm light comes on behind the paper of three windows.

Pictures go to art/asia/sort-shapes/. The shutters are the left and right halves of the opening: the
picture of a shutter is centred half an opening away from its hinge (SHUTTER_REACH), so that a
shutter object standing on the hinge folds about it."""

from common.house import PLUM
from common.pieces import HOLE_ROOM, PIECE, pieces_and_holes, shape_path, shutter, write_pictures
from common.shades import Shades
from common.svg import centred, circle, document, outlined, path, rect

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT, COLOURS, TEA

OPENING = PIECE * HOLE_ROOM  # an opening's width; every shape here is as wide as its box
PAINT = {"circle": Shades.mixed(TEA, ("#3f6b2a", 0.35), ("#ffffff", 0.45)), "square": COLOURS["blue"],
         "star": COLOURS["yellow"], "heart": COLOURS["red"]}
WOOD = Shades(BROWN_LIGHT, BROWN, "#c9a05e")
PAPER = Shades("#fff6dc", COLOURS["red"].base, "#ffffff")
INSIDE, DEEP = "#6b4520", "#3e2709"
LIGHT = "#ffd45c"
ROOF = Shades("#3d8f8a", "#2a6663", "#74c2bb")
SHUTTER_REACH = OPENING / 2  # from a shutter's hinge to the opening's middle line


def house():
    """The house around its middle (the scene stands it at (-1.1, -0.5)): the lower floor with posts,
    the eaves, the upper floor and its roof with curled tips, and steps to the round door."""
    wall = BEIGE
    elements = [
        rect(-440, 40, 880, 330, 16, BEIGE_SHADOW, PLUM, 6),
        rect(-432, 48, 864, 314, 12, wall),
        *(rect(x - 16, 40, 32, 330, 8, BROWN, PLUM, 5) for x in (-440, -260, 60, 424)),
        rect(-460, 352, 920, 30, 10, BROWN_DARK, PLUM, 5),
        rect(-190, -240, 380, 270, 14, BEIGE_SHADOW, PLUM, 6),
        rect(-182, -232, 364, 254, 10, wall),
        *(rect(x - 14, -240, 28, 280, 8, BROWN, PLUM, 5) for x in (-190, 176)),
        rect(-200, -250, 400, 26, 8, BROWN_DARK, PLUM, 5),
    ]
    elements += roof(-500, 500, 40, -40, 30)
    elements += roof(-290, 290, -240, -360, 26)
    elements += [rect(-120, 350, 240, 22, 8, "#b9a27a", PLUM, 5), rect(-150, 368, 300, 24, 8, "#a38a62", PLUM, 5)]
    return centred(1060, 820, elements)


def roof(left, right, bottom, top, curl):
    """A curved tiled roof from `left` to `right`, its eaves at `bottom` lifting into curled tips."""
    mid = (left + right) / 2
    body = (f"M{left - curl} {bottom - curl} Q{left + 40} {bottom} {left + 80} {bottom} H{right - 80} "
            f"Q{right - 40} {bottom} {right + curl} {bottom - curl} "
            f"Q{right - 60} {bottom - 40} {right - 110} {top + 30} "
            f"Q{mid} {top - 10} {left + 110} {top + 30} Q{left + 60} {bottom - 40} {left - curl} {bottom - curl} Z")
    tiles = "".join(f"M{x} {top + 40} Q{x + (x - mid) * 0.08} {(top + bottom) / 2} {x + (x - mid) * 0.15} {bottom - 8} "
                    for x in range(int(left) + 140, int(right) - 100, 70))
    return [path(body, ROOF.shadow), path(body, ROOF.base, transform="translate(0 -8) scale(1 0.96)"),
            path(tiles, stroke=ROOF.shadow, width=6), outlined(body, "none"),
            circle(mid, top + 12, 16, LIGHT, PLUM, 5)]


def shutter_picture(shape, side):
    """One shutter, its picture's middle half an opening from the hinge (left or right)."""
    knob = circle(-side * OPENING * 0.1, 0, OPENING * 0.04, BROWN, PLUM, 4)
    elements = shutter(shape, PIECE, side, PAPER, [knob])
    width, height = SHUTTER_REACH + 10, OPENING + 20
    x = -SHUTTER_REACH - 5 if side < 0 else -5
    return document(width, height, elements, (x, -height / 2, width, height))


def light(shape):
    """Warm light through a window's closed paper shutters."""
    return centred(OPENING + 20, OPENING + 20, [
        path(shape_path(shape, OPENING * 0.94), "#ffe27a", fill_opacity=0.6),
        path(shape_path(shape, OPENING * 0.6), "#fffbe6", fill_opacity=0.75),
    ])


def glow():
    """The glow of a lit window on the wall round it."""
    return centred(300, 300, [circle(0, 0, r, LIGHT, fill_opacity=0.14) for r in (145, 120, 100)])


def pictures():
    out = {"sort-shapes-asia-house": house(), "sort-shapes-asia-glow": glow()}
    out.update(pieces_and_holes("asia", PAINT, WOOD, INSIDE, DEEP))
    for shape in PAINT:
        out[f"sort-shapes-asia-{shape}-shutter-left"] = shutter_picture(shape, -1)
        out[f"sort-shapes-asia-{shape}-shutter-right"] = shutter_picture(shape, 1)
        out[f"sort-shapes-asia-{shape}-light"] = light(shape)
    return out


def generate(out):
    write_pictures(out, "asia", pictures())
