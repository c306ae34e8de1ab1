"""The shape of one biome's entry in the size game's table (biomes/): a "big" slot and a small one,
the things that go in them, each in a big and a small version, and the rounds that hand them out."""

from dataclasses import dataclass

from scenes.sorting import title

BIG, SMALL = "big", "small"  # the slots' tags; a slot's class may act on "big"


@dataclass(frozen=True)
class Picture:
    """One picture of a thing ("item-1", "item-2", ... in order): its `sprite`, where it sits in the
    item on the shelf (`at`) and how large (`scale`), and where it ends up in the thing's counterpart
    in the slot (`place_at`, turned `turn` degrees). `shadow`: the sprite of the shadow it shows once
    placed, and where under the picture it lies. The first picture is the template's "item-1": it
    sits at the item's middle at scale 1. `skeleton`: the skeleton data that draws the first picture
    on the shelf and in the slot, for templates whose "item-1" is a skeleton (the sprite then only
    marks the place in the counterpart)."""
    sprite: str
    at: tuple = (0, 0)
    scale: float = None
    place_at: tuple = (0, 0)
    turn: float = 0
    shadow: tuple = None
    skeleton: str = None


@dataclass(frozen=True)
class Thing:
    """One item: its `identifier` (the kind of thing; `title(identifier) + title(size)` names its
    object), the slot `size` it belongs in, its `pictures`, where its counterpart stands in that slot
    (`at`) and the `scale` it is drawn at, on the shelf and in the slot alike. `prefab`: its own item
    template, when it is not the biome's (a thing with parts the others lack)."""
    identifier: str
    size: str
    pictures: tuple
    at: tuple
    scale: float
    prefab: str = None

    @property
    def name(self):
        return title(self.identifier) + title(self.size)


@dataclass(frozen=True)
class Slot:
    """A slot: its object `name`, its `size` (the tag), where it stands, the template it is a copy
    of and `looks` (overrides) that dress this copy."""
    name: str
    size: str
    at: tuple
    prefab: str
    looks: tuple = ()


@dataclass(frozen=True)
class Biome:
    """One biome's size scene "GameSortSizes<Pack>".

    `slot_class`: the slots' component; `slots`: the big and the small slot; `things`: every item;
    `rounds`: the item names each round puts on the shelf; `outro`: the game's outro (a
    `sorting.Outro`; its `slots` are slot names); `item_prefab`: the item template every item is a
    copy of; `prefabs`: the biome's own templates by name (its slots' and its item's); `scenery`:
    objects of the biome's picture besides the slots; `picture_order`: the drawing order of the
    counterparts' pictures. A thing's first picture is the template's "item-1" at the item's middle,
    with the template's shadow, if it has one."""
    pack: str
    sky: str
    slot_class: str
    slots: tuple
    things: tuple
    rounds: tuple
    outro: object
    item_prefab: str
    prefabs: dict
    scenery: tuple = ()
    picture_order: int = 2

    @property
    def name(self):
        return title(self.pack)

    @property
    def scene_name(self):
        return "GameSortSizes" + self.name
