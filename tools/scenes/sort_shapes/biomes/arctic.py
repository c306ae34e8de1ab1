"""The Arctic: an ice-block wall on the snow with four holes; when the last piece is in, a penguin, a
polar bear and a seal cub pop up on top of the wall and dance."""

from scenes.documents import obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, hole_slot

SLOT = "SortShapesArcticSlot"
WALL_TOP = 1.25  # where the cubs stand: the top of the wall's snow cap
CUBS = {"Penguin": -4.2, "Bear": -1.1, "Seal": 2.0}


def cub(name, x):
    return obj(name, at=(x, WALL_TOP), components=[
        skeleton(f"sort-shapes/arctic/{name.lower()}", order=30, idle="idle"),
    ])


ARCTIC = Biome(
    pack="arctic", sky="#DCEFF7",
    scenery=(
        obj("Wall", at=(-1.1, -1.4), components=[sprite("sort-shapes-arctic-wall", order=0)]),
        *(cub(name, x) for name, x in CUBS.items()),
    ),
    prefabs={SLOT: hole_slot},
    holes=(
        Hole("circle", (-4.3, -0.4), SLOT, (HOLE,)),
        Hole("triangle", (-2.1, -2.65), SLOT, (HOLE,)),
        Hole("star", (0.1, -0.4), SLOT, (HOLE,)),
        Hole("moon", (2.3, -2.65), SLOT, (HOLE,)),
    ),
    rounds=(("circle", "star", "triangle"), ("moon", "circle", "star"), ("triangle", "moon", "circle")),
    outro=Ending("GameSortShapesArcticOutro", objects={"skeletons": list(CUBS)},
                 sounds={"soundAppear": "sort-shapes-arctic-appear"}),
)
