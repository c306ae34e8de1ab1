"""City: cars and buses in a car park on the left, balls and toys in a toy box on the right."""

from scenes.sort_types.biome import SPIN, Biome, Group, Thing, prop
from scenes.sort_types.items import PICTURE_ORDER

PACK = "city"
SHADOW = (0, -0.38)
IN_THE_BOX = -1.45  # the toys' middles: their feet behind the box's front

VEHICLES = Group("vehicles", (-4.6, -1.6), sound="sort-types-city-vehicle", scenery=(
    prop(PACK, "car-park", (0, 0), order=0),
), things=(
    Thing("car-blue", (-5.55, -0.75), installed=True, shadow=SHADOW),
    Thing("bus-red", (-3.65, -0.75), shadow=SHADOW),
    Thing("car-orange", (-5.55, -2.55), shadow=SHADOW),
    Thing("bus-teal", (-3.65, -2.55), shadow=SHADOW),
))

TOYS = Group("toys", (4.6, -1.8), sound="sort-types-city-toy", scenery=(
    prop(PACK, "toy-box-back", (0, 0), order=0),
    prop(PACK, "toy-box-front", (0, -0.55), order=PICTURE_ORDER + 10),
), things=(
    Thing("ball-purple", (3.3, IN_THE_BOX), motion=SPIN, installed=True),
    Thing("teddy-brown", (4.17, IN_THE_BOX)),
    Thing("ball-yellow", (5.03, IN_THE_BOX), motion=SPIN),
    Thing("block-green", (5.9, IN_THE_BOX)),
))

CITY = Biome(
    pack=PACK, sky="#DCEBF1",
    groups=(VEHICLES, TOYS),
    rounds=(("bus-red", "ball-yellow", "car-orange"), ("teddy-brown", "bus-teal", "block-green")),
)
