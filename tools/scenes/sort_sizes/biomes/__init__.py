"""The size game's table: one module a biome, each the whole of its scene."""

from scenes.sort_sizes.biomes.arctic import ARCTIC
from scenes.sort_sizes.biomes.asia import ASIA
from scenes.sort_sizes.biomes.city import CITY
from scenes.sort_sizes.biomes.desert import DESERT

BIOMES = (
    ARCTIC,
    ASIA,
    CITY,
    DESERT,
)
