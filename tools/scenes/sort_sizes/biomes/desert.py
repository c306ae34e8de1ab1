"""Desert: a big sand garden and a little one. Each round brings a cactus, or a little group of them,
in both sizes; every plant of it slides into its own place in the garden and casts its shadow
there. The size game's desert has no outro of its own: the shelf slides away with the fanfare."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "desert"
ITEM = "SortSizesDesertItem"
BIG_SCALE, SMALL_SCALE = 1.05, 0.58
SHADOW = "sort-types-desert-shadow"
SHADE = (0, -0.82)  # where a plant's shadow lies under it
LITTLE = 0.6         # the little garden against the big one


def plant(picture, at=(0, 0), scale=None, place_at=(0, 0)):
    return Picture(f"sort-types-desert-{picture}", at=at, scale=scale, place_at=place_at, shadow=(SHADOW, SHADE))


# Each thing's plants, each with its place in the shelf's item and in the garden (thing units).
PLANTS = {
    "saguaro": (plant("saguaro"),),
    "barrels": (plant("barrel-cactus"),
                plant("barrel-cactus", at=(-0.5, -0.5), scale=0.5, place_at=(-0.95, -0.35)),
                plant("barrel-cactus", at=(0.5, -0.5), scale=0.5, place_at=(0.95, -0.35))),
    "cacti": (plant("cactus-cluster"),
               plant("prickly-pear", at=(-0.55, -0.5), scale=0.42, place_at=(-1.1, -0.45)),
               plant("prickly-pear", at=(0.55, -0.5), scale=0.42, place_at=(1.1, -0.45)),
               plant("barrel-cactus", at=(-0.55, 0.5), scale=0.36, place_at=(-0.7, 0.6)),
               plant("barrel-cactus", at=(0.55, 0.5), scale=0.36, place_at=(0.7, 0.6))),
}
# Where each thing stands in the big garden; in the little one these times its size.
BEDS = {"saguaro": (-1.5, 0.75), "barrels": (1.4, 0.5), "cacti": (0.0, 0.05)}


def garden(size):
    """A garden template: its box, the slot, and the garden's sand bed."""
    name = f"SortSizesDesertGarden{title(size)}"
    f = 1 if size == BIG else LITTLE
    return name, prefab(obj(name, components=[
        box((5.4 * f, 4.0 * f), (0, 0.9 * f)),
        component("GameSortSizesDesertSlot"),
    ], children=[obj("Bed", components=[sprite(f"sort-sizes-desert-garden-{size}", order=0)])]))


GARDENS = dict((garden(BIG), garden(SMALL)))
BIG_GARDEN, SMALL_GARDEN = GARDENS


def thing(identifier, size):
    x, y = BEDS[identifier]
    f = 1 if size == BIG else LITTLE
    return Thing(identifier, size, PLANTS[identifier], (round(x * f, 3), round(y * f, 3)),
                 BIG_SCALE if size == BIG else SMALL_SCALE)


DESERT = Biome(
    pack=PACK, sky="#F6E7C8",
    slot_class="GameSortSizesDesertSlot",
    slots=(Slot("GardenBig", BIG, (-3.2, -2.9), BIG_GARDEN), Slot("GardenSmall", SMALL, (1.8, -3.1), SMALL_GARDEN)),
    things=tuple(thing(identifier, size) for identifier in PLANTS for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in PLANTS),
    outro=Outro("RightShelfOutro"),
    item_prefab=ITEM,
    prefabs={**GARDENS,
             ITEM: item_prefab(ITEM, collider=1.85, sound_right="sort-types-desert-cactus", shadow=(SHADOW, SHADE))},
)
