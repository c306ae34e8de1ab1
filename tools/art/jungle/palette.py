"""Colours of the jungle pictures: the biome palette, the shades derived from it, and the colours of
the three frogs."""

from common.shades import Shades

JUNGLE_BIEGE = "#ffbf7a"
JUNGLE_BROWN = "#8a3d12"
JUNGLE_RED = "#ff5e5e"
JUNGLE_ORANGE = "#ff960d"
JUNGLE_GREEN = "#42bd1c"
JUNGLE_YELLOW = "#e8eb0d"

MOUTH_INSIDE = "#6b2347"
TONGUE = "#ff8fa3"
BLUSH = "#ff8f9f"


def shades(base, dark, bright="#ffffff"):
    """Base, shadow, highlight, deep and pale shades of one palette colour. The shadow leans towards
    a warm `dark` so that it stays the same hue family (a yellow's shadow turns golden, not olive)."""
    return Shades.mixed(base, (dark, 0.28), (bright, 0.45), (dark, 0.5), (bright, 0.7))


# The three colours the frogs are sorted by.
COLOURS = {
    "red": shades(JUNGLE_RED, "#8a1230"),
    "yellow": shades(JUNGLE_YELLOW, "#c26a00"),
    "green": shades(JUNGLE_GREEN, "#0b4d2a"),
}

WOOD = shades(JUNGLE_BROWN, "#3a1405", JUNGLE_BIEGE)
