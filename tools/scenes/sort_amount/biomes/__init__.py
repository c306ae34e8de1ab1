"""The amount game's table: one module a biome, each the whole of its scene."""

from scenes.sort_amount.biomes.arctic import ARCTIC
from scenes.sort_amount.biomes.asia import ASIA
from scenes.sort_amount.biomes.city import CITY
from scenes.sort_amount.biomes.desert import DESERT
from scenes.sort_amount.biomes.jungle import JUNGLE
from scenes.sort_amount.biomes.sea import SEA
from scenes.sort_amount.biomes.space import SPACE
from scenes.sort_amount.biomes.wild_west import WILD_WEST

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
