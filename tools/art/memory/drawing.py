"""The memory game's pictures, in world units of 100 SVG units: the cell every pack shares (a soft
socket the covers and items sit in, whose size is the cell's), and for a biome its two covers, three
items, the slot the found items fly into and the burst's particle."""

from common.colour import mix
from common.house import OUTLINE, PLUM, WHITE
from common.marks import mark
from common.svg import document, group, num, path, rect

from gallery import things

CELL = 110      # a cell: 1.1 world units, a touch target larger than a finger's 1 unit
COVER = 110     # a cover hides the whole cell
ITEM = 96       # an item inside the cell
SLOT = 116      # a slot, larger than the item that flies in at 0.9 of its size
PARTICLE = 40
CORNER = 22


def _rounded(size, inset, corner):
    """The path of a square `size` wide with rounded corners, `inset` in from the picture's edge."""
    a, b, r = num(inset), num(size - inset), corner
    near, far = num(inset + r), num(size - inset - r)
    return (f"M{near} {a} H{far} Q{b} {a} {b} {near} V{far} Q{b} {b} {far} {b} H{near} Q{a} {b} {a} {far} "
            f"V{near} Q{a} {a} {near} {a} Z")


def cell():
    """A faint socket: the cell shows it empty, before its item shows and after it is opened."""
    edge = OUTLINE / 2
    return document(CELL, CELL, [
        path(_rounded(CELL, edge, CORNER), fill=PLUM, fill_opacity=0.12),
        path(_rounded(CELL, edge + 6, CORNER - 6), fill=WHITE, fill_opacity=0.28),
        path(_rounded(CELL, edge, CORNER), stroke=PLUM, width=3, stroke_opacity=0.25),
    ])


def cover(paint, motif):
    """A card in the biome's colour: a lit face over its shadow, a pale rim and the white `motif`."""
    edge = OUTLINE / 2
    middle = COVER / 2
    return document(COVER, COVER, [
        path(_rounded(COVER, edge, CORNER), fill=paint.shadow),
        path(_rounded(COVER - 8, edge, CORNER - 2), fill=paint.base),
        path(_rounded(COVER, edge + 9, CORNER - 9), stroke=mix(paint.base, WHITE, 0.45), width=4),
        rect(edge + 16, edge + 12, 26, 8, rx=4, fill=WHITE, fill_opacity=0.35),
        *mark(motif, middle, middle - 3, 24, WHITE, 4),
        path(_rounded(COVER, edge, CORNER), stroke=PLUM, width=OUTLINE),
    ])


def item(pack, kind, colour):
    """The biome's thing, as the gallery draws it, brought into the item's box."""
    scale = ITEM / things.BOX
    return document(ITEM, ITEM, [group(things.thing(pack, kind, colour), f"scale({scale:.4f})")])


def slot(paint):
    """A round-cornered tray tinted with the biome's colour, its hollow where the item lands."""
    edge = OUTLINE / 2
    return document(SLOT, SLOT, [
        path(_rounded(SLOT, edge, CORNER + 4), fill=mix(paint.light, WHITE, 0.5)),
        path(_rounded(SLOT, edge + 12, CORNER - 6), fill=mix(paint.base, WHITE, 0.55)),
        path(_rounded(SLOT, edge + 12, CORNER - 6), stroke=paint.shadow, width=3, stroke_opacity=0.6),
        path(_rounded(SLOT, edge, CORNER + 4), stroke=PLUM, width=OUTLINE - 1),
    ])


def particle(shape, paint):
    """One piece of the burst: the mark `shape` in the biome's colour with a thin plum edge."""
    return document(PARTICLE, PARTICLE, mark(shape, PARTICLE / 2, PARTICLE / 2, PARTICLE / 2 - 3, paint.base, 3))
