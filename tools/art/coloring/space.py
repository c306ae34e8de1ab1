"""The Space picture: a rocket lifting off past a ringed planet among the stars. "out": the rocket
rises and settles with its flames flickering, the planet turns a little, the stars twinkle."""

from common.marks import star_points
from common.rig import wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import arc, circle as round_shape, mirrored, rounded, smooth, turned

DURATION = 2.0
ROCKET_X = 120


def planet():
    return Bone("planet", (-170, 150), [Piece("planet", round_shape(-170, 150, 148), "SpacePurple")],
                lines=lambda width: [circle(x, y, r, "none", "#3b2d4f", width * 0.7)
                                     for x, y, r in ((-236, 76, 24), (-120, 44, 18), (-196, 24, 12))])


def ring_band(name, start, end, parent):
    """One half of the ring round the planet, tilted: the back half (drawn before the planet) or
    the front one."""
    band = turned(arc(-170, 150, 222, 70, start, end) + arc(-170, 150, 178, 44, end, start), -12, (-170, 150))
    return Bone(name, (-170, 150), [Piece(name, band, "SpaceYellow")], parent=parent)


def stars():
    return Bone("stars", (-120, -240), [
        Piece("star-big", rounded(star_points(-250, -210, 52, 24), 6), "SpaceYellow"),
        Piece("star-small", rounded(star_points(-40, -280, 34, 16), 5), "SpaceOrange"),
    ])


def flames():
    outer = smooth([(ROCKET_X - 46, 196), (ROCKET_X, 330), (ROCKET_X + 46, 196)], steps=14)
    inner = smooth([(ROCKET_X - 24, 200), (ROCKET_X, 278), (ROCKET_X + 24, 200)], steps=14)
    return Bone("flames", (ROCKET_X, 200), [Piece("flame", outer, "SpaceOrange"),
                                            Piece("flame-inner", inner, "SpaceYellow")], parent="rocket")


def rocket():
    x = ROCKET_X
    fin_left = rounded([(x - 60, 60), (x - 130, 150), (x - 128, 214), (x - 50, 170)], 18)
    fin_right = mirrored(fin_left, x)
    body = smooth([(x, -250), (x + 58, -170), (x + 76, -20), (x + 64, 150), (x + 40, 206), (x - 40, 206),
                   (x - 64, 150), (x - 76, -20), (x - 58, -170)])
    nose = smooth([(x, -300), (x + 44, -222), (x + 62, -160), (x, -176), (x - 62, -160), (x - 44, -222)])
    window = round_shape(x, -40, 40)
    return Bone("rocket", (x, 200), [
        Piece("fin-left", fin_left, "SpaceRed"), Piece("fin-right", fin_right, "SpaceRed"),
        Piece("rocket", body, "SpaceCian"), Piece("nose", nose, "SpaceRed"), Piece("window", window, "SpaceBlue"),
    ], lines=lambda width: [circle(x, -40, 52, "none", "#3b2d4f", width)]
        + faces.strokes([[(x - 70, 80), (x + 70, 80)], [(x - 64, 120), (x + 64, 120)]], width * 0.8)
        + faces.smile(x, -26, 12, width * 0.6), eyes=(Eye(x - 14, -48, 8), Eye(x + 14, -48, 8)),
        paint=lambda: [path(f"M{x - 20} -68 Q{x - 4} -76 {x + 8} -70", stroke="#ffffff", width=6)])


def backdrop():
    dots = ((-340, -120, 4), (-120, -170, 3), (60, -330, 4), (250, -120, 3), (320, 40, 4), (-30, 40, 3),
            (260, 300, 4), (-360, 300, 3), (20, 330, 3))
    return [
        gradient("space-sky", [(0, "#1e2b5e"), (1, "#3a3f86")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#space-sky)"),
        *[circle(x, y, r, "#fff6c8") for x, y, r in dots],
        circle(300, -260, 40, "#5b5fa8"),
    ]


def out():
    return {"duration": DURATION, "bones": {
        "planet": {"rotate": wave(DURATION, 4)},
        "stars": {"scale": wave(DURATION, [0.08, 0.08], 2, rest=[1, 1])},
        "rocket": {"translate": wave(DURATION, [0, 0.2]), "rotate": wave(DURATION, 2, 2)},
        "flames": {"scale": wave(DURATION, [0.1, 0.25], 5, rest=[1, 1])},
    }, "slots": {}}


PICTURE = Picture("space", [ring_band("ring-back", 180, 360, "planet"), planet(), ring_band("ring", 0, 180, "planet"),
                            stars(), flames(), rocket()], backdrop(), out())
