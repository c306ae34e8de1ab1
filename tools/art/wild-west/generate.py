#!/usr/bin/env python3
"""Writes the Wild West colour sorting pictures: the items and chests in every slot colour, the
street background and the pieces of the two street props (windmill, tumbleweed).

Run from anywhere:  python3 tools/art/wild-west/generate.py
The output is checked in; the build never runs this.
"""

import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

from common.colour import PLUM, WHITE, mix  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.marks import star_points  # noqa: E402
from common.svg import OUTLINE, document, num1  # noqa: E402

BROWN = "#8f3d00"  # WestBrown: straps, soles and trims

# The slot colours: name -> (palette colour, mark, shadow lean). Names are the slot tags. The yellow's
# shadows lean to brown, as plum would turn them olive.
COLOURS = {
    "red": ("#eb5447", "heart", PLUM),
    "blue": ("#05c2ab", "waves", PLUM),
    "yellow": ("#c9a830", "star", BROWN),
}

ART = ASSETS / "art"


# ---------------------------------------------------------------- colour helpers

def shades(base, shade):
    """Base, shadow, highlight and the dark inside of a palette colour; `shade` is the colour its
    shadows lean towards."""
    return {"base": base, "shadow": mix(base, shade, 0.32), "light": mix(base, WHITE, 0.42),
            "deep": mix(base, PLUM, 0.62)}


# ---------------------------------------------------------------- svg helpers

def path(d, fill="none", stroke=None, width=OUTLINE, extra=""):
    s = f'<path d="{d}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{num1(width)}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra + "/>"


def outlined(d, fill):
    return path(d, fill, PLUM)


def circle(cx, cy, r, fill, stroke=None, width=OUTLINE):
    s = f'<circle cx="{num1(cx)}" cy="{num1(cy)}" r="{num1(r)}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{num1(width)}"'
    return s + "/>"


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{num1(cx)}" cy="{num1(cy)}" rx="{num1(rx)}" ry="{num1(ry)}" fill="{fill}"{extra}/>'


def rect(x, y, width, height, fill, radius=0):
    corner = f' rx="{num1(radius)}"' if radius else ""
    return f'<rect x="{num1(x)}" y="{num1(y)}" width="{num1(width)}" height="{num1(height)}"{corner} fill="{fill}"/>'


def points(pairs):
    return " ".join(f"{num1(x)},{num1(y)}" for x, y in pairs)


# ---------------------------------------------------------------- the colour marks

HEART = [(0, 0.92), (-0.22, 0.72), (-1, 0.22), (-1, -0.3), (-1, -0.76), (-0.62, -0.98), (-0.32, -0.98),
         (-0.12, -0.98), (0, -0.84), (0, -0.66), (0, -0.84), (0.12, -0.98), (0.32, -0.98), (0.62, -0.98),
         (1, -0.76), (1, -0.3), (1, 0.22), (0.22, 0.72), (0, 0.92)]


def heart(cx, cy, size):
    r = size / 2
    p = [(cx + x * r, cy + y * r) for x, y in HEART]
    d = f"M{points(p[:1])} " + " ".join(f"C{points(p[i:i + 3])}" for i in range(1, len(p), 3)) + " Z"
    return [outlined(d, WHITE)]


def star(cx, cy, size):
    corners = star_points(cx, cy + size * 0.04, size / 2, size / 2 * 0.5)
    return [outlined("M" + " L".join(points([c]) for c in corners) + " Z", WHITE)]


def waves(cx, cy, size):
    width, amplitude, gap = size * 0.96, size * 0.09, size * 0.31
    core = max(size * 0.13, 6)
    lines = []
    for row in (-1, 0, 1):
        y, x0 = cy + row * gap, cx - width / 2
        lines.append(f"M{num1(x0)},{num1(y)} Q{num1(x0 + width / 4)},{num1(y - 2 * amplitude)} "
                     f"{num1(x0 + width / 2)},{num1(y)} Q{num1(x0 + 3 * width / 4)},{num1(y + 2 * amplitude)} "
                     f"{num1(x0 + width)},{num1(y)}")
    return ([path(d, stroke=PLUM, width=core + 2 * OUTLINE * 0.8) for d in lines] +
            [path(d, stroke=WHITE, width=core) for d in lines])


