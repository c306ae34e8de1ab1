"""Asia: teapots and teacups on the shelves of a tea cabinet on the left, paper lanterns on two
strings on the right."""

from scenes.sort_types.biome import Biome, Group, Line, Thing, prop

PACK = "asia"
UPPER, LOWER = Line(4.6, 1.8, 1.76, 0.15), Line(4.6, 0.2, 1.76, 0.15)  # the lantern strings
LANTERN_HOOK = 0.56  # how far above a lantern's middle its hook holds the string
UPPER_SHELF, LOWER_SHELF = -1.0, -2.8  # where the things on the cabinet's two shelves have their middles
SHADOW = (0, -0.5)

TEA = Group("tea", (-4.6, -2.1), sound="sort-types-asia-tea", scenery=(
    prop(PACK, "tea-shelf", (0, 0), order=0),
), things=(
    Thing("teapot-blue", (-5.8, UPPER_SHELF), installed=True, shadow=SHADOW),
    Thing("teacup-purple", (-4.6, UPPER_SHELF), shadow=SHADOW),
    Thing("teacup-red", (-3.4, UPPER_SHELF), shadow=SHADOW),
    Thing("teacup-green", (-5.55, LOWER_SHELF), shadow=SHADOW),
    Thing("teapot-orange", (-3.65, LOWER_SHELF), shadow=SHADOW),
))

LANTERNS = Group("lanterns", (4.6, 0.6), sound="sort-types-asia-lantern", scenery=(
    prop(PACK, "lantern-string", (0, -0.58), order=0),
), things=(
    Thing("lantern-green", UPPER.hold(3.4, LANTERN_HOOK), installed=True),
    Thing("lantern-purple", UPPER.hold(4.6, LANTERN_HOOK)),
    Thing("lantern-blue", UPPER.hold(5.8, LANTERN_HOOK)),
    Thing("lantern-pink", LOWER.hold(3.7, LANTERN_HOOK)),
    Thing("lantern-orange", LOWER.hold(5.5, LANTERN_HOOK)),
))

ASIA = Biome(
    pack=PACK, sky="#EEF3E6",
    groups=(TEA, LANTERNS),
    rounds=(("teacup-purple", "lantern-purple", "teapot-orange", "lantern-blue"),
            ("lantern-pink", "teacup-green", "lantern-orange", "teacup-red")),
)
