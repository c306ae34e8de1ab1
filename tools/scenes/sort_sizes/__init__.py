"""The size sorting game: the scenes "GameSortSizes<Pack>", one table module a biome in biomes/.

A biome module exports one `Biome` (biome.py) named after the biome in capitals (`ARCTIC`,
`WILD_WEST`), listed in `biomes/__init__.py`; its `prefabs` hold the biome's own templates by name:
its two slot templates ("SortSizes<Pack>...") and its item template (`sorting.item_prefab`). The
entry gives

- `slots`: two `Slot`s, tagged `BIG` and `SMALL`, each a copy of one of its slot templates (whose
  root has the box collider the size check compares, and the biome's slot component without
  `identifier`: the scene sets it to the tag);
- `things`: every item as a `Thing` (identifier, size, pictures, the counterpart's place and scale);
  each identifier comes in a big and a small version, the big one at least 1.4 times the scale;
- `rounds`: item names (`Thing.name`, "FishBig"), every item once; each round must fit the right
  shelf's column at once;
- `outro`: a `sorting.Outro` naming the slots in the order they leave.

The scene module (scene.py) checks those rules when it writes the scene."""

from scenes.sort_sizes.biomes import BIOMES
from scenes.sort_sizes.scene import scene

# The documents this game owns in the assets folder: all of them come from here.
OWNED = ("scenes/GameSortSizes*.json", "prefabs/SortSizes*.json")


def documents():
    """Every document of the game by its path in the assets folder."""
    made = {f"scenes/{biome.scene_name}.json": scene(biome) for biome in BIOMES}
    for biome in BIOMES:
        made.update({f"prefabs/{name}.json": document for name, document in biome.prefabs.items()})
    return made
