"""The house colours and mixing two colours."""

PLUM = "#3b2d4f"   # every outline and dark line
WHITE = "#ffffff"


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, t):
    """The colour a fraction t of the way from a to b ("#rrggbb", each channel rounded)."""
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(_channels(a), _channels(b)))
