"""Desert: cacti in a round bed of sand on the left, lizards and snakes on two warm rocks on the right."""

from scenes.sort_types.biome import Biome, Group, Thing, prop

PACK = "desert"
SHADOW = (0, -0.52)
BACK_ROW, FRONT_ROW = -1.55, -3.05      # the cacti's middles, standing in the bed
ON_THE_HIGH_ROCK, ON_THE_LOW_ROCK = -0.5, -2.25

CACTI = Group("cacti", (-4.6, -2.3), sound="sort-types-desert-cactus", scenery=(
    prop(PACK, "sand-bed", (0, -0.35), order=0),
), things=(
    Thing("saguaro", (-5.5, BACK_ROW), installed=True, shadow=SHADOW),
    Thing("barrel-cactus", (-3.7, BACK_ROW), shadow=SHADOW),
    Thing("prickly-pear", (-5.5, FRONT_ROW), shadow=SHADOW),
    Thing("cactus-cluster", (-3.7, FRONT_ROW), shadow=SHADOW),
    Thing("saguaro-light", (-4.6, -2.3), shadow=SHADOW),
))

REPTILES = Group("reptiles", (4.6, -1.6), sound="sort-types-desert-reptile", scenery=(
    prop(PACK, "warm-rock", (0, 0.05), order=0, scale=0.85, copy="HighRock"),
    prop(PACK, "warm-rock", (0, -1.7), order=1, copy="LowRock"),
), things=(
    Thing("lizard-green", (3.75, ON_THE_HIGH_ROCK), installed=True),
    Thing("snake-yellow", (5.45, ON_THE_HIGH_ROCK)),
    Thing("snake-purple", (3.4, ON_THE_LOW_ROCK)),
    Thing("lizard-blue", (4.6, ON_THE_LOW_ROCK)),
    Thing("lizard-orange", (5.8, ON_THE_LOW_ROCK)),
))

DESERT = Biome(
    pack=PACK, sky="#DCECEA",
    groups=(CACTI, REPTILES),
    rounds=(("barrel-cactus", "snake-yellow", "prickly-pear", "lizard-blue"),
            ("lizard-orange", "cactus-cluster", "snake-purple", "saguaro-light")),
)
