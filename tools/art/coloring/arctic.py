"""The Arctic picture: a penguin in a red scarf and its brown chick in a bobble hat on an ice floe,
a fish between them and the sun over the snow. "out": the father sways and waves, the chick hops,
the fish flaps, the floe bobs."""

from common.rig import timeline, wave
from common.svg import circle, gradient, path, rect

from . import faces
from .faces import Eye
from .picture import Bone, Picture, Piece
from .shapes import box, circle as round_shape, ellipse, rounded, smooth

DURATION = 2.4


def floe():
    shape = rounded([(-385, 222), (-300, 190), (300, 184), (372, 214), (352, 335), (-365, 338)], 30)
    cracks = [[(-260, 250), (-230, 272), (-238, 300)], [(120, 232), (150, 252), (190, 246)],
              [(280, 270), (300, 300)]]
    return Bone("floe", (0, 260), [Piece("floe", shape, "ArcticWhite")],
                lines=lambda width: faces.strokes(cracks, width * 0.7)
                + [e for x, y in ((-300, 300), (40, 290), (250, 240)) for e in faces.snowflake(x, y, 14, width * 0.6)])


def sun():
    cx, cy, r = -290, -262, 58
    rays = [[(cx + dx * 74, cy + dy * 74), (cx + dx * 96, cy + dy * 96)]
            for dx, dy in ((1, 0), (0.71, 0.71), (0, 1), (-0.71, 0.71), (-1, 0), (-0.71, -0.71), (0, -1),
                           (0.71, -0.71))]
    return Bone("sun", (cx, cy), [Piece("sun", round_shape(cx, cy, r), "ArcticYellow")], reach=40,
                lines=lambda width: faces.strokes(rays, width) + faces.smile(cx, cy + 16, 18, width * 0.7),
                eyes=(Eye(cx - 20, cy - 8, 8), Eye(cx + 20, cy - 8, 8)))


def father():
    body = smooth([(-110, -192), (-40, -166), (0, -92), (10, 20), (0, 150), (-40, 206), (-110, 216),
                   (-180, 206), (-220, 150), (-230, 20), (-220, -92), (-180, -166)])
    belly = smooth([(-110, -55), (-55, -18), (-38, 80), (-60, 178), (-110, 196), (-160, 178), (-182, 80),
                    (-165, -18)])
    scarf_end = rounded([(-100, -40), (-58, -40), (-46, 66), (-92, 70)], 14)
    scarf = box(-234, -70, 248, 46, 22)
    beak = rounded([(-42, -120), (42, -101), (-42, -80)], 10)
    return Bone("father", (-110, 212), [
        Piece("father-body", body, "ArcticPurple"), Piece("father-belly", belly, "ArcticWhite"),
        Piece("scarf-end", scarf_end, "ArcticRed"), Piece("scarf", scarf, "ArcticRed"),
        Piece("father-beak", beak, "ArcticYellow"),
    ], eyes=(Eye(-118, -128, 13), Eye(-62, -130, 13)), lines=lambda width: faces.strokes([[(-96, 40), (-88, 60)], [(-70, 30), (-62, 52)]], width * 0.6),
        paint=lambda: faces.cheeks([(-140, -100), (-45, -78)]))


def flipper():
    return Bone("flipper", (-222, -48), [Piece("father-flipper", ellipse(-240, 28, 28, 88, 14), "ArcticPurple")],
                parent="father")


def fish():
    shape = smooth([(88, 183), (62, 165), (22, 163), (-4, 176), (-26, 160), (-22, 184), (-26, 206), (-4, 191),
                    (22, 203), (62, 201)])
    return Bone("fish", (30, 184), [Piece("fish", shape, "ArcticGreen")],
                lines=lambda width: faces.strokes([[(38, 170), (32, 184), (38, 197)]], width * 0.6),
                eyes=(Eye(62, 178, 7),))


def chick():
    body = smooth([(176, 6), (236, 26), (262, 110), (246, 192), (176, 214), (106, 192), (88, 110), (116, 26)])
    face = ellipse(178, 88, 54, 44)
    beak = rounded([(160, 100), (196, 100), (178, 126)], 7)
    hat = rounded([(116, 38), (126, 0), (176, -22), (226, 0), (236, 38)], [10, 34, 40, 34, 10])
    return Bone("chick", (176, 212), [
        Piece("chick-body", body, "ArcticBrown"), Piece("chick-face", face, "ArcticWhite"),
        Piece("chick-beak", beak, "ArcticYellow"), Piece("chick-hat", hat, "ArcticGreen"),
    ], eyes=(Eye(156, 78, 10), Eye(200, 78, 10)), lines=lambda width: faces.strokes([[(140, 22), (150, 2)], [(176, 14), (176, -8)], [(212, 22), (202, 2)]], width * 0.6),
        paint=lambda: faces.cheeks([(138, 104), (218, 104)], r=10))


def backdrop():
    return [
        gradient("arctic-sky", [(0, "#bfe3f4"), (1, "#eef8fc")], x1=0, y1=0, x2=0, y2=1),
        rect(-400, -380, 800, 760, 40, "url(#arctic-sky)"),
        path("M-400 130 L-320 40 L-250 90 L-170 -10 L-60 120 L-400 160 Z", "#d6ecf6"),
        path("M120 140 L220 30 L300 90 L400 20 L400 150 Z", "#d6ecf6"),
        rect(-400, 140, 800, 240, 40, "#9fd0e8"),
        path("M-400 190 C-200 170 200 210 400 185", stroke="#c4e4f2", width=6),
        *[circle(x, y, 6, "#ffffff", opacity=0.8) for x, y in ((-120, -300), (60, -250), (200, -320), (-40, -180))],
    ]


def out():
    hop = [(0, [0, 0]), (0.3, [0, 0.32]), (0.6, [0, 0]), (1.2, [0, 0]), (1.5, [0, 0.32]), (1.8, [0, 0]),
           (DURATION, [0, 0])]
    return {"duration": DURATION, "bones": {
        "floe": {"translate": wave(DURATION, [0, 0.03])},
        "sun": {"rotate": wave(DURATION, 8)},
        "father": {"rotate": wave(DURATION, 4)},
        "flipper": {"rotate": wave(DURATION, 28, 2)},
        "fish": {"rotate": wave(DURATION, 12, 3)},
        "chick": {"translate": timeline(hop)},
    }, "slots": {}}


PICTURE = Picture("arctic", [floe(), sun(), father(), flipper(), fish(), chick()], backdrop(), out())
