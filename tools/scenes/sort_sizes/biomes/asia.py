"""Asia: a big noodle bowl and a little one on the table. Each round brings an ingredient in both
sizes; it hops into its bowl with a splash and is then drawn swimming in the soup. At the end the
bowls get their lids."""

from scenes.documents import box, component, obj, prefab, skeleton, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "asia"
ITEM = "SortSizesAsiaItem"
BIG_SCALE, SMALL_SCALE = 1.0, 0.6
INGREDIENTS = ("broccoli", "chili", "onion", "noodle", "shrimp")
# Where each ingredient lands in the soup of the big bowl; the little bowl's are these times its size.
SOUP = {"broccoli": (-0.9, 1.7), "chili": (0.9, 1.7), "onion": (-0.35, 1.85), "noodle": (0.35, 1.85),
        "shrimp": (0, 1.7)}
LITTLE = 0.62  # the little bowl against the big one


def bowl(size):
    """A bowl template: its box, the slot with its two skeletons (the bowl and the soup behind the
    ingredients, the rim and the lid in front of them) and its sounds."""
    name = f"SortSizesAsiaBowl{title(size)}"
    factor = 1 if size == BIG else LITTLE
    return name, prefab(obj(name, components=[
        box((4.4 * factor, 3.6 * factor), (0, 1.5 * factor)),
        component("GameSortSizesAsiaSlot", skeletonBack=f"{name}/Back", skeletonFront=f"{name}/Front",
                  waterSound="sort-sizes-asia-water", coverSound="sort-sizes-asia-cover"),
    ], children=[
        obj("Back", components=[skeleton(f"sort-sizes/asia/bowl-{size}-back", order=0)]),
        obj("Front", components=[skeleton(f"sort-sizes/asia/bowl-{size}-front", order=10)]),
    ]))


BOWLS = dict((bowl(BIG), bowl(SMALL)))
BIG_BOWL, SMALL_BOWL = BOWLS


def thing(identifier, size):
    x, y = SOUP[identifier]
    factor = 1 if size == BIG else LITTLE
    return Thing(identifier, size, (Picture(f"sort-sizes-asia-{identifier}"),), (x * factor, y * factor),
                 BIG_SCALE if size == BIG else SMALL_SCALE)


ASIA = Biome(
    pack=PACK, sky="#EEF3E6",
    scenery=(obj("Table", at=(-1.25, -3.55), components=[sprite("asia-table", order=-10)]),),
    slot_class="GameSortSizesAsiaSlot",
    slots=(Slot("BowlBig", BIG, (-3.3, -2.75), BIG_BOWL), Slot("BowlSmall", SMALL, (1.5, -2.75), SMALL_BOWL)),
    things=tuple(thing(identifier, size) for identifier in INGREDIENTS for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in INGREDIENTS),
    outro=Outro("GameSortSizesAsiaOutro", slots=("BowlBig", "BowlSmall")),
    item_prefab=ITEM,
    prefabs={**BOWLS, ITEM: item_prefab(ITEM, collider=1.8)},
)
