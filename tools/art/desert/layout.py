"""Which loads each camel carries and where each load sits on it (camel space: user units, origin at
the body's middle, y downwards)."""

import math

from common.house import UNITS


class Place:
    """A load on the camel: its centre, its scale from the shelf picture, its turn (degrees,
    counter-clockwise as the engine counts them) and the bone that carries it."""

    def __init__(self, at, scale, turn, bone):
        self.at = at
        self.scale = scale
        self.turn = turn
        self.bone = bone


PLACES = {
    "hat": Place((122, -212), 0.6, 10, "hat"),
    "rug": Place((-84, -52), 0.55, 12, "chest"),
    "apples": Place((-12, -140), 0.6, 0, "chest"),
    "basket": Place((62, 30), 0.55, 0, "chest"),
    "bag": Place((-84, 32), 0.55, 0, "chest"),
}

# Each camel's four loads, in the order the rounds hand them out.
LOADS = {
    "red": ["hat", "rug", "apples", "bag"],
    "yellow": ["hat", "rug", "basket", "bag"],
    "green": ["hat", "apples", "basket", "bag"],
}

# Lines drawn on the camel look as thick as its own outline (in user units on screen).
LINE_ON_CAMEL = 4.5


def to_world(point):
    """Camel space (user units, y down) to the slot's space (world units, y up)."""
    x, y = point
    return tidy(x / UNITS), tidy(-y / UNITS)


def tidy(value):
    """A coordinate rounded for the documents: four decimals, whole numbers without a point."""
    value = round(value, 4) + 0.0
    return int(value) if value.is_integer() else value


def on_camel(place, point):
    """Where a point (x, y) of a load's 180-unit shelf picture lands on the camel, in camel space."""
    angle = math.radians(place.turn)
    vx, vy = (point[0] - 90) * place.scale, (point[1] - 90) * place.scale
    return (place.at[0] + vx * math.cos(angle) + vy * math.sin(angle),
            place.at[1] - vx * math.sin(angle) + vy * math.cos(angle))
