"""The shape of one biome's entry in the colour game's table (biomes.py)."""

from dataclasses import dataclass

from scenes.sorting import title

EVERY_SLOT = "every slot"


@dataclass(frozen=True)
class Slot:
    """A slot: the colour it takes, where it stands, each item kind it takes with its place in it,
    and `looks` that dress this slot only."""
    colour: str
    at: tuple
    places: dict
    looks: tuple = ()


@dataclass(frozen=True)
class Ending:
    """The game's outro component; `sweep` is the colours of the slots in the order they leave
    (EVERY_SLOT: all, in the scene's order; None: an outro without slots)."""
    type: str
    sweep: object = EVERY_SLOT
    sound: str = None


@dataclass(frozen=True)
class Biome:
    """One biome's colour scene.

    `sky`: the camera's colour behind the background; `scenery`: objects of the biome's picture
    besides the slots; `slot_template`: the function that writes the slot prefab (slots.py), and
    `slot_class` its slot component; `dressing`: the looks every slot copy gets, "{colour}" filled
    in; `slot_scale`: the copies' scale, if not 1; `item_prefab`: the item prefab (items.py);
    `picture_scale`/`picture_order`: the usual scale and drawing order of a delivered picture;
    `rounds`: the item names ("HatRed": kind "hat", colour "red") each round puts on the shelf. The
    names of the slots, their identifiers and the counterparts follow the patterns at the end."""
    pack: str
    sky: str
    slot_template: object
    slot_class: str
    item_prefab: str
    slots: tuple
    rounds: tuple
    outro: Ending
    picture_scale: float
    picture_order: int
    dressing: tuple = ()
    scenery: tuple = ()
    slot_scale: float = None
    slot_name: str = "Slot{Colour}"
    slot_identifier: str = "{colour}"
    place_name: str = "{Kind}{Colour}"

    @property
    def name(self):
        """"WildWest" for the pack "wild-west"."""
        return title(self.pack)

    @property
    def slot_prefab(self):
        return f"SortColors{self.name}Slot"
