"""The desert palette and the shades the art derives from it."""

import colorsys

from common.colour import WHITE

RED = "#ff2b42"
BROWN = "#663d1a"
GREEN = "#00bd38"
SALAD = "#c7f561"
ORANGE = "#ff7d2e"
YELLOW = "#fff538"


def _rgb(colour):
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))


def _hex(rgb):
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in rgb)


def mix(colour, other, amount):
    """`colour` moved `amount` (0..1) of the way to `other`, worked in fractions of a full channel: now
    and then that rounds to another shade than common.colour.mix, and the desert art is drawn with it."""
    a, b = _rgb(colour), _rgb(other)
    return _hex(tuple(x + (y - x) * amount for x, y in zip(a, b)))


def darker(colour, lightness, hue_shift):
    """The colour with its lightness scaled and its hue turned (degrees; negative warms it towards red),
    so shadows stay rich instead of going grey or olive."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(colour))
    return _hex(colorsys.hls_to_rgb((h + hue_shift / 360) % 1, l * lightness, s))


class Shades:
    """Base, shadow, highlight and a deep trim shade of one palette colour."""

    def __init__(self, base):
        self.base = base
        self.shadow = darker(base, 0.8, -6)
        self.light = mix(base, WHITE, 0.5)
        self.deep = darker(base, 0.6, -10)


# The three colours the camels wear, chosen far apart, each with its mark.
COLOURS = {
    "red": (Shades(RED), "heart"),
    "yellow": (Shades(YELLOW), "star"),
    "green": (Shades(GREEN), "dots"),
}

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
