"""The shape game's table: one module a biome, each the whole of its scene."""

from scenes.sort_shapes.biomes.arctic import ARCTIC

BIOMES = (
    ARCTIC,
)
