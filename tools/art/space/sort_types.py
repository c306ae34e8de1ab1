"""The space sort-by-type game: planets that circle a smiling sun, and rockets and flying saucers
that go onto a launch pad. The planets are plain pictures (the game spins them); the crafts are
skeletons (space/crafts.py)."""

import math

from common.colour import mix
from common.files import assets, write
from common.house import PLUM, WHITE
from common.rigged import write_rigged
from common.shades import painted
from common.svg import centred, circle, ellipse, ellipse_path, path, rect, shaded

from . import crafts
from .palette import FLAME, FLAME_CORE

PACK = "space"
PLANET = 180  # the canvas of every planet (the ringed one's ring reaches 88 from its middle)
SPACE_BLUE = "#3d87ff"
SPACE_CIAN = "#9cf5fa"
SPACE_PURPLE = "#a87dfa"
SPACE_ORANGE = "#ff940d"
SPACE_RED = "#ff2140"


def ball(r, c, details=()):
    """A planet's disc: its shadow towards the lower right, the details on it, a glint and the outline."""
    d = ellipse_path(0, 0, r, r)
    return [*shaded(d, c.base, c.shadow, (-r * 0.4, -r * 0.4), 0.9), *details,
            ellipse(-r * 0.45, -r * 0.5, r * 0.18, r * 0.1, c.light, angle=-40), path(d, stroke=PLUM, width=6)]


def ringed():
    c, ring = painted(SPACE_PURPLE), painted(SPACE_ORANGE)
    back = "M-78 6 C-78 -14 78 -14 78 6"
    front = "M-78 6 C-78 30 78 30 78 6"
    return [path(back, stroke=PLUM, width=20), path(back, stroke=ring.base, width=8),
            *ball(50, c, [path("M-46 -14 Q0 -4 46 -14", stroke=c.pale, width=8)]),
            path(front, stroke=PLUM, width=20), path(front, stroke=ring.base, width=8)]


def earth():
    c, land = painted(SPACE_BLUE), painted("#54c23c")
    continents = [path("M-40 -30 C-20 -50 10 -40 4 -18 C0 0 -30 -4 -44 -10 Z", land.base, PLUM, 4),
                  path("M10 10 C30 0 50 14 40 34 C30 48 10 40 8 26 Z", land.base, PLUM, 4),
                  path("M-30 24 C-20 18 -10 26 -16 36 Z", land.base, PLUM, 4)]
    clouds = [path("M-10 -46 Q10 -52 30 -44", stroke=WHITE, width=7), path("M-50 10 Q-36 6 -24 12", stroke=WHITE,
                                                                           width=6)]
    return ball(62, c, continents + clouds)


def red_planet():
    c = painted(SPACE_RED)
    craters = [e for x, y, r in ((-22, -20, 13), (20, 8, 16), (-14, 30, 9), (30, -30, 7))
               for e in (ellipse(x, y, r, r * 0.85, c.shadow, PLUM, 4), ellipse(x - r * 0.2, y - r * 0.25, r * 0.4,
                                                                                  r * 0.3, c.light))]
    return ball(54, c, craters)


def striped():
    c = painted("#ffc24d")
    r = 68
    bands = []
    for y, colour, width in ((-34, c.shadow, 10), (-6, SPACE_ORANGE, 14), (22, c.shadow, 10), (44, SPACE_ORANGE, 8)):
        half = math.sqrt(r * r - (y + 4) ** 2) - width / 2 - 2  # the band ends inside the disc, the rasteriser clips nothing
        bands.append(path(f"M{-half:.1f} {y} Q0 {y + 10} {half:.1f} {y}", stroke=colour, width=width))
    spot = ellipse(20, 12, 14, 9, "#e0602a", PLUM, 4)
    return ball(r, c, bands + [spot])


def moon():
    c = painted(SPACE_CIAN)
    craters = [e for x, y, r in ((-14, -12, 10), (16, 14, 12), (18, -22, 6), (-18, 22, 7))
               for e in (circle(x, y, r, c.shadow), path(f"M{x - r * 0.7} {y + r * 0.5} Q{x} {y + r * 1.1} {x + r * 0.7} "
                                                         f"{y + r * 0.5}", stroke=c.light, width=3))]
    return ball(44, c, craters)


