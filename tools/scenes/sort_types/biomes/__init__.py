"""The sort-by-type game's table: one module a biome, each the whole of its scene."""

from scenes.sort_types.biomes.arctic import ARCTIC
from scenes.sort_types.biomes.asia import ASIA
from scenes.sort_types.biomes.city import CITY
from scenes.sort_types.biomes.desert import DESERT
from scenes.sort_types.biomes.jungle import JUNGLE
from scenes.sort_types.biomes.sea import SEA
from scenes.sort_types.biomes.space import SPACE
from scenes.sort_types.biomes.wild_west import WILD_WEST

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
