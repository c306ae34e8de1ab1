"""Which things each planet takes, and where each thing stands around its planet.

The planet skeletons draw each thing at its place here; the scene's hidden counterparts, which the
flying pictures land on, stand at the same places (position, rotation and scale in the planet's
space), so a picture that lands is exactly where the skeleton then draws the thing.
"""

import math

from common.house import UNITS

from . import items
from . import planet

ITEM_SCALE = 0.7
SATELLITE_SCALE = 0.6
R = planet.RADIUS / UNITS

# Each planet takes four of the five kinds.
PLANETS = {
    "blue": {"kinds": ["alien", "rocket", "satellite", "spaceman"]},
    "red": {"kinds": ["alien", "rocket", "ufo", "spaceman"]},
    "yellow": {"kinds": ["alien", "rocket", "satellite", "ufo"]},
}


def polar(radius, degrees):
    a = math.radians(degrees)
    return (radius * math.cos(a), radius * math.sin(a))


def below_centre(canvas_y, scale=ITEM_SCALE):
    """World distance from a thing's centre down to a canvas row of its picture."""
    return (canvas_y - items.CENTRE[1]) / UNITS * scale


ALIEN_ANGLE = 122
ROCKET_ANGLE = planet.PAD_ANGLE
ORBIT_TILT = planet.ORBIT["tilt"]
ORBIT_RX = planet.ORBIT["rx"] / UNITS
ORBIT_RY = planet.ORBIT["ry"] / UNITS
ORBIT_DROP = planet.ORBIT["drop"] / UNITS
SATELLITE_TURN = 6  # its own turn on the orbit, so that it leans a little against the tilt

# Centre, rotation (degrees) and scale of each thing in its planet's space.
PLACES = {
    "alien": {"position": polar(R - 0.03 + below_centre(items.ALIEN_FEET), ALIEN_ANGLE), "rotation": ALIEN_ANGLE - 90,
              "scale": ITEM_SCALE},
    "rocket": {"position": polar(R + planet.PAD_TOP / UNITS + below_centre(items.ROCKET_FLAME_TIP) - 0.04,
                                 ROCKET_ANGLE),
               "rotation": ROCKET_ANGLE - 90, "scale": ITEM_SCALE},
    "ufo": {"position": (0.0, 2.1), "rotation": 0, "scale": ITEM_SCALE},
    "spaceman": {"position": (-1.55, -1.05), "rotation": 18, "scale": ITEM_SCALE},
    "satellite": {"position": (polar(ORBIT_RX, ORBIT_TILT)[0], polar(ORBIT_RX, ORBIT_TILT)[1] - ORBIT_DROP),
                  "rotation": ORBIT_TILT + SATELLITE_TURN,
                  "scale": SATELLITE_SCALE},
}
