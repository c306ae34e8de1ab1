"""The sea's sort-by-type game: fish that swim into a coral garden and shells and starfish that go
onto a sandy bed before a flat rock. The fish are lively things that flip their tails; the shells and
starfish are plain pictures, which the game rocks as if in the swell."""

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, WHITE
from common.lively import SWIM, Drawing, write_things
from common.shades import painted
from common.svg import centred, circle, ellipse, group, path, tube

from . import creatures
from .creatures import SAND

PACK = "sea"
THING_SCALE = 0.8  # the things are drawn 200 units across; in their group they stand about 1.6 units
THING = 210        # the square every thing is drawn in, about its middle


def thing(draw):
    return [group(draw(), f"translate({THING // 2} {THING // 2})")]


def fish(name, draw):
    """A fish that swims, and blinks its eye with a lid of its own colour."""
    (x, y, r), colour = creatures.FISH_EYES[name]
    return Drawing(thing(draw), SWIM, ((x + THING // 2, y + THING // 2, r),), colour)


GARDEN_SCALE, BED_SCALE = 0.85, 0.9  # drawn larger, shown at the size they stand in the scene
GARDEN_W, GARDEN_H = 374, 476


def coral(x, base, height, colour, spread):
    """A branching coral growing from (x, base): a stem with two forks ending in round tips."""
    c = painted(colour)
    top = base - height
    forks = [(x - spread, top + height * 0.25), (x + spread, top + height * 0.15), (x - spread * 0.4, top),
             (x + spread * 0.7, top + height * 0.45)]
    out = []
    for fx, fy in forks:
        out += tube(f"M{x} {base} Q{x} {(base + fy) / 2} {fx} {fy}", c.base, 30)
    out += [circle(fx, fy, 20, c.light, PLUM, 5) for fx, fy in forks]
    return out


def weed(x, base, height, colour):
    d = f"M{x} {base} C{x - 30} {base - height * 0.3} {x + 30} {base - height * 0.6} {x} {base - height}"
    return tube(d, colour, 18)


def garden():
    """The coral garden the fish swim into: corals, seaweed and a rock on a mound of sand."""
    base = 240
    return centred(GARDEN_W, GARDEN_H, [group([
        *weed(-170, base, 300, mix(creatures.SEA_GREEN, WHITE, 0.2)),
        *weed(176, base, 360, creatures.SEA_GREEN),
        *coral(-110, base, 220, "#ff8fa3", 56),
        *coral(120, base, 260, creatures.SEA_ORANGE, 62),
        *coral(10, base, 150, creatures.SEA_PURPLE, 46),
        ellipse(-40, base + 4, 60, 34, "#b9c4cf", PLUM, 6), ellipse(-52, base - 8, 22, 10, "#dde3ea"),
        path(f"M-220 {base + 40} C-150 {base - 6} 150 {base - 6} 220 {base + 40} Z", SAND, PLUM, 6),
        path(f"M-150 {base + 26} Q-120 {base + 18} -90 {base + 26} M90 {base + 22} Q120 {base + 14} 150 {base + 22}",
             stroke=mix(SAND, PLUM, 0.2), width=5),
    ], f"scale({GARDEN_SCALE})")])


BED_W, BED_H = 414, 297


def bed():
    """The sandy bed the shells lie on: a low mound with pebbles and a little weed before a flat
    rock, which holds the back row."""
    shade = mix(SAND, "#c9a76a", 0.5)
    rock = painted("#b9b3d6")
    return centred(BED_W, BED_H, [group([
        path("M-170 60 C-190 -40 -150 -130 -40 -140 C80 -150 180 -110 190 -20 C196 30 180 60 170 60 Z", rock.base,
             PLUM, 6),
        path("M-130 -110 C-80 -132 20 -136 90 -122", stroke=rock.light, width=10),
        path("M150 -60 C170 -20 168 20 160 50", stroke=rock.shadow, width=12),
        *weed(-190, 40, 120, creatures.SEA_GREEN), *weed(200, 30, 90, mix(creatures.SEA_GREEN, WHITE, 0.2)),
        path("M-226 90 C-200 -30 200 -30 226 90 Z", SAND, PLUM, 6),
        path("M-180 70 C-120 40 120 40 180 70", stroke=shade, width=8),
        *[ellipse(x, y, rx, rx * 0.7, "#d9d2c4", PLUM, 4) for x, y, rx in ((-150, 56, 12), (138, 50, 10),
                                                                          (40, 74, 9))],
        *[group([path("M-8 0 Q0 -6 8 0", stroke=shade, width=4)], f"translate({x} {y})")
          for x, y in ((-80, 20), (0, 10), (90, 26))],
    ], f"scale({BED_SCALE})")])


def generate(out):
    """Writes the sort-by-type pictures under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-types"
    write_things(out, PACK, {name: fish(name, draw) for name, draw in creatures.FISH.items()}, THING_SCALE, THING)
    write_things(out, PACK, {name: Drawing(thing(draw)) for name, draw in creatures.SHELLS.items()}, THING_SCALE, THING)
    pictures = {f"sort-types-{PACK}-garden": garden(), f"sort-types-{PACK}-bed": bed()}
    for name, text in pictures.items():
        write(art / f"{name}.svg", text)
