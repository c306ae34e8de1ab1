"""The sea: a sunken treasure chest on the sand with four holes along its front; when the last piece
is in, two round fish pop up over the chest and swim off, one to either side."""

from scenes.documents import obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, hole_slot

SLOT = "SortShapesSeaSlot"
CHEST = (-1.0, -1.4)  # the chest picture's middle; the holes stand in a row 0.8 below it


def chest_hole(shape, x):
    return Hole(shape, (CHEST[0] + x, CHEST[1] - 0.8), SLOT, (HOLE,))


def fish(name, side, at):
    return obj(name, at=at, components=[skeleton(f"sort-shapes/sea/fish-{side}", order=30)])


SEA = Biome(
    pack="sea", sky="#ADD6E4",
    scenery=(
        obj("Chest", at=CHEST, components=[sprite("sort-shapes-sea-chest", order=0)]),
        fish("FishLeft", "left", (-3.4, 2.3)),
        fish("FishRight", "right", (1.2, 2.8)),
    ),
    prefabs={SLOT: hole_slot},
    holes=(chest_hole("star", -3.45), chest_hole("heart", -1.15), chest_hole("diamond", 1.15),
           chest_hole("square", 3.45)),
    rounds=(("heart", "star", "square"), ("diamond", "heart", "star"), ("square", "diamond", "heart")),
    outro=Ending("GameSortShapesSeaOutro", objects={"skeletonLeft": "FishLeft", "skeletonRight": "FishRight"},
                 sounds={"soundAppear": "sort-shapes-sea-appear"}),
)
