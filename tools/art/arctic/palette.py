"""The Arctic colours used by the colour sorting game, each with its mark and, where the plum-mixed
shadow would turn muddy, a shade of its own."""

from .svg import shadow_of

SORT_COLOURS = {
    "red": {"base": "#f53861", "mark": "heart"},
    "yellow": {"base": "#f7d61c", "mark": "star", "shade": "#dea21a"},
    "purple": {"base": "#a87aff", "mark": "ring"},
}

# Colours of the animals and their food that are not sorting colours.
ORANGE = "#f59a2f"
WAFER = "#dba062"
STICK = "#e8c48c"
MOUTH = "#6b2740"
TONGUE = "#ff8fa8"
BLUSH = "#ff9db5"
SNOW_SHADE = "#8aa6c1"


def shade_of(colour_name):
    paint = SORT_COLOURS[colour_name]
    return paint.get("shade") or shadow_of(paint["base"])
