"""The sort-by-type game: the scenes "GameSortTypes<Pack>" (one table module a biome in biomes/),
the group slot template (slots.py) and the item template (items.py)."""

from scenes.sort_types import items, slots
from scenes.sort_types.biomes import BIOMES
from scenes.sort_types.scene import scene

# The documents this game owns in the assets folder: all of them come from here.
OWNED = ("scenes/GameSortTypes*.json", "prefabs/SortTypes*.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/{biome.scene_name}.json": scene(biome) for biome in BIOMES}
    made[f"prefabs/{items.ITEM}.json"] = items.item_prefab()
    made[f"prefabs/{slots.SLOT}.json"] = slots.slot_prefab()
    return made
