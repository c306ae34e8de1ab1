"""The Arctic amount sorting game: three ice floes with one, two and three penguins waiting for fish,
the fish the items show (the sort-by-type game's, borrowed by import), and the snow that puffs up as
a floe drifts off at the end.

A floe is drawn about its middle, 100 units to a world unit. Its penguins stand `PENGUIN_SPACING`
apart about x = 0, their feet on the floe's top at `FEET_Y` below the middle; the scene piles each
penguin's fish just in front of its feet (tools/scenes/sort_amount/biomes/arctic.py)."""

from common.files import assets, write
from common.house import PLUM, WHITE
from common.svg import centred, circle, ellipse, outlined, path, shaded_outlined

from .palette import ORANGE, SNOW_SHADE
from .sort_types import FISH, fish

PENGUIN_SPACING = 120
FEET_Y = 40          # the penguins' feet, below the floe's middle
FLOE_HEIGHT = 300
ICE, ICE_SHADE, ICE_FACE, ICE_DEEP = "#f4fbff", "#d3ebf6", "#a9d6ea", "#7fbcd8"
COAT, COAT_SHADE = "#3f4d78", "#2f3a5e"
FISH_SIZE = 180


def floe_width(count):
    return PENGUIN_SPACING * count + 90


def penguin(x, feet):
    """A little penguin standing at (x, feet), 130 high, looking at the child."""
    top = feet - 130
    body = (f"M{x - 40} {feet - 14} C{x - 52} {top + 70} {x - 38} {top + 4} {x} {top} "
            f"C{x + 38} {top + 4} {x + 52} {top + 70} {x + 40} {feet - 14} Q{x} {feet + 2} {x - 40} {feet - 14} Z")
    belly = (f"M{x - 26} {feet - 18} C{x - 34} {top + 78} {x - 20} {top + 44} {x} {top + 42} "
             f"C{x + 20} {top + 44} {x + 34} {top + 78} {x + 26} {feet - 18} Q{x} {feet - 8} {x - 26} {feet - 18} Z")
    right_flipper = f"M{x + 38} {top + 56} Q{x + 62} {top + 86} {x + 52} {top + 104} Q{x + 40} {top + 88} {x + 40} {top + 70} Z"
    left_flipper = f"M{x - 38} {top + 56} Q{x - 62} {top + 86} {x - 52} {top + 104} Q{x - 40} {top + 88} {x - 40} {top + 70} Z"
    return [
        outlined(f"M{x - 30} {feet - 6} Q{x - 36} {feet + 8} {x - 14} {feet + 8} Q{x - 8} {feet} {x - 12} {feet - 6} Z", ORANGE),
        outlined(f"M{x + 30} {feet - 6} Q{x + 36} {feet + 8} {x + 14} {feet + 8} Q{x + 8} {feet} {x + 12} {feet - 6} Z", ORANGE),
        outlined(left_flipper, COAT_SHADE),
        outlined(right_flipper, COAT_SHADE),
        *shaded_outlined(body, COAT, COAT_SHADE, (x - 20, top + 20), 0.9, [
            path(belly, fill=WHITE),
            path(f"M{x - 18} {top + 22} Q{x - 10} {top + 12} {x + 2} {top + 10}", stroke="#6c7cab", width=6),
            ellipse(x - 14, top + 32, 9, 10, WHITE, PLUM, 4), ellipse(x + 14, top + 32, 9, 10, WHITE, PLUM, 4),
            circle(x - 13, top + 34, 4.5, PLUM), circle(x + 13, top + 34, 4.5, PLUM),
            circle(x - 12, top + 32, 1.6, WHITE), circle(x + 14, top + 32, 1.6, WHITE),
            outlined(f"M{x - 10} {top + 46} Q{x} {top + 40} {x + 10} {top + 46} Q{x} {top + 60} {x - 10} {top + 46} Z",
                     ORANGE, 4),
            ellipse(x - 24, top + 52, 7, 4, "#ff9db5", fill_opacity=0.8),
            ellipse(x + 24, top + 52, 7, 4, "#ff9db5", fill_opacity=0.8),
        ]),
    ]


def floe(count):
    """An ice floe on the water with `count` penguins on it."""
    w = floe_width(count)
    half = w / 2
    top_y, face_y, bottom = FEET_Y - 24, FEET_Y + 40, FEET_Y + 96
    slab = (f"M{-half + 16} {top_y} Q{-half} {top_y + 6} {-half + 2} {face_y} L{-half + 14} {bottom - 12} "
            f"Q{-half + 22} {bottom} {-half + 40} {bottom} L{half - 40} {bottom} Q{half - 22} {bottom} {half - 14} {bottom - 12} "
            f"L{half - 2} {face_y} Q{half} {top_y + 6} {half - 16} {top_y} Z")
    top = (f"M{-half + 8} {top_y + 10} Q{-half + 20} {top_y - 20} {-half + 60} {top_y - 22} L{half - 60} {top_y - 22} "
           f"Q{half - 20} {top_y - 20} {half - 8} {top_y + 10} Q{half - 10} {face_y + 4} {half - 40} {face_y + 6} "
           f"L{-half + 40} {face_y + 6} Q{-half + 10} {face_y + 4} {-half + 8} {top_y + 10} Z")
    ripples = [path(f"M{-half - 30} {bottom - 4} Q{-half - 10} {bottom - 12} {-half + 10} {bottom - 4}", stroke=WHITE,
                    width=6, stroke_opacity=0.7),
               path(f"M{half - 10} {bottom - 4} Q{half + 10} {bottom - 12} {half + 30} {bottom - 4}", stroke=WHITE, width=6,
                    stroke_opacity=0.7)]
    xs = [(i - (count - 1) / 2) * PENGUIN_SPACING for i in range(count)]
    penguins = [part for x in xs for part in penguin(x, FEET_Y)]
    return centred(w + 80, FLOE_HEIGHT, [
        ellipse(0, bottom + 4, half + 24, 14, ICE_DEEP, fill_opacity=0.5),
        *ripples,
        *shaded_outlined(slab, ICE_FACE, ICE_DEEP, (-half / 2, top_y), 0.92, [
            path(f"M{-half + 30} {face_y + 22} L{-half + 60} {face_y + 30} M{half - 70} {face_y + 20} L{half - 40} {face_y + 32}",
                 stroke=ICE_DEEP, width=5),
        ]),
        *shaded_outlined(top, ICE, ICE_SHADE, (-half / 3, top_y - 10), 0.94, [
            path(f"M{-half + 40} {top_y - 8} Q{-half / 2} {top_y - 16} {-half / 4} {top_y - 14}", stroke=WHITE, width=7),
            ellipse(0, FEET_Y + 4, half - 30, 8, SNOW_SHADE, fill_opacity=0.25),
        ]),
        *penguins,
    ])


def snow():
    """One puff of snow for the particles: a soft white ball with a pale rim."""
    return centred(40, 40, [circle(0, 0, 16, WHITE, "#cfe6f2", 4), circle(-5, -5, 5, "#ffffff")])


def fish_picture(colour):
    base, pattern = FISH[colour]
    return centred(FISH_SIZE, FISH_SIZE, [f'<g transform="translate(-90 -90)">{"".join(fish(base, pattern))}</g>'])


def generate(out):
    art = assets(out) / "art" / "arctic" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-arctic-floe-{count}.svg", floe(count))
    for colour in FISH:
        write(art / f"sort-amount-arctic-fish-{colour}.svg", fish_picture(colour))
    write(art / "sort-amount-arctic-snow.svg", snow())
