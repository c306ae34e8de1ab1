"""The city biome's colours and the shades every picture derives from them."""

from common.house import PLUM, WHITE
from common.shades import Shades

TYRE = "#5a4a6e"
HUB = "#f7f1e8"
GLASS = "#d4f7fa"
GLASS_SHADE = "#a5e3ea"
LAMP = "#fff3b0"

# The toys drawn in each colour: the ones the game's rounds hand out.
TOYS = {
    "red": ["car", "ball", "teddy", "block"],
    "green": ["ball", "bus", "block", "teddy"],
    "yellow": ["teddy", "car", "bus", "ball"],
}


def shades(colour, base):
    """Base, shadow, highlight and the dark of an opening (deep), for one sorting colour."""
    # Yellow darkens towards ochre rather than olive, so its shadow still reads as yellow.
    shadow_towards = "#a8550f" if colour == "yellow" else "#2a1830"
    return Shades.mixed(base, (shadow_towards, 0.28), (WHITE, 0.45), deep=(PLUM, 0.72))


# The sorting colours.
BASES = {"red": "#f53861", "green": "#47ba2b", "yellow": "#e8eb0d"}
COLOURS = {name: shades(name, base) for name, base in BASES.items()}
