"""The Sea picture: a turtle swimming over the sand, a striped fish ahead of it, bubbles rising,
seaweed and a starfish. "out": the turtle paddles and nods, the fish swims to and fro flicking its
tail, the bubbles rise, the seaweed sways."""

from common.marks import star_points
from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import circle as round_shape, ellipse, ground, rounded, smooth

DURATION = 3.0


def sand():
    shape = ground([(-392, 254), (-250, 230), (-80, 248), (90, 226), (250, 244), (392, 232)])
    return Bone("sand", (0, 300), [Piece("sand", shape, "SeaYellow")],
                lines=lambda width: faces.strokes([[(-300, 300), (-280, 296)], [(-90, 320), (-70, 316)],
                                                   [(60, 290), (80, 294)]], width * 0.7))


def seaweed():
    shape = smooth([(278, 254), (250, 170), (272, 100), (244, 20), (262, -50), (252, -104), (298, -66), (310, 10),
                    (336, 80), (314, 160), (340, 230), (328, 254)])
    return Bone("seaweed", (300, 250), [Piece("seaweed", shape, "SeaGreen")],
                lines=lambda width: faces.strokes([[(302, 230), (284, 160), (298, 90), (280, 10), (282, -50)]], width * 0.6))


def starfish():
    shape = rounded(star_points(190, 292, 50, 24), 8)
    return Bone("starfish", (190, 292), [Piece("starfish", shape, "SeaRed")],
                eyes=(Eye(180, 288, 6), Eye(200, 288, 6)))


def turtle():
    shell = ellipse(-120, 22, 152, 100)
    return Bone("turtle", (-120, 22), [
        Piece("shell", shell, "SeaGreen"),
    ], lines=lambda width: faces.strokes([[(-200, -40), (-160, 10), (-80, 10), (-40, -40)],
                                          [(-160, 10), (-170, 80)], [(-80, 10), (-70, 80)],
                                          [(-250, 40), (-170, 80), (-70, 80), (10, 40)]], width * 0.8))


def flipper(name, cx, cy, rx, ry, angle, pivot):
    return Bone(name, pivot, [Piece(name, ellipse(cx, cy, rx, ry, angle), "SeaYellow")], parent="turtle")


def head():
    return Bone("head", (20, 0), [Piece("head", ellipse(64, -8, 56, 46), "SeaYellow")], parent="turtle",
                eyes=(Eye(80, -20, 12),), lines=lambda width: faces.smile(84, 8, 18, width * 0.7),
                paint=lambda: faces.cheeks([(60, 10)], r=10))


def fish_tail():
    return Bone("fish-tail", (-292, -212), [Piece("fish-tail", rounded([(-288, -212), (-340, -262), (-336, -160)], 14),
                                                  "SeaRed")], parent="fish")


def fish():
    fin = smooth([(-250, -250), (-215, -292), (-170, -262), (-200, -240)])
    stripes = [[(-230, -258), (-238, -210), (-230, -160)], [(-190, -262), (-196, -210), (-190, -158)]]
    return Bone("fish", (-210, -210), [Piece("fish-fin", fin, "SeaRed"), Piece("fish", ellipse(-210, -210, 88, 56),
                                                                                 "SeaOrange")],
                eyes=(Eye(-160, -220, 11),),
                lines=lambda width: faces.strokes(stripes, width * 0.8) + faces.smile(-140, -190, 12, width * 0.6))


def bubbles():
    return Bone("bubbles", (150, -160), [
        Piece("bubble-big", round_shape(130, -118, 30), "SeaBlue"),
        Piece("bubble-small", round_shape(176, -212, 20), "SeaBlue"),
    ], lines=lambda width: [path("M116 -128 Q120 -138 130 -140", stroke="#ffffff", width=width),
                            path("M168 -218 Q171 -224 177 -225", stroke="#ffffff", width=width * 0.8)])


def backdrop():
    return [
        gradient("sea-water", [(0, "#8fd3f0"), (1, "#cdeefa")], x1=0, y1=1, x2=0, y2=0),
        rect(-400, -380, 800, 760, 40, "url(#sea-water)"),
        *[path(f"M-400 {y} C-200 {y - 20} 200 {y + 20} 400 {y}", stroke="#e4f6fd", width=6, opacity=0.7)
          for y in (-300, -230)],
        path("M-400 230 C-250 200 -120 250 0 225 C150 200 260 240 400 215 L400 380 L-400 380 Z", "#f3e2b0"),
        *[circle(x, y, r, "none", "#ffffff", 4, opacity=0.7) for x, y, r in ((-60, -300, 10), (240, -60, 8),
                                                                            (-330, -40, 12))],
    ]


def out():
    return {"duration": DURATION, "bones": {
        "seaweed": {"rotate": wave(DURATION, 6, 2)},
        "starfish": {"rotate": wave(DURATION, 8)},
        "turtle": {"translate": wave(DURATION, [0.1, 0.12]), "rotate": wave(DURATION, 3, phase=0.25)},
        "back-flipper": {"rotate": wave(DURATION, 22, 2)},
        "front-flipper": {"rotate": wave(DURATION, 26, 2, phase=0.5)},
        "head": {"rotate": wave(DURATION, 8, 2, phase=0.25)},
        "fish": {"translate": wave(DURATION, [0.4, 0.08])},
        "fish-tail": {"rotate": wave(DURATION, 18, 6)},
        "bubbles": {"translate": wave(DURATION, [0.05, 0.25], 2)},
    }, "slots": {}}


PICTURE = Picture("sea", [
    sand(), seaweed(), starfish(),
    flipper("back-flipper", -262, 88, 56, 28, 30, (-230, 70)),
    flipper("front-flipper", -4, 104, 70, 30, 35, (-40, 80)),
    head(), turtle(), fish_tail(), fish(), bubbles(),
], backdrop(), out())
