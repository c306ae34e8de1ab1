"""The five things a child delivers to the planets, drawn per colour on a 180 x 180 canvas.

Each thing is a list of parts, back to front. The picture on the shelf is every part together; the
planet skeletons draw the parts one by one on their own bones, so a part is the same canvas with only
its own shapes, and a bone pivot is where that part turns (in canvas units).
"""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, badge
from .palette import BULB_ON, COLOURS, FLAME, FLAME_CORE, GLASS, GLOVE, METAL
from common.svg import circle, ellipse, outlined, path, polyline, rect, tube

SIZE = 180
CENTRE = (90, 90)
ALIEN_FEET = 174       # the lowest canvas row of the alien's feet
ROCKET_FLAME_TIP = 178  # the lowest canvas row of the rocket's flame


def eye(cx, cy, r):
    """A friendly round eye: a white ball, a plum pupil looking a little down, a white glint."""
    return (ellipse(cx, cy, r, r * 1.12, WHITE, PLUM, 4) + circle(cx + r * 0.15, cy + r * 0.25, r * 0.55, PLUM)
            + circle(cx + r * 0.35, cy, r * 0.2, WHITE))


def dot_eyes(left, right, y, r):
    return (circle(left, y, r, PLUM) + circle(left + r * 0.35, y - r * 0.35, r * 0.35, WHITE)
            + circle(right, y, r, PLUM) + circle(right + r * 0.35, y - r * 0.35, r * 0.35, WHITE))


def smile(x1, x2, y, depth, width=5):
    mid = (x1 + x2) / 2
    return path(f"M{x1} {y} Q{mid} {y + depth} {x2} {y}", stroke=PLUM, width=width)


def alien(colour):
    c = COLOURS[colour]
    head = "M44 74 C44 48 64 36 90 36 C116 36 136 48 136 74 C136 98 116 112 90 112 C64 112 44 98 44 74 Z"
    belly = "M60 104 C56 140 66 156 90 156 C114 156 124 140 120 104 Z"
    body = [
        path("M72 44 L58 20", stroke=PLUM, width=OUTLINE),
        path("M108 44 L122 20", stroke=PLUM, width=OUTLINE),
        circle(57, 17, 9, c.light, PLUM, 5), circle(123, 17, 9, c.light, PLUM, 5),
        *tube(polyline([(76, 146), (74, 162)]), c.shadow, 12), *tube(polyline([(104, 146), (106, 162)]), c.shadow, 12),
        ellipse(72, 166, 14, 8, c.shadow, PLUM, 5), ellipse(108, 166, 14, 8, c.shadow, PLUM, 5),
        *tube(polyline([(64, 116), (46, 138)]), c.base, 12), circle(43, 142, 10, c.base, PLUM, 5),
        path(belly, c.base),
        path("M110 112 C118 128 114 146 100 152 C116 150 120 134 118 108 Z", c.shadow),
        outlined(belly, "none", 6),
        path(head, c.base),
        path("M124 58 C136 76 130 98 108 106 C100 109 92 110 84 110 C114 100 126 84 124 58 Z", c.shadow),
        ellipse(64, 56, 10, 6, c.light, angle=-35),
        outlined(head, "none", 6),
        eye(73, 72, 13), eye(107, 72, 13),
        smile(80, 100, 94, 9),
        *badge(MARK_OF[colour], 90, 132, 18, c.base, 4),
    ]
    arm = [*tube(polyline([(114, 114), (136, 92), (142, 80)]), c.base, 12), circle(144, 74, 10, c.base, PLUM, 5)]
    return {"parts": [("arm", arm), ("body", body)], "pivots": {"arm": (114, 114)}}


def rocket(colour):
    c = COLOURS[colour]
    hull = "M90 12 C118 28 128 60 124 100 L120 140 L60 140 L56 100 C52 60 62 28 90 12 Z"
    flame = [
        outlined("M74 146 Q76 166 90 178 Q104 166 106 146 Z", FLAME, 5),
        path("M82 146 Q84 160 90 168 Q96 160 98 146 Z", FLAME_CORE),
    ]
    body = [
        outlined("M62 100 Q40 112 34 146 Q50 140 62 138 Z", c.shadow, 6),
        outlined("M118 100 Q140 112 146 146 Q130 140 118 138 Z", c.shadow, 6),
        outlined("M74 138 L106 138 L102 150 L78 150 Z", METAL, 5),
        path(hull, c.base),
        path("M90 12 C100 18 108 26 114 36 Q90 28 66 36 C72 26 80 18 90 12 Z", c.shadow),
        path("M110 46 C120 70 120 110 116 138 L106 138 C110 110 110 72 104 50 Z", c.shadow),
        path("M68 58 C64 76 64 96 66 112", stroke=c.light, width=7),
        outlined(hull, "none", 6),
        path("M66 36 Q90 28 114 36", stroke=PLUM, width=5),
        circle(90, 68, 19, GLASS, PLUM, OUTLINE),
        dot_eyes(83, 97, 68, 4.5),
        path("M78 58 Q84 52 91 52", stroke=WHITE, width=4),
        *badge(MARK_OF[colour], 90, 112, 17, c.base, 4),
    ]
    return {"parts": [("flame", flame), ("body", body)], "pivots": {"flame": (90, 146)}}


