"""The jungle shape game's pictures: an old tree trunk with four knot holes of the pieces' shapes,
the pieces in the jungle's colours, and the monkey of the main menu's card, who jumps in to cheer
at the end ("out")."""

from common import rig
from common.files import assets, write_json
from common.house import OUTLINE, PLUM
from common.pieces import pieces_and_holes, write_pictures
from common.shades import Shades
from common.svg import centred, circle, group, path

import menu.jungle_card as card
from menu.critter import parts as critter_parts

from .palette import JUNGLE_GREEN, JUNGLE_ORANGE, JUNGLE_RED, JUNGLE_YELLOW, WOOD, shades
from .scenery import CUT_FACE, LEAF, LEAF_SHADOW

PIECES = {
    "circle": shades(JUNGLE_RED, "#8a1230"),
    "triangle": shades(JUNGLE_YELLOW, "#c26a00"),
    "square": shades(JUNGLE_GREEN, "#0b4d2a"),
    "heart": shades(JUNGLE_ORANGE, "#8a3d12"),
}
# The knot holes on the trunk picture, in SVG units from its middle (y down): the scene puts each
# shape's slot there (world units: these divided by 100, y up).
HOLES = {"circle": (-115, -140), "triangle": (115, -140), "square": (-115, 85), "heart": (115, 85)}
TRUNK_WIDTH, TRUNK_HEIGHT = 860, 1060
STRETCH = 1.14  # the trunk is drawn narrow and stretched to the width its holes need
RING = Shades(CUT_FACE, shadow=WOOD.light, light="#fff4e0")  # the carved rim round a knot hole
INSIDE, DEEP = "#4a2410", "#2b1306"

MONKEY_SCALE = 0.62


def trunk_outline():
    """The trunk from above the top of the screen down to its roots, which spread on the ground."""
    return ("M-196 -540 L196 -540 C192 -300 204 120 214 300 C226 370 266 400 300 420 Q250 436 190 420 "
            "Q160 440 120 412 Q60 440 0 416 Q-60 440 -120 412 Q-160 440 -190 420 Q-250 436 -300 420 "
            "C-266 400 -226 370 -214 300 C-204 120 -192 -300 -196 -540 Z")


def mushroom(x, y, size, flip=1):
    cap = (f"M{x - size} {y} Q{x - size} {y - size * 0.9} {x} {y - size * 0.9} "
           f"Q{x + size} {y - size * 0.9} {x + size} {y} Z")
    return [path(f"M{x - size * 0.25} {y} L{x - size * 0.2} {y + size * 0.55} L{x + size * 0.2} {y + size * 0.55} "
                 f"L{x + size * 0.25} {y} Z", CUT_FACE, PLUM, 5),
            path(cap, JUNGLE_RED, PLUM, 5),
            *[circle(x + dx * size * flip, y + dy * size, size * 0.13, "#ffe9d2")
              for dx, dy in ((-0.45, -0.35), (0.1, -0.62), (0.5, -0.3))]]


def leaf(x, y, angle, length=110):
    d = f"M0 0 C{length * 0.3} {-length * 0.3} {length * 0.8} {-length * 0.28} {length} 0 " \
        f"C{length * 0.8} {length * 0.28} {length * 0.3} {length * 0.3} 0 0 Z"
    at = f"translate({x} {y}) rotate({angle})"
    return [path(d, LEAF, PLUM, 5, transform=at), path(f"M8 0 L{length * 0.85} 0", stroke=LEAF_SHADOW, width=4,
                                                       transform=at)]


def trunk():
    """The trunk picture: bark in the wood's shades, lit from the left, a vine, mushrooms and leaves
    that keep clear of the holes."""
    body = trunk_outline()
    bark = [path(f"M{x} {top} C{x + bend} {top + length / 3} {x - bend} {top + length * 0.7} {x} {top + length}",
                 stroke=WOOD.deep, width=6)
            for x, top, length, bend in ((-160, -560, 600, 10), (-5, -560, 600, -12), (150, -560, 600, 12),
                                         (-170, -140, 480, 8), (168, -80, 420, -10))]
    vine = "M-196 -420 C-120 -390 -20 -330 30 -290 C80 -250 140 -260 200 -300"
    out = [
        path(body, WOOD.base),
        path("M80 -540 L196 -540 C192 -300 204 120 214 300 C226 370 266 400 300 420 Q250 436 190 420 "
             "Q160 440 120 412 Q110 300 104 120 C96 -200 90 -400 80 -540 Z", WOOD.shadow),
        path("M-150 -540 C-160 -300 -150 0 -140 260", stroke=WOOD.light, width=14),
        *bark,
        path(body, stroke=PLUM, width=OUTLINE),
        path(vine, stroke=PLUM, width=18), path(vine, stroke=LEAF, width=8),
        *leaf(-40, -324, -130, 80), *leaf(120, -262, -70, 80), *leaf(-160, -404, 150, 70),
        *mushroom(-228, 300, 38), *mushroom(-200, 340, 26, -1), *mushroom(236, 250, 30, -1),
        *leaf(-250, 410, 200), *leaf(250, 410, -20), *leaf(-120, 430, 230, 90), *leaf(150, 430, -50, 90),
    ]
    return centred(TRUNK_WIDTH, TRUNK_HEIGHT, [group(out, f"scale({STRETCH} 1)")])


def monkey_parts():
    """The card's monkey on a bone of its own at the skeleton's origin, where its feet are."""
    hero = [part for part in card.parts() if part.name == card.HERO][0]
    monkey = rig.Part(hero.name, pivot=hero.pivot, extra={"position": [0, 0]})
    return rig.scaled([monkey, *rig.hung_on(critter_parts(card.LOOK), card.HERO)], MONKEY_SCALE)


def monkey_out():
    """A happy hop on the spot, the banana waved high, the tail swinging: one hop a loop."""
    duration = 0.9
    hop = rig.timeline([(0, [0, 0]), (0.12, [0, 0]), (0.42, [0, 0.45]), (0.72, [0, 0]), (duration, [0, 0])])
    squash = rig.timeline([(0, [1.06, 0.94]), (0.12, [1.1, 0.9]), (0.24, [0.95, 1.06]), (0.6, 1),
                           (0.72, [1.1, 0.9]), (duration, [1.06, 0.94])])
    return {"duration": duration, "bones": {
        "critter": {"translate": hop, "scale": squash},
        "head": {"rotate": rig.wave(duration, 6)},
        "arm-wave": {"rotate": rig.wave(duration, 24, 2, rest=-10)},
        "arm-rest": {"rotate": rig.wave(duration, 10, phase=0.5)},
        "tail": {"rotate": rig.wave(duration, 16, phase=0.25)},
    }, "slots": {}}


def generate(out):
    """Writes the shape game's pictures and the monkey's skeleton under the output root `out`."""
    parts, prefix = monkey_parts(), "sort-shapes-jungle-monkey"
    pictures = {"sort-shapes-jungle-trunk": trunk(), **pieces_and_holes("jungle", PIECES, RING, INSIDE, DEEP),
                **rig.pictures(parts, prefix)}
    write_pictures(out, "jungle", pictures)
    write_json(assets(out) / "skeletons" / "sort-shapes" / "jungle" / "monkey.json",
               rig.skeleton(parts, prefix, {"out": monkey_out()}),
               comment="The monkey who jumps in at the end of the jungle shape game (\"out\", a happy hop).\n"
                       "Written by tools/art (jungle).")
