"""Arctic: a big sled and a little one on the snow, for the polar bear and its cub. Each round brings
a thing in both sizes; at the end the things are taken and the bear and the cub pop up and dance."""

from scenes.documents import box, component, obj, prefab, skeleton, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "arctic"
ITEM = "SortSizesArcticItem"
BIG_SCALE, SMALL_SCALE = 1.15, 0.6
# The counterparts' places on each sled: three things side by side on its deck.
DECK = {BIG: ((-1.5, 1.25), (0, 1.25), (1.5, 1.25)), SMALL: ((-0.8, 0.72), (0, 0.72), (0.8, 0.72))}
THINGS = ("fish", "hat", "mittens")
PICTURES = {"fish": "sort-types-arctic-fish-blue", "hat": "sort-types-arctic-hat-red",
            "mittens": "sort-types-arctic-mittens-yellow"}


def sled(size, collider, offset, animal):
    """A sled template: its box, the slot with the animal that stands behind the sled (shown at the
    end), and the sled's picture."""
    name = f"SortSizesArcticSled{title(size)}"
    return name, prefab(obj(name, components=[
        box(collider, offset),
        component("GameSortSizesArcticSlot", skeleton=f"{name}/Animal"),
    ], children=[
        obj("Animal", active=False, at=(0, -0.1), components=[skeleton(f"sort-sizes/arctic/{animal}", order=0)]),
        obj("Sled", components=[sprite(f"sort-sizes-arctic-sled-{size}", order=1)]),
    ]))


SLEDS = dict((sled(BIG, (4.8, 3.6), (0, 1.0), "bear"), sled(SMALL, (2.9, 2.3), (0, 0.6), "cub")))
BIG_SLED, SMALL_SLED = SLEDS


def thing(identifier, size, place):
    return Thing(identifier, size, (Picture(PICTURES[identifier]),), place,
                 BIG_SCALE if size == BIG else SMALL_SCALE)


ARCTIC = Biome(
    pack=PACK, sky="#DCEFF7",
    slot_class="GameSortSizesArcticSlot",
    slots=(Slot("SledBig", BIG, (-3.3, -2.4), BIG_SLED), Slot("SledSmall", SMALL, (2.2, -2.9), SMALL_SLED)),
    things=tuple(thing(identifier, size, DECK[size][k]) for k, identifier in enumerate(THINGS) for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in THINGS),
    outro=Outro("GameSortSizesArcticOutro", slots=("SledBig", "SledSmall")),
    item_prefab=ITEM,
    prefabs={**SLEDS, ITEM: item_prefab(ITEM, collider=1.75)},
)
