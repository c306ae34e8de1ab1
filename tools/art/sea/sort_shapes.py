"""The sea shape game's pictures: a sunken treasure chest with four holes of the pieces' shapes on
its front, the pieces, and the round fish of the main menu's card, twice, who pop up over the chest
at the end and swim off to either side ("out")."""

import dataclasses
import re

from common import rig
from common.files import assets, write_json
from common.house import OUTLINE, PLUM, WHITE
from common.marks import star_points
from common.pieces import pieces_and_holes, write_pictures
from common.shades import Shades
from common.svg import centred, circle, ellipse, group, path, polyline, rect

import menu.sea_card as card

from .palette import BRASS, COLOURS

PIECES = {
    "star": COLOURS["yellow"],
    "heart": COLOURS["red"],
    "diamond": COLOURS["green"],
    "square": Shades("#4fb3e8", shadow="#2f86c2", light="#b5e2f7"),
}
# The holes on the chest's front, in SVG units from the picture's middle (y down); the scene puts
# each shape's slot there (world units: these divided by 100, y up).
HOLES = {"star": (-345, 80), "heart": (-115, 80), "diamond": (115, 80), "square": (345, 80)}
CHEST_WIDTH, CHEST_HEIGHT = 1060, 600
STRETCH = 1.16  # the chest is drawn narrow and stretched to the width its holes need
WOOD = Shades("#b8744a", shadow="#94583a", light="#d9a27a", deep="#6e3f2a")
INSIDE, DEEP = "#3b2418", "#24140d"
GOLD = Shades("#ffd45c", shadow="#e0a83a", light="#fff0b0")

FISH_SCALE = 0.5
PAINT = re.compile(r'((?:fill|stroke)=")(#[0-9a-f]{6})(")')
BLUE = Shades("#6cc6f0", shadow="#3f9fd0", light="#bfe8fa")


def swaps(*pairs):
    """Colour swaps from (old, new) shades: base to base, shadow to shadow, light to light."""
    return {getattr(old, shade): getattr(new, shade) for old, new in pairs for shade in ("base", "shadow", "light")}


# The card's fish (yellow, red fins) swims off to the right, a blue one with yellow fins to the left.
FISH = {"left": (-FISH_SCALE, swaps((COLOURS["yellow"], BLUE), (COLOURS["red"], COLOURS["yellow"]))),
        "right": (FISH_SCALE, {})}


def box(left, top, right, bottom, radius):
    r = radius
    return (f"M{left} {top + r} Q{left} {top} {left + r} {top} L{right - r} {top} Q{right} {top} {right} {top + r} "
            f"L{right} {bottom - r} Q{right} {bottom} {right - r} {bottom} L{left + r} {bottom} "
            f"Q{left} {bottom} {left} {bottom - r} Z")


def treasure():
    """Gold coins heaped above the front's top edge, a pearl string and a red gem among them."""
    coins = [(-300, -92), (-220, -112), (-140, -98), (-60, -122), (20, -104), (100, -126), (180, -100),
             (260, -114), (330, -90), (-180, -150), (-20, -158), (140, -150), (60, -176)]
    out = [path("M-350 -70 Q-300 -140 -200 -140 Q-80 -200 40 -190 Q200 -180 280 -140 Q340 -120 360 -70 Z",
                GOLD.shadow, PLUM, OUTLINE)]
    for x, y in coins:
        out += [ellipse(x, y, 34, 24, GOLD.base, PLUM, 5), ellipse(x - 6, y - 4, 16, 9, GOLD.light)]
    pearls = [(-330 + 40 * k, -150 + 28 * abs(k - 4) - 10 * (k % 2)) for k in range(9)]
    out += [circle(x, y, 13, WHITE, PLUM, 4) for x, y in pearls]
    gem = polyline([(200, -200), (236, -168), (214, -130), (186, -130), (164, -168)]) + " Z"
    out += [path(gem, COLOURS["red"].base, PLUM, 5), path("M186 -170 L204 -188", stroke=COLOURS["red"].light, width=6)]
    return out


def lid():
    """The lid thrown open behind the chest: its dark inside and its rounded back."""
    back = "M-380 -70 L-360 -300 Q0 -360 360 -300 L380 -70 Z"
    return [path(back, WOOD.deep, PLUM, OUTLINE),
            path("M-340 -100 L-326 -276 Q0 -326 326 -276 L340 -100 Z", INSIDE),
            *[path(f"M{x} -300 L{x * 1.06} -76", stroke=BRASS.shadow, width=18) for x in (-250, 250)]]


