"""The things of every biome, drawn by the biome's own package and brought to one shape: a list of
SVG elements in a 180 x 180 box with its middle at (90, 90), wearing its colour's mark."""

from common.marks import MARK_OF, badge
from common.svg import group

import arctic.items
import arctic.palette
import asia.items
import asia.palette
import city.palette
import city.toys
import desert.items
import desert.palette
import jungle.fruits
import jungle.palette
import sea.items
import sea.palette
import space.items
import space.palette
import wild_west.items
import wild_west.palette

BOX = 180  # the box every thing is drawn in


def _arctic(kind, colour):
    paint = arctic.palette.COLOURS[colour]
    return arctic.items.KINDS[kind](paint.base, paint.shadow, MARK_OF[colour])


def _asia(kind, colour):
    return asia.items.KINDS[kind](asia.palette.COLOURS[colour], colour)


def _city(kind, colour):
    return city.toys.TOYS[kind](city.palette.COLOURS[colour], MARK_OF[colour])


def _desert(kind, colour):
    parts = desert.items.LOADS[kind](desert.palette.COLOURS[colour], MARK_OF[colour], 1)
    return [element for part in parts for element in part.elements]


def _jungle(kind, colour):
    shades = jungle.palette.COLOURS[colour]
    fruit = [*jungle.fruits.KINDS[kind](shades),
             *badge(MARK_OF[colour], *jungle.fruits.BADGE_AT, jungle.fruits.BADGE_RADIUS, shades.base, 5)]
    return [group(fruit, f"translate({BOX // 2} {BOX // 2})")]


def _sea(kind, colour):
    """The sea's pictures come as whole documents: their elements are the lines inside the root."""
    text = sea.items.ITEMS[kind](sea.palette.COLOURS[colour], MARK_OF[colour])
    return text.strip().splitlines()[1:-1]


def _space(kind, colour):
    return [element for _, part in space.items.KINDS[kind](colour)["parts"] for element in part]


def _wild_west(kind, colour):
    inset = (BOX - wild_west.items.ITEM) / 2
    drawing = wild_west.items.ITEMS[kind](wild_west.palette.COLOURS[colour], MARK_OF[colour])
    return [group(drawing, f"translate({inset:g} {inset:g})")]


DRAWERS = {"arctic": _arctic, "asia": _asia, "city": _city, "desert": _desert, "jungle": _jungle, "sea": _sea,
           "space": _space, "wild-west": _wild_west}


PALETTES = {"arctic": arctic.palette.COLOURS, "asia": asia.palette.COLOURS, "city": city.palette.COLOURS,
            "desert": desert.palette.COLOURS, "jungle": jungle.palette.COLOURS, "sea": sea.palette.COLOURS,
            "space": space.palette.COLOURS, "wild-west": wild_west.palette.COLOURS}


def paint(pack, colour):
    """The shades of the sorting colour `colour` of the biome `pack`."""
    return PALETTES[pack][colour]


def thing(pack, kind, colour):
    """The elements of the thing `kind` of the biome `pack` in its sorting colour `colour`."""
    return DRAWERS[pack](kind, colour)
