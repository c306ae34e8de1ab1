"""The Wild West shape game's pictures: a covered wagon with four holes of the pieces' shapes along
its side, and the pieces."""

from common.house import OUTLINE, PLUM
from common.pieces import pieces_and_holes, write_pictures
from common.shades import Shades
from common.svg import centred, circle, group, path, rect

from .palette import BROWN, COLOURS
from .shapes import rounded_box

PIECES = {
    "star": COLOURS["yellow"],
    "triangle": COLOURS["red"],
    "diamond": COLOURS["blue"],
    "circle": Shades("#f0873a", shadow="#c9612a", light="#f9c49b"),
}
# The holes along the wagon's side, in SVG units from the picture's middle (y down); the scene puts
# each shape's slot there (world units: these divided by 100, y up).
HOLES = {"star": (-345, 60), "triangle": (-115, 60), "diamond": (115, 60), "circle": (345, 60)}
WAGON_WIDTH, WAGON_HEIGHT = 1140, 840
STRETCH = 1.12  # the wagon's box and hood are drawn narrow and stretched to the width its holes need
WOOD = Shades("#c98a4e", shadow="#a86c3a", light="#e6b785", deep=BROWN)
CANVAS = Shades("#f4ecd8", shadow="#ddd0b2", light="#fffaf0")
INSIDE, DEEP = "#4a2a14", "#2e190b"
WHEELS = ((-280, 290), (280, 290))
WHEEL_R = 104


def cover():
    """The canvas hood over three hoops, puffed between them, its open front showing the dark inside."""
    hood = "M-390 -50 C-400 -200 -330 -330 -200 -340 Q0 -366 200 -340 C330 -330 400 -200 390 -50 Z"
    return [
        path(hood, CANVAS.base),
        path("M200 -340 C330 -330 400 -200 390 -50 L260 -50 C290 -180 270 -290 200 -340 Z", CANVAS.shadow),
        path("M-300 -250 Q-200 -320 -60 -330", stroke=CANVAS.light, width=14),
        *[path(f"M{x} -50 C{x * 1.04} -200 {x * 0.9} -300 {x * 0.8} -346", stroke=CANVAS.shadow, width=10)
          for x in (-150, 0, 150)],
        path(hood, stroke=PLUM, width=OUTLINE),
        path("M-390 -50 C-396 -170 -360 -260 -300 -300 C-320 -220 -326 -130 -320 -50 Z", "#5a3a22", PLUM, 5),
    ]


def side():
    """The wagon's box: planks and iron corners."""
    box = rounded_box(-430, -70, 430, 190, 18)
    return [
        path(box, WOOD.base),
        path("M-430 140 L430 140 L430 172 Q430 190 412 190 L-412 190 Q-430 190 -430 172 Z", WOOD.shadow),
        *[path(f"M-424 {y} L424 {y}", stroke=WOOD.deep, width=5) for y in (-10, 130)],
        path("M-416 -52 L416 -52", stroke=WOOD.light, width=9),
        path(box, stroke=PLUM, width=OUTLINE),
        *[rect(x - 20, -74, 40, 268, 8, "#6d6a78", PLUM, 5) for x in (-422, 422)],
        *[circle(x, y, 6, "#a7a3b3", PLUM, 3) for x in (-422, 422) for y in (-40, 60, 160)],
    ]


def wheel(cx, cy):
    spokes = " ".join(f"M{cx} {cy} L{cx + dx} {cy + dy}" for dx, dy in
                      ((0, -92), (65, -65), (92, 0), (65, 65), (0, 92), (-65, 65), (-92, 0), (-65, -65)))
    return [
        circle(cx, cy, WHEEL_R, "none", PLUM, 34), circle(cx, cy, WHEEL_R, "none", "#7a4a26", 22),
        path(spokes, stroke=PLUM, width=20), path(spokes, stroke=WOOD.base, width=10),
        circle(cx, cy, 26, "#6d6a78", PLUM, OUTLINE), circle(cx - 6, cy - 6, 8, "#a7a3b3"),
    ]


def wagon():
    """The wagon picture, its tongue reaching out to the left."""
    tongue = "M-482 170 L-550 236"
    return centred(WAGON_WIDTH, WAGON_HEIGHT, [
        path(tongue, stroke=PLUM, width=30), path(tongue, stroke=WOOD.shadow, width=18),
        group([*cover(), *side()], f"scale({STRETCH} 1)"),
        *[element for cx, cy in WHEELS for element in wheel(cx, cy)],
    ])


def generate(out):
    """Writes the shape game's pictures under the output root `out`."""
    pictures = {"sort-shapes-wild-west-wagon": wagon(),
                **pieces_and_holes("wild-west", PIECES, WOOD, INSIDE, DEEP)}
    write_pictures(out, "wild-west", pictures)
