"""The submarine of one colour, part by part: hull, hatch, lid, eyes, propeller blade, bubble."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import mark
from common.svg import circle, document, ellipse, num1, outlined, path, tube

from .palette import BRASS, STEEL

# Hull drawing: 400 x 250, its centre is the skeleton's origin. The hatch rim is an ellipse centred
# at (190, 40) with radii 80 x 20; its inner opening has radii 66 x 13.

HULL_W, HULL_H = 400, 250
RIM = {"cx": 190, "cy": 40, "rx": 80, "ry": 20, "inner_rx": 66, "inner_ry": 13}
EYES = [(288, 134), (340, 138)]
PROPELLER_HUB = (22, 153)


def hull(c, m):
    r = RIM
    left, right = r["cx"] - r["rx"], r["cx"] + r["rx"]
    in_left, in_right = r["cx"] - r["inner_rx"], r["cx"] + r["inner_rx"]
    wall = f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']} L{right} 86 L{left} 86 Z"
    lip = (f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']} L{in_right} {r['cy']} "
           f"A{r['inner_rx']} {r['inner_ry']} 0 0 1 {in_left} {r['cy']} Z")
    hull_path = ("M122 72 L284 72 C342 72 378 108 378 153 C378 200 342 234 284 234 L122 234 "
                 "C72 234 40 198 40 153 C40 108 72 72 122 72 Z")
    return document(HULL_W, HULL_H, [
        outlined("M70 96 L52 58 Q50 48 62 50 L104 80 Z", c.shadow),
        outlined("M70 212 L56 236 Q54 244 64 242 L104 226 Z", c.shadow),
        outlined("M14 143 L46 143 L46 163 L14 163 Q8 163 8 153 Q8 143 14 143 Z", STEEL.base, 5),
        path(wall, c.shadow),
        path(f"M{left + 14} 52 L{left + 14} 80", stroke=c.base, width=12),
        path(lip, STEEL.base),
        path(f"M{left + 8} {r['cy'] + 6} A{r['rx'] - 6} {r['ry'] - 4} 0 0 0 {r['cx'] - 20} {r['cy'] + r['ry'] - 2}",
             stroke=STEEL.light, width=4),
        path(f"M{left} {r['cy']} L{left} 86 M{right} {r['cy']} L{right} 86", stroke=PLUM, width=OUTLINE),
        path(f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']}", stroke=PLUM, width=OUTLINE),
        path(f"M{in_left} {r['cy']} A{r['inner_rx']} {r['inner_ry']} 0 0 0 {in_right} {r['cy']}", stroke=PLUM,
             width=5),
        outlined(hull_path, c.base),
        path("M58 196 C80 222 104 228 124 228 L284 228 C324 228 352 212 366 190 "
             "C340 206 312 212 284 212 L124 212 C98 212 76 206 58 196 Z", c.shadow),
        path("M84 98 Q100 86 124 86 L222 86", stroke=c.light, width=10),
        path("M50 176 L262 176", stroke=c.shadow, width=6),
        circle(EYES[0][0] + 8, 186, 11, c.light), circle(EYES[1][0] + 10, 188, 9, c.light),
        path("M296 190 Q320 206 346 190", stroke=PLUM, width=OUTLINE),
        *mark(m, 160, 140, 38),
    ])


def hatch_hole():
    r = RIM
    w, h = 2 * r["rx"] + 16, 2 * r["ry"] + 16
    cx, cy = w / 2, h / 2
    return document(w, h, [
        ellipse(cx, cy, r["rx"], r["ry"], STEEL.base, PLUM, OUTLINE),
        ellipse(cx, cy, r["inner_rx"], r["inner_ry"], "#2c2a4a", PLUM, 5),
        path(f"M{num1(cx - r['inner_rx'] + 6)} {num1(cy)} A{r['inner_rx'] - 6} {r['inner_ry'] - 4} 0 0 1 "
             f"{num1(cx + r['inner_rx'] - 6)} {num1(cy)} "
             f"A{r['inner_rx'] - 6} {r['inner_ry'] - 8} 0 0 0 {num1(cx - r['inner_rx'] + 6)} {num1(cy)} Z", "#4a4a72"),
        path(f"M{num1(cx - r['rx'] + 10)} {num1(cy - 6)} A{r['rx'] - 8} {r['ry'] - 6} 0 0 1 "
             f"{num1(cx - 10)} {num1(cy - r['ry'] + 3)}", stroke=STEEL.light, width=4),
    ])


LID_W, LID_H = 184, 70
LID_RIM_Y = 42  # the lid's lower edge, which rests on the hatch rim


def lid(c):
    rx, ry, top = 84, 20, LID_RIM_Y - 12
    left, right = LID_W / 2 - rx, LID_W / 2 + rx
    cx = LID_W / 2
    return document(LID_W, LID_H, [
        path(f"M{num1(left)} {top} L{num1(left)} {LID_RIM_Y} A{rx} {ry} 0 0 0 {num1(right)} {LID_RIM_Y} "
             f"L{num1(right)} {top} Z", c.shadow),
        ellipse(cx, top, rx, ry, c.base),
        path(f"M{num1(left + 16)} {top - 4} A{rx - 14} {ry - 6} 0 0 1 {num1(cx - 10)} {top - ry + 5}",
             stroke=c.light, width=6),
        path(f"M{num1(left)} {top} A{rx} {ry} 0 0 0 {num1(right)} {top}", stroke=PLUM, width=4),
        path(f"M{num1(left)} {top} A{rx} {ry} 0 0 1 {num1(right)} {top} L{num1(right)} {LID_RIM_Y} "
             f"A{rx} {ry} 0 0 1 {num1(left)} {LID_RIM_Y} Z", stroke=PLUM, width=OUTLINE),
        *tube(f"M{num1(cx)} {top + 2} L{num1(cx)} {top - 10}", STEEL.shadow, 6),
        ellipse(cx, top - 12, 30, 9, "none", PLUM, 14),
        ellipse(cx, top - 12, 30, 9, "none", STEEL.base, 5),
        path(f"M{num1(cx - 30)} {top - 12} L{num1(cx + 30)} {top - 12}", stroke=PLUM, width=4),
        circle(cx, top - 12, 6, STEEL.light, PLUM, 4),
    ])


def eye_ring():
    return document(62, 62, [circle(31, 31, 26, STEEL.base, PLUM, OUTLINE), circle(31, 31, 18, WHITE, PLUM, 4),
                             path("M13 22 A20 20 0 0 1 24 11", stroke=STEEL.light, width=4)])


def pupil():
    return document(24, 24, [circle(12, 12, 9, PLUM), circle(15, 8.5, 3.5, WHITE)])


def eye_shut(shape):
    return document(40, 40, [path(shape, stroke=PLUM, width=5)])


def blade():
    return document(30, 64, [ellipse(15, 32, 10, 27, BRASS.base, PLUM, 5),
                             path("M11 16 Q9 28 11 40", stroke=BRASS.light, width=4)])


def bubble():
    return document(34, 34, [circle(17, 17, 12, WHITE, "#6c9fc0", 3, fill_opacity=0.4),
                             path("M11 14 A7 7 0 0 1 16 9", stroke=WHITE, width=3)])
