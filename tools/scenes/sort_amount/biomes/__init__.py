"""The amount game's table: one module a biome, each the whole of its scene."""

from scenes.sort_amount.biomes.arctic import ARCTIC
from scenes.sort_amount.biomes.asia import ASIA
from scenes.sort_amount.biomes.city import CITY
from scenes.sort_amount.biomes.desert import DESERT

BIOMES = (
    ARCTIC,
    ASIA,
    CITY,
    DESERT,
)
