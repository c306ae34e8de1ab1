"""The City sort-by-type game: cars and buses that bounce in a car park, balls, a teddy and a block
in a toy box (the colour game's toys, in colours of their own; the balls spin as plain pictures),
the car park, the toy box, the shadow under a vehicle, and the skeletons."""

from common.files import assets, write
from common.house import OUTLINE, PLUM, WHITE
from common.lively import DRIVE, HOP, write_things
from common.svg import circle, document, ellipse, outlined, path, rect

from .palette import shades
from .toys import TOYS

SCALE = 0.6
# Each toy: its kind, colour (the shades' name, which also picks how they darken) and the mark on
# its badge (only a decoration here).
THINGS = {
    "car-blue": ("car", "blue", "#4f8fe8", "waves", DRIVE),
    "bus-red": ("bus", "red", "#f53861", "heart", DRIVE),
    "car-orange": ("car", "orange", "#f59a2f", "star", DRIVE),
    "bus-teal": ("bus", "teal", "#2bb5b0", "dots", DRIVE),
    "ball-purple": ("ball", "purple", "#a87aff", "ring", None),
    "teddy-brown": ("teddy", "brown", "#c98c52", "heart", HOP),
    "ball-yellow": ("ball", "yellow", "#f2d21b", "star", None),
    "block-green": ("block", "green", "#47ba2b", "dots", HOP),
}
ASPHALT, ASPHALT_SHADE = "#8f8ca0", "#7c7990"
WOOD, WOOD_SHADE, WOOD_LIGHT, INSIDE = "#e0a35a", "#b97c3c", "#f2c88e", "#7a4a35"


def car_park():
    """Four bays on a patch of asphalt, 3.8 x 3.6 units, the bays' lines between them."""
    w, h = 380, 360
    lines = "M190 24 V336 M24 180 H356 M36 24 V88 M344 24 V88 M36 272 V336 M344 272 V336"
    return document(w, h, [
        rect(6, 6, w - 12, h - 12, 40, ASPHALT, PLUM, OUTLINE),
        rect(20, 20, w - 40, h - 40, 30, ASPHALT_SHADE),
        path(lines, stroke=WHITE, width=10),
        path("M150 110 L190 90 L230 110 M150 290 L190 270 L230 290", stroke="#d9d6e2", width=6),
    ])


def toy_box_back():
    """The box's back wall and its dark inside, 3.6 x 2 units."""
    return document(360, 200, [
        rect(6, 6, 348, 188, 22, WOOD, PLUM, OUTLINE),
        rect(22, 22, 316, 150, 14, INSIDE),
        path("M40 40 H320", stroke=WOOD_LIGHT, width=6, stroke_opacity=0.4),
    ])


def toy_box_front():
    """The box's front, drawn over the toys' feet, 3.7 x 1 units, with a star and two round knobs."""
    return document(370, 100, [
        rect(6, 6, 358, 88, 18, WOOD, PLUM, OUTLINE),
        path("M22 26 H348", stroke=WOOD_LIGHT, width=8),
        path("M22 80 H348", stroke=WOOD_SHADE, width=6),
        circle(40, 52, 9, WOOD_SHADE, PLUM, 4), circle(330, 52, 9, WOOD_SHADE, PLUM, 4),
        outlined("M185 24 L193 42 L212 44 L198 57 L202 76 L185 66 L168 76 L172 57 L158 44 L177 42 Z", "#ffe15a"),
    ])


def shadow():
    return document(140, 40, [ellipse(70, 20, 66, 16, PLUM, fill_opacity=0.2)])


def things():
    """Each thing's name with its drawing and its motion."""
    return {name: (TOYS[kind](shades(colour, base), mark), motion)
            for name, (kind, colour, base, mark, motion) in THINGS.items()}


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "city" / "sort-types"
    for name, text in (("car-park", car_park()), ("toy-box-back", toy_box_back()), ("toy-box-front", toy_box_front()),
                       ("shadow", shadow())):
        write(art / f"sort-types-city-{name}.svg", text)
    write_things(out, "city", things(), SCALE)
