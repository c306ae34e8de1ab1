"""Mixing two colours and darkening one."""

import colorsys


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b ("#rrggbb", each channel rounded)."""
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(_channels(a), _channels(b)))


def darker(colour, lightness, hue_shift):
    """The colour with its lightness scaled and its hue turned (degrees; negative warms it towards
    red), so a shadow stays rich instead of going grey or olive."""
    h, l, s = colorsys.rgb_to_hls(*(c / 255 for c in _channels(colour)))
    r, g, b = colorsys.hls_to_rgb((h + hue_shift / 360) % 1, l * lightness, s)
    return "#" + "".join(f"{round(max(0.0, min(1.0, c)) * 255):02x}" for c in (r, g, b))