MARKS = {"heart": heart, "star": star, "waves": waves}


def mark(name, cx, cy, size):
    return MARKS[name](cx, cy, size)


# ---------------------------------------------------------------- the items (170 x 170)

ITEM = 170
ITEM_MARK = 46


def hat(c, m):
    brim = ("M12,114 C8,96 28,92 44,102 C66,116 104,116 126,102 C142,92 162,96 158,114 "
            "C154,136 120,148 85,148 C50,148 16,136 12,114 Z")
    crown = ("M44,108 C40,74 46,42 60,32 C68,26 77,38 85,38 C93,38 102,26 110,32 C124,42 130,74 126,108 "
             "C110,118 60,118 44,108 Z")
    band = "M46,90 C62,100 108,100 124,90 L126,108 C110,118 60,118 44,108 Z"
    return [
        outlined(brim, c["base"]),
        path("M20,118 C30,136 60,142 85,142 C110,142 140,136 150,118 C150,132 120,146 85,146 C50,146 20,132 20,118 Z",
             c["shadow"]),
        path("M22,106 C30,100 38,102 46,107", stroke=c["light"], width=7),
        outlined(crown, c["base"]),
        path("M110,36 C122,46 126,76 124,104 C116,108 108,110 100,111 C106,84 108,56 110,36 Z", c["shadow"]),
        path(band, c["shadow"], PLUM, 4),
        path("M58,44 C52,56 50,70 51,82", stroke=c["light"], width=8),
    ] + mark(m, 85, 64, ITEM_MARK)


def boot(c, m):
    heel = "M104,132 L144,132 L146,156 Q146,160 142,160 L110,160 Q106,160 106,156 Z"
    body = ("M70,14 Q72,10 76,10 L94,16 L114,10 Q120,8 124,14 L132,110 C134,122 140,128 144,136 "
            "Q146,142 140,144 L112,144 C92,146 62,150 34,152 C18,153 10,146 12,138 C14,128 26,124 40,120 "
            "C58,114 68,106 70,94 Z")
    return [
        outlined(heel, BROWN),
        outlined(body, c["base"]),
        path("M14,140 C30,146 60,146 96,143 L140,142 Q146,142 144,136 L142,133 "
             "C120,136 80,138 56,138 C36,138 20,138 14,134 Z", c["shadow"]),
        path("M112,18 L122,16 L130,108 C132,120 136,126 140,132 L120,132 C116,100 116,50 112,18 Z", c["shadow"]),
        path("M112,144 L142,144", stroke=PLUM, width=4),
        path("M80,24 C78,50 80,80 76,100", stroke=c["light"], width=8),
        path("M36,130 C52,126 62,122 72,114", stroke=c["light"], width=6),
    ] + mark(m, 99, 60, ITEM_MARK - 6)


def horseshoe(c, m):
    centre = "M44,20 L44,88 C44,120 62,142 85,142 C108,142 126,120 126,88 L126,20"
    holes = [(44, 40), (44, 68), (50, 100), (120, 100), (126, 68), (126, 40)]
    return [
        path(centre, stroke=PLUM, width=44),
        path(centre, stroke=c["base"], width=32),
        path("M131,23 L131,91 C131,123 113,145 90,145", stroke=c["shadow"], width=14),
        path("M38,24 L38,86 C38,104 44,118 52,128", stroke=c["light"], width=7),
    ] + [circle(x, y, 4.5, PLUM) for x, y in holes] + mark(m, 85, 140, ITEM_MARK)


def lasso(c, m):
    ring = "M85,30 C122,30 148,54 148,84 C148,114 122,136 85,136 C48,136 22,114 22,84 C22,54 48,30 85,30 Z"
    tail = "M116,128 C126,140 134,148 150,152"
    return [
        path(ring, stroke=PLUM, width=40),
        path(ring, stroke=c["base"], width=28),
        path("M140,96 C132,120 110,134 85,134 C62,134 42,124 32,106", stroke=c["shadow"], width=12),
        path(ring, stroke=PLUM, width=3),
        path("M34,66 C42,48 60,38 80,36", stroke=c["light"], width=7),
        path(tail, stroke=PLUM, width=26),
        path(tail, stroke=c["base"], width=14),
        circle(150, 152, 10, c["shadow"], PLUM),
        circle(112, 128, 15, c["base"], PLUM),
        path("M104,124 C108,132 116,134 120,130", stroke=c["shadow"], width=5),
    ] + mark(m, 85, 84, ITEM_MARK + 4)


