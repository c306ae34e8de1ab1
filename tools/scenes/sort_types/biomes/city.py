"""City: cars and buses in a car park on the left, balls and toys in and before a toy box on the right."""

from scenes.sort_types.biome import SPIN, Biome, Group, Thing, prop
from scenes.sort_types.items import PICTURE_ORDER

PACK = "city"
SHADOW = (0, -0.44)
ROWS = (-0.45, -1.65, -2.85)  # the vehicles' middles in the car park's three rows of bays
IN_THE_BOX, BEFORE_THE_BOX = -1.4, -3.55  # the toys' middles: in the box their feet behind its front

VEHICLES = Group("vehicles", (-4.6, -1.6), sound="sort-types-city-vehicle", scenery=(
    prop(PACK, "car-park", (0, 0), order=0),
), things=(
    Thing("car-blue", (-5.55, ROWS[0]), installed=True, shadow=SHADOW),
    Thing("bus-red", (-3.65, ROWS[0]), shadow=SHADOW),
    Thing("car-orange", (-5.55, ROWS[1]), shadow=SHADOW),
    Thing("bus-teal", (-3.65, ROWS[2]), shadow=SHADOW),
    Thing("car-purple", (-5.55, ROWS[2]), shadow=SHADOW),
))

TOYS = Group("toys", (4.6, -1.8), sound="sort-types-city-toy", scenery=(
    prop(PACK, "toy-box-back", (0, 0), order=0),
    prop(PACK, "toy-box-front", (0, -0.55), order=PICTURE_ORDER + 10),
), things=(
    Thing("ball-purple", (3.75, IN_THE_BOX), motion=SPIN, installed=True),
    Thing("teddy-brown", (5.45, IN_THE_BOX)),
    Thing("block-green", (3.4, BEFORE_THE_BOX), shadow=SHADOW),
    Thing("teddy-pink", (4.6, BEFORE_THE_BOX), shadow=SHADOW),
    Thing("ball-yellow", (5.8, BEFORE_THE_BOX), motion=SPIN),
))

CITY = Biome(
    pack=PACK, sky="#DCEBF1",
    groups=(VEHICLES, TOYS),
    rounds=(("bus-red", "ball-yellow", "car-orange", "teddy-pink"),
            ("teddy-brown", "bus-teal", "block-green", "car-purple")),
)
