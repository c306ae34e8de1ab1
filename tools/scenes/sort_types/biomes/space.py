"""Space: planets circling a smiling sun on the left, rockets on a launch pad and flying saucers on a
landing deck above it on the right."""

import math

from scenes.sort_types.biome import SPIN, Biome, Group, Thing, prop

PACK = "space"
SUN = (-4.45, 0.4)
STANDS = 0.62  # how far below a craft's middle it stands
HOVER = 0.2    # how high a rocket's flame keeps it over the pad
PAD_TOP, DECK_TOP = -2.6, 0.6


def orbit(radius, degrees):
    """A place on the sun's orbit of `radius`, `degrees` anticlockwise from the right."""
    angle = math.radians(degrees)
    return (round(SUN[0] + radius * math.cos(angle), 3), round(SUN[1] + radius * math.sin(angle), 3))


PLANETS = Group("planets", SUN, sound="sort-types-space-planet", scenery=(
    prop(PACK, "sun", (0, 0), order=0),
), things=(
    Thing("earth", orbit(1.5, 30), motion=SPIN, installed=True, clockwise=False),
    Thing("ringed-planet", orbit(2.0, 120), motion=SPIN),
    Thing("red-planet", orbit(1.5, 200), motion=SPIN),
    Thing("striped-planet", orbit(2.0, -40), motion=SPIN, clockwise=False),
    Thing("moon", orbit(2.0, 260), motion=SPIN, clockwise=False),
))

CRAFTS = Group("crafts", (4.45, -1.0), sound="sort-types-space-rocket", scenery=(
    prop(PACK, "pad", (0, -2.0), order=0),
    prop(PACK, "small-pad", (0, 1.2), order=0),
), things=(
    Thing("rocket-red", (3.3, PAD_TOP + STANDS + HOVER), installed=True),
    Thing("rocket-blue", (4.45, PAD_TOP + STANDS + HOVER)),
    Thing("rocket-orange", (5.6, PAD_TOP + STANDS + HOVER)),
    Thing("saucer-green", (3.6, DECK_TOP + STANDS), sound="sort-types-space-saucer"),
    Thing("saucer-purple", (5.3, DECK_TOP + STANDS), sound="sort-types-space-saucer"),
))

SPACE = Biome(
    pack=PACK, sky="#1E2B5E",
    groups=(PLANETS, CRAFTS),
    rounds=(("ringed-planet", "rocket-blue", "moon", "saucer-green"),
            ("saucer-purple", "red-planet", "rocket-orange", "striped-planet")),
    init_scale=1.3,
)
