"""The Asia palette: the woods, paper and tea, and the three slot colours with their shades."""

from common.shades import Shades

BEIGE = "#f2d991"
BEIGE_SHADOW = "#d9b566"
BROWN = "#85571a"
BROWN_LIGHT = "#a87a36"
BROWN_DARK = "#5e3c12"
TEA = "#a9cf7a"

# Base, shadow, highlight and the deep shade seen inside a box, from the biome's palette colours.
COLOURS = {
    "red": Shades("#d64747", shadow="#a93538", light="#ee8c84", deep="#6b2433"),
    "blue": Shades("#08b2ab", shadow="#06827f", light="#74dcd5", deep="#0c4a55"),
    "yellow": Shades("#ffe030", shadow="#e8ad1c", light="#fff4a6", deep="#8a5a16"),
}

# The items of the game: kind and colour.
ITEMS = [
    ("lantern", "red"), ("fan", "red"), ("teacup", "red"),
    ("fan", "blue"), ("teacup", "blue"), ("kite", "blue"),
    ("lantern", "yellow"), ("kite", "yellow"), ("fan", "yellow"),
]
