"""The amount game's table: one module a biome, each the whole of its scene."""

from scenes.sort_amount.biomes.arctic import ARCTIC

BIOMES = (
    ARCTIC,
)
