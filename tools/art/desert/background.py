"""The desert background, 2400 × 1000 user units: a pale sky with the sun, far mesas and a small
oasis, rolling dunes, and the flat sand the camels stand on (their feet at y ≈ 700). Calm, no outline."""

from common.colour import mix
from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH, WHITE
from common.svg import circle, document, ellipse, path

from .palette import BROWN, GREEN, ORANGE, SALAD, YELLOW

WIDTH, HEIGHT = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
SAND = "#f2dcae"
SKY = "#dcecea"

# The palette's colours, faded into the sand so the background stays calm behind the camels.
CACTUS = mix(GREEN, SAND, 0.74)
CACTUS_SHADE = mix(GREEN, SAND, 0.64)
LEAF = mix(SALAD, SAND, 0.55)
LEAF_SHADE = mix(GREEN, SAND, 0.62)
MESA = mix(ORANGE, SAND, 0.9)
MESA_FAR = mix(ORANGE, SAND, 0.86)
SUN = mix(YELLOW, WHITE, 0.78)
SUN_HALO = mix(YELLOW, WHITE, 0.9)
PEBBLE = mix(BROWN, SAND, 0.8)
TRUNK = mix(BROWN, SAND, 0.62)


def _dune(y, colour, waves):
    """A band of sand from a wavy top edge down to the bottom: `waves` are (x, y) crests in order."""
    d = f"M0 {y}"
    previous = (0, y)
    for x, top in waves:
        middle = (previous[0] + x) / 2
        d += f" C{middle} {previous[1]} {middle} {top} {x} {top}"
        previous = (x, top)
    d += f" L{WIDTH} {HEIGHT} L0 {HEIGHT} Z"
    return path(d, fill=colour)


def _cactus(x, y, size, colour, shade):
    s = size / 100
    trunk = (f"M{x - 14 * s} {y} L{x - 14 * s} {y - 80 * s} Q{x - 14 * s} {y - 96 * s} {x} {y - 96 * s} "
             f"Q{x + 14 * s} {y - 96 * s} {x + 14 * s} {y - 80 * s} L{x + 14 * s} {y} Z")
    left = (f"M{x - 12 * s} {y - 36 * s} L{x - 34 * s} {y - 36 * s} Q{x - 44 * s} {y - 36 * s} {x - 44 * s} "
            f"{y - 48 * s} L{x - 44 * s} {y - 62 * s} Q{x - 44 * s} {y - 70 * s} {x - 37 * s} {y - 70 * s} "
            f"Q{x - 30 * s} {y - 70 * s} {x - 30 * s} {y - 62 * s} L{x - 30 * s} {y - 50 * s} L{x - 12 * s} {y - 50 * s} Z")
    right = (f"M{x + 12 * s} {y - 50 * s} L{x + 30 * s} {y - 50 * s} Q{x + 40 * s} {y - 50 * s} {x + 40 * s} "
             f"{y - 62 * s} L{x + 40 * s} {y - 74 * s} Q{x + 40 * s} {y - 82 * s} {x + 33 * s} {y - 82 * s} "
             f"Q{x + 26 * s} {y - 82 * s} {x + 26 * s} {y - 74 * s} L{x + 26 * s} {y - 64 * s} L{x + 12 * s} {y - 64 * s} Z")
    return [path(left, fill=colour), path(right, fill=colour), path(trunk, fill=colour),
            path(f"M{x + 4 * s} {y - 84 * s} L{x + 4 * s} {y - 6 * s}", stroke=shade, width=5 * s)]


def _palm(x, y, size, trunk, leaf):
    s = size / 100
    stem = f"M{x - 5 * s} {y} Q{x - 2 * s} {y - 50 * s} {x + 10 * s} {y - 92 * s} L{x + 18 * s} {y - 90 * s} Q{x + 6 * s} {y - 50 * s} {x + 5 * s} {y} Z"
    top = (x + 14 * s, y - 92 * s)
    leaves = []
    for dx, dy in ((-48, 10), (-36, -22), (40, -18), (52, 14), (4, -36)):
        tip = (top[0] + dx * s, top[1] + dy * s)
        bend = (top[0] + dx * 0.5 * s, top[1] + (dy - 24) * s)
        leaves.append(path(f"M{top[0]} {top[1]} Q{bend[0]} {bend[1]} {tip[0]} {tip[1]} "
                           f"Q{bend[0]} {bend[1] + 14 * s} {top[0]} {top[1] + 6 * s} Z", fill=leaf))
    return [path(stem, fill=trunk), *leaves]


def background():
    haze, glow = "#e6f0e4", "#f2ecd8"
    elements = [
        path(f"M0 0 L{WIDTH} 0 L{WIDTH} {HEIGHT} L0 {HEIGHT} Z", fill=SKY),
        path(f"M0 400 C600 340 1800 340 {WIDTH} 400 L{WIDTH} {HEIGHT} L0 {HEIGHT} Z", fill=haze),
        path(f"M0 500 C600 450 1800 450 {WIDTH} 500 L{WIDTH} {HEIGHT} L0 {HEIGHT} Z", fill=glow),
        circle(800, 170, 118, fill=SUN_HALO),
        circle(800, 170, 78, fill=SUN),
        *[ellipse(cx, cy, rx, ry, fill="#f6faf4") for cx, cy, rx, ry in (
            (1480, 130, 90, 26), (1540, 112, 56, 28), (1430, 118, 44, 20),
            (420, 250, 80, 22), (470, 236, 46, 22),
            (2040, 220, 70, 20), (2080, 206, 40, 18))],
        # far mesas and the oasis on the horizon
        path("M180 560 L250 470 Q262 456 280 456 L470 456 Q488 456 498 470 L560 560 Z", fill=MESA),
        path("M1760 560 L1810 492 Q1820 480 1836 480 L1990 480 Q2006 480 2016 492 L2080 560 Z", fill=MESA),
        path("M2040 560 L2080 516 Q2088 508 2100 508 L2180 508 Q2192 508 2200 516 L2250 560 Z", fill=MESA_FAR),
        *_palm(1215, 560, 70, TRUNK, LEAF),
        *_palm(1262, 562, 56, TRUNK, LEAF_SHADE),
        ellipse(1240, 566, 70, 8, fill="#b9d6cf"),
        _dune(590, "#efd8ab", [(300, 560), (700, 600), (1100, 565), (1500, 598), (1900, 560), (2400, 590)]),
        _dune(650, "#ebcd98", [(250, 640), (650, 610), (1050, 648), (1450, 622), (1850, 652), (2400, 615)]),
        _dune(690, SAND, [(400, 684), (900, 672), (1400, 680), (1900, 668), (2400, 684)]),
        path("M0 690 C400 684 900 672 1400 680 C1900 668 2200 684 2400 684", stroke="#f7e6c2", width=10),
        _dune(900, "#ecd09f", [(300, 880), (800, 915), (1300, 890), (1800, 925), (2400, 895)]),
        *_cactus(300, 760, 130, CACTUS, CACTUS_SHADE),
        *_cactus(2130, 800, 150, CACTUS, CACTUS_SHADE),
        *_cactus(1720, 640, 60, mix(CACTUS, SAND, 0.3), CACTUS),
        *[ellipse(cx, cy, rx, ry, fill=PEBBLE) for cx, cy, rx, ry in (
            (520, 820, 26, 9), (560, 830, 14, 6), (1180, 940, 30, 10), (1640, 800, 18, 7), (960, 770, 14, 5),
            (1900, 930, 24, 8))],
    ]
    return document(WIDTH, HEIGHT, elements)
