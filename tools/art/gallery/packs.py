"""What makes an icon belong to its biome: the tile's colour, the calm sky and ground of its little
scene, the biome's sorting colours and which of its things each game shows."""

from dataclasses import dataclass

from common.colour import darker, mix
from common.house import PLUM, WHITE
from common.shades import Shades

import arctic.background
import arctic.palette
import asia.palette
import city.background
import city.palette
import desert.background
import desert.palette
import jungle.palette
import jungle.scenery
import sea.palette
import space.palette
import wild_west.palette

from . import skies


@dataclass(frozen=True)
class Pack:
    name: str             # the pack's string: "wild-west"
    tile: Shades          # the tile around the picture, in one of the biome's colouring colours
    sky: str              # the calm backdrop of the picture
    ground: str           # what the things stand on
    colours: tuple        # the three sorting colours, named as the marks name them
    thing: tuple          # (kind, colour): the thing counted and sorted by colour
    kinds: tuple          # two kinds of things that look far apart
    sky_kind: str = skies.DAY  # what hangs in the sky: clouds, stars or bubbles


def tile(base):
    return Shades.mixed(base, (PLUM, 0.3), (WHITE, 0.45), deep=(PLUM, 0.55), pale=(WHITE, 0.75))


def _rgb(r, g, b):
    """A colouring colour given as fractions, as the colouring game's table lists them."""
    return "#" + "".join(f"{round(c * 255):02x}" for c in (r, g, b))


PACKS = [
    Pack("arctic", tile(darker(_rgb(0.73, 0.98, 1), 0.8, 6)), mix(arctic.background.SKY, "#9fd0e6", 0.35), "#f7fcfe",
         tuple(arctic.palette.COLOURS), ("ice-cream", "red"), ("fish", "ice-cream")),
    Pack("asia", tile(_rgb(0.84, 0.28, 0.28)), "#eef3e6", "#c9e0bf",
         tuple(asia.palette.COLOURS), ("lantern", "red"), ("lantern", "fan")),
    Pack("city", tile(_rgb(0.86, 0.65, 0.26)), city.background.SKY, city.background.PAVEMENT,
         tuple(city.palette.COLOURS), ("car", "red"), ("car", "ball")),
    Pack("desert", tile(_rgb(1, 0.49, 0.18)), desert.background.SKY, desert.background.SAND,
         tuple(desert.palette.COLOURS), ("basket", "green"), ("hat", "apples")),
    Pack("jungle", tile(_rgb(0.26, 0.74, 0.11)), jungle.scenery.SKY, jungle.scenery.GROUND,
         tuple(jungle.palette.COLOURS), ("banana", "yellow"), ("banana", "pineapple")),
    Pack("sea", tile(_rgb(0.22, 0.66, 0.94)), "#bfe2ec", "#e4d8b6",
         tuple(sea.palette.COLOURS), ("fish", "yellow"), ("fish", "starfish"), skies.WATER),
    Pack("space", tile(_rgb(0.66, 0.49, 0.98)), "#1e2b5e", mix("#8d84a8", "#1e2b5e", 0.3),
         tuple(space.palette.COLOURS), ("alien", "red"), ("rocket", "alien"), skies.NIGHT),
    Pack("wild-west", tile(_rgb(0.64, 0.44, 0.27)), "#e6ebe3", "#ead8b4",
         tuple(wild_west.palette.COLOURS), ("hat", "red"), ("hat", "boot")),
]

PACK = {pack.name: pack for pack in PACKS}
