"""The Wild West amount game's train: a friendly locomotive pulling three open wagons with one, two
and three crates' room, each under a cover that swings shut over the goods. The wheels are pictures
of their own, so the scene can roll them; the covers turn about their hinge, the picture's pivot.

`SEATS_X` and `SEAT_Y` name where the goods stand in a wagon (world units about the wagon's middle),
`COVER_AT` where its hinge is, `WHEELS_AT` where its wheels turn, so the scene puts them where the
drawing has them. The goods themselves are the colour game's hats, boots and horseshoes."""

from common.files import assets, write
from common.house import PLUM, UNITS, WHITE
from common.shades import Shades
from common.svg import centred, circle, ellipse, outlined, path, rect

from .palette import BROWN

WOOD = Shades("#d98c4a", shadow="#b36a30", light="#f0b47a")
IRON = Shades("#5b6b7a", shadow="#3f4d5b", light="#8a9aaa")
CAB = Shades("#eb5447", shadow="#b83a32", light="#f59a90")
BRASS = "#f3c566"
SEAT_SPACING = 95   # between two crates' middles
WAGON_HEIGHT = 100


def wagon_width(count):
    return SEAT_SPACING * count + 90


def seats_x(count):
    """The goods' middles in a wagon, world units."""
    return tuple(round((i - (count - 1) / 2) * SEAT_SPACING / UNITS, 3) for i in range(count))


SEAT_Y = 0.45  # the goods stand on the wagon's floor, sticking out above its walls


def cover_at(count):
    """The cover's hinge: the wagon's top left corner, so that turned −90° it lies over the wagon."""
    return (round(-wagon_width(count) / 2 / UNITS, 3), round(-WAGON_HEIGHT / 2 / UNITS, 3) * -1)


def wheels_at(width):
    """Two wheels under a body `width` SVG units wide, world units."""
    x = round((width / 2 - 45) / UNITS, 3)
    return ((-x, -0.62), (x, -0.62))


def wagon(count):
    w, h = wagon_width(count), WAGON_HEIGHT
    elements = [
        rect(-w / 2 - 16, h / 2 - 26, w + 32, 22, rx=10, fill=IRON.base, stroke=PLUM, width=6),
        outlined(f"M{-w / 2} {-h / 2} L{w / 2} {-h / 2} L{w / 2 - 10} {h / 2 - 10} L{-w / 2 + 10} {h / 2 - 10} Z",
                 WOOD.base),
        path(f"M{-w / 2 + 8} {h / 2 - 34} L{w / 2 - 8} {h / 2 - 34} L{w / 2 - 10} {h / 2 - 12} "
             f"L{-w / 2 + 10} {h / 2 - 12} Z", fill=WOOD.shadow),
    ]
    for i in range(1, count):  # the joints between the crates' rooms
        x = (i - count / 2) * SEAT_SPACING
        elements.append(path(f"M{x} {-h / 2 + 8} L{x} {h / 2 - 18}", stroke=WOOD.shadow, width=6))
    for x in seats_x(count):  # a star on each room, one for every thing the wagon takes
        cx = x * UNITS
        elements += [circle(cx, 4, 16, BRASS, PLUM, 5), circle(cx - 4, 0, 5, WHITE)]
    elements.append(path(f"M{-w / 2 + 12} {-h / 2 + 10} L{w / 2 - 12} {-h / 2 + 10}", stroke=WOOD.light, width=6))
    return centred(w + 40, h + 40, elements)


def cover(count):
    """The cover drawn standing open, hinged at its bottom (the picture's pivot): turned −90° it lies
    shut over the wagon."""
    w = wagon_width(count) + 10
    return centred(40, 2 * w + 20, [
        rect(-14, -w, 24, w, rx=10, fill=WOOD.light, stroke=PLUM, width=6),
        path(f"M-2 {-w + 14} L-2 -14", stroke=WOOD.base, width=6),
        circle(0, 0, 10, IRON.base, PLUM, 5),
    ])


LOCOMOTIVE_WIDTH = 250


def locomotive():
    w = LOCOMOTIVE_WIDTH
    return centred(w + 60, 300, [
        rect(-w / 2 - 20, 24, w + 40, 22, rx=10, fill=IRON.base, stroke=PLUM, width=6),
        # the boiler, its chimney and bell, the cab at the back (the right: the train heads left)
        outlined("M-118 -50 Q-130 -50 -130 -30 L-130 24 L40 24 L40 -50 Z", IRON.base),
        path("M-124 0 L36 0 L36 20 L-124 20 Z", fill=IRON.shadow),
        rect(-112, -130, 40, 84, rx=8, fill=IRON.shadow, stroke=PLUM, width=6),
        outlined("M-124 -140 L-60 -140 L-68 -118 L-116 -118 Z", "#2f3a44"),
        ellipse(-20, -60, 18, 12, BRASS, PLUM, 5),
        outlined("M-140 0 L-150 40 L-118 40 L-118 0 Z", CAB.base),
        outlined("M30 -120 L128 -120 L128 24 L30 24 Z", CAB.base),
        path("M30 -120 L128 -120 L128 -102 L30 -102 Z", fill=CAB.shadow),
        outlined("M20 -138 L138 -138 Q140 -118 138 -116 L20 -116 Q18 -118 20 -138 Z", BROWN),
        rect(50, -92, 58, 50, rx=12, fill="#c9f1fb", stroke=PLUM, width=6),
        ellipse(68, -78, 9, 6, WHITE),
        # a friendly face on the boiler's front
        circle(-106, -18, 7, PLUM), circle(-84, -18, 7, PLUM),
        path("M-106 2 Q-95 12 -84 2", stroke=PLUM, width=5),
        circle(-116, -4, 6, "#ff8f9f"),
    ])


def wheel(radius=38):
    spokes = [path(f"M0 0 L{radius * 0.8 * c} {radius * 0.8 * s}", stroke=PLUM, width=6)
              for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    return centred(2 * radius + 16, 2 * radius + 16, [
        circle(0, 0, radius, "#c94b3e", PLUM, 6), circle(0, 0, radius - 12, "#f0c9a0"), *spokes,
        circle(0, 0, 10, BRASS, PLUM, 5),
    ])


def generate(out):
    art = assets(out) / "art" / "wild-west" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-wild-west-wagon-{count}.svg", wagon(count))
        write(art / f"sort-amount-wild-west-cover-{count}.svg", cover(count))
    write(art / "sort-amount-wild-west-locomotive.svg", locomotive())
    write(art / "sort-amount-wild-west-wheel.svg", wheel())