PLANETS = {"ringed-planet": ringed, "earth": earth, "red-planet": red_planet, "striped-planet": striped,
           "moon": moon}

SUN_W, SUN_H = 420, 420
SUN = painted("#ffd23f")


def sun():
    """The smiling sun the planets circle, its rays round it, its faint orbit rings round those."""
    dot = mix("#8d84a8", WHITE, 0.3)
    orbits = [circle(round(r * math.cos(math.radians(a)), 1), round(r * math.sin(math.radians(a)), 1), 2.5, dot,
                     opacity=0.7) for r, step in ((150, 6), (200, 5)) for a in range(0, 360, step)]
    face = [ellipse(x, -10, 9, 11, PLUM) for x in (-24, 24)] + \
           [circle(x + 3, -14, 3.5, WHITE) for x in (-24, 24)] + \
           [path("M-22 18 Q0 38 22 18", stroke=PLUM, width=6), ellipse(-40, 14, 11, 7, "#ff8fa8", opacity=0.6),
            ellipse(40, 14, 11, 7, "#ff8fa8", opacity=0.6)]
    return centred(SUN_W, SUN_H, [*orbits, *_rays(), *ball(66, SUN, face)])


def _rays():
    """Twelve pointed rays round the sun, in two warm colours by turns."""
    out = []
    for k in range(12):
        a = math.radians(k * 30)
        tip = (98 * math.cos(a), 98 * math.sin(a))
        left = (70 * math.cos(a + 0.22), 70 * math.sin(a + 0.22))
        right = (70 * math.cos(a - 0.22), 70 * math.sin(a - 0.22))
        out.append(path(f"M{left[0]:.1f} {left[1]:.1f} L{tip[0]:.1f} {tip[1]:.1f} L{right[0]:.1f} {right[1]:.1f} Z",
                        FLAME_CORE if k % 2 else FLAME, PLUM, 5))
    return out


PAD_H = 200
PADS = {"pad": 420, "small-pad": 320}  # the rockets' launch pad and the saucers' landing deck, by width


def pad(width):
    """A launch pad `width` wide: a round-cornered deck on two legs with lights along its edge and a
    raised plate in its middle; its deck's top is 40 units above the picture's middle."""
    metal = painted("#b8b2cc")
    half = width / 2
    lights = range(-int(half) + 60, int(half) - 40, 75)
    return centred(width + 20, PAD_H, [
        rect(40 - half, 0, 26, 90, 8, metal.shadow, PLUM, 6), rect(half - 66, 0, 26, 90, 8, metal.shadow, PLUM, 6),
        rect(-half, -40, width, 50, 22, metal.base, PLUM, 6),
        path(f"M{20 - half} -30 L{half - 20} -30", stroke=metal.light, width=6),
        *[circle(x, -6, 9, "#fff7b8", PLUM, 4) for x in lights],
        path(f"M{100 - half} -40 L{120 - half} -62 L{half - 120} -62 L{half - 100} -40 Z",
             mix(metal.base, "#ffd23f", 0.3), PLUM, 5),
    ])


PACES = {"rocket-red": 1.0, "rocket-blue": 1.1, "rocket-orange": 0.92, "saucer-green": 1.05, "saucer-purple": 0.95}


def generate(out):
    """Writes the sort-by-type pictures and the crafts' skeletons under the output root `out`."""
    art = assets(out) / "art" / PACK / "sort-types"
    pictures = {f"sort-types-{PACK}-{name}": centred(PLANET, PLANET, draw()) for name, draw in PLANETS.items()}
    pictures.update({f"sort-types-{PACK}-{name}": pad(width) for name, width in PADS.items()})
    pictures[f"sort-types-{PACK}-sun"] = sun()
    for name, pace in PACES.items():
        write_rigged(out, PACK, name, crafts.parts(name), crafts.animations(name, pace))
    for name, text in pictures.items():
        write(art / f"{name}.svg", text)