ITEMS = {"hat": hat, "boot": boot, "horseshoe": horseshoe, "lasso": lasso}


# ---------------------------------------------------------------- the chest (340 x 400)
# All four pieces share one canvas, so every piece sits at the slot's origin. Drawing order in the
# scene: open lid, back, the items inside, front, closed lid.

CHEST_W, CHEST_H = 340, 400
RIM = 178           # the top edge of the chest's back wall, just below the shut lid's top
FRONT_TOP = 204     # the top edge of the front face
STRAPS = (62, 278)  # centre x of the two leather straps


def rounded_box(left, top, right, bottom, radius):
    r = radius
    return (f"M{num1(left)},{num1(top + r)} Q{num1(left)},{num1(top)} {num1(left + r)},{num1(top)} "
            f"L{num1(right - r)},{num1(top)} Q{num1(right)},{num1(top)} {num1(right)},{num1(top + r)} "
            f"L{num1(right)},{num1(bottom - r)} Q{num1(right)},{num1(bottom)} {num1(right - r)},{num1(bottom)} "
            f"L{num1(left + r)},{num1(bottom)} Q{num1(left)},{num1(bottom)} {num1(left)},{num1(bottom - r)} Z")


def strap(x, top, bottom):
    return [outlined(f"M{x - 11},{top} L{x + 11},{top} L{x + 11},{bottom} L{x - 11},{bottom} Z", BROWN),
            circle(x, top + 16, 4, PLUM), circle(x, bottom - 16, 4, PLUM)]


def chest_back(c):
    interior = f"M30,216 L36,{RIM} L304,{RIM} L310,216 Z"
    return [
        ellipse(170, 384, 168, 16, PLUM, ' fill-opacity="0.2"'),
        outlined(interior, c["deep"]),
        path(f"M39,{RIM + 3} L301,{RIM + 3} L302,{RIM + 12} L38,{RIM + 12} Z", c["shadow"]),
    ]


def chest_front(c, m):
    out = [
        outlined(rounded_box(20, FRONT_TOP, 320, 378, 20), c["base"]),
        path("M23,346 L317,346 L317,360 Q317,375 302,375 L38,375 Q23,375 23,360 Z", c["shadow"]),
        path(f"M30,{FRONT_TOP + 9} L310,{FRONT_TOP + 9}", stroke=c["light"], width=8),
        path("M24,262 L316,262", stroke=c["shadow"], width=5),
        path("M24,316 L316,316", stroke=c["shadow"], width=5),
    ]
    for x in STRAPS:
        out += strap(x, FRONT_TOP, 378)
    out += [outlined(rounded_box(26, 372, 58, 396, 5), BROWN), outlined(rounded_box(282, 372, 314, 396, 5), BROWN)]
    out += [outlined(rounded_box(118, 240, 222, 344, 14), c["shadow"])]
    return out + mark(m, 170, 292, 78)


def chest_lid_closed(c):
    lid = ("M14,216 L14,190 Q14,178 30,177 Q170,164 310,177 Q326,178 326,190 L326,216 Q326,224 318,224 "
           "L22,224 Q14,224 14,216 Z")
    out = [
        outlined(lid, c["base"]),
        path("M17,207 L323,207 L323,216 Q323,221 318,221 L22,221 Q17,221 17,216 Z", c["shadow"]),
        path("M30,187 Q170,175 310,187", stroke=c["light"], width=7),
    ]
    for x in STRAPS:
        out.append(outlined(f"M{x - 11},175 L{x + 11},175 L{x + 11},224 L{x - 11},224 Z", BROWN))
    out += [outlined(rounded_box(156, 204, 184, 240, 6), BROWN), circle(170, 222, 5, PLUM)]
    return out


