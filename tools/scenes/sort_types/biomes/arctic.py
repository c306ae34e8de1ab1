"""Arctic: fish by an ice hole on the left, warm hats and mittens on a washing line on the right."""

from scenes.sort_types.biome import Biome, Group, Line, Thing, prop

PACK = "arctic"
LINE = Line(4.6, 1.6, 1.76, 0.15)
HAT_PEG, MITTENS_PEG = 0.43, 0.34  # how far above a thing's middle its peg holds the rope
FISH_SHADOW = (0, -0.34)

FISH = Group("fish", (-4.6, -2.6), sound="sort-types-arctic-fish", scenery=(
    prop(PACK, "ice-hole", (0, -0.2), order=0),
), things=(
    Thing("fish-orange", (-5.65, -1.85), installed=True, shadow=FISH_SHADOW),
    Thing("fish-blue", (-3.55, -1.85), shadow=FISH_SHADOW),
    Thing("fish-pink", (-5.65, -3.75), shadow=FISH_SHADOW),
    Thing("fish-green", (-3.55, -3.75), shadow=FISH_SHADOW),
))

CLOTHES = Group("clothes", (4.6, 0.2), sound="sort-types-arctic-clothes", scenery=(
    prop(PACK, "washing-line", (0, -0.73), order=0),
), things=(
    Thing("hat-red", LINE.hold(3.3, HAT_PEG), installed=True),
    Thing("mittens-yellow", LINE.hold(4.17, MITTENS_PEG)),
    Thing("hat-blue", LINE.hold(5.03, HAT_PEG)),
    Thing("mittens-purple", LINE.hold(5.9, MITTENS_PEG)),
))

ARCTIC = Biome(
    pack=PACK, sky="#DCEFF7",
    groups=(FISH, CLOTHES),
    rounds=(("fish-blue", "mittens-yellow", "hat-blue"), ("mittens-purple", "fish-pink", "fish-green")),
)
