"""Jungle: fruits in a woven basket on a stump on the left, parrots and toucans on the branches of a
tree on the right."""

from scenes.sort_types.biome import Biome, Group, Thing, prop

PACK = "jungle"
BACK_ROW, FRONT_ROW = -0.75, -1.28  # the fruits' rows in the basket; the basket's rim hides the front row's feet
PERCH = 0.41  # how far below a bird's middle its feet grip the branch


def on_branch(x, branch):
    """A bird's middle when it perches at x on a branch whose top is at `branch`."""
    return (x, round(branch + PERCH, 3))


FRUITS = Group("fruits", (-4.5, -1.5), sound="sort-types-jungle-fruit", scenery=(
    prop(PACK, "stump", (0, -1.8), order=0),
    prop(PACK, "basket-back", (0, -0.2), order=0),
    prop(PACK, "basket-front", (0, -0.95), order=20),
), things=(
    Thing("banana", (-5.5, BACK_ROW - 0.05), installed=True),
    Thing("pineapple", (-4.5, BACK_ROW + 0.15)),
    Thing("mango", (-3.5, BACK_ROW - 0.05)),
    Thing("berries", (-5.0, FRONT_ROW)),
    Thing("watermelon", (-4.0, FRONT_ROW - 0.05)),
))

BIRDS = Group("birds", (4.5, 0.2), sound="sort-types-jungle-parrot", scenery=(
    prop(PACK, "tree", (0.1, -0.2), order=0),
), things=(
    Thing("parrot-red", on_branch(3.0, 1.71), installed=True),
    Thing("parrot-green", on_branch(4.2, 1.75)),
    Thing("parrot-yellow", on_branch(5.4, 1.8)),
    Thing("toucan", on_branch(3.5, -1.38), sound="sort-types-jungle-toucan"),
    Thing("toucan-green", on_branch(5.1, -1.33), sound="sort-types-jungle-toucan"),
))

JUNGLE = Biome(
    pack=PACK, sky="#D7E9CF",
    groups=(FRUITS, BIRDS),
    rounds=(("mango", "parrot-green", "berries", "toucan"), ("parrot-yellow", "watermelon", "toucan-green", "pineapple")),
    init_scale=1.1,
)
