"""The toys children sort: each one drawn in a sorting colour and wearing that colour's badge.

Every toy is drawn on a 180 x 180 canvas (1.8 world units), centred, so items line up on the shelf."""

from common.colour import PLUM, WHITE
from common.marks import badge
from common.svg import document
from .palette import GLASS, GLASS_SHADE, HUB, LAMP, TYRE
from .svg import shape

SIZE = 180


def _eyes(points, radius):
    """Round friendly eyes looking a little to the right (where the toy drives)."""
    body = []
    for x, y in points:
        body.append(shape("circle", WHITE, 4, cx=x, cy=y, r=radius))
        body.append(shape("circle", PLUM, 0, cx=x + radius * 0.3, cy=y + radius * 0.1, r=radius * 0.5))
        body.append(shape("circle", WHITE, 0, cx=x + radius * 0.45, cy=y - radius * 0.15, r=radius * 0.18))
    return body


def _wheel(x, y, radius):
    return [shape("circle", TYRE, cx=x, cy=y, r=radius), shape("circle", HUB, 0, cx=x, cy=y, r=radius * 0.36)]


def car(s, kind):
    body = ("M 24 134 Q 12 134 12 121 V 100 Q 12 84 28 82 L 46 79 L 60 48 Q 65 38 76 38 H 110 "
            "Q 121 38 127 48 L 144 79 L 156 81 Q 168 85 168 100 V 121 Q 168 134 156 134 Z")
    return [
        shape("path", s.base, d=body),
        shape("path", s.shadow, 0, d="M 15 116 H 165 V 121 Q 165 131 155 131 H 25 Q 15 131 15 121 Z"),
        shape("path", "none", d=body),
        shape("path", GLASS, 5, d="M 70 50 H 110 Q 116 50 120 56 L 133 79 H 59 Z"),
        shape("path", GLASS_SHADE, 0, d="M 112 53 Q 117 54 120 58 L 131 77 H 120 Z"),
        shape("path", "none", 0, d="M 26 94 L 44 90", stroke=s.light, stroke_width=7, stroke_linecap="round"),
        shape("circle", LAMP, 4, cx=158, cy=98, r=7),
        *_eyes([(84, 65), (105, 65)], 9),
        *badge(kind, 92, 108, 20, s.base, 5),
        *_wheel(50, 136, 20),
        *_wheel(130, 136, 20),
    ]


def bus(s, kind):
    outline = "M 28 40 H 150 Q 170 40 170 62 V 122 Q 170 136 156 136 H 24 Q 10 136 10 122 V 58 Q 10 40 28 40 Z"
    windows = [shape("rect", GLASS, 5, x=x, y=54, width=24, height=28, rx=6) for x in (22, 54, 86)]
    return [
        shape("path", s.base, d=outline),
        shape("path", s.light, 0, d="M 13 90 H 167 V 98 H 13 Z"),
        shape("path", s.shadow, 0, d="M 13 118 H 167 V 122 Q 167 133 156 133 H 24 Q 13 133 13 122 Z"),
        shape("path", "none", d=outline),
        *windows,
        shape("path", GLASS, 5, d="M 120 54 H 150 Q 160 54 161 64 L 162 82 H 120 Z"),
        *_eyes([(133, 68), (151, 68)], 8),
        shape("circle", LAMP, 4, cx=160, cy=110, r=6),
        *badge(kind, 90, 113, 19, s.base, 5),
        *_wheel(44, 138, 18),
        *_wheel(136, 138, 18),
    ]


def ball(s, kind):
    return [
        shape("circle", s.base, cx=90, cy=90, r=74),
        shape("path", s.shadow, 0, d="M 160 70 A 71 71 0 0 1 41 144 A 88 88 0 0 0 160 70 Z"),
        shape("path", "none", 0, d="M 18 96 Q 90 128 162 96", stroke=s.light, stroke_width=12,
              stroke_linecap="round"),
        shape("path", "none", 0, d="M 38 54 Q 50 34 72 26", stroke=WHITE, stroke_width=9, stroke_linecap="round",
              stroke_opacity=0.7),
        shape("circle", "none", cx=90, cy=90, r=74),
        *badge(kind, 90, 90, 30, s.base, 5),
    ]


def teddy(s, kind):
    body = []
    for x in (58, 122):
        body.append(shape("circle", s.base, cx=x, cy=30, r=17))
        body.append(shape("circle", s.light, 0, cx=x, cy=31, r=8))
    body += [
        shape("ellipse", s.shadow, cx=44, cy=118, rx=15, ry=22, transform="rotate(25 44 118)"),
        shape("ellipse", s.shadow, cx=136, cy=118, rx=15, ry=22, transform="rotate(-25 136 118)"),
        shape("ellipse", s.base, cx=90, cy=124, rx=42, ry=40),
        shape("ellipse", s.shadow, cx=64, cy=160, rx=18, ry=13),
        shape("ellipse", s.shadow, cx=116, cy=160, rx=18, ry=13),
        shape("ellipse", s.light, 0, cx=64, cy=161, rx=9, ry=6),
        shape("ellipse", s.light, 0, cx=116, cy=161, rx=9, ry=6),
        shape("circle", s.base, cx=90, cy=60, r=36),
        shape("ellipse", s.light, 4, cx=90, cy=74, rx=17, ry=12),
        shape("ellipse", PLUM, 0, cx=90, cy=68, rx=7, ry=5),
        shape("path", "none", 4, d="M 83 78 Q 90 84 97 78"),
        shape("circle", PLUM, 0, cx=76, cy=54, r=6),
        shape("circle", PLUM, 0, cx=104, cy=54, r=6),
        shape("circle", WHITE, 0, cx=78, cy=52, r=2.2),
        shape("circle", WHITE, 0, cx=106, cy=52, r=2.2),
        *badge(kind, 90, 126, 22, s.base, 5),
    ]
    return body


def block(s, kind):
    return [
        shape("path", s.light, d="M 20 58 L 52 24 H 162 L 130 58 Z"),
        shape("path", s.shadow, d="M 130 58 L 162 24 V 132 L 130 166 Z"),
        shape("rect", s.base, x=20, y=58, width=110, height=108, rx=8),
        *badge(kind, 75, 112, 33, s.base, 5),
    ]


TOYS = {"car": car, "bus": bus, "ball": ball, "teddy": teddy, "block": block}


def toy_svg(kind, s, mark_kind):
    return document(SIZE, SIZE, TOYS[kind](s, mark_kind), indent="  ")
