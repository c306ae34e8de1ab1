"""Wild West: a big rowing boat and a little one on the river, bobbing on the water. Each round brings
a piece of cargo in both sizes (a barrel, a crate, a sack); it hops into its boat. At the end the oars
start to row and the boats glide off to the right, one after the other, with the fanfare."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "wild-west"
ITEM = "SortSizesWildWestItem"
BIG_SCALE, SMALL_SCALE = 0.9, 0.55  # the boats' sizes, and so their cargo's
CARGO = ("barrel", "crate", "sack")
# Where the cargo and the oar sit in a boat drawn at full size (tools/art/wild_west/sort_sizes.py).
CARGO_AT = {"barrel": (-1.4, 0.55), "crate": (0.0, 0.55), "sack": (1.35, 0.5)}
OAR_AT = (2.35, 0.3)


def boat(size):
    """A boat template: its box, the slot with its oar and the holder that bobs, and in the holder the
    boat's inside (behind the cargo), its side (in front of it) and the oar."""
    name = f"SortSizesWildWestBoat{title(size)}"
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return name, prefab(obj(name, components=[
        box((5.6 * f, 3.0 * f), (0, 0.6 * f)),
        component("GameSortSizeWildWestSlot", paddle=f"{name}/Holder/Paddle", boatHolder=f"{name}/Holder"),
    ], children=[obj("Holder", children=[
        obj("Back", scale=f, components=[sprite("sort-sizes-wild-west-boat-back", order=0)]),
        obj("Paddle", at=(OAR_AT[0] * f, round(OAR_AT[1] * f, 3)), turn=0, scale=f,
            components=[sprite("sort-sizes-wild-west-oar", order=1)]),
        obj("Front", scale=f, components=[sprite("sort-sizes-wild-west-boat-front", order=5)]),
    ])]))


BOATS = dict((boat(BIG), boat(SMALL)))
BIG_BOAT, SMALL_BOAT = BOATS


def thing(identifier, size):
    x, y = CARGO_AT[identifier]
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return Thing(identifier, size, (Picture(f"sort-sizes-wild-west-{identifier}"),), (round(x * f, 3), round(y * f, 3)),
                 f)


WILD_WEST = Biome(
    pack=PACK, sky="#E6EBE3",
    scenery=(obj("River", at=(0, -3.2), components=[sprite("sort-sizes-wild-west-river", order=-5)]),),
    slot_class="GameSortSizeWildWestSlot",
    slots=(Slot("BoatBig", BIG, (-3.1, -2.6), BIG_BOAT), Slot("BoatSmall", SMALL, (2.3, -2.9), SMALL_BOAT)),
    things=tuple(thing(identifier, size) for identifier in CARGO for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in CARGO),
    outro=Outro("GameSortSizesWildWestOutro", slots=("BoatBig", "BoatSmall")),
    item_prefab=ITEM,
    prefabs={**BOATS, ITEM: item_prefab(ITEM, collider=2.0, sound_right="sort-sizes-wild-west-put")},
)