def satellite(colour):
    c = COLOURS[colour]
    panel = []
    for x in (12, 122):
        panel.append(rect(x, 84, 46, 40, 5, c.shadow, PLUM, 5))
        for gx in (x + 15.3, x + 30.6):
            panel.append(path(f"M{gx} 88 L{gx} 120", stroke=c.light, width=3, stroke_linecap="butt"))
        panel.append(path(f"M{x + 4} 104 L{x + 42} 104", stroke=c.light, width=3, stroke_linecap="butt"))
    parts = [
        rect(56, 99, 12, 10, 3, METAL, PLUM, 4), rect(112, 99, 12, 10, 3, METAL, PLUM, 4),
        *panel,
        path("M90 66 L90 52", stroke=PLUM, width=OUTLINE),
        outlined("M64 40 Q90 68 116 40 Z", c.light, 5),
        path("M90 46 L98 26", stroke=PLUM, width=4),
        circle(99, 23, 6, FLAME, PLUM, 4),
        rect(66, 66, 48, 76, 12, c.base),
        rect(100, 70, 10, 68, 5, c.shadow),
        rect(66, 66, 48, 76, 12, "none", PLUM, OUTLINE),
        dot_eyes(80, 100, 84, 4.5),
        *badge(MARK_OF[colour], 90, 116, 17, c.base, 4),
    ]
    return {"parts": [("whole", parts)], "pivots": {}}


def spaceman(colour):
    c = COLOURS[colour]
    helmet = [
        circle(90, 58, 40, c.light, PLUM, OUTLINE),
        ellipse(90, 61, 29, 24, GLASS, PLUM, 5),
        dot_eyes(80, 100, 60, 5),
        smile(83, 97, 70, 7, 4),
        path("M70 50 Q76 40 88 40", stroke=WHITE, width=5),
        path("M118 30 L128 16", stroke=PLUM, width=5),
        circle(129, 14, 6, FLAME, PLUM, 4),
    ]
    body = "M64 104 C64 96 72 92 90 92 C108 92 116 96 116 104 L118 138 C118 146 110 150 90 150 C70 150 62 146 62 138 Z"
    parts = [
        rect(52, 92, 76, 48, 14, c.shadow, PLUM, OUTLINE),
        *tube(polyline([(78, 144), (72, 160)]), c.base, 14), *tube(polyline([(102, 144), (110, 158)]), c.base, 14),
        ellipse(70, 166, 14, 9, GLOVE, PLUM, 5), ellipse(112, 164, 14, 9, GLOVE, PLUM, 5),
        *tube(polyline([(66, 108), (44, 124)]), c.base, 13), circle(40, 127, 10, GLOVE, PLUM, 5),
        *tube(polyline([(114, 108), (136, 92)]), c.base, 13), circle(140, 89, 10, GLOVE, PLUM, 5),
        path(body, c.base),
        path("M104 96 C112 100 114 112 114 138 C114 144 108 146 100 147 C106 130 108 112 104 96 Z", c.shadow),
        outlined(body, "none", 6),
        path("M64 136 Q90 142 116 136", stroke=PLUM, width=4),
        *badge(MARK_OF[colour], 90, 116, 16, c.base, 4),
        *helmet,
    ]
    return {"parts": [("whole", parts)], "pivots": {}}


def ufo(colour):
    c = COLOURS[colour]
    bulbs = [(36, 106), (62, 116), (118, 116), (144, 106)]

    def lights(indices):
        out = []
        for i in indices:
            x, y = bulbs[i]
            out.append(circle(x, y, 12, BULB_ON, opacity=0.45))
            out.append(circle(x, y, 7, BULB_ON, PLUM, 4))
        return out

    saucer = "M14 102 C14 86 50 78 90 78 C130 78 166 86 166 102 C166 118 130 128 90 128 C50 128 14 118 14 102 Z"
    body = [
        ellipse(90, 124, 34, 12, c.shadow, PLUM, 5),
        outlined("M54 92 C52 30 128 30 126 92 Z", GLASS, 5),
        dot_eyes(80, 100, 64, 5),
        path("M66 66 Q68 54 80 50", stroke=WHITE, width=4),
        path(saucer, c.base),
        path("M30 94 Q90 82 150 94", stroke=c.light, width=6),
        path("M22 110 C40 122 140 122 158 110 C150 122 120 128 90 128 C60 128 30 122 22 110 Z", c.shadow),
        outlined(saucer, "none", 6),
        *[circle(x, y, 7, c.deep, PLUM, 4) for x, y in bulbs],
        *badge(MARK_OF[colour], 90, 108, 16, c.base, 4),
    ]
    return {"parts": [("body", body), ("lights-a", lights([0, 2])), ("lights-b", lights([1, 3]))], "pivots": {}}


KINDS = {"alien": alien, "rocket": rocket, "satellite": satellite, "spaceman": spaceman, "ufo": ufo}
