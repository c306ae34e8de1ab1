"""The main menu's backdrop, 2400 x 1000 like the biome backgrounds: a cheerful pale sky over rolling
hills, with a hint of every biome along the far hills (an igloo, a pagoda, houses, a pyramid and a
cactus, a palm, the sea with a wave) and a small ringed planet in the sky. Calm, no outline, faded
into the sky, so that the cards stand out in front of it."""

import math

from common.colour import mix
from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH, WHITE
from common.svg import circle, document, ellipse, gradient, path, rect

from .draw import smooth

W, H = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
SKY = "#e3f3fa"
HAZE = 0.55   # how far every biome colour is faded into the sky


def soft(colour, t=HAZE):
    return mix(colour, SKY, t)


def cloud(x, y, s):
    return path(f"M{x - 90 * s} {y} Q{x - 86 * s} {y - 40 * s} {x - 36 * s} {y - 36 * s} Q{x} {y - 76 * s} "
                f"{x + 44 * s} {y - 40 * s} Q{x + 98 * s} {y - 40 * s} {x + 96 * s} {y} Z", WHITE, opacity=0.85)


def igloo(x, base):
    return [path(f"M{x - 80} {base} A80 70 0 0 1 {x + 80} {base} Z", soft("#ffffff", 0.2)),
            path(f"M{x - 24} {base} L{x - 24} {base - 26} A24 24 0 0 1 {x + 24} {base - 26} L{x + 24} {base} Z",
                 soft("#7fa7cf"))]


def pagoda(x, base):
    out = []
    for w, y in ((140, base), (110, base - 54), (80, base - 102)):
        out.append(rect(x - w / 2 + 18, y - 36, w - 36, 36, fill=soft("#f2d991")))
        out.append(path(f"M{x - w / 2 - 14} {y - 30} Q{x} {y - 46} {x + w / 2 + 14} {y - 30} L{x + w / 2 - 10} "
                        f"{y - 50} L{x - w / 2 + 10} {y - 50} Z", soft("#d64747")))
    return out


def houses(x, base):
    out = []
    for dx, w, h, colour in ((0, 80, 120, "#f53861"), (90, 70, 90, "#47ba2b"), (170, 90, 150, "#3d87ff")):
        out.append(rect(x + dx, base - h, w, h, fill=soft(colour, 0.7)))
        out.append(path(f"M{x + dx - 6} {base - h} L{x + dx + w / 2} {base - h - 34} L{x + dx + w + 6} {base - h} Z",
                        soft(colour)))
        out += [rect(x + dx + 14 + c * 30, base - h + 16 + r * 36, 16, 20, 3, WHITE, opacity=0.7)
                for r in range(int(h // 50)) for c in range(int((w - 20) // 30))]
    return out


def pyramid_and_cactus(x, base):
    cactus = soft("#00bd38", 0.6)
    return [path(f"M{x - 110} {base} L{x} {base - 120} L{x + 110} {base} Z", soft("#ff7d2e", 0.7)),
            path(f"M{x} {base - 120} L{x + 110} {base} L{x + 40} {base} Z", soft("#ff7d2e", 0.62)),
            rect(x + 150, base - 110, 30, 110, 15, cactus), rect(x + 120, base - 80, 20, 44, 10, cactus),
            rect(x + 120, base - 46, 40, 18, 9, cactus), rect(x + 190, base - 96, 20, 40, 10, cactus),
            rect(x + 170, base - 66, 40, 18, 9, cactus)]


def palm(x, base):
    trunk = soft("#8a3d12", 0.6)
    leaf = soft("#42bd1c", 0.5)
    out = [path(f"M{x} {base} Q{x - 10} {base - 90} {x + 20} {base - 170}", stroke=trunk, width=22)]
    for dx, dy in ((-90, -130), (-70, -190), (100, -190), (110, -130), (10, -220)):
        out.append(path(f"M{x + 20} {base - 170} Q{x + 20 + dx * 0.5} {base + dy - 30} {x + 20 + dx} {base + dy + 10}",
                        stroke=leaf, width=26))
    return out


def mesa(x, base):
    return [path(f"M{x - 120} {base} L{x - 96} {base - 110} L{x + 96} {base - 110} L{x + 120} {base} Z",
                 soft("#eb5447", 0.62))]


def far_hill_y(x):
    """The top of the far hills at x: the biomes' landmarks stand on it."""
    return 668 + 22 * math.sin(x / 300) + 14 * math.sin(x / 130 + 1)


def sea(x0, x1, top):
    """The sea at the left, its far end a rounded shore running down behind the hills."""
    waves = f"M{x0} {top} " + " ".join(f"Q{x + 40} {top - 18} {x + 80} {top}" for x in range(x0, x1, 80))
    return [path(f"{waves} Q{x1 + 70} {top} {x1 + 70} {top + 90} L{x1 + 70} {H} L{x0} {H} Z", soft("#3aa6d8", 0.5)),
            path(waves, stroke=WHITE, width=8, opacity=0.7)]


def ringed_planet(x, y):
    return [circle(x, y, 40, soft("#7d69b0", 0.5)),
            ellipse(x, y, 76, 16, "none", soft("#a892d8", 0.4), 8, angle=-14)]


LANDMARKS = [(igloo, 560), (pagoda, 860), (houses, 1060), (pyramid_and_cactus, 1480), (mesa, 1840), (palm, 2120)]


def picture():
    far = soft("#8fcf7a", 0.45)
    near = soft("#7cc46a", 0.35)
    body = [
        gradient("sky", [(0, "#c8e8f6"), (0.7, SKY), (1, "#f3f9ee")], gradientUnits="userSpaceOnUse", x1=0, y1=0,
                 x2=0, y2=H),
        rect(0, 0, W, H, fill="url(#sky)"),
        circle(1960, 150, 90, "#fff6cf"), circle(1960, 150, 66, "#fff1b8"),
        cloud(560, 180, 1.1), cloud(1280, 110, 0.8), cloud(1720, 240, 1.0), cloud(160, 280, 0.9), cloud(2260, 330, 0.8),
        *ringed_planet(300, 130),
        *[circle(x, y, 4, WHITE, opacity=0.9) for x, y in ((200, 80), (420, 60), (380, 210), (120, 160))],
        path(smooth([(x, far_hill_y(x)) for x in range(-40, W + 41, 40)]) + f" L{W + 40} {H} L-40 {H} Z", far),
        *sea(-40, 360, 690),
        *[element for make, x in LANDMARKS for element in make(x, far_hill_y(x) + 16)],
        path("M0 800 Q400 730 800 780 T1600 770 T2400 760 L2400 1000 L0 1000 Z", near),
        path("M0 900 Q500 850 1000 880 T2000 870 T2400 880 L2400 1000 L0 1000 Z", soft("#6dba5c", 0.3)),
        *[circle(x, y, r, soft(c, 0.4)) for x, y, r, c in ((300, 860, 10, "#ff8fa8"), (340, 874, 8, "#ffe030"),
                                                            (2000, 850, 10, "#ff8fa8"), (2060, 862, 8, "#a87aff"),
                                                            (1100, 930, 9, "#ffe030"), (1500, 920, 9, "#ff8fa8"))],
    ]
    return document(W, H, body, indent="  ")
