"""The street behind the chests, 2400 x 1000, and the pieces of the two street props (windmill,
tumbleweed) that their skeletons move."""

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH, OUTLINE, PLUM
from common.svg import circle, document, ellipse, num1, path, rect

from .shapes import rounded_box


GROUND = 610  # where the buildings stand
# The hub of the wind wheel skeleton that turns on the water tower. The scene places the skeleton at
# the same point in world units: ((x - 1200) / 100, (500 - y) / 100).
WIND_WHEEL = (700, 96)


def water_tower(x, y):
    """The tower of the wind wheel, rising behind the roofs."""
    leg, rung = "#b5977f", "#a98a72"
    return [path(f"M{x - 8},{y} L{x - 40},{y + 140} M{x + 8},{y} L{x + 40},{y + 140}", stroke=leg, width=12),
            path(f"M{x - 16},{y + 40} L{x + 16},{y + 40} M{x - 26},{y + 80} L{x + 26},{y + 80}", stroke=rung, width=8),
            rect(x - 22, y - 8, 44, 22, 8, rung)]


def building(x, width, top, colours, door, sign):
    wall, trim, window = colours
    out = [rect(x, top, width, GROUND - top, fill=wall), rect(x - 8, top - 14, width + 16, 18, 4, trim)]
    if sign:
        out.append(rect(x + (width - sign) / 2, top + 22, sign, 46, 10, trim))
    porch = top + (GROUND - top) * 0.48
    out.append(path(f"M{x - 24},{num1(porch)} L{x + width + 24},{num1(porch)} L{x + width + 10},{num1(porch + 26)} "
                    f"L{x - 10},{num1(porch + 26)} Z", trim))
    for post in (x + 2, x + width - 12):
        out.append(rect(post, porch + 20, 10, GROUND - porch - 20, fill=trim))
    upper = top + 84 if sign else top + 40
    count = max(1, int(width // 110))
    step = width / count
    if upper + 70 < porch - 10:
        out += [rect(x + step * k + step / 2 - 24, upper, 48, 64, 22, window) for k in range(count)]
    if door:
        dx = x + width / 2 - 34
        out += [rect(dx, GROUND - 128, 68, 128, 8, window),
                rect(dx + 6, GROUND - 110, 26, 58, 6, wall), rect(dx + 36, GROUND - 110, 26, 58, 6, wall)]
    return out


def cactus(x, y, s, fill, shade):
    def box(left, top, right, bottom):
        return path(rounded_box(x + left * s, y - top * s, x + right * s, y - bottom * s, 11 * s), fill)
    return [box(-44, 130, -16, 70), box(-44, 96, 10, 70), box(66, 138, 94, 66), box(34, 92, 94, 66),
            box(0, 176, 44, -10), rect(x + 17 * s, y - 160 * s, 10 * s, 150 * s, 5 * s, shade)]


def background():
    sky, sky_low, cloud, mesa = "#e6ebe3", "#efe6d2", "#f1f3ee", "#dcc4b0"
    out = [
        rect(0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT, fill=sky),
        rect(0, 300, BACKGROUND_WIDTH, 300, fill=sky_low),
        path("M0,300 Q600,270 1200,290 Q1800,310 2400,290 L2400,330 L0,330 Z", sky_low),
        circle(1880, 150, 70, "#f5ecc9"), circle(1880, 150, 52, "#f8f1d6"),
        ellipse(520, 150, 120, 30, cloud), ellipse(600, 132, 80, 30, cloud),
        ellipse(1460, 96, 100, 24, cloud), ellipse(1520, 82, 60, 22, cloud),
        path("M0,470 L0,380 L120,380 L150,350 L330,350 L370,400 L470,400 L500,470 Z", mesa),
        path("M760,470 L800,400 L880,396 L900,372 L1060,372 L1090,410 L1150,414 L1180,470 Z", mesa),
        path("M1640,470 L1690,388 L1860,384 L1880,360 L2010,360 L2050,420 L2140,424 L2180,470 Z", mesa),
        path("M2200,470 L2240,410 L2400,404 L2400,470 Z", mesa),
        rect(0, 460, BACKGROUND_WIDTH, 150, fill="#e4d2b8"),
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
        rect(0, 606, BACKGROUND_WIDTH, 30, fill="#c6a98c"),
        rect(0, 632, BACKGROUND_WIDTH, 368, fill="#ead9bd"),
        path("M0,700 Q1200,676 2400,700 L2400,1000 L0,1000 Z", "#e4d0b0"),
        path("M0,820 Q1200,790 2400,820", stroke=rut, width=10),
        path("M0,900 Q1200,872 2400,900", stroke=rut, width=10),
        ellipse(260, 960, 60, 10, rut), ellipse(1220, 985, 80, 10, rut), ellipse(2120, 950, 70, 10, rut),
        ellipse(820, 760, 40, 7, rut), ellipse(1640, 770, 50, 7, rut),
    ]
    out += cactus(140, 720, 1.0, "#a9bc9a", "#98ad8a")
    out += cactus(2230, 730, 0.9, "#a9bc9a", "#98ad8a")
    out += cactus(470, 660, 0.5, "#b4c4a5", "#a3b595")
    return document(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, out, indent="  ")


# ---------------------------------------------------------------- props for the skeletons

def tumbleweed():
    twigs = ("M20,60 C30,30 70,20 96,40 M26,86 C50,104 90,104 104,76 M40,28 C20,56 40,96 72,102 "
             "M80,22 C104,40 104,80 86,100 M28,52 C60,44 80,60 102,56 M36,90 C52,70 70,56 96,86")
    return document(124, 124, [
        circle(62, 62, 50, "#c9a77e", PLUM, OUTLINE),
        path(twigs, stroke="#a37045", width=6),
        path("M30,40 C40,30 56,24 70,24", stroke="#e0c49c", width=6),
    ], indent="  ")


def windmill_wheel():
    blades = [path("M84,84 L74,14 Q84,6 94,14 Z", "#d7c0a8", transform=f"rotate({k * 45} 84 84)")
              for k in range(8)]
    return document(168, 168, blades + [circle(84, 84, 16, "#a98a72"), circle(84, 84, 7, "#c6a98f")],
                    indent="  ")


def windmill_vane():
    vane = "M0,20 L70,20 L70,8 L118,4 L110,25 L118,46 L70,42 L70,30 L0,30 Z"
    return document(120, 50, [path(vane, "#c6a98f")], indent="  ")
