"""The Desert picture: a camel in a red blanket standing on a dune by a flowering cactus, a little
bush and the sun. "out": the camel nods and its legs step in place, the cactus sways, the sun turns."""

from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import circle as round_shape, ground, leg_pair, rounded, smooth

DURATION = 2.4


def dune():
    shape = ground([(-392, 250), (-250, 208), (-60, 226), (120, 202), (300, 216), (392, 236)])
    return Bone("dune", (0, 300), [Piece("dune", shape, "DesertYellow")],
                lines=lambda width: faces.strokes([[(-320, 290), (-290, 284)], [(-40, 320), (-10, 314)],
                                                   [(250, 300), (280, 306)]], width * 0.7))


def sun():
    cx, cy = -130, -270
    rays = [[(cx + dx * 70, cy + dy * 70), (cx + dx * 92, cy + dy * 92)]
            for dx, dy in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1), (0.71, -0.71))]
    return Bone("sun", (cx, cy), [Piece("sun", round_shape(cx, cy, 54), "DesertOrange")], reach=36,
                lines=lambda width: faces.strokes(rays, width))


def cactus():
    trunk = box_round(-310, -150, 84, 390, 42)
    arm_left = smooth([(-318, 70), (-372, 60), (-392, 0), (-388, -50), (-360, -60), (-352, -10), (-342, 30),
                       (-314, 34)])
    arm_right = smooth([(-232, 30), (-196, 20), (-186, -40), (-160, -90), (-134, -74), (-150, -10), (-170, 56),
                        (-232, 74)])
    flower = rounded([(-268, -196), (-236, -150), (-268, -128), (-300, -150)], 12)
    return Bone("cactus", (-268, 240), [
        Piece("cactus-arm-left", arm_left, "DesertGreen"), Piece("cactus-arm-right", arm_right, "DesertGreen"),
        Piece("cactus", trunk, "DesertGreen"), Piece("cactus-flower", flower, "DesertRed"),
    ], lines=lambda width: faces.strokes([[(-268, -110), (-268, 220)], [(-290, -60), (-290, 200)],
                                          [(-246, -60), (-246, 200)]], width * 0.6))


def box_round(x, y, w, h, r):
    return rounded([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], [r, r, 0, 0], steps=10)


def bush():
    shape = smooth([(-180, 250), (-200, 214), (-170, 180), (-140, 196), (-110, 170), (-80, 196), (-60, 230),
                    (-80, 252)])
    return Bone("bush", (-130, 250), [Piece("bush", shape, "DesertSalad")])


def legs(name, x):
    """A pair of legs as one shape, joined under the body."""
    return Bone(name, (x + 8, 60), [Piece(name, leg_pair(x, 40, 236), "DesertBrown")], parent="camel")


def camel():
    body = smooth([(-110, 40), (-96, -16), (-56, -40), (-36, -88), (4, -112), (40, -92), (54, -72), (76, -104),
                   (112, -104), (136, -60), (180, -16), (192, 56), (140, 110), (0, 120), (-90, 100)])
    blanket = rounded([(-40, -50), (54, -66), (140, -50), (150, 50), (54, 66), (-52, 50)], 18)
    tail = [[(-104, 14), (-136, 44), (-148, 100)], [(-148, 100), (-158, 112)], [(-148, 100), (-140, 116)]]
    return Bone("camel", (40, 236), reach=50, pieces=[
        Piece("camel", body, "DesertBrown"), Piece("blanket", blanket, "DesertRed"),
    ], lines=lambda width: faces.strokes(tail, width * 1.1)
        + faces.strokes([[(-20, 20), (100, 20)]], width * 0.6))


def head():
    neck_head = smooth([(150, 40), (160, -40), (196, -118), (236, -152), (300, -146), (322, -112), (302, -86),
                        (250, -78), (228, -20), (214, 50)])
    return Bone("head", (180, 20), [Piece("camel-head", neck_head, "DesertBrown")], parent="camel",
                eyes=(Eye(264, -122, 9, white=True),),
                lines=lambda width: faces.strokes([[(300, -108), (310, -104)]], width * 0.7)
                + faces.smile(300, -92, 12, width * 0.6))


def out():
    return {"duration": DURATION, "bones": {
        "sun": {"rotate": wave(DURATION, 10)},
        "cactus": {"rotate": wave(DURATION, 3, phase=0.25)},
        "bush": {"scale": wave(DURATION, [0.04, 0.06], 2, rest=[1, 1])},
        "camel": {"translate": wave(DURATION, [0, 0.03], 2)},
        "head": {"rotate": wave(DURATION, 7, 2)},
        "legs-back": {"rotate": wave(DURATION, 4, 2)},
        "legs-front": {"rotate": wave(DURATION, 4, 2, phase=0.5)},
    }, "slots": {}}


def backdrop():
    return [
        gradient("desert-sky", [(0, "#ffd9a8"), (1, "#fff3dc")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#desert-sky)"),
        path("M-400 180 C-250 120 -150 150 0 130 C150 110 260 150 400 120 L400 380 L-400 380 Z", "#f4d79a"),
        path("M140 150 L200 60 L260 150 Z", "#e9c488"), path("M220 150 L300 20 L380 150 Z", "#e2bb7e"),
        circle(260, -300, 6, "#ffffff", opacity=0.7),
    ]


PICTURE = Picture("desert", [dune(), sun(), cactus(), bush(), legs("legs-back", -70), legs("legs-front", 110),
                             camel(), head()], backdrop(), out())
