"""The sort-by-type game's table: one module a biome, each the whole of its scene."""

from scenes.sort_types.biomes.arctic import ARCTIC

BIOMES = (
    ARCTIC,
)
