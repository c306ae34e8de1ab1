"""The jungle: an old tree trunk in the clearing with four knot holes; when the last piece is in, the
monkey of the main menu jumps in from the right and hops for joy beside it."""

from scenes.documents import obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, hole_slot

SLOT = "SortShapesJungleSlot"
TRUNK = (-1.2, 0.0)  # the trunk picture's middle; the holes stand 1.15 to either side of it


def knot_hole(shape, x, y):
    return Hole(shape, (TRUNK[0] + x, TRUNK[1] + y), SLOT, (HOLE,))


JUNGLE = Biome(
    pack="jungle", sky="#D7E9CF",
    scenery=(
        obj("Trunk", at=TRUNK, components=[sprite("sort-shapes-jungle-trunk", order=0)]),
        obj("Monkey", at=(2.7, -3.45), components=[skeleton("sort-shapes/jungle/monkey", order=30)]),
    ),
    prefabs={SLOT: hole_slot},
    holes=(
        knot_hole("circle", -1.15, 1.4),
        knot_hole("triangle", 1.15, 1.4),
        knot_hole("square", -1.15, -0.85),
        knot_hole("heart", 1.15, -0.85),
    ),
    rounds=(("triangle", "circle", "heart"), ("square", "triangle", "circle"), ("heart", "square", "triangle")),
    outro=Ending("GameSortShapesJungleOutro", objects={"skeleton": "Monkey"},
                 sounds={"soundMonkey": "sort-shapes-jungle-monkey"}),
)
