"""Arctic: fish by an ice hole on the left, warm hats and mittens on two washing lines on the right."""

from scenes.sort_types.biome import Biome, Group, Line, Thing, prop

PACK = "arctic"
UPPER, LOWER = Line(4.6, 1.6, 1.76, 0.15), Line(4.6, -0.2, 1.76, 0.15)  # the washing lines
HAT_PEG, MITTENS_PEG = 0.5, 0.39  # how far above a thing's middle its peg holds the rope
FISH_SHADOW = (0, -0.38)

FISH = Group("fish", (-4.6, -2.6), sound="sort-types-arctic-fish", scenery=(
    prop(PACK, "ice-hole", (0, -0.2), order=0),
), things=(
    Thing("fish-orange", (-5.65, -1.85), installed=True, shadow=FISH_SHADOW),
    Thing("fish-blue", (-3.55, -1.85), shadow=FISH_SHADOW),
    Thing("fish-pink", (-5.65, -3.75), shadow=FISH_SHADOW),
    Thing("fish-green", (-3.55, -3.75), shadow=FISH_SHADOW),
    Thing("fish-yellow", (-4.6, -2.5)),
))

CLOTHES = Group("clothes", (4.6, 0.2), sound="sort-types-arctic-clothes", scenery=(
    prop(PACK, "washing-line", (0, -0.73), order=0),
), things=(
    Thing("hat-red", UPPER.hold(3.4, HAT_PEG), installed=True),
    Thing("mittens-yellow", UPPER.hold(4.6, MITTENS_PEG)),
    Thing("hat-green", UPPER.hold(5.8, HAT_PEG)),
    Thing("mittens-purple", LOWER.hold(3.7, MITTENS_PEG)),
    Thing("hat-blue", LOWER.hold(5.5, HAT_PEG)),
))

ARCTIC = Biome(
    pack=PACK, sky="#DCEFF7",
    groups=(FISH, CLOTHES),
    rounds=(("fish-blue", "mittens-yellow", "hat-blue", "fish-yellow"),
            ("mittens-purple", "fish-pink", "hat-green", "fish-green")),
)
