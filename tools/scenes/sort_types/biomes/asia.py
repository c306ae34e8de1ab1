"""Asia: teapots and teacups on a low tea table on the left, paper lanterns on a string on the right."""

from scenes.sort_types.biome import Biome, Group, Line, Thing, prop

PACK = "asia"
STRING = Line(4.6, 1.8, 1.76, 0.15)
LANTERN_HOOK = 0.44  # how far above a lantern's middle its hook holds the string
ON_THE_TABLE = -2.2
SHADOW = (0, -0.4)

TEA = Group("tea", (-4.6, -2.4), sound="sort-types-asia-tea", scenery=(
    prop(PACK, "table", (0, -0.75), order=0),
), things=(
    Thing("teapot-blue", (-5.83, ON_THE_TABLE), installed=True, shadow=SHADOW),
    Thing("teacup-purple", (-5.01, ON_THE_TABLE), shadow=SHADOW),
    Thing("teapot-orange", (-4.19, ON_THE_TABLE), shadow=SHADOW),
    Thing("teacup-green", (-3.37, ON_THE_TABLE), shadow=SHADOW),
))

LANTERNS = Group("lanterns", (4.6, 0.6), sound="sort-types-asia-lantern", scenery=(
    prop(PACK, "lantern-string", (0, -0.58), order=0),
), things=(
    Thing("lantern-green", STRING.hold(3.3, LANTERN_HOOK), installed=True),
    Thing("lantern-purple", STRING.hold(4.17, LANTERN_HOOK)),
    Thing("lantern-pink", STRING.hold(5.03, LANTERN_HOOK)),
    Thing("lantern-orange", STRING.hold(5.9, LANTERN_HOOK)),
))

ASIA = Biome(
    pack=PACK, sky="#EEF3E6",
    groups=(TEA, LANTERNS),
    rounds=(("teacup-purple", "lantern-purple", "teapot-orange"), ("lantern-pink", "teacup-green", "lantern-orange")),
)