def front():
    body = box(-420, -70, 420, 250, 28)
    planks = [path(f"M-410 {y} L410 {y}", stroke=WOOD.deep, width=5) for y in (-2, 170)]
    bands = []
    for x in (-404, 404):
        bands += [rect(x - 22, -72, 44, 324, 10, BRASS.base, PLUM, 5),
                  *[circle(x, y, 7, BRASS.light, PLUM, 3) for y in (-30, 90, 210)]]
    return [
        path(body, WOOD.base),
        path("M-420 190 L420 190 L420 222 Q420 250 392 250 L-392 250 Q-420 250 -420 222 Z", WOOD.shadow),
        path("M-400 -50 L400 -50", stroke=WOOD.light, width=10),
        *planks,
        path(body, stroke=PLUM, width=OUTLINE),
        rect(-430, -92, 860, 40, 16, BRASS.base, PLUM, OUTLINE),
        path("M-416 -80 L416 -80", stroke=BRASS.light, width=7),
        *bands,
    ]


def sand():
    return [path("M-520 270 Q-380 196 -120 214 Q80 236 280 208 Q460 196 520 270 Q0 300 -520 270 Z",
                 "#ead9ad", PLUM, OUTLINE),
            path("M-400 246 q40 -10 80 0 M180 250 q50 -12 100 0", stroke="#f5ead0", width=8),
            path(polyline(star_points(-440, 240, 30, 13)) + " Z", COLOURS["red"].base, PLUM, 5),
            ellipse(440, 242, 28, 18, "#f6c9d4", PLUM, 5), path("M422 242 L458 242", stroke="#e59cb0", width=4)]


def chest():
    """The chest picture: the open lid, the treasure, the front with its brass bands, the sand it
    sank into."""
    return centred(CHEST_WIDTH, CHEST_HEIGHT, [group([*lid(), *treasure(), *front()], f"scale({STRETCH} 1)"), *sand()])


def repainted(elements, paints):
    """The elements with every colour that `paints` names (old to new) turned into its new one."""
    def swap(match):
        return match.group(1) + paints.get(match.group(2), match.group(2)) + match.group(3)
    return [PAINT.sub(swap, element) for element in elements]


def fish_parts(scale, paints):
    """The card's fish on its own bone at the skeleton's origin, repainted with `paints`; a negative
    `scale` turns it round."""
    hero = [part for part in card.parts() if part.name == card.HERO][0]
    fish = rig.Part(hero.name, pivot=hero.pivot, extra={"position": [0, 0], "scale": [1 if scale > 0 else -1, 1]})
    return rig.scaled([fish, *[dataclasses.replace(part, elements=repainted(part.elements, paints))
                               for part in rig.hung_on(card.parts(), card.HERO)]], abs(scale))


def fish_out():
    """Swimming: the tail beating fast, the body rolling up and down a little."""
    duration = 0.8
    return {"duration": duration, "bones": {
        card.HERO: {"translate": rig.wave(duration, [0, 0.1]), "rotate": rig.wave(duration, 4, phase=0.25)},
        "tail": {"rotate": rig.wave(duration, 22, 2)},
        "eye": {"scale": rig.blink(duration, 0.5)},
    }, "slots": {}}


def generate(out):
    """Writes the shape game's pictures and the two fish's skeletons under the output root `out`."""
    fish = {side: (f"sort-shapes-sea-fish-{side}", fish_parts(*FISH[side])) for side in FISH}
    pictures = {"sort-shapes-sea-chest": chest(), **pieces_and_holes("sea", PIECES, BRASS, INSIDE, DEEP)}
    for prefix, parts in fish.values():
        pictures.update(rig.pictures(parts, prefix))
    write_pictures(out, "sea", pictures)
    for side, (prefix, parts) in fish.items():
        write_json(assets(out) / "skeletons" / "sort-shapes" / "sea" / f"fish-{side}.json",
                   rig.skeleton(parts, prefix, {"out": fish_out()}),
                   comment=f"The fish who swims off to the {side} at the end of the sea shape game (\"out\").\n"
                           "Written by tools/art (sea).")
