"""Colours of the jungle pictures: the biome palette, the shades derived from it, and the colours of
the three frogs with their marks."""

from common.colour import PLUM as OUTLINE  # the jungle modules call the plum by its use
from common.colour import WHITE, mix

JUNGLE_BIEGE = "#ffbf7a"
JUNGLE_BROWN = "#8a3d12"
JUNGLE_RED = "#ff5e5e"
JUNGLE_ORANGE = "#ff960d"
JUNGLE_GREEN = "#42bd1c"
JUNGLE_YELLOW = "#e8eb0d"

MOUTH_INSIDE = "#6b2347"
TONGUE = "#ff8fa3"
BLUSH = "#ff8f9f"


class Shades:
    """Base, shadow, highlight and a pale tint of one palette colour. The shadow leans towards a
    warm dark so that it stays the same hue family (a yellow's shadow turns golden, not olive)."""

    def __init__(self, base, shadow_towards, light_towards="#ffffff"):
        self.base = base
        self.shadow = mix(base, shadow_towards, 0.28)
        self.deep = mix(base, shadow_towards, 0.5)
        self.highlight = mix(base, light_towards, 0.45)
        self.pale = mix(base, light_towards, 0.7)


# The three colours the frogs are sorted by, with the mark each colour carries everywhere.
COLOURS = {
    "red": {"shades": Shades(JUNGLE_RED, "#8a1230"), "mark": "heart"},
    "yellow": {"shades": Shades(JUNGLE_YELLOW, "#c26a00"), "mark": "star"},
    "green": {"shades": Shades(JUNGLE_GREEN, "#0b4d2a"), "mark": "dots"},
}

WOOD = Shades(JUNGLE_BROWN, "#3a1405", JUNGLE_BIEGE)
