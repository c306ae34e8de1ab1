"""The size game's table: one module a biome, each the whole of its scene."""

from scenes.sort_sizes.biomes.arctic import ARCTIC
from scenes.sort_sizes.biomes.asia import ASIA
from scenes.sort_sizes.biomes.city import CITY
from scenes.sort_sizes.biomes.desert import DESERT
from scenes.sort_sizes.biomes.jungle import JUNGLE
from scenes.sort_sizes.biomes.sea import SEA
from scenes.sort_sizes.biomes.space import SPACE
from scenes.sort_sizes.biomes.wild_west import WILD_WEST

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
