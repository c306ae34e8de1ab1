"""Desert: cacti in a bed of sand on the left, lizards and snakes on a warm rock on the right."""

from scenes.sort_types.biome import Biome, Group, Thing, prop

PACK = "desert"
SHADOW = (0, -0.45)
ON_TOP, ON_THE_FRONT = -1.7, -2.5  # the rock's two rows

CACTI = Group("cacti", (-4.6, -2.0), sound="sort-types-desert-cactus", scenery=(
    prop(PACK, "sand-bed", (0, -0.75), order=0),
), things=(
    Thing("saguaro", (-5.83, -2.3), installed=True, shadow=SHADOW),
    Thing("barrel-cactus", (-5.01, -2.1), shadow=SHADOW),
    Thing("prickly-pear", (-4.19, -2.1), shadow=SHADOW),
    Thing("cactus-cluster", (-3.37, -2.3), shadow=SHADOW),
))

REPTILES = Group("reptiles", (4.6, -2.0), sound="sort-types-desert-reptile", scenery=(
    prop(PACK, "warm-rock", (0, -0.7), order=0),
), things=(
    Thing("lizard-green", (3.3, ON_TOP), installed=True),
    Thing("snake-yellow", (4.17, ON_THE_FRONT)),
    Thing("lizard-orange", (5.03, ON_TOP)),
    Thing("snake-purple", (5.9, ON_THE_FRONT)),
))

DESERT = Biome(
    pack=PACK, sky="#DCECEA",
    groups=(CACTI, REPTILES),
    rounds=(("barrel-cactus", "snake-yellow", "prickly-pear"), ("lizard-orange", "cactus-cluster", "snake-purple")),
)
