"""The sort-by-type game's table: one module a biome, each the whole of its scene."""

from scenes.sort_types.biomes.arctic import ARCTIC
from scenes.sort_types.biomes.asia import ASIA
from scenes.sort_types.biomes.city import CITY
from scenes.sort_types.biomes.desert import DESERT

BIOMES = (
    ARCTIC,
    ASIA,
    CITY,
    DESERT,
)
