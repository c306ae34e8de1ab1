"""The amount sorting game: the scenes "GameSortAmount<Pack>" from one table module a biome in
biomes/ (listed in `biomes/__init__.py`), and the item template "SortAmountItem" (items.py).

The shape of a biome's table (see biome.py): each module exports one `Biome`, made of

- `pack`, `sky` (the camera's colour behind the background), `scenery` (objects of the biome's
  picture besides the slots), `music` (by default "game-bg-" + pack);
- `slot_class` (the slot component, e.g. "GameSortAmountArcticSlot"), `slot_prefab` (the prefab's
  name) and `slot_template` (a function of that name that writes the prefab: the collider, the
  slot component with its scene fields, the pictures every copy shares);
- `slots`: one `Slot` per amount (1, 2 and 3 things, or for wing items 2, 4 and 6): `count`, `at`,
  `rows` (each row a tuple of the places of things 1..count in the slot, one row per item the slot
  takes, or, when the biome's things leave the slot, `Biome.clears`, rows used in turn), `looks`
  (overrides that dress this copy) and `children` (objects added to this copy);
- `things`: each kind of thing the items show, by kind name ("fish-blue"), with its `Thing` (the
  picture's sprite or skeleton, how large it is on the shelf and in the slot);
- `rounds`: per round the items it puts on the shelf, each `(kind, count)`; the item's object is
  named `title(kind) + count` ("FishBlue2") and goes to the slot of its count;
- `shelf` (a `sorting.Shelf`, the right-hand column by default) and the scene animations:
  `intro`, `round_intro`, `round_outro` (components, or None for the shelf's own or none) and
  `outro` (an object with `component()`, like `sorting.Outro` or `Animation` in biome.py);
- `item_sound` (the right sound of the biome's items), `picture_order` (the drawing order of a
  thing in its slot), `identifier` (what the items' `identifier` is: "thing" unless given),
  `shuffle_rounds` (False where the things of each round stand on those of the one before, so the
  rows fill from the first one).

The generator refuses an entry that breaks the game's content rules (scene.py, `check`): every
item goes to a slot of its count, the rounds hand out each item once, every round fits on the
shelf's column at once (the plain controller never refills it), a slot that keeps its things has a
row for each item it takes, a slot whose things leave takes at most one item a round, and a scene
whose intro never shows the right-hand shelf uses a shelf that shows itself (top or middle)."""

from scenes.sort_amount import items
from scenes.sort_amount.biomes import BIOMES
from scenes.sort_amount.scene import scene

# The documents this game owns in the assets folder: all of them come from here.
OWNED = ("scenes/GameSortAmount*.json", "prefabs/SortAmount*.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/{biome.scene_name}.json": scene(biome) for biome in BIOMES}
    made[f"prefabs/{items.ITEM}.json"] = items.item_prefab()
    for biome in BIOMES:
        made[f"prefabs/{biome.slot_prefab}.json"] = biome.slot_template(biome.slot_prefab)
    return made
