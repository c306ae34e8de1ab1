"""The shape sorting game: the scenes "GameSortShapes<Biome>" (one module a biome in biomes/, listed in
biomes/__init__.py), the biomes' slot templates and the shared piece template (items.py)."""

from scenes.sort_shapes import items
from scenes.sort_shapes.biomes import BIOMES
from scenes.sort_shapes.scene import prefabs, scene

# The documents this game owns in the assets folder: all of them come from here.
OWNED = ("scenes/GameSortShapes*.json", "prefabs/SortShapes*.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/{biome.scene_name}.json": scene(biome) for biome in BIOMES}
    for biome in BIOMES:
        made.update({f"prefabs/{name}.json": document for name, document in prefabs(biome).items()})
    made.update({f"prefabs/{name}.json": document for name, document in items.prefabs().items()})
    return made