def chest_lid_open(c):
    lid = f"M40,{RIM + 6} L50,60 Q52,44 72,44 L268,44 Q288,44 290,60 L300,{RIM + 6} Z"
    panel = f"M64,{RIM - 6} L72,70 Q73,62 82,62 L258,62 Q267,62 268,70 L276,{RIM - 6} Z"
    out = [
        outlined(lid, c["base"]),
        path(panel, c["shadow"]),
        path("M70,104 L270,104", stroke=c["deep"], width=5),
        path("M67,140 L273,140", stroke=c["deep"], width=5),
        path(f"M47,{RIM - 2} L55,68", stroke=c["light"], width=6),
    ]
    for x in STRAPS:
        lean = (x - 170) * 0.09
        out.append(outlined(f"M{num1(x - 10 - lean)},48 L{num1(x + 10 - lean)},48 L{x + 11},{RIM + 6} "
                            f"L{x - 11},{RIM + 6} Z", BROWN))
    return out


# ---------------------------------------------------------------- the street background (2400 x 1000)

GROUND = 610  # where the buildings stand
# The hub of the wind wheel skeleton that turns on the water tower. The scene places the skeleton at
# the same point in world units: ((x - 1200) / 100, (500 - y) / 100).
WIND_WHEEL = (700, 96)


def water_tower(x, y):
    """The tower of the wind wheel, rising behind the roofs."""
    leg, rung = "#b5977f", "#a98a72"
    return [path(f"M{x - 8},{y} L{x - 40},{y + 140} M{x + 8},{y} L{x + 40},{y + 140}", stroke=leg, width=12),
            path(f"M{x - 16},{y + 40} L{x + 16},{y + 40} M{x - 26},{y + 80} L{x + 26},{y + 80}", stroke=rung, width=8),
            rect(x - 22, y - 8, 44, 22, rung, 8)]


