"""The Wild West picture: an orange horse with a blue saddle cloth by a red barn with hay in its loft,
a fence behind. "out": the horse swishes its tail and prances, stepping in place, the barn breathes."""

from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import box, ground as ground_strip, leg_pair, rounded, smooth

DURATION = 2.4


def ground():
    shape = ground_strip([(-392, 248), (-220, 236), (-40, 244), (140, 232), (300, 242), (392, 236)])
    return Bone("ground", (0, 300), [Piece("ground", shape, "WestYellow")],
                lines=lambda width: faces.strokes([[(-340, 300), (-320, 290)], [(120, 320), (140, 310)]], width * 0.7))


def barn():
    wall = rounded([(-372, 250), (-372, -60), (-250, -150), (-128, -60), (-128, 250)], [6, 6, 0, 6, 6])
    roof = rounded([(-392, -46), (-250, -176), (-108, -46), (-128, -30), (-250, -140), (-372, -30)], 8)
    loft = rounded([(-286, -100), (-250, -124), (-214, -100), (-214, -44), (-286, -44)], 8)
    door = box(-320, 90, 140, 160, 6)
    return Bone("barn", (-250, 250), [
        Piece("barn", wall, "WestRed"), Piece("roof", roof, "WestBrown"), Piece("hay", loft, "WestYellow"),
        Piece("barn-door", door, "WestLightbrown"),
    ], lines=lambda width: faces.strokes([[(-320, 90), (-180, 250)], [(-180, 90), (-320, 250)],
                                          [(-250, 90), (-250, 250)], [(-272, -70), (-262, -84)],
                                          [(-240, -60), (-232, -80)]], width * 0.8))


def fence():
    shape = rounded([(-120, 120), (-100, 100), (-80, 120), (-80, 140), (380, 140), (380, 176), (-80, 176),
                     (-80, 246), (-120, 246)], 6)
    return Bone("fence", (-100, 246), [Piece("fence", shape, "WestLightbrown")])


def horse():
    body = smooth([(250, 96), (262, 20), (296, -30), (336, -18), (352, -48), (326, -96), (286, -124), (244, -102),
                   (200, -20), (150, 8), (40, 12), (-20, 40), (-30, 100), (0, 144), (120, 154), (236, 140)], steps=8)
    return Bone("horse", (130, 240), [Piece("horse", body, "WestOrange")], reach=28,
                eyes=(Eye(300, -80, 10),),
                lines=lambda width: faces.strokes([[(336, -42), (330, -36)],
                                                                             [(272, -118), (266, -146), (252, -118)]],
                                                                            width * 0.8),
                paint=lambda: [circle(318, -58, 8, "#f2a07a")])


def legs(name, x):
    return Bone(name, (x + 8, 120), [Piece(name, leg_pair(x, 100, 242), "WestOrange")], parent="horse")


def saddle():
    return Bone("saddle", (110, 40), [Piece("saddle", rounded([(60, 16), (170, 10), (180, 90), (60, 96)], 18),
                                            "WestBlue")], parent="horse",
                lines=lambda width: faces.strokes([[(72, 50), (168, 48)]], width * 0.6))


def mane():
    shape = smooth([(252, -126), (270, -118), (244, -70), (222, -16), (196, -24), (220, -80)])
    return Bone("mane", (250, -120), [Piece("mane", shape, "WestBrown")], parent="horse")


def tail():
    shape = smooth([(-24, 56), (-70, 60), (-96, 120), (-90, 180), (-60, 140), (-40, 96)])
    return Bone("tail", (-26, 60), [Piece("tail", shape, "WestBrown")], parent="horse")


def backdrop():
    return [
        gradient("west-sky", [(0, "#ffd6a0"), (1, "#fff0d8")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#west-sky)"),
        path("M-60 200 L20 60 L80 120 L160 20 L260 160 L400 80 L400 260 L-60 260 Z", "#e8b98a"),
        circle(-60, -270, 46, "#ffe7a8"),
    ]


def out():
    return {"duration": DURATION, "bones": {
        "horse": {"translate": wave(DURATION, [0, 0.05], 2), "rotate": wave(DURATION, 2)},
        "tail": {"rotate": wave(DURATION, 16, 2)},
        "legs-back": {"rotate": wave(DURATION, 5, 2)},
        "legs-front": {"rotate": wave(DURATION, 5, 2, phase=0.5)},
        "mane": {"rotate": wave(DURATION, 6, 2, phase=0.25)},
        "barn": {"scale": wave(DURATION, [0.015, 0.02], 2, rest=[1, 1])},
        "fence": {"rotate": wave(DURATION, 0.5)},
    }, "slots": {}}


PICTURE = Picture("wild-west", [ground(), barn(), fence(), tail(), legs("legs-back", 10), legs("legs-front", 190),
                                horse(), saddle(), mane()], backdrop(), out())
