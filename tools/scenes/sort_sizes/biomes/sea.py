"""Sea: a big reef and a little one on the sea floor. Each round brings a fish in both sizes; it
swims down over its reef and idles there, each fish a skeleton of its own. At the end every fish
hops for joy, the shelf slides away and the fanfare sounds."""

from scenes.documents import box, component, obj, prefab, skeleton, sprite
from scenes.sorting import Outro, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "sea"
ITEM = "SortSizesSeaItem"
BIG_SCALE, SMALL_SCALE = 1.0, 0.55
LITTLE = 0.55  # the little reef against the big one
FISH = ("round-fish", "clownfish", "pufferfish", "angelfish")
# Where each fish idles over the big reef (the reef's middle at 0, 0); over the little one these
# times its size.
WATERS = {"round-fish": (-1.9, 1.9), "clownfish": (-0.2, 2.7), "pufferfish": (1.8, 2.2), "angelfish": (0.2, 1.15)}


def reef(size):
    """A reef template: its box (the water over the reef, where the fish swim) and the reef's picture."""
    name = f"SortSizesSeaReef{title(size)}"
    f = 1 if size == BIG else LITTLE
    return name, prefab(obj(name, components=[
        box((6.0 * f, 4.4 * f), (0, 1.2 * f)),
        component("GameSortSizeSeaSlot"),
    ], children=[obj("Reef", scale=f, components=[sprite("sort-sizes-sea-reef", order=0)])]))


REEFS = dict((reef(BIG), reef(SMALL)))
BIG_REEF, SMALL_REEF = REEFS


def item_template():
    """The fish's template: a box to take it by, the dragging with its sounds, and "item-1", the fish's
    own skeleton (each fish sets its data)."""
    return prefab(obj(ITEM, at=(30, 0), components=[
        box((2.0, 2.0)),
        component("BaseDragableObject", soundAppear="item-appear", soundRight="sort-sizes-sea-fish", soundGet="get",
                  soundWrong="wrong"),
    ], children=[obj("item-1", components=[skeleton(layer="Shelf", order=2)])]))


def thing(identifier, size):
    x, y = WATERS[identifier]
    f = 1 if size == BIG else LITTLE
    picture = Picture(f"sort-sizes-sea-{identifier}", skeleton=f"sort-sizes/sea/{identifier}")
    return Thing(identifier, size, (picture,), (round(x * f, 3), round(y * f, 3)),
                 BIG_SCALE if size == BIG else SMALL_SCALE)


SEA = Biome(
    pack=PACK, sky="#ADD6E4",
    slot_class="GameSortSizeSeaSlot",
    slots=(Slot("ReefBig", BIG, (-3.1, -3.3), BIG_REEF), Slot("ReefSmall", SMALL, (2.2, -3.7), SMALL_REEF)),
    things=tuple(thing(identifier, size) for identifier in FISH for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in FISH),
    outro=Outro("GameSortSizesSeaOutro", slots=("ReefBig", "ReefSmall")),
    item_prefab=ITEM,
    prefabs={**REEFS, ITEM: item_template()},
)
