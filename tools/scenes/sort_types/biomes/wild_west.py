"""Wild West: cowboy hats, a sombrero, a top hat and a straw hat on the pegs of a hat stand on the
left, horses in a corral on the right."""

from scenes.sort_types.biome import Biome, Group, Thing, prop

PACK = "wild-west"
STAND = (-4.45, -0.7)
HANGS = 0.3    # how far below its peg's knob a hat's middle is (the knob sits inside the crown)
HOOVES = 0.66  # how far below a horse's middle its hooves stand
SHADOW = (0, -HOOVES)
UPPER, LOWER = -0.92, -2.97  # where the hooves of the corral's two rows stand


def on_peg(knob):
    """A hat's middle when it hangs on the peg whose knob is at `knob` from the stand's middle."""
    return (round(STAND[0] + knob[0], 3), round(STAND[1] + knob[1] - HANGS, 3))


def in_corral(x, hooves):
    return (x, round(hooves + HOOVES, 3))


# The knobs of the stand's five pegs, from its middle: the top one, then the upper and the lower pair.
KNOBS = ((0, 2.822), (-0.95, 1.751), (0.95, 1.751), (-1.097, 0.306), (1.097, 0.306))

HATS = Group("hats", STAND, sound="sort-types-wild-west-hat", scenery=(
    prop(PACK, "hat-stand", (0, 0), order=0),
), things=(
    Thing("cowboy-hat", on_peg(KNOBS[0]), installed=True),
    Thing("red-cowboy-hat", on_peg(KNOBS[1])),
    Thing("sombrero", on_peg(KNOBS[2])),
    Thing("top-hat", on_peg(KNOBS[3])),
    Thing("straw-hat", on_peg(KNOBS[4])),
))

HORSES = Group("horses", (4.45, -1.8), sound="sort-types-wild-west-horse", scenery=(
    prop(PACK, "ground", (0, -0.25), order=0),
    prop(PACK, "fence", (0, 1.55), order=0),
    prop(PACK, "front-fence", (0, -1.5), order=20),
), things=(
    Thing("chestnut-horse", in_corral(3.45, UPPER), installed=True, shadow=SHADOW),
    Thing("black-horse", in_corral(5.45, UPPER + 0.05), shadow=SHADOW),
    Thing("palomino-horse", in_corral(3.35, LOWER + 0.02), shadow=SHADOW),
    Thing("spotted-horse", in_corral(5.4, LOWER - 0.03), shadow=SHADOW),
))

WILD_WEST = Biome(
    pack=PACK, sky="#E6EBE3",
    groups=(HATS, HORSES),
    rounds=(("sombrero", "black-horse", "top-hat", "palomino-horse"), ("straw-hat", "spotted-horse", "red-cowboy-hat")),
    init_scale=1.1,
)
