"""The submarine of one colour, part by part: hull, hatch, lid, eyes, propeller blade, bubble."""

from common.colour import PLUM, WHITE
from common.marks import mark
from common.svg import lines, num1

from .palette import BRASS, STEEL
from .svg import circle, filled, outlined, stroked, svg, tube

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
    body = (
        outlined("M70 96 L52 58 Q50 48 62 50 L104 80 Z", c.shadow)
        + outlined("M70 212 L56 236 Q54 244 64 242 L104 226 Z", c.shadow)
        + outlined("M14 143 L46 143 L46 163 L14 163 Q8 163 8 153 Q8 143 14 143 Z", STEEL.base, 5)
        + filled(wall, c.shadow)
        + stroked(f"M{left + 14} 52 L{left + 14} 80", c.base, 12)
        + filled(lip, STEEL.base)
        + stroked(f"M{left + 8} {r['cy'] + 6} A{r['rx'] - 6} {r['ry'] - 4} 0 0 0 {r['cx'] - 20} "
                  f"{r['cy'] + r['ry'] - 2}", STEEL.light, 4)
        + stroked(f"M{left} {r['cy']} L{left} 86 M{right} {r['cy']} L{right} 86", PLUM, 6)
        + stroked(f"M{left} {r['cy']} A{r['rx']} {r['ry']} 0 0 0 {right} {r['cy']}", PLUM, 6)
        + stroked(f"M{in_left} {r['cy']} A{r['inner_rx']} {r['inner_ry']} 0 0 0 {in_right} {r['cy']}",
                  PLUM, 5)
        + outlined(hull_path, c.base)
        + filled("M58 196 C80 222 104 228 124 228 L284 228 C324 228 352 212 366 190 "
                 "C340 206 312 212 284 212 L124 212 C98 212 76 206 58 196 Z", c.shadow)
        + stroked("M84 98 Q100 86 124 86 L222 86", c.light, 10)
        + stroked("M50 176 L262 176", c.shadow, 6)
        + circle(EYES[0][0] + 8, 186, 11, c.light) + circle(EYES[1][0] + 10, 188, 9, c.light)
        + stroked("M296 190 Q320 206 346 190", PLUM, 6)
        + lines(mark(m, 160, 140, 38))
    )
    return svg(HULL_W, HULL_H, body)


def hatch_hole():
    r = RIM
    w, h = 2 * r["rx"] + 16, 2 * r["ry"] + 16
    cx, cy = w / 2, h / 2
    body = (
        f'  <ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{r["rx"]}" ry="{r["ry"]}" fill="{STEEL.base}" '
        f'stroke="{PLUM}" stroke-width="6"/>\n'
        f'  <ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{r["inner_rx"]}" ry="{r["inner_ry"]}" fill="#2c2a4a" '
        f'stroke="{PLUM}" stroke-width="5"/>\n'
        + filled(f"M{num1(cx - r['inner_rx'] + 6)} {num1(cy)} A{r['inner_rx'] - 6} {r['inner_ry'] - 4} 0 0 1 "
                 f"{num1(cx + r['inner_rx'] - 6)} {num1(cy)} "
                 f"A{r['inner_rx'] - 6} {r['inner_ry'] - 8} 0 0 0 {num1(cx - r['inner_rx'] + 6)} {num1(cy)} Z",
                 "#4a4a72")
        + stroked(f"M{num1(cx - r['rx'] + 10)} {num1(cy - 6)} A{r['rx'] - 8} {r['ry'] - 6} 0 0 1 "
                  f"{num1(cx - 10)} {num1(cy - r['ry'] + 3)}", STEEL.light, 4)
    )
    return svg(w, h, body)


LID_W, LID_H = 184, 70
LID_RIM_Y = 42  # the lid's lower edge, which rests on the hatch rim


def lid(c):
    rx, ry, top = 84, 20, LID_RIM_Y - 12
    left, right = LID_W / 2 - rx, LID_W / 2 + rx
    cx = LID_W / 2
    body = (
        filled(f"M{num1(left)} {top} L{num1(left)} {LID_RIM_Y} A{rx} {ry} 0 0 0 {num1(right)} {LID_RIM_Y} "
               f"L{num1(right)} {top} Z", c.shadow)
        + f'  <ellipse cx="{num1(cx)}" cy="{top}" rx="{rx}" ry="{ry}" fill="{c.base}"/>\n'
        + stroked(f"M{num1(left + 16)} {top - 4} A{rx - 14} {ry - 6} 0 0 1 {num1(cx - 10)} {top - ry + 5}",
                  c.light, 6)
        + stroked(f"M{num1(left)} {top} A{rx} {ry} 0 0 0 {num1(right)} {top}", PLUM, 4)
        + stroked(f"M{num1(left)} {top} A{rx} {ry} 0 0 1 {num1(right)} {top} L{num1(right)} {LID_RIM_Y} "
                  f"A{rx} {ry} 0 0 1 {num1(left)} {LID_RIM_Y} Z", PLUM, 6)
        + tube(f"M{num1(cx)} {top + 2} L{num1(cx)} {top - 10}", STEEL.shadow, 6)
        + f'  <ellipse cx="{num1(cx)}" cy="{top - 12}" rx="30" ry="9" fill="none" stroke="{PLUM}" '
          f'stroke-width="14"/>\n'
        + f'  <ellipse cx="{num1(cx)}" cy="{top - 12}" rx="30" ry="9" fill="none" stroke="{STEEL.base}" '
          f'stroke-width="5"/>\n'
        + stroked(f"M{num1(cx - 30)} {top - 12} L{num1(cx + 30)} {top - 12}", PLUM, 4)
        + circle(cx, top - 12, 6, STEEL.light, PLUM, 4)
    )
    return svg(LID_W, LID_H, body)


def eye_ring():
    return svg(62, 62, circle(31, 31, 26, STEEL.base, PLUM, 6) + circle(31, 31, 18, WHITE, PLUM, 4)
               + stroked("M13 22 A20 20 0 0 1 24 11", STEEL.light, 4))


def pupil():
    return svg(24, 24, circle(12, 12, 9, PLUM) + circle(15, 8.5, 3.5, WHITE))


def eye_shut(shape):
    return svg(40, 40, stroked(shape, PLUM, 5))


def blade():
    return svg(30, 64, f'  <ellipse cx="15" cy="32" rx="10" ry="27" fill="{BRASS.base}" stroke="{PLUM}" '
                       f'stroke-width="5"/>\n' + stroked("M11 16 Q9 28 11 40", BRASS.light, 4))


def bubble():
    return svg(34, 34, '  <circle cx="17" cy="17" r="12" fill="#ffffff" fill-opacity="0.4" stroke="#6c9fc0" '
                       'stroke-width="3"/>\n' + stroked("M11 14 A7 7 0 0 1 16 9", WHITE, 3))
