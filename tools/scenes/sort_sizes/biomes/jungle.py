"""Jungle: a big hut on stilts and a little one in the clearing. Each round brings a part of a hut in
both sizes (a door, a window, a lantern, a chimney pipe); it slides into its place, and the pipe
starts to smoke. The size game's jungle has no outro of its own: the shelf slides away with the
fanfare."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.sorting import HIDDEN, Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "jungle"
ITEM = "SortSizesJungleItem"
PIPE = "SortSizesJunglePipe"
PUT = "sort-sizes-jungle-put"
BIG_SCALE, SMALL_SCALE = 0.95, 0.55  # the huts' sizes, and so their parts'
PARTS = ("door", "window", "lamp", "pipe")
# Where each part sits on a hut drawn at full size (tools/art/jungle/sort_sizes.py, PLACES).
PLACES = {"door": (-0.82, -0.08), "window": (0.82, 0.16), "lamp": (-1.96, 0.44), "pipe": (1.1, 2.22)}
SMOKE_AT = (0.12, 1.15)  # the pipe's smoke over the pipe's middle, in the pipe's units


def hut(size):
    """A hut template: its box (the hut without its stilts) and the slot under its picture."""
    name = f"SortSizesJungleHut{title(size)}"
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return name, prefab(obj(name, components=[
        box((4.6 * f, 4.4 * f), (0, 0.6 * f)),
        component("GameSortSizeJungleSlot"),
    ], children=[obj("Hut", scale=f, components=[sprite("sort-sizes-jungle-hut", order=0)])]))


HUTS = dict((hut(BIG), hut(SMALL)))
BIG_HUT, SMALL_HUT = HUTS


def pipe_prefab():
    """The pipe's template: the item's, with the puff of smoke over the pipe's picture, hidden until
    the pipe is in place."""
    made = item_prefab(PIPE, collider=2.0, sound_right=PUT)
    made["root"]["children"][0]["children"] = [
        obj("smoke", at=SMOKE_AT, components=[sprite("sort-sizes-jungle-smoke", layer="Shelf", order=3, color=HIDDEN)])]
    return made


def thing(identifier, size):
    x, y = PLACES[identifier]
    f = BIG_SCALE if size == BIG else SMALL_SCALE
    return Thing(identifier, size, (Picture(f"sort-sizes-jungle-{identifier}"),), (round(x * f, 3), round(y * f, 3)),
                 f, prefab=PIPE if identifier == "pipe" else None)


JUNGLE = Biome(
    pack=PACK, sky="#D7E9CF",
    slot_class="GameSortSizeJungleSlot",
    slots=(Slot("HutBig", BIG, (-3.3, -1.4), BIG_HUT), Slot("HutSmall", SMALL, (1.7, -2.6), SMALL_HUT)),
    things=tuple(thing(identifier, size) for identifier in PARTS for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in PARTS),
    outro=Outro("RightShelfOutro"),
    item_prefab=ITEM,
    prefabs={**HUTS, ITEM: item_prefab(ITEM, collider=2.0, sound_right=PUT), PIPE: pipe_prefab()},
)
