"""Space: a big rocket and a little one on their launch pads, each with three portholes. Each round
brings a passenger in both sizes (an alien, an astronaut, a robot); it floats into a porthole and
looks out. At the end the shelf slides away, the fanfare sounds and the rockets light their flames
and take off, one after the other."""

from scenes.documents import box, component, obj, prefab, skeleton, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "space"
ITEM = "SortSizesSpaceItem"
BIG_SCALE, SMALL_SCALE = 0.8, 0.5  # the rockets' sizes, and so their passengers'
PASSENGERS = ("alien", "astronaut", "robot")
# The portholes and the flame on a rocket drawn at full size (tools/art/space/sort_sizes.py).
PORTHOLES = {"alien": (0.0, 1.5), "astronaut": (0.0, 0.0), "robot": (0.0, -1.5)}
FLAME_AT = (0.0, -3.86)
PAD_BELOW = -3.3  # the pad's middle under the rocket's, at full size


def rocket(size):
    """A rocket template: its box, the slot with its sound and its flame (hidden until the take-off),
    and the rocket's picture."""
    name = f"SortSizesSpaceRocket{title(size)}"
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return name, prefab(obj(name, components=[
        box((3.2 * f, 6.0 * f)),
        component("GameSortSizesSpaceSlot", skeleton=f"{name}/Flame", rocketSound="sort-sizes-space-rocket"),
    ], children=[
        obj("Flame", active=False, at=(FLAME_AT[0] * f, round(FLAME_AT[1] * f, 3)), scale=f,
            components=[skeleton("sort-sizes/space/flame", order=-1)]),
        obj("Rocket", scale=f, components=[sprite("sort-sizes-space-rocket", order=0)]),
    ]))


ROCKETS = dict((rocket(BIG), rocket(SMALL)))
BIG_ROCKET, SMALL_ROCKET = ROCKETS


def pad(at, size):
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    x, y = at
    return obj(f"Pad{title(size)}", at=(x, round(y + PAD_BELOW * f, 3)), scale=f,
               components=[sprite("sort-sizes-space-pad", order=-2)])


def thing(identifier, size):
    x, y = PORTHOLES[identifier]
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return Thing(identifier, size, (Picture(f"sort-sizes-space-{identifier}"),), (x * f, round(y * f, 3)), f)


BIG_AT, SMALL_AT = (-3.2, -0.6), (1.9, -1.45)

SPACE = Biome(
    pack=PACK, sky="#1E2B5E",
    scenery=(pad(BIG_AT, BIG), pad(SMALL_AT, SMALL)),
    slot_class="GameSortSizesSpaceSlot",
    slots=(Slot("RocketBig", BIG, BIG_AT, BIG_ROCKET), Slot("RocketSmall", SMALL, SMALL_AT, SMALL_ROCKET)),
    things=tuple(thing(identifier, size) for identifier in PASSENGERS for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in PASSENGERS),
    outro=Outro("GameSortSizesSpaceOutro", slots=("RocketSmall", "RocketBig")),  # the right one first: each backs off before it flies
    item_prefab=ITEM,
    prefabs={**ROCKETS, ITEM: item_prefab(ITEM, collider=2.0, sound_right="sort-sizes-space-put")},
)
