"""The shape game's table: one module a biome, each the whole of its scene."""

from scenes.sort_shapes.biomes.arctic import ARCTIC
from scenes.sort_shapes.biomes.asia import ASIA
from scenes.sort_shapes.biomes.city import CITY
from scenes.sort_shapes.biomes.desert import DESERT
from scenes.sort_shapes.biomes.jungle import JUNGLE
from scenes.sort_shapes.biomes.sea import SEA
from scenes.sort_shapes.biomes.space import SPACE
from scenes.sort_shapes.biomes.wild_west import WILD_WEST

BIOMES = (
    ARCTIC,
    ASIA,
    CITY,
    DESERT,
    JUNGLE,
    SEA,
    SPACE,
    WILD_WEST,
)