def building(x, width, top, colours, door, sign):
    wall, trim, window = colours
    out = [rect(x, top, width, GROUND - top, wall), rect(x - 8, top - 14, width + 16, 18, trim, 4)]
    if sign:
        out.append(rect(x + (width - sign) / 2, top + 22, sign, 46, trim, 10))
    porch = top + (GROUND - top) * 0.48
    out.append(path(f"M{x - 24},{num1(porch)} L{x + width + 24},{num1(porch)} L{x + width + 10},{num1(porch + 26)} "
                    f"L{x - 10},{num1(porch + 26)} Z", trim))
    for post in (x + 2, x + width - 12):
        out.append(rect(post, porch + 20, 10, GROUND - porch - 20, trim))
    upper = top + 84 if sign else top + 40
    count = max(1, int(width // 110))
    step = width / count
    if upper + 70 < porch - 10:
        out += [rect(x + step * k + step / 2 - 24, upper, 48, 64, window, 22) for k in range(count)]
    if door:
        dx = x + width / 2 - 34
        out += [rect(dx, GROUND - 128, 68, 128, window, 8),
                rect(dx + 6, GROUND - 110, 26, 58, wall, 6), rect(dx + 36, GROUND - 110, 26, 58, wall, 6)]
    return out


def cactus(x, y, s, fill, shade):
    def box(left, top, right, bottom):
        return path(rounded_box(x + left * s, y - top * s, x + right * s, y - bottom * s, 11 * s), fill)
    return [box(-44, 130, -16, 70), box(-44, 96, 10, 70), box(66, 138, 94, 66), box(34, 92, 94, 66),
            box(0, 176, 44, -10), rect(x + 17 * s, y - 160 * s, 10 * s, 150 * s, shade, 5 * s)]


def background():
    sky, sky_low, cloud, mesa = "#e6ebe3", "#efe6d2", "#f1f3ee", "#dcc4b0"
    out = [
        rect(0, 0, 2400, 1000, sky),
        rect(0, 300, 2400, 300, sky_low),
        path("M0,300 Q600,270 1200,290 Q1800,310 2400,290 L2400,330 L0,330 Z", sky_low),
        circle(1880, 150, 70, "#f5ecc9"), circle(1880, 150, 52, "#f8f1d6"),
        ellipse(520, 150, 120, 30, cloud), ellipse(600, 132, 80, 30, cloud),
        ellipse(1460, 96, 100, 24, cloud), ellipse(1520, 82, 60, 22, cloud),
        path("M0,470 L0,380 L120,380 L150,350 L330,350 L370,400 L470,400 L500,470 Z", mesa),
        path("M760,470 L800,400 L880,396 L900,372 L1060,372 L1090,410 L1150,414 L1180,470 Z", mesa),
        path("M1640,470 L1690,388 L1860,384 L1880,360 L2010,360 L2050,420 L2140,424 L2180,470 Z", mesa),
        path("M2200,470 L2240,410 L2400,404 L2400,470 Z", mesa),
        rect(0, 460, 2400, 150, "#e4d2b8"),
    ]
    out += water_tower(*WIND_WHEEL)
    walls = [("#d2b396", "#b8977a", "#a98a74"), ("#c9aa95", "#ad8d78", "#9d8170"),
             ("#d7bd9c", "#bb9d7f", "#ab8f78"), ("#cdb3a0", "#b29580", "#a28672")]
    blocks = [(40, 230, 300, False, None), (300, 260, 250, True, None), (590, 300, 190, True, 170),
              (930, 250, 240, True, None), (1210, 330, 170, True, 200), (1580, 240, 230, True, None),
              (1850, 270, 270, True, 150), (2150, 230, 300, False, None)]
    for k, (x, width, top, door, sign) in enumerate(blocks):
        out += building(x, width, top, walls[k % len(walls)], door, sign)
    rut = "#dcc5a2"
    out += [
        rect(0, 606, 2400, 30, "#c6a98c"),
        rect(0, 632, 2400, 368, "#ead9bd"),
        path("M0,700 Q1200,676 2400,700 L2400,1000 L0,1000 Z", "#e4d0b0"),
        path("M0,820 Q1200,790 2400,820", stroke=rut, width=10),
        path("M0,900 Q1200,872 2400,900", stroke=rut, width=10),
        ellipse(260, 960, 60, 10, rut), ellipse(1220, 985, 80, 10, rut), ellipse(2120, 950, 70, 10, rut),
        ellipse(820, 760, 40, 7, rut), ellipse(1640, 770, 50, 7, rut),
    ]
    out += cactus(140, 720, 1.0, "#a9bc9a", "#98ad8a")
    out += cactus(2230, 730, 0.9, "#a9bc9a", "#98ad8a")
    out += cactus(470, 660, 0.5, "#b4c4a5", "#a3b595")
    return document(2400, 1000, out, indent="  ")


# ---------------------------------------------------------------- props for the skeletons

def tumbleweed():
    twigs = ("M20,60 C30,30 70,20 96,40 M26,86 C50,104 90,104 104,76 M40,28 C20,56 40,96 72,102 "
             "M80,22 C104,40 104,80 86,100 M28,52 C60,44 80,60 102,56 M36,90 C52,70 70,56 96,86")
    return document(124, 124, [
        circle(62, 62, 50, "#c9a77e", PLUM),
        path(twigs, stroke="#a37045", width=6),
        path("M30,40 C40,30 56,24 70,24", stroke="#e0c49c", width=6),
    ], indent="  ")


def windmill_wheel():
    blades = [path("M84,84 L74,14 Q84,6 94,14 Z", "#d7c0a8", extra=f' transform="rotate({k * 45} 84 84)"')
              for k in range(8)]
    return document(168, 168, blades + [circle(84, 84, 16, "#a98a72"), circle(84, 84, 7, "#c6a98f")],
                    indent="  ")


def windmill_vane():
    vane = "M0,20 L70,20 L70,8 L118,4 L110,25 L118,46 L70,42 L70,30 L0,30 Z"
    return document(120, 50, [path(vane, "#c6a98f")], indent="  ")


def main():
    for colour, (base, mark_name, shade) in COLOURS.items():
        c = shades(base, shade)
        for kind, draw in ITEMS.items():
            write(ART / f"wild-west/items/wild-west-{kind}-{colour}.svg",
                  document(ITEM, ITEM, draw(c, mark_name), indent="  "))
        chest = {"back": chest_back(c), "front": chest_front(c, mark_name),
                 "lid-closed": chest_lid_closed(c), "lid-open": chest_lid_open(c)}
        for piece, body in chest.items():
            write(ART / f"wild-west/chest/wild-west-chest-{piece}-{colour}.svg",
                  document(CHEST_W, CHEST_H, body, indent="  "))
    write(ART / "backgrounds/wild-west-background.svg", background())
    props = {"tumbleweed": tumbleweed(), "windmill-wheel": windmill_wheel(), "windmill-vane": windmill_vane()}
    for name, picture in props.items():
        write(ART / f"wild-west/props/wild-west-{name}.svg", picture)


if __name__ == "__main__":
    main()
