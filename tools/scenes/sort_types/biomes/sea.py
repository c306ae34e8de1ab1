"""Sea: fish swimming over a coral garden on the left (clear of the back button's corner), shells and starfish on a sandy bed before a flat
rock on the right."""

from scenes.sort_types.biome import ROCK, Biome, Group, Thing, prop

PACK = "sea"
ON_THE_SAND, ON_THE_ROCK = -2.55, -0.9

FISH = Group("fish", (-4.45, 0.8), sound="sort-types-sea-fish", scenery=(
    prop(PACK, "garden", (0, -3.1), order=0),
), things=(
    Thing("round-fish", (-5.2, 2.1), installed=True),
    Thing("clownfish", (-3.5, 3.0)),
    Thing("pufferfish", (-3.3, 1.5)),
    Thing("long-fish", (-5.3, 0.3)),
    Thing("angelfish", (-3.7, -0.3)),
))

SHELLS = Group("shells", (4.45, -1.8), sound="sort-types-sea-shell", scenery=(
    prop(PACK, "bed", (0, -0.95), order=0),
), things=(
    Thing("scallop", (3.35, ON_THE_SAND), motion=ROCK, installed=True),
    Thing("starfish", (4.45, ON_THE_SAND + 0.3), motion=ROCK, clockwise=False),
    Thing("spiral-shell", (5.55, ON_THE_SAND), motion=ROCK),
    Thing("blue-starfish", (3.75, ON_THE_ROCK + 0.05), motion=ROCK, clockwise=False),
    Thing("clam", (5.15, ON_THE_ROCK - 0.1), motion=ROCK),
))

SEA = Biome(
    pack=PACK, sky="#ADD6E4",
    groups=(FISH, SHELLS),
    rounds=(("clownfish", "starfish", "pufferfish", "clam"), ("spiral-shell", "long-fish", "blue-starfish", "angelfish")),
    init_scale=1.15,
)
