"""The colour sorting game: the scenes "GameSortColors<Biome>" of the eight biomes (table in
biomes.py), their slot templates (slots.py) and item templates (items.py)."""

from scenes.sort_colors import items
from scenes.sort_colors.biomes import BIOMES
from scenes.sort_colors.scene import scene

# The documents this game owns in the assets folder: all of them come from here.
OWNED = ("scenes/GameSortColors*.json", "prefabs/SortColors*.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/GameSortColors{biome.name}.json": scene(biome) for biome in BIOMES}
    made.update({f"prefabs/{biome.slot_prefab}.json": biome.slot_template(biome.slot_prefab) for biome in BIOMES})
    made.update({f"prefabs/{name}.json": document for name, document in items.prefabs().items()})
    return made
