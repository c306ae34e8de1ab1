"""The Desert: a round star piñata hangs on a rope from a beam and rocks gently; its holes are cut in
its belly and rock with it (the slots' drop boxes stay where the holes hang at rest). At the end the
holes fade and the piñata bursts, scattering sweets."""

from scenes.documents import obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE_ORDER, drop_slot
from scenes.sorting import title

SLOT = "SortShapesDesertSlot"
BEAM = (-1.1, 4.7)   # where the rope hangs from, the point the piñata rocks about
DROP = 5.6           # from the beam down to the piñata's middle (its rope is 3 long, the ball 2.6 round)
MIDDLE = (BEAM[0], BEAM[1] - DROP)
HOLES = {"heart": (-2.2, 0.2), "star": (0.0, 0.2), "diamond": (-2.2, -2.0), "moon": (0.0, -2.0)}
PINATA = "PinataHolder/Pinata"


def hole_name(shape):
    return "Hole" + title(shape)


def pinata():
    """The rocking holder with the rope and the piñata, the holes drawn on its belly."""
    holes = [obj(hole_name(shape), at=(x - MIDDLE[0], y - MIDDLE[1]),
                 components=[sprite(f"sort-shapes-desert-{shape}-hole", order=HOLE_ORDER)])
             for shape, (x, y) in HOLES.items()]
    return obj("PinataHolder", at=BEAM, children=[
        obj("Rope", at=(0, -1.5), components=[sprite("sort-shapes-desert-rope", order=1)]),
        obj("Pinata", at=(0, -DROP), components=[skeleton("sort-shapes/desert/pinata", order=2, idle="idle")],
            children=holes),
    ])


DESERT = Biome(
    pack="desert", sky="#DCECEA",
    scenery=(pinata(), obj("Beam", at=BEAM, components=[sprite("sort-shapes-desert-beam", order=5)])),
    prefabs={SLOT: drop_slot},
    holes=tuple(Hole(shape, at, SLOT) for shape, at in HOLES.items()),
    rounds=(("heart", "star", "moon"), ("diamond", "heart", "star"), ("moon", "diamond", "heart")),
    outro=Ending("GameSortShapesDesertOutro", objects={
        "skeleton": PINATA, "penataHolder": "PinataHolder",
        "slots": [f"{PINATA}/{hole_name(shape)}" for shape in HOLES],
    }, sounds={"soundEnd": "sort-shapes-desert-end"}),
)
