"""The jungle's sort-by-type game: fruits that go into a woven basket on a stump and birds that go onto
the branches of a tree. The fruits are the colour game's, drawn without their colour badge, shown a
little smaller and rocking in the basket; the birds are skeletons of their own (jungle/birds.py)."""

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, WHITE
from common.lively import ROCK, Drawing, write_things
from common.rigged import write_rigged
from common.svg import centred, document, ellipse, group, path, rect

from . import birds, fruits, scenery
from .palette import COLOURS, JUNGLE_BIEGE, JUNGLE_BROWN, JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, WOOD, shades

PACK = "jungle"
FRUIT_SCALE = 0.9  # the colour game's fruits fill 180 units; here five of them share one basket
STUMP_SCALE = 1.3   # the colour game's stump, grown to carry the basket
MANGO = shades(JUNGLE_ORANGE, "#8a3d12")
RIND = shades(JUNGLE_GREEN, "#0b4d2a")
FLESH = shades(JUNGLE_RED, "#8a1230")


def watermelon(_shades):
    """A slice of watermelon: red flesh with seeds over a pale and a green rind."""
    rind = "M-78 -6 A78 78 0 0 0 78 -6 Z"
    flesh = "M-64 -6 A64 64 0 0 0 64 -6 Z"
    seeds = [ellipse(x, y, 4, 7, PLUM, angle=a) for x, y, a in ((-34, 14, -30), (-10, 26, -10), (14, 26, 10),
                                                               (36, 14, 30), (0, 8, 0))]
    return [path(rind, RIND.base, PLUM, 6), path("M-72 -6 A72 72 0 0 0 72 -6 Z", "#f3f8d8"),
            path(flesh, FLESH.base), path("M-64 -6 L64 -6", stroke=FLESH.light, width=8),
            path("M40 30 Q54 18 60 2", stroke=FLESH.shadow, width=8), *seeds,
            path(rind, stroke=PLUM, width=6)]


FRUITS = {
    "banana": (fruits.bananas, COLOURS["yellow"]),
    "mango": (fruits.mango, MANGO),
    "pineapple": (fruits.pineapple, COLOURS["yellow"]),
    "berries": (fruits.berries, COLOURS["red"]),
    "watermelon": (watermelon, None),
}


def fruit(kind):
    """The fruit's drawing in its 180 square, the way the lively things are written."""
    draw, paint = FRUITS[kind]
    middle = fruits.SIZE / 2
    return [group(draw(paint), f"translate({middle} {middle})")]


def stump():
    """The colour game's stump, larger. Its picture comes as a whole document: its elements are the
    lines inside the root."""
    elements = scenery.stump().strip().splitlines()[1:-1]
    return centred(round(284 * STUMP_SCALE), round(100 * STUMP_SCALE), [group(elements, f"scale({STUMP_SCALE})")])


BASKET_SCALE = 0.8
BASKET_W, BASKET_H = 336, 152


def basket_back():
    """The basket's inside, seen over its front rim: what the fruits lie in."""
    return centred(BASKET_W, 102, [group([ellipse(0, 0, 196, 46, WOOD.shadow, PLUM, 6),
                                          ellipse(0, 8, 176, 34, mix(WOOD.shadow, PLUM, 0.35))],
                                         f"scale({BASKET_SCALE})")])


def basket_front():
    """The woven front of the basket with its rim, a little wider at the top, two round handles."""
    body = "M-200 -70 L200 -70 C196 -10 170 60 120 74 L-120 74 C-170 60 -196 -10 -200 -70 Z"
    weave = []
    for row, y in enumerate((-40, -8, 24, 54)):
        reach = 196 - row * 14
        weave.append(path(f"M{-reach} {y} Q0 {y + 14} {reach} {y}", stroke=WOOD.shadow, width=6))
    weave += [path(f"M{x} -62 Q{x * 0.9} 6 {x * 0.62} 70", stroke=WOOD.shadow, width=5) for x in (-120, -40, 40, 120)]
    return centred(BASKET_W, BASKET_H, [group([
        path("M-196 -84 Q-220 -40 -180 -40", stroke=PLUM, width=22), path("M-196 -84 Q-220 -40 -180 -40",
                                                                          stroke=WOOD.light, width=10),
        path("M196 -84 Q220 -40 180 -40", stroke=PLUM, width=22), path("M196 -84 Q220 -40 180 -40",
                                                                       stroke=WOOD.light, width=10),
        path(body, WOOD.base, PLUM, 6), *weave,
        path("M-150 50 C-100 70 100 70 150 50", stroke=WOOD.shadow, width=10),
        rect(-210, -84, 420, 26, 13, WOOD.light, PLUM, 6),
        path("M-190 -76 L190 -76", stroke=mix(WOOD.light, WHITE, 0.4), width=5),
    ], f"scale({BASKET_SCALE})")])


TREE_W, TREE_H = 470, 1000
BRANCHES = (330, 640)  # the tops of the tree's two branches, SVG units from the picture's top


def leaf_cluster(x, y, size):
    leaf = "M0 0 C-10 -18 -6 -40 0 -52 C6 -40 10 -18 0 0 Z"
    turns = (-60, -25, 10, 45)
    return [group([path(leaf, JUNGLE_GREEN, PLUM, 5), path("M0 -4 L0 -40", stroke=COLOURS["green"].shadow, width=3)],
                  f"translate({x} {y}) rotate({turn}) scale({size})") for turn in turns]


def tree():
    """A tree at the picture's right, full height, with two long branches reaching left for the birds."""
    bark = shades(JUNGLE_BROWN, "#3a1405", JUNGLE_BIEGE)
    trunk = "M372 1010 C380 700 392 300 384 -10 L470 -10 L470 1010 Z"
    out = [path(trunk, bark.base, PLUM, 6), path("M440 -10 L448 1010", stroke=bark.shadow, width=18),
           path("M392 160 Q404 200 396 240 M400 520 Q412 560 404 600 M394 820 Q406 860 398 900",
                stroke=bark.shadow, width=6)]
    for top in BRANCHES:
        d = f"M390 {top - 14} C300 {top - 10} 140 {top - 4} 30 {top} Q10 {top + 18} 30 {top + 34} " \
            f"C150 {top + 36} 300 {top + 48} 392 {top + 64} Z"
        out += [path(d, bark.base, PLUM, 6), path(f"M60 {top + 24} C160 {top + 26} 300 {top + 36} 380 {top + 46}",
                                                   stroke=bark.shadow, width=6),
                *leaf_cluster(36, top + 10, 1.5), *leaf_cluster(300, top - 6, 1.2)]
    return document(TREE_W, TREE_H, out)


PACES = {"parrot-red": 1.0, "parrot-green": 1.12, "parrot-yellow": 0.92, "toucan": 1.06, "toucan-green": 0.96}


def generate(out):
    """Writes the sort-by-type pictures and the birds' skeletons under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-types"
    write_things(out, PACK, {kind: Drawing(fruit(kind), ROCK) for kind in FRUITS}, FRUIT_SCALE, fruits.SIZE)
    pictures = {f"sort-types-{PACK}-basket-back": basket_back(), f"sort-types-{PACK}-basket-front": basket_front(),
                f"sort-types-{PACK}-stump": stump(), f"sort-types-{PACK}-tree": tree()}
    for name, bird in birds.BIRDS.items():
        write_rigged(out, PACK, name, birds.parts(bird), birds.animations(PACES[name]))
    for name, text in pictures.items():
        write(art / f"{name}.svg", text)
