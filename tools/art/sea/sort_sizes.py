"""The sea's size game: fish that swim down to a big and a small reef. Each fish is the sort-by-type
game's drawing on a skeleton of its own (it flips its tail while it waits in the reef, "idle", and
hops about for joy at the end, "out"); the game shows one fish at two sizes, and the reef too."""

from common.colour import mix
from common.files import assets, write, write_json
from common.house import PLUM, WHITE
from common.lively import Lively, lid_picture, skeleton
from common.svg import centred, document, ellipse, path

from . import creatures
from .creatures import SAND
from .sort_types import THING, THING_SCALE, coral, fish, weed

PACK = "sea"
FISH = ("round-fish", "clownfish", "pufferfish", "angelfish")
REEF_W, REEF_H = 680, 300
PACES = {"round-fish": 1.0, "clownfish": 1.08, "pufferfish": 0.94, "angelfish": 1.12}


def reef():
    """A low reef on a mound of sand: corals and seaweed at both ends, room in the middle for the fish
    to swim over it."""
    base = 110
    return centred(REEF_W, REEF_H, [
        *weed(-280, base, 220, mix(creatures.SEA_GREEN, WHITE, 0.2)),
        *weed(286, base, 250, creatures.SEA_GREEN),
        *coral(-220, base, 180, "#ff8fa3", 50),
        *coral(230, base, 200, creatures.SEA_ORANGE, 52),
        *coral(-120, base, 110, creatures.SEA_PURPLE, 36),
        *coral(130, base, 96, "#ffde45", 32),
        ellipse(0, base + 2, 70, 30, "#b9c4cf", PLUM, 6), ellipse(-14, base - 10, 26, 10, "#dde3ea"),
        path(f"M-316 {base + 36} C-220 {base - 12} 220 {base - 12} 316 {base + 36} Z", SAND, PLUM, 6),
        path(f"M-220 {base + 22} Q-190 {base + 14} -160 {base + 22} M160 {base + 20} Q190 {base + 12} 220 {base + 20}",
             stroke=mix(SAND, PLUM, 0.2), width=5),
    ])


def generate(out):
    """Writes the size game's pictures and the fish's skeletons under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-sizes"
    write(art / f"sort-sizes-{PACK}-reef.svg", reef())
    for name in FISH:
        drawing = fish(name, creatures.FISH[name])
        picture = f"sort-sizes-{PACK}-{name}"
        write(art / f"{picture}.svg", document(THING, THING, drawing.elements))
        write(art / f"{picture}-lid.svg", lid_picture(drawing.eyes[0][2], drawing.lid))
        thing = Lively(picture, (THING, THING), THING_SCALE, drawing.motion, PACES[name], drawing.eyes, f"{picture}-lid")
        write_json(assets(out) / "skeletons" / "sort-sizes" / PACK / f"{name}.json", skeleton(thing), 120,
                   f'"{name}", a fish of the {PACK} size game on one bone; written by tools/art.')
