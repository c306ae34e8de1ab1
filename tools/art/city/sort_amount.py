"""The City amount sorting game: three toy-shop shelves one, two and three cubbies wide and three
high, the toys the items show (the sort-by-type game's), and the soft shadow a toy casts once it
sits in its cubby.

A shelf is drawn about its middle, 100 units to a world unit: its columns are `COLUMN_WIDTH` apart
about x = 0 and its boards' tops lie at `BOARD_TOPS` below the middle; the scene stands each round's
toys on the next board up (tools/scenes/sort_amount/biomes/city.py)."""

from common.files import assets, write
from common.house import OUTLINE, PLUM
from common.svg import centred, circle, ellipse, path, rect

from .palette import shades
from .sort_types import THINGS, WOOD, WOOD_LIGHT, WOOD_SHADE
from .toys import SIZE, TOYS

COLUMN_WIDTH = 110
CUBBY_HEIGHT = 100
BOARD_TOPS = (135, 35, -65)  # from the bottom board up
SHELF_HEIGHT = 400
BACK, BACK_SHADE = "#f4e3c6", "#e6cfa7"
SIGN = "#47ba2b"
TOY_NAMES = ("car-blue", "ball-yellow", "teddy-pink", "block-green", "bus-red", "car-orange", "ball-purple")


def shelf_width(count):
    return COLUMN_WIDTH * count + 40


def shelf(count):
    """A wooden shelf of `count` columns and three rows of cubbies, a green awning on top."""
    w = shelf_width(count)
    half = w / 2
    top, bottom = BOARD_TOPS[-1] - CUBBY_HEIGHT - 10, BOARD_TOPS[0] + 20
    xs = [-half + 20 + COLUMN_WIDTH * i for i in range(count + 1)]
    awning = " ".join(f"M{x} {top - 10} Q{x + COLUMN_WIDTH / 4} {top + 20} {x + COLUMN_WIDTH / 2} {top - 10}"
                      for x in [-half + 20 + COLUMN_WIDTH / 2 * i for i in range(2 * count)])
    return centred(w + 40, SHELF_HEIGHT, [
        ellipse(0, bottom + 14, half + 6, 9, PLUM, fill_opacity=0.18),
        rect(-half, top, w, bottom - top, 14, WOOD, PLUM, OUTLINE),
        rect(-half + 20, top + 14, w - 40, bottom - top - 34, 6, BACK),
        *(rect(-half + 20, y - CUBBY_HEIGHT + 10, w - 40, 26, 0, BACK_SHADE) for y in BOARD_TOPS),
        *(rect(-half + 8, y, w - 16, 16, 6, WOOD_LIGHT, PLUM, 4) for y in BOARD_TOPS),
        *(rect(x - 6, top + 10, 12, bottom - top - 24, 5, WOOD_SHADE, PLUM, 4) for x in xs),
        rect(-half - 14, top - 34, w + 28, 30, 10, SIGN, PLUM, OUTLINE),
        path(awning, stroke="#ffffff", width=8, stroke_opacity=0.8),
        *(circle(x, top - 19, 5, "#ffffff") for x in [(i - (count - 1) / 2) * COLUMN_WIDTH for i in range(count)]),
    ])


def toy_shadow():
    return centred(120, 30, [ellipse(0, 0, 56, 11, PLUM, fill_opacity=0.22)])


def toy_picture(name):
    kind, colour, base, mark, _ = THINGS[name]
    return centred(SIZE, SIZE, [f'<g transform="translate(-90 -90)">{"".join(TOYS[kind](shades(colour, base), mark))}</g>'])


def generate(out):
    art = assets(out) / "art" / "city" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-city-shelf-{count}.svg", shelf(count))
    write(art / "sort-amount-city-shadow.svg", toy_shadow())
    for name in TOY_NAMES:
        write(art / f"sort-amount-city-{name}.svg", toy_picture(name))
