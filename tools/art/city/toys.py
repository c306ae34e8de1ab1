"""The toys children sort: each one drawn in a sorting colour and wearing that colour's badge.

Every toy is drawn on a 180 x 180 canvas (1.8 world units), centred, so items line up on the shelf."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import badge
from common.svg import circle, document, ellipse, outlined, path, rect

from .palette import GLASS, GLASS_SHADE, HUB, LAMP, TYRE

SIZE = 180


def _eyes(points, radius):
    """Round friendly eyes looking a little to the right (where the toy drives)."""
    body = []
    for x, y in points:
        body.append(circle(x, y, radius, WHITE, PLUM, 4))
        body.append(circle(x + radius * 0.3, y + radius * 0.1, radius * 0.5, PLUM))
        body.append(circle(x + radius * 0.45, y - radius * 0.15, radius * 0.18, WHITE))
    return body


def _wheel(x, y, radius):
    return [circle(x, y, radius, TYRE, PLUM, OUTLINE), circle(x, y, radius * 0.36, HUB)]


def car(s, kind):
    body = ("M 24 134 Q 12 134 12 121 V 100 Q 12 84 28 82 L 46 79 L 60 48 Q 65 38 76 38 H 110 "
            "Q 121 38 127 48 L 144 79 L 156 81 Q 168 85 168 100 V 121 Q 168 134 156 134 Z")
    return [
        outlined(body, s.base),
        path("M 15 116 H 165 V 121 Q 165 131 155 131 H 25 Q 15 131 15 121 Z", s.shadow),
        outlined(body, "none"),
        outlined("M 70 50 H 110 Q 116 50 120 56 L 133 79 H 59 Z", GLASS, 5),
        path("M 112 53 Q 117 54 120 58 L 131 77 H 120 Z", GLASS_SHADE),
        path("M 26 94 L 44 90", "none", stroke=s.light, width=7),
        circle(158, 98, 7, LAMP, PLUM, 4),
        *_eyes([(84, 65), (105, 65)], 9),
        *badge(kind, 92, 108, 20, s.base, 5),
        *_wheel(50, 136, 20),
        *_wheel(130, 136, 20),
    ]


def bus(s, kind):
    outline = "M 28 40 H 150 Q 170 40 170 62 V 122 Q 170 136 156 136 H 24 Q 10 136 10 122 V 58 Q 10 40 28 40 Z"
    windows = [rect(x, 54, 24, 28, 6, GLASS, PLUM, 5) for x in (22, 54, 86)]
    return [
        outlined(outline, s.base),
        path("M 13 90 H 167 V 98 H 13 Z", s.light),
        path("M 13 118 H 167 V 122 Q 167 133 156 133 H 24 Q 13 133 13 122 Z", s.shadow),
        outlined(outline, "none"),
        *windows,
        outlined("M 120 54 H 150 Q 160 54 161 64 L 162 82 H 120 Z", GLASS, 5),
        *_eyes([(133, 68), (151, 68)], 8),
        circle(160, 110, 6, LAMP, PLUM, 4),
        *badge(kind, 90, 113, 19, s.base, 5),
        *_wheel(44, 138, 18),
        *_wheel(136, 138, 18),
    ]


def ball(s, kind):
    return [
        circle(90, 90, 74, s.base, PLUM, OUTLINE),
        path("M 160 70 A 71 71 0 0 1 41 144 A 88 88 0 0 0 160 70 Z", s.shadow),
        path("M 18 96 Q 90 128 162 96", "none", stroke=s.light, width=12),
        path("M 38 54 Q 50 34 72 26", "none", stroke=WHITE, width=9, stroke_opacity=0.7),
        circle(90, 90, 74, "none", PLUM, OUTLINE),
        *badge(kind, 90, 90, 30, s.base, 5),
    ]


def teddy(s, kind):
    body = []
    for x in (58, 122):
        body.append(circle(x, 30, 17, s.base, PLUM, OUTLINE))
        body.append(circle(x, 31, 8, s.light))
    body += [
        ellipse(44, 118, 15, 22, s.shadow, PLUM, OUTLINE, angle=25),
        ellipse(136, 118, 15, 22, s.shadow, PLUM, OUTLINE, angle=-25),
        ellipse(90, 124, 42, 40, s.base, PLUM, OUTLINE),
        ellipse(64, 160, 18, 13, s.shadow, PLUM, OUTLINE),
        ellipse(116, 160, 18, 13, s.shadow, PLUM, OUTLINE),
        ellipse(64, 161, 9, 6, s.light),
        ellipse(116, 161, 9, 6, s.light),
        circle(90, 60, 36, s.base, PLUM, OUTLINE),
        ellipse(90, 74, 17, 12, s.light, PLUM, 4),
        ellipse(90, 68, 7, 5, PLUM),
        outlined("M 83 78 Q 90 84 97 78", "none", 4),
        circle(76, 54, 6, PLUM),
        circle(104, 54, 6, PLUM),
        circle(78, 52, 2.2, WHITE),
        circle(106, 52, 2.2, WHITE),
        *badge(kind, 90, 126, 22, s.base, 5),
    ]
    return body


def block(s, kind):
    return [
        outlined("M 20 58 L 52 24 H 162 L 130 58 Z", s.light),
        outlined("M 130 58 L 162 24 V 132 L 130 166 Z", s.shadow),
        rect(20, 58, 110, 108, 8, s.base, PLUM, OUTLINE),
        *badge(kind, 75, 112, 33, s.base, 5),
    ]


TOYS = {"car": car, "bus": bus, "ball": ball, "teddy": teddy, "block": block}


def toy_svg(kind, s, mark_kind):
    return document(SIZE, SIZE, TOYS[kind](s, mark_kind), indent="  ")
