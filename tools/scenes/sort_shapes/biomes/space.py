"""Space: a chubby rocket on its launch pad whose four portholes are the holes; when the last piece is
in, an alien pops up beside the pad and waves, and the rocket flies off with the holes and all."""

from scenes.documents import obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, hole_slot

SLOT = "SortShapesSpaceSlot"
ROCKET = "Rocket"


def porthole(shape, x, y):
    """A hole in the rocket, placed from the rocket picture's middle."""
    return Hole(shape, (x, y), SLOT, (HOLE,))


SPACE = Biome(
    pack="space", sky="#1E2B5E",
    scenery=(
        obj("Pad", at=(-1.4, -3.85), components=[sprite("sort-shapes-space-pad", order=-1)]),
        obj(ROCKET, at=(-1.4, 0.3), components=[sprite("sort-shapes-space-rocket", order=0)], children=[
            obj("Flame", at=(0, -3.8), components=[skeleton("sort-shapes/space/flame", order=-2, idle="idle")]),
        ]),
        obj("Alien", at=(3.4, -3.2), components=[skeleton("sort-shapes/space/alien", order=30)]),
    ),
    holder=ROCKET,
    prefabs={SLOT: hole_slot},
    holes=(porthole("circle", -1.22, 1.1), porthole("star", 1.22, 1.1), porthole("heart", -1.22, -1.25),
           porthole("triangle", 1.22, -1.25)),
    rounds=(("star", "circle", "heart"), ("triangle", "star", "circle"), ("heart", "triangle", "star")),
    outro=Ending("GameSortShapesSpaceOutro", objects={"skeleton": "Alien", "rocket": ROCKET},
                 sounds={"soundAppear": "sort-shapes-space-appear"}),
)
