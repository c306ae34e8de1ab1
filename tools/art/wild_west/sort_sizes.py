"""The Wild West size game: a big and a small rowing boat on a river, each with an oar at its stern,
and the cargo the child loads into them (a barrel, a crate and a sack, each in a big and a small
version; the game shows one drawing at two sizes).

Every picture is drawn at the size it has in the big boat, about its middle. The boat is two
pictures, so that the cargo sits between them: its inside (`boat-back`) and its side
(`boat-front`); `CARGO_AT` names where each piece of cargo sits, and `OAR_AT` the oar's rowlock, in
world units from the boat's middle. The oar turns about its middle, which is its rowlock."""

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, UNITS, WHITE
from common.shades import painted
from common.svg import centred, circle, ellipse, outlined, path, rect

from .palette import BROWN

PACK = "wild-west"
PLANK = painted("#c98a4b")
RED = painted("#eb5447")
WATER = painted("#6cc3d5")
BURLAP = painted("#d9b77a")
IRON = painted("#7d7891")

BOAT_W, BOAT_H = 560, 200
RIM = -20  # the gunwale's line, SVG units from the boat's middle
CARGO = 120  # the square a piece of cargo is drawn in
CARGO_AT = {"barrel": (-1.4, 0.55), "crate": (0.0, 0.55), "sack": (1.35, 0.5)}
OAR_W, OAR_H = 70, 300
OAR_AT = (2.35, 0.3)
RIVER_W, RIVER_H = 2400, 260


def _hull(bottom_inset):
    return (f"M-270 {RIM} L270 {RIM} C256 40 226 {80 - bottom_inset} 170 {92 - bottom_inset} "
            f"L-170 {92 - bottom_inset} C-226 {80 - bottom_inset} -256 40 -270 {RIM} Z")


def boat_back():
    """The boat's inside behind the cargo: the far gunwale and the dark planks."""
    return centred(BOAT_W, BOAT_H, [
        path(f"M-262 {RIM} Q0 {RIM - 46} 262 {RIM} Z", PLANK.shadow, PLUM, 6),
        path(f"M-200 {RIM - 10} Q0 {RIM - 36} 200 {RIM - 10}", stroke=mix(PLANK.shadow, PLUM, 0.3), width=5),
    ])


def boat_front():
    """The boat's side in front of the cargo: planks, a red stripe, a ring for the rope."""
    hull = _hull(0)
    return centred(BOAT_W, BOAT_H, [
        path(hull, PLANK.base),
        *[path(f"M{-262 + i * 8} {y} C-100 {y + 8} 100 {y + 8} {262 - i * 8} {y}", stroke=PLANK.shadow, width=5)
          for i, y in enumerate((14, 44, 72))],
        path(f"M-266 {RIM + 10} L266 {RIM + 10}", stroke=RED.base, width=16),
        path("M-150 80 Q0 96 150 80", stroke=PLANK.shadow, width=8),
        outlined(hull, "none"),
        rect(-276, RIM - 8, 552, 18, 9, PLANK.light, PLUM, 6),
        circle(-230, 30, 12, "none", PLUM, 8), circle(-230, 30, 12, "none", IRON.light, 3),
    ])


def oar():
    """An oar, drawn upright about its rowlock: the grip at the top, the blade in the water below."""
    top, bottom = -OAR_H / 2 + 10, OAR_H / 2 - 10
    return centred(OAR_W, OAR_H, [
        rect(-8, top, 16, OAR_H - 90, 8, PLANK.light, PLUM, 5),
        outlined(f"M-8 {bottom - 100} L8 {bottom - 100} L26 {bottom - 40} Q24 {bottom} 0 {bottom} "
                 f"Q-24 {bottom} -26 {bottom - 40} Z", PLANK.base, 5),
        rect(-12, top, 24, 40, 10, BROWN, PLUM, 5),
        circle(0, 0, 10, IRON.base, PLUM, 5),
    ])


def barrel():
    half = CARGO / 2 - 8
    body = f"M-34 {-half} Q-50 0 -34 {half} L34 {half} Q50 0 34 {-half} Z"
    return centred(CARGO, CARGO, [
        path(body, PLANK.base),
        *[path(f"M{x} {-half + 4} Q{x * 1.3} 0 {x} {half - 4}", stroke=PLANK.shadow, width=5) for x in (-14, 14)],
        *[path(f"M{-40 + abs(y) * 0.1} {y} Q0 {y + 6} {40 - abs(y) * 0.1} {y}", stroke=IRON.base, width=9)
          for y in (-30, 30)],
        outlined(body, "none"),
        ellipse(0, -half, 34, 8, PLANK.light, PLUM, 5),
    ])


def crate():
    half = CARGO / 2 - 10
    return centred(CARGO, CARGO, [
        rect(-half, -half, 2 * half, 2 * half, 8, PLANK.base, PLUM, 6),
        path(f"M{-half + 6} {-half + 6} L{half - 6} {half - 6}", stroke=PLANK.shadow, width=10),
        rect(-half, -half, 2 * half, 16, 6, PLANK.light, PLUM, 5),
        rect(-half, half - 16, 2 * half, 16, 6, PLANK.light, PLUM, 5),
        *[circle(x, y, 4, IRON.base) for x in (-half + 10, half - 10) for y in (-half + 8, half - 8)],
    ])


def sack():
    body = "M-40 48 C-54 30 -50 -10 -30 -26 L-16 -36 L16 -36 L30 -26 C50 -10 54 30 40 48 Z"
    return centred(CARGO, CARGO, [
        path(body, BURLAP.base),
        path("M26 -18 C42 0 44 30 34 44", stroke=BURLAP.shadow, width=10),
        path("M-30 -4 C-36 10 -36 26 -30 38", stroke=BURLAP.light, width=7),
        outlined(body, "none"),
        path("M-18 -44 Q0 -56 18 -44 L16 -36 L-16 -36 Z", BURLAP.light, PLUM, 5),
        path("M-20 -34 Q0 -28 20 -34", stroke=RED.base, width=8),
    ])


def river():
    """A calm river across the whole background's width, with soft ripples."""
    half_w, half_h = RIVER_W / 2, RIVER_H / 2
    ripples = [path(f"M{x} {y} q30 -10 60 0", stroke=mix(WATER.base, WHITE, 0.5), width=6)
               for x, y in ((-900, -40), (-520, 10), (-160, -60), (240, 20), (620, -30), (960, 30), (-700, 70),
                            (420, 80))]
    return centred(RIVER_W, RIVER_H, [
        rect(-half_w, -half_h, RIVER_W, RIVER_H, None, WATER.base),
        rect(-half_w, -half_h, RIVER_W, 26, None, mix(WATER.base, WHITE, 0.35)),
        rect(-half_w, half_h - 60, RIVER_W, 60, None, WATER.shadow, fill_opacity=0.35),
        *ripples,
    ])


CARGO_PICTURES = {"barrel": barrel, "crate": crate, "sack": sack}


def generate(out):
    """Writes the size game's pictures under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-sizes"
    pictures = {"boat-back": boat_back(), "boat-front": boat_front(), "oar": oar(), "river": river(),
                **{name: draw() for name, draw in CARGO_PICTURES.items()}}
    for name, text in pictures.items():
        write(art / f"sort-sizes-{PACK}-{name}.svg", text)
