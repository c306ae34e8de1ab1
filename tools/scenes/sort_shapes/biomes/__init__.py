"""The shape game's table: one module a biome, each the whole of its scene."""

from scenes.sort_shapes.biomes.arctic import ARCTIC
from scenes.sort_shapes.biomes.asia import ASIA
from scenes.sort_shapes.biomes.city import CITY
from scenes.sort_shapes.biomes.desert import DESERT

BIOMES = (
    ARCTIC,
    ASIA,
    CITY,
    DESERT,
)
