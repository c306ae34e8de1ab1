"""The Jungle picture: a red parrot on a branch of a big tree, a banana hanging beside it and a
flower in the leaves. "out": the parrot bobs, flaps its wing and wags its tail, the leaves
sway, the banana swings."""

from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import ellipse, flower as flower_shape, rounded, scalloped, smooth

DURATION = 2.4
X = 100  # the parrot's place along the branch


def trunk():
    shape = rounded([(-300, 372), (-268, 150), (-250, -120), (-170, -120), (-150, 150), (-110, 372)],
                    [20, 0, 10, 10, 0, 20])
    return Bone("trunk", (-205, 372), [Piece("trunk", shape, "JungleBrown")],
                lines=lambda width: faces.strokes([[(-232, 180), (-224, 290)], [(-200, 40), (-196, 110)]], width * 0.7))


def leaves():
    return Bone("leaves", (-180, -120), [Piece("leaves", scalloped(-170, -214, 216, 128, 9, 0.16), "JungleGreen")],
                parent="trunk",
                lines=lambda width: faces.strokes([[(-90, -260), (-50, -236)], [(-300, -250), (-260, -226)],
                                                   [(-200, -180), (-160, -160)]], width * 0.7))


def parrot_tail():
    shape = rounded([(X - 16, 70), (X + 44, 70), (X + 70, 212), (X + 16, 240), (X - 40, 212)], [10, 10, 24, 28, 24])
    return Bone("parrot-tail", (X + 14, 80), [Piece("parrot-tail", shape, "JungleOrange")], parent="parrot",
                lines=lambda width: faces.strokes([[(X + 14, 120), (X + 16, 226)]], width * 0.6))


def branch():
    shape = rounded([(-190, 100), (60, 80), (236, 84), (240, 122), (60, 124), (-180, 152)], 18)
    return Bone("branch", (-180, 120), [Piece("branch", shape, "JungleBrown")], parent="trunk")


def parrot():
    body = smooth([(X + 20, -130), (X + 62, -110), (X + 76, -40), (X + 66, 40), (X + 40, 96), (X, 100), (X - 30, 60),
                   (X - 40, -20), (X - 24, -100)])
    face = ellipse(X + 40, -80, 30, 26)
    beak = smooth([(X + 62, -100), (X + 104, -94), (X + 106, -56), (X + 84, -62), (X + 64, -66)])
    return Bone("parrot", (X + 20, 96), reach=14, pieces=[
        Piece("parrot", body, "JungleRed"), Piece("parrot-face", face, "JungleBiege"), Piece("beak", beak, "JungleYellow"),
    ], eyes=(Eye(X + 44, -86, 10),), lines=lambda width: faces.strokes([[(X, 92), (X - 8, 112)], [(X + 30, 92), (X + 28, 112)]], width),
        paint=lambda: faces.cheeks([(X + 26, -66)], r=8))


def wing():
    shape = smooth([(X - 10, -50), (X + 30, -40), (X + 44, 20), (X + 20, 84), (X - 20, 60), (X - 30, 0)])
    return Bone("wing", (X, -44), [Piece("wing", shape, "JungleYellow")], parent="parrot",
                lines=lambda width: faces.strokes([[(X, 20), (X + 14, 60)], [(X - 14, 0), (X - 2, 50)]], width * 0.6))


def banana():
    shape = smooth([(-58, 124), (-14, 174), (-16, 244), (-58, 292), (-88, 284), (-56, 236), (-52, 176), (-76, 132)])
    return Bone("banana", (-66, 124), [Piece("banana", shape, "JungleYellow")], parent="branch",
                lines=lambda width: faces.strokes([[(-66, 132), (-60, 118)]], width))


def flower():
    petals = flower_shape(-330, -90, 50)
    return Bone("flower", (-330, -90), [Piece("flower", petals, "JungleRed")], parent="leaves",
                lines=lambda width: [circle(-330, -90, 12, "#3b2d4f")])


def leaf():
    shape = smooth([(14, -196), (90, -236), (160, -214), (90, -178)])
    return Bone("leaf", (20, -196), [Piece("leaf", shape, "JungleGreen")], parent="leaves",
                lines=lambda width: faces.strokes([[(40, -200), (150, -212)]], width * 0.6))


def backdrop():
    return [
        gradient("jungle-sky", [(0, "#bfe8c8"), (1, "#eaf7e4")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#jungle-sky)"),
        *[path(f"M{x} 380 C{x - 10} 200 {x + 30} 60 {x} -100", stroke="#a9d8a6", width=18) for x in (40, 320)],
        path("M-400 280 C-200 250 200 300 400 260 L400 380 L-400 380 Z", "#9fcf8e"),
        circle(300, 200, 40, "#b8dfae"),
    ]


def out():
    return {"duration": DURATION, "bones": {
        "leaves": {"rotate": wave(DURATION, 2), "scale": wave(DURATION, [0.02, 0.03], 2, rest=[1, 1])},
        "leaf": {"rotate": wave(DURATION, 8, 2)},
        "flower": {"rotate": wave(DURATION, 14)},
        "banana": {"rotate": wave(DURATION, 8, phase=0.25)},
        "parrot": {"translate": wave(DURATION, [0, 0.05], 2), "rotate": wave(DURATION, 5)},
        "parrot-tail": {"rotate": wave(DURATION, 10, 2, phase=0.25)},
        "wing": {"rotate": wave(DURATION, 30, 3)},
    }, "slots": {}}


PICTURE = Picture("jungle", [trunk(), leaves(), parrot_tail(), branch(), parrot(), wing(), banana(), flower(), leaf()], backdrop(), out())
