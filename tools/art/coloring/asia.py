"""The Asia picture: a three-roofed pagoda on a green hill with bamboo, and a dragon kite flying on
its string with a ribbon tail. "out": the kite dances in the wind, its tail waving, the bamboo
sways, the pagoda's spire glints."""

from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import box, ground, rounded, smooth

DURATION = 2.4
PAGODA_X = 110


def hill():
    shape = ground([(-392, 262), (-200, 204), (60, 186), (300, 204), (392, 232)])
    return Bone("hill", (0, 300), [Piece("hill", shape, "AsiaGreen")])


def bamboo():
    stalk = rounded([(280, 250), (284, -40), (310, -40), (314, 250)], 10)
    leaves = smooth([(298, -30), (340, -70), (372, -54), (340, -24), (310, -14)])
    return Bone("bamboo", (297, 250), [Piece("bamboo", stalk, "AsiaGreen"), Piece("bamboo-leaf", leaves, "AsiaGreen")],
                lines=lambda width: faces.strokes([[(282, y), (312, y)] for y in (170, 90, 10)], width * 0.8))


def roof(name, y, half):
    x = PAGODA_X
    return Piece(name, rounded([(x - half - 40, y + 8), (x - half, y - 40), (x + half, y - 40), (x + half + 40, y + 8),
                                (x + half + 10, y + 28), (x - half - 10, y + 28)], [14, 10, 10, 14, 8, 8]), "AsiaRed")


def pagoda():
    x = PAGODA_X
    base = box(x - 124, 110, 248, 136, 6)
    middle = box(x - 96, -20, 192, 116, 6)
    top = box(x - 68, -140, 136, 100, 6)
    door = rounded([(x - 36, 246), (x - 36, 160), (x, 134), (x + 36, 160), (x + 36, 246)], [0, 8, 10, 8, 0])
    spire = rounded([(x - 22, -196), (x - 8, -256), (x + 8, -256), (x + 22, -196)], 8)
    return Bone("pagoda", (x, 246), [
        Piece("spire", spire, "AsiaYellow"),
        Piece("wall-top", top, "AsiaBiege"), Piece("wall-middle", middle, "AsiaBiege"),
        Piece("wall-base", base, "AsiaBiege"),
        roof("roof-top", -170, 70), roof("roof-middle", -50, 100), roof("roof-base", 80, 130),
        Piece("door", door, "AsiaBrown"),
    ], lines=lambda width: faces.strokes([[(x + dx, top), (x + dx, bottom)] for dx, top, bottom in (
        (-36, -130, -98), (36, -130, -98), (-56, -8, 30), (56, -8, 30), (-86, 128, 228), (86, 128, 228))], width * 0.8)
        + [circle(x, -116, 10, "#3b2d4f")])


def kite():
    shape = rounded([(-240, -320), (-150, -230), (-240, -110), (-330, -230)], 14)
    return Bone("kite", (-240, -220), [Piece("kite", shape, "AsiaBlue")], reach=44,
                eyes=(Eye(-268, -238, 12), Eye(-212, -238, 12)),
                lines=lambda width: faces.smile(-240, -200, 24, width * 0.8)
                + faces.strokes([[(-286, -282), (-300, -318)], [(-194, -282), (-180, -318)],
                                 [(-292, -206), (-336, -196)], [(-188, -206), (-144, -196)]], width)
                + [path("M-160 -222 C-140 -190 -130 -150 -112 -118", stroke="#3b2d4f", width=width * 0.5)])


def tail():
    ribbon = smooth([(-246, -112), (-226, -60), (-250, 0), (-226, 60), (-240, 90), (-262, 60), (-276, 0),
                     (-256, -60), (-264, -112)])
    return Bone("kite-tail", (-252, -112), [Piece("kite-tail", ribbon, "AsiaYellow")], parent="kite",
                lines=lambda width: faces.strokes([[(-246, -40), (-262, -30)], [(-240, 30), (-256, 40)]], width * 0.7))


def backdrop():
    return [
        gradient("asia-sky", [(0, "#ffe1cf"), (1, "#fff6ec")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#asia-sky)"),
        path("M-400 220 C-300 100 -200 120 -120 60 C-40 0 40 60 120 20 C220 -30 320 60 400 40 L400 380 L-400 380 Z",
             "#e8d4c0"),
        circle(260, -280, 52, "#ffcfb0"),
    ]


def out():
    return {"duration": DURATION, "bones": {
        "kite": {"translate": wave(DURATION, [0.12, 0.1], 1), "rotate": wave(DURATION, 8, 2)},
        "kite-tail": {"rotate": wave(DURATION, 14, 2, phase=0.25)},
        "bamboo": {"rotate": wave(DURATION, 4)},
        "pagoda": {"scale": wave(DURATION, [0.015, 0.02], 2, rest=[1, 1])},
    }, "slots": {}}


PICTURE = Picture("asia", [hill(), bamboo(), pagoda(), tail(), kite()], backdrop(), out())
