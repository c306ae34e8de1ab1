"""The City picture: a little house with a red roof and a chimney, a tree beside it and an
orange bus driving past. "out": the bus bounces along on turning wheels, the tree sways, the house
breathes in and out."""

from common.rig import timeline, wave
from common.svg import circle, gradient, path, rect

from . import faces
from .picture import Bone, Picture, Piece
from .shapes import box, circle as round_shape, rounded, scalloped

DURATION = 2.0
DROP = 80  # the bus drives below the house's feet
WHEELS = ((60, 236 + DROP), (292, 236 + DROP))


def house():
    wall = box(-332, -84, 272, 290, 10)
    roof = rounded([(-370, -70), (-196, -250), (-22, -70)], [16, 24, 16])
    chimney = box(-128, -236, 44, 110, 8)
    door = rounded([(-232, 206), (-232, 96), (-160, 96), (-160, 206)], [0, 34, 34, 0])
    window_left = box(-306, -40, 76, 76, 12)
    window_right = box(-150, -40, 76, 76, 12)
    bars = [[(-268, -40), (-268, 36)], [(-306, -2), (-230, -2)], [(-112, -40), (-112, 36)], [(-150, -2), (-74, -2)]]
    return Bone("house", (-196, 206), [
        Piece("chimney", chimney, "CityBrown"), Piece("wall", wall, "CityYellow"), Piece("roof", roof, "CityRed"),
        Piece("door", door, "CityBrown"), Piece("window-left", window_left, "CityWhite"),
        Piece("window-right", window_right, "CityWhite"),
    ], lines=lambda width: faces.strokes(bars, width * 0.8) + [circle(-176, 156, 7, "#3b2d4f")]
        + faces.glint(-296, -30, 16, width * 0.6) + faces.glint(-140, -30, 16, width * 0.6))


def tree():
    crown = scalloped(170, -66, 100, 108, 7, 0.12)
    trunk = box(150, 20, 40, 140, 6)
    return Bone("tree", (170, 100), [Piece("trunk", trunk, "CityBrown"), Piece("tree", crown, "CityGreen")],
                lines=lambda width: faces.strokes([[(130, -60), (150, -40)], [(200, -100), (220, -80)],
                                                   [(190, -10), (212, 6)]], width * 0.7))


def bus():
    body = box(-22, 58 + DROP, 392, 170, 36)
    windows = box(8, 84 + DROP, 330, 62, 16)
    return Bone("bus", (174, 236 + DROP), [Piece("bus", body, "CityOrange"), Piece("bus-windows", windows, "CityWhite")],
                lines=lambda width: faces.strokes([[(x, 84 + DROP), (x, 146 + DROP)] for x in (90, 172, 256)]
                                                  + [[(-22, 180 + DROP), (370, 180 + DROP)]], width * 0.8)
                + [circle(350, 196 + DROP, 12, "#3b2d4f")]
                + [e for x in (24, 106, 188, 272) for e in faces.glint(x, 94 + DROP, 14, width * 0.6)])


def wheel(n, x, y):
    return Bone(f"wheel-{n}", (x, y), [Piece(f"wheel-{n}", round_shape(x, y, 42), "CityBrown")], parent="bus",
                lines=lambda width: [circle(x, y, 14, "none", "#3b2d4f", width),
                                     path(f"M{x - 30} {y} L{x - 16} {y} M{x + 16} {y} L{x + 30} {y}",
                                          stroke="#3b2d4f", width=width * 0.7)])


def backdrop():
    return [
        gradient("city-sky", [(0, "#bfe6f5"), (1, "#eef8fb")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#city-sky)"),
        *[rect(x, y, w, 380 - y, 6, "#d9e4ec") for x, y, w in ((-40, -120, 80), (260, -200, 100), (-390, -160, 60))],
        rect(-400, 230, 800, 150, 40, "#b9c3cc"),
        *[rect(x, 300, 60, 10, 5, "#ffffff") for x in (-320, -160, 0, 160, 320)],
        path("M-300 -300 C-280 -320 -240 -320 -230 -300 C-200 -305 -190 -270 -220 -262 L-300 -262 C-330 -270 "
             "-325 -300 -300 -300 Z", "#ffffff", opacity=0.9),
    ]


def out():
    bounce = timeline([(0, [0, 0]), (0.25, [0, 0.06]), (0.5, [0, 0]), (0.75, [0, 0.06]), (1, [0, 0]),
                       (1.25, [0, 0.06]), (1.5, [0, 0]), (1.75, [0, 0.06]), (DURATION, [0, 0])])
    spin = timeline([(0, 0), (DURATION, -720)], "linear")
    return {"duration": DURATION, "bones": {
        "house": {"scale": wave(DURATION, [0.02, 0.03], 2, rest=[1, 1])},
        "tree": {"rotate": wave(DURATION, 4)},
        "bus": {"translate": bounce},
        "wheel-1": {"rotate": spin}, "wheel-2": {"rotate": spin},
    }, "slots": {}}


PICTURE = Picture("city", [house(), tree(), bus(), *[wheel(n, x, y) for n, (x, y) in enumerate(WHEELS, 1)]],
                  backdrop(), out())
