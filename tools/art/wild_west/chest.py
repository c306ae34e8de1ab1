"""The chest of one colour, 340 x 400: its back, its front with the mark, and the lid shut and open."""

from common.house import PLUM
from common.marks import mark
from common.svg import circle, ellipse, num1, outlined, path

from .palette import BROWN
from .shapes import rounded_box

# All four pieces share one canvas, so every piece sits at the slot's origin. Drawing order in the
# scene: open lid, back, the items inside, front, closed lid.

CHEST_W, CHEST_H = 340, 400
RIM = 178           # the top edge of the chest's back wall, just below the shut lid's top
FRONT_TOP = 204     # the top edge of the front face
STRAPS = (62, 278)  # centre x of the two leather straps


def strap(x, top, bottom):
    return [outlined(f"M{x - 11},{top} L{x + 11},{top} L{x + 11},{bottom} L{x - 11},{bottom} Z", BROWN),
            circle(x, top + 16, 4, PLUM), circle(x, bottom - 16, 4, PLUM)]


def chest_back(c):
    interior = f"M30,216 L36,{RIM} L304,{RIM} L310,216 Z"
    return [
        ellipse(170, 384, 168, 16, PLUM, fill_opacity="0.2"),
        outlined(interior, c.deep),
        path(f"M39,{RIM + 3} L301,{RIM + 3} L302,{RIM + 12} L38,{RIM + 12} Z", c.shadow),
    ]


def chest_front(c, m):
    out = [
        outlined(rounded_box(20, FRONT_TOP, 320, 378, 20), c.base),
        path("M23,346 L317,346 L317,360 Q317,375 302,375 L38,375 Q23,375 23,360 Z", c.shadow),
        path(f"M30,{FRONT_TOP + 9} L310,{FRONT_TOP + 9}", stroke=c.light, width=8),
        path("M24,262 L316,262", stroke=c.shadow, width=5),
        path("M24,316 L316,316", stroke=c.shadow, width=5),
    ]
    for x in STRAPS:
        out += strap(x, FRONT_TOP, 378)
    out += [outlined(rounded_box(26, 372, 58, 396, 5), BROWN), outlined(rounded_box(282, 372, 314, 396, 5), BROWN)]
    out += [outlined(rounded_box(118, 240, 222, 344, 14), c.shadow)]
    return out + mark(m, 170, 292, 39)


def chest_lid_closed(c):
    lid = ("M14,216 L14,190 Q14,178 30,177 Q170,164 310,177 Q326,178 326,190 L326,216 Q326,224 318,224 "
           "L22,224 Q14,224 14,216 Z")
    out = [
        outlined(lid, c.base),
        path("M17,207 L323,207 L323,216 Q323,221 318,221 L22,221 Q17,221 17,216 Z", c.shadow),
        path("M30,187 Q170,175 310,187", stroke=c.light, width=7),
    ]
    for x in STRAPS:
        out.append(outlined(f"M{x - 11},175 L{x + 11},175 L{x + 11},224 L{x - 11},224 Z", BROWN))
    out += [outlined(rounded_box(156, 204, 184, 240, 6), BROWN), circle(170, 222, 5, PLUM)]
    return out


def chest_lid_open(c):
    lid = f"M40,{RIM + 6} L50,60 Q52,44 72,44 L268,44 Q288,44 290,60 L300,{RIM + 6} Z"
    panel = f"M64,{RIM - 6} L72,70 Q73,62 82,62 L258,62 Q267,62 268,70 L276,{RIM - 6} Z"
    out = [
        outlined(lid, c.base),
        path(panel, c.shadow),
        path("M70,104 L270,104", stroke=c.deep, width=5),
        path("M67,140 L273,140", stroke=c.deep, width=5),
        path(f"M47,{RIM - 2} L55,68", stroke=c.light, width=6),
    ]
    for x in STRAPS:
        lean = (x - 170) * 0.09
        out.append(outlined(f"M{num1(x - 10 - lean)},48 L{num1(x + 10 - lean)},48 L{x + 11},{RIM + 6} "
                            f"L{x - 11},{RIM + 6} Z", BROWN))
    return out
