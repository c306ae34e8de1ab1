"""The Arctic colours used by the colour sorting game, with their shades."""

from common.colour import mix
from common.house import PLUM, WHITE
from common.shades import Shades


def shadow_of(colour):
    """The shadow shade of an Arctic colour: three tenths of the way to plum."""
    return mix(colour, PLUM, 0.3)


def light_of(colour):
    """The highlight of an Arctic colour: halfway to white."""
    return mix(colour, WHITE, 0.5)


def shades(base, shadow=None):
    """The house shades of a sorting colour; `shadow` where the plum-mixed one would turn muddy."""
    return Shades(base, shadow or shadow_of(base), light_of(base))


COLOURS = {"red": shades("#f53861"), "yellow": shades("#f7d61c", "#dea21a"), "purple": shades("#a87aff")}

# Colours of the animals and their food that are not sorting colours.
ORANGE = "#f59a2f"
WAFER = "#dba062"
STICK = "#e8c48c"
MOUTH = "#6b2740"
TONGUE = "#ff8fa8"
BLUSH = "#ff9db5"
SNOW_SHADE = "#8aa6c1"
