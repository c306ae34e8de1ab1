"""The city biome's colours and the shades every picture derives from them."""

from common.colour import PLUM, WHITE, mix

TYRE = "#5a4a6e"
HUB = "#f7f1e8"
GLASS = "#d4f7fa"
GLASS_SHADE = "#a5e3ea"
LAMP = "#fff3b0"

# The sorting colours, each with the mark that tells it apart without colour.
SORT_COLOURS = {
    "red": {"base": "#f53861", "mark": "heart"},
    "green": {"base": "#47ba2b", "mark": "dots"},
    "yellow": {"base": "#e8eb0d", "mark": "star"},
}

# The toys drawn in each colour: the ones the game's rounds hand out.
TOYS = {
    "red": ["car", "ball", "teddy", "block"],
    "green": ["ball", "bus", "block", "teddy"],
    "yellow": ["teddy", "car", "bus", "ball"],
}


def shades(colour):
    """Base, shadow, highlight and the dark of an opening, for one sorting colour."""
    base = SORT_COLOURS[colour]["base"]
    # Yellow darkens towards ochre rather than olive, so its shadow still reads as yellow.
    shadow_towards = "#a8550f" if colour == "yellow" else "#2a1830"
    return {
        "base": base,
        "shadow": mix(base, shadow_towards, 0.28),
        "highlight": mix(base, WHITE, 0.45),
        "inside": mix(base, PLUM, 0.72),
    }
