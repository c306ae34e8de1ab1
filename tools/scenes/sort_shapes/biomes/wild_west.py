"""The Wild West: a covered wagon on the street with four holes along its side; when the last piece
is in, the shelf slides away and the fanfare plays (the biome has no outro of its own)."""

from scenes.documents import obj, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, hole_slot

SLOT = "SortShapesWildWestSlot"
WAGON = (-0.9, -0.6)  # the wagon picture's middle; the holes stand in a row 0.6 below it


def wagon_hole(shape, x):
    return Hole(shape, (WAGON[0] + x, WAGON[1] - 0.6), SLOT, (HOLE,))


WILD_WEST = Biome(
    pack="wild-west", sky="#E6EBE3",
    scenery=(obj("Wagon", at=WAGON, components=[sprite("sort-shapes-wild-west-wagon", order=0)]),),
    prefabs={SLOT: hole_slot},
    holes=(wagon_hole("star", -3.45), wagon_hole("triangle", -1.15), wagon_hole("diamond", 1.15),
           wagon_hole("circle", 3.45)),
    rounds=(("triangle", "star", "circle"), ("diamond", "triangle", "star"), ("circle", "diamond", "triangle")),
    outro=Ending("RightShelfOutro"),
)
