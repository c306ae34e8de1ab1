"""The city street behind the toy boxes: a pale sky, soft houses in muted biome colours, trees and
lamps, and the pavement the boxes stand on. Calm and without outlines, so the boxes stand out.

2400 x 1000 SVG units, centred on the screen; the middle 1330 carries the street on its own."""

import random

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH
from common.svg import circle, document, ellipse, path, rect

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
    return [circle(x + dx * scale, y + dy * scale, r * scale, "#f4f9fa") for dx, dy, r in puffs]


def _far_skyline(rng):
    body, x = [], -20
    while x < 2420:
        width, height = rng.randint(90, 170), rng.randint(260, 420)
        body.append(rect(x, STREET - height, width, height + 10, 10, FAR))
        x += width + rng.randint(-20, 10)
    return body


def _windows(x, top, width, height, rng):
    body, columns = [], max(2, (width - 30) // 58)
    gap = (width - columns * 34) / (columns + 1)
    y = top + 40
    while y + 46 < STREET - 70:
        for c in range(columns):
            wx = x + gap + c * (34 + gap)
            body.append(rect(round(wx), y, 34, 44, 8, WINDOW))
            if rng.random() < 0.35:
                body.append(rect(round(wx), y + 24, 34, 20, 6, WINDOW_SHADE))
        y += 70
    return body


def _house(x, width, height, n, rng):
    top = STREET - height
    body = [
        rect(x, top, width, height + 4, 14, HOUSES[n]),
        rect(x - 10, top - 6, width + 20, 26, 12, ROOFS[n]),
    ]
    body += _windows(x, top, width, height, rng)
    door_x = x + width / 2 - 26
    body.append(rect(round(door_x), STREET - 78, 52, 82, 20, ROOFS[n]))
    return body


def _tree(x, height):
    top = STREET - height
    return [
        rect(x - 8, top + 40, 16, height - 36, 8, "#c3b09d"),
        circle(x, top + 30, 48, "#b9d4ab"),
        circle(x - 30, top + 52, 34, "#c6dcb8"),
        circle(x + 32, top + 50, 32, "#c6dcb8"),
    ]


def _lamp(x):
    return [
        rect(x - 5, STREET - 250, 10, 256, 5, "#b1abbb"),
        path(f"M {x} {STREET - 246} Q {x} {STREET - 276} {x + 30} {STREET - 276}", "none", stroke="#b1abbb", width=10),
        ellipse(x + 34, STREET - 266, 18, 12, "#f4eccd"),
    ]


def _pavement():
    body = [rect(0, STREET, BACKGROUND_WIDTH, 240, fill=PAVEMENT)]
    for row, y in enumerate((STREET, 818, 874)):
        body.append(rect(0, y, BACKGROUND_WIDTH, 4, fill=TILE))
        offset = 0 if row % 2 == 0 else 75
        for x in range(offset, BACKGROUND_WIDTH, 150):
            body.append(rect(x, y, 4, 56, fill=TILE))
    body += [
        rect(0, 930, BACKGROUND_WIDTH, 22, fill=CURB),
        rect(0, 952, BACKGROUND_WIDTH, 48, fill=ROAD),
    ]
    body += [rect(x, 972, 90, 8, 4, "#d6d5da") for x in range(30, BACKGROUND_WIDTH, 200)]
    return body


def svg():
    rng = random.Random(7)
    body = [
        rect(0, 0, BACKGROUND_WIDTH, BACKGROUND_HEIGHT, fill=SKY),
        rect(0, 420, BACKGROUND_WIDTH, 360, fill=HORIZON),
        circle(720, 140, 64, "#f5efd2"),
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
    return document(BACKGROUND_WIDTH, BACKGROUND_HEIGHT, body, indent="  ")
