"""The City sort-by-type game: cars and buses that bounce in a car park, balls, a teddy and a block
in a toy box (the colour game's toys, in colours of their own; the balls spin as plain pictures),
the car park, the toy box, the shadow under a vehicle, and the skeletons."""

from common.files import assets, write
from common.house import OUTLINE, PLUM, WHITE
from common.lively import DRIVE, HOP, Drawing, write_things
from common.svg import circle, document, ellipse, outlined, path, rect

from .palette import GLASS, shades
from .toys import TOYS

SCALE = 0.7
# Each toy: its kind, colour (the shades' name, which also picks how they darken) and the mark on
# its badge (only a decoration here).
THINGS = {
    "car-blue": ("car", "blue", "#4f8fe8", "waves", DRIVE),
    "bus-red": ("bus", "red", "#f53861", "heart", DRIVE),
    "car-orange": ("car", "orange", "#f59a2f", "star", DRIVE),
    "bus-teal": ("bus", "teal", "#2bb5b0", "dots", DRIVE),
    "car-purple": ("car", "purple", "#a87aff", "ring", DRIVE),
    "ball-purple": ("ball", "purple", "#a87aff", "ring", None),
    "teddy-brown": ("teddy", "brown", "#c98c52", "heart", HOP),
    "ball-yellow": ("ball", "yellow", "#f2d21b", "star", None),
    "block-green": ("block", "green", "#47ba2b", "dots", HOP),
    "teddy-pink": ("teddy", "pink", "#f08cb4", "star", HOP),
}
# Where the vehicles' eyes look out of their windscreens (as the colour game draws them).
EYES = {"car": ((84, 65, 9), (105, 65, 9)), "bus": ((133, 68, 8), (151, 68, 8))}
ASPHALT, ASPHALT_SHADE = "#8f8ca0", "#7c7990"
WOOD, WOOD_SHADE, WOOD_LIGHT, INSIDE = "#e0a35a", "#b97c3c", "#f2c88e", "#7a4a35"


def car_park():
    """Six bays in three rows of two on a patch of asphalt, 3.8 x 4 units, the bays' lines between
    them."""
    w, h = 380, 400
    lines = "M190 24 V376 M24 140 H356 M24 260 H356 M36 24 V76 M344 24 V76 M36 324 V376 M344 324 V376"
    return document(w, h, [
        rect(6, 6, w - 12, h - 12, 40, ASPHALT, PLUM, OUTLINE),
        rect(20, 20, w - 40, h - 40, 30, ASPHALT_SHADE),
        path(lines, stroke=WHITE, width=10),
    ])


def toy_box_back():
    """The box's back wall and its dark inside, 3.9 x 2 units."""
    return document(390, 200, [
        rect(6, 6, 378, 188, 22, WOOD, PLUM, OUTLINE),
        rect(22, 22, 346, 150, 14, INSIDE),
        path("M40 40 H350", stroke=WOOD_LIGHT, width=6, stroke_opacity=0.4),
    ])


def toy_box_front():
    """The box's front, drawn over the toys' feet, 4 x 1 units, with a star and two round knobs."""
    return document(400, 100, [
        rect(6, 6, 388, 88, 18, WOOD, PLUM, OUTLINE),
        path("M22 26 H378", stroke=WOOD_LIGHT, width=8),
        path("M22 80 H378", stroke=WOOD_SHADE, width=6),
        circle(40, 52, 9, WOOD_SHADE, PLUM, 4), circle(360, 52, 9, WOOD_SHADE, PLUM, 4),
        outlined("M200 24 L208 42 L227 44 L213 57 L217 76 L200 66 L183 76 L187 57 L173 44 L192 42 Z", "#ffe15a"),
    ])



def things():
    """Each thing's name with its drawing and its motion."""
    return {name: Drawing(TOYS[kind](shades(colour, base), mark), motion, EYES.get(kind, ()), GLASS)
            for name, (kind, colour, base, mark, motion) in THINGS.items()}


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "city" / "sort-types"
    for name, text in (("car-park", car_park()), ("toy-box-back", toy_box_back()), ("toy-box-front", toy_box_front())):
        write(art / f"sort-types-city-{name}.svg", text)
    write_things(out, "city", things(), SCALE)
