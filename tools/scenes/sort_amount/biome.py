"""The shape of one biome's entry in the amount game's table (biomes/): three slots that hold one, two
and three things, the kinds of things the items show, and the rounds that hand the items out."""

from dataclasses import dataclass

from scenes import sorting
from scenes.documents import component
from scenes.sorting import title

SPRITE = "sprite"
SKELETON = "skeleton"


@dataclass(frozen=True)
class Thing:
    """A kind of thing: its picture (a sprite, or with `drawn` SKELETON the skeleton's name, whose
    plain picture `sprite` the hidden place in the slot shows), drawn at `shelf_scale` on the shelf
    and at `scale` in its slot. A thing that comes in `pairs` (wings) shows two pictures for each
    one counted; `identifier` is what its items are (the biome's by default)."""
    picture: str
    shelf_scale: float
    scale: float
    drawn: str = SPRITE
    sprite: str = None
    shadow: tuple = None  # (sprite, position under the picture) of a thing that casts a shadow
    pairs: bool = False
    identifier: str = None

    @property
    def per_count(self):
        """The pictures an item shows for each thing it counts."""
        return 2 if self.pairs else 1

    @property
    def place_picture(self):
        return self.sprite or self.picture


@dataclass(frozen=True)
class Slot:
    """A slot for items of `count` things, standing at `at`: `rows` of places, one place per thing."""
    count: int
    at: tuple
    rows: tuple
    looks: tuple = ()
    children: tuple = ()
    scale: float = None

    @property
    def name(self):
        return f"Slot{self.count}"

    @property
    def tag(self):
        return f"amount-{self.count}"


@dataclass(frozen=True)
class Animation:
    """A scene animation with fields of its own: its component `type` and `fields` (the game's
    controller is added)."""
    type: str
    fields: dict = None

    def component(self):
        return component(self.type, gameController=sorting.GAME, **(self.fields or {}))


@dataclass(frozen=True)
class Biome:
    """One biome's amount scene (see the package's docstring for each field)."""
    pack: str
    sky: str
    slot_class: str
    slot_template: object
    slots: tuple
    things: dict
    rounds: tuple
    outro: object
    item_sound: str
    picture_order: int = 10
    clears: bool = False
    scenery: tuple = ()
    shelf: sorting.Shelf = sorting.RIGHT_SHELF
    intro: dict = None
    round_intro: dict = None
    round_outro: dict = None
    identifier: str = "thing"
    shuffle_rounds: bool = True
    slot_holder: dict = None  # an object of the scenery the slots ride in (the WildWest train)

    @property
    def name(self):
        """"WildWest" for the pack "wild-west"."""
        return title(self.pack)

    @property
    def scene_name(self):
        return "GameSortAmount" + self.name

    @property
    def slot_prefab(self):
        return f"SortAmount{self.name}Slot"

    def slot_path(self, slot):
        """The path of a slot in the scene: under the holder when the slots ride in one."""
        return f"{self.slot_holder['name']}/{slot.name}" if self.slot_holder else slot.name

    @property
    def music(self):
        return "game-bg-" + self.pack


def item_name(kind, count):
    """"FishBlue2": two blue fish."""
    return f"{title(kind)}{count}"


def sound(pack, action):
    """The biome's clip of an action: "sort-amount-<pack>-<action>"."""
    return f"sort-amount-{pack}-{action}"
