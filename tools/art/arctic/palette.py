"""The Arctic colours used by the colour sorting game, with their shades."""

from common.shades import Shades

from .svg import light_of, shadow_of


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
