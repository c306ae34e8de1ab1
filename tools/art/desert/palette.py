"""The desert palette and the shades the art derives from it."""

from common.colour import darker, mix
from common.house import WHITE
from common.shades import Shades

RED = "#ff2b42"
BROWN = "#663d1a"
GREEN = "#00bd38"
SALAD = "#c7f561"
ORANGE = "#ff7d2e"
YELLOW = "#fff538"


def shades(base):
    """Base, shadow, highlight and a deep trim shade of one palette colour; the shadows turn a little
    warmer as they darken, so they stay rich instead of going grey or olive."""
    return Shades(base, darker(base, 0.8, -6), mix(base, WHITE, 0.5), darker(base, 0.6, -10))


# The three colours the camels wear, chosen far apart.
COLOURS = {"red": shades(RED), "yellow": shades(YELLOW), "green": shades(GREEN)}

# The camel's own coat, hooves and tuft.
CAMEL = {
    "base": "#e8b273",
    "shadow": "#c98f55",
    "light": "#f6d3a0",
    "far": "#cf985c",
    "far-shadow": "#b27b45",
    "foot": "#b98350",
    "tuft": BROWN,
    "tuft-light": mix(BROWN, WHITE, 0.25),
    "ear-inside": "#d98e6c",
    "blush": "#f39b82",
    "muzzle": "#f2c690",
}

# Rope, wicker and tassels.
ROPE = "#a86f3a"
ROPE_LIGHT = "#cf9a5e"
TASSEL_LIGHT = mix(BROWN, WHITE, 0.22)
