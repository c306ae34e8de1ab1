"""The city street behind the toy boxes: a pale sky, soft houses in muted biome colours, trees and
lamps, and the pavement the boxes stand on. Calm and without outlines, so the boxes stand out.

2400 x 1000 SVG units, centred on the screen; the middle 1330 carries the street on its own."""

import random

from common.svg import document
from .svg import shape

SKY = "#dcebf1"
HORIZON = "#e7f1f2"
FAR = "#cad7e1"
PAVEMENT = "#e3dccd"
TILE = "#d5ccbb"
CURB = "#cbc2b2"
ROAD = "#b9b7be"
WINDOW = "#f3f8f6"
WINDOW_SHADE = "#dfe9ea"
HOUSES = ["#e6d1ab", "#d8b3a0", "#cadcc1", "#efd5d8", "#e6e6c3", "#d3e4e6"]
ROOFS = ["#d5bb8f", "#c49985", "#b3caa9", "#ddbcc1", "#d3d3a7", "#bcd2d5"]
STREET = 762


def _cloud(x, y, scale):
    puffs = [(-60, 10, 38), (-20, -12, 48), (30, -4, 42), (70, 12, 30), (5, 18, 36)]
    return [shape("circle", "#f4f9fa", 0, cx=x + dx * scale, cy=y + dy * scale, r=r * scale) for dx, dy, r in puffs]


def _far_skyline(rng):
    body, x = [], -20
    while x < 2420:
        width, height = rng.randint(90, 170), rng.randint(260, 420)
        body.append(shape("rect", FAR, 0, x=x, y=STREET - height, width=width, height=height + 10, rx=10))
        x += width + rng.randint(-20, 10)
    return body


def _windows(x, top, width, height, rng):
    body, columns = [], max(2, (width - 30) // 58)
    gap = (width - columns * 34) / (columns + 1)
    y = top + 40
    while y + 46 < STREET - 70:
        for c in range(columns):
            wx = x + gap + c * (34 + gap)
            body.append(shape("rect", WINDOW, 0, x=round(wx), y=y, width=34, height=44, rx=8))
            if rng.random() < 0.35:
                body.append(shape("rect", WINDOW_SHADE, 0, x=round(wx), y=y + 24, width=34, height=20, rx=6))
        y += 70
    return body


def _house(x, width, height, n, rng):
    top = STREET - height
    body = [
        shape("rect", HOUSES[n], 0, x=x, y=top, width=width, height=height + 4, rx=14),
        shape("rect", ROOFS[n], 0, x=x - 10, y=top - 6, width=width + 20, height=26, rx=12),
    ]
    body += _windows(x, top, width, height, rng)
    door_x = x + width / 2 - 26
    body.append(shape("rect", ROOFS[n], 0, x=round(door_x), y=STREET - 78, width=52, height=82, rx=20))
    return body


def _tree(x, height):
    top = STREET - height
    return [
        shape("rect", "#c3b09d", 0, x=x - 8, y=top + 40, width=16, height=height - 36, rx=8),
        shape("circle", "#b9d4ab", 0, cx=x, cy=top + 30, r=48),
        shape("circle", "#c6dcb8", 0, cx=x - 30, cy=top + 52, r=34),
        shape("circle", "#c6dcb8", 0, cx=x + 32, cy=top + 50, r=32),
    ]


def _lamp(x):
    return [
        shape("rect", "#b1abbb", 0, x=x - 5, y=STREET - 250, width=10, height=256, rx=5),
        shape("path", "none", 0, d=f"M {x} {STREET - 246} Q {x} {STREET - 276} {x + 30} {STREET - 276}",
              stroke="#b1abbb", stroke_width=10, stroke_linecap="round"),
        shape("ellipse", "#f4eccd", 0, cx=x + 34, cy=STREET - 266, rx=18, ry=12),
    ]


def _pavement():
    body = [shape("rect", PAVEMENT, 0, x=0, y=STREET, width=2400, height=240)]
    for row, y in enumerate((STREET, 818, 874)):
        body.append(shape("rect", TILE, 0, x=0, y=y, width=2400, height=4))
        offset = 0 if row % 2 == 0 else 75
        for x in range(offset, 2400, 150):
            body.append(shape("rect", TILE, 0, x=x, y=y, width=4, height=56))
    body += [
        shape("rect", CURB, 0, x=0, y=930, width=2400, height=22),
        shape("rect", ROAD, 0, x=0, y=952, width=2400, height=48),
    ]
    body += [shape("rect", "#d6d5da", 0, x=x, y=972, width=90, height=8, rx=4) for x in range(30, 2400, 200)]
    return body


def svg():
    rng = random.Random(7)
    body = [
        shape("rect", SKY, 0, x=0, y=0, width=2400, height=1000),
        shape("rect", HORIZON, 0, x=0, y=420, width=2400, height=360),
        shape("circle", "#f5efd2", 0, cx=720, cy=140, r=64),
    ]
    body += _cloud(900, 120, 1.0) + _cloud(1560, 90, 0.8) + _cloud(260, 230, 0.7) + _cloud(2140, 200, 0.9)
    body += _far_skyline(rng)
    x, n = -40, 0
    while x < 2440:
        width, height = rng.choice([190, 220, 250]), rng.randint(300, 470)
        body += _house(x, width, height, n % len(HOUSES), rng)
        x += width + 30
        if n % 2 == 1:
            body += _tree(x + 20, rng.randint(170, 210))
            x += 70
        n += 1
    body += _pavement()
    for x in (390, 1650):
        body += _lamp(x)
    return document(2400, 1000, body, indent="  ")
