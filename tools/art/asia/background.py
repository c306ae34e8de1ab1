"""The calm veranda behind the table: 2400 x 1000, no outlines."""

import math

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH
from common.svg import circle, document, num1, path, rect


def background():
    W, H = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
    body = [
        rect(0, 0, W, H, fill="#eef3e6"),
        rect(0, 0, W, 120, fill="#e4eee3"),
        rect(0, 120, W, 110, fill="#e9f1e5"),
        circle(1560, 200, 92, "#f8ebbd"),
    ]
    for cx, cy, s in ((560, 150, 1.0), (1150, 110, 0.8), (1900, 170, 1.1), (120, 230, 0.9), (2250, 90, 0.8)):
        body.append(path(f"M{num1(cx - 90 * s)} {cy} Q{num1(cx - 80 * s)} {num1(cy - 40 * s)} {num1(cx - 30 * s)} "
                         f"{num1(cy - 34 * s)} Q{num1(cx)} {num1(cy - 70 * s)} {num1(cx + 44 * s)} {num1(cy - 36 * s)} "
                         f"Q{num1(cx + 96 * s)} {num1(cy - 36 * s)} {num1(cx + 96 * s)} {cy} Z", "#f8faf4"))
    # Far mountains, soft blue-green, with pale snowy tops.
    far = ("M0 520 L180 380 L300 450 L470 300 L620 430 L760 360 L900 470 L1020 420 L1140 330 L1290 450 "
           "L1420 380 L1560 260 L1700 410 L1840 350 L1990 460 L2120 370 L2260 440 L2400 360 V1000 H0 Z")
    body.append(path(far, "#cfe3dc", "#cfe3dc", 40))
    for px, py in ((470, 300), (1560, 260), (1140, 330)):
        body.append(path(f"M{px - 50} {py + 48} L{px} {py - 8} L{px + 50} {py + 46} L{px + 24} {py + 36} "
                         f"L{px + 4} {py + 52} L{px - 22} {py + 36} Z", "#eef5f1", "#eef5f1", 24))
    body.append(path("M0 560 Q300 470 620 540 T1240 520 T1860 530 T2400 500 V1000 H0 Z", "#bfdcc9"))
    # A small pagoda on the near hill, muted red with brown.
    px, base = 930, 400
    body.append(path(f"M{px - 160} {base + 60} Q{px} {base - 50} {px + 170} {base + 60} Z", "#c3dccb"))
    for width, y in ((150, base - 20), (122, base - 78), (96, base - 132)):
        body.append(rect(px - width / 2 + 22, y - 36, width - 44, 40, fill="#e6c7b8"))
        body.append(path(f"M{px - width / 2 - 16} {y - 30} Q{px - width / 2} {y - 38} {px - width / 2 + 16} "
                         f"{y - 52} H{px + width / 2 - 16} Q{px + width / 2} {y - 38} {px + width / 2 + 16} {y - 30} "
                         f"Q{px} {y - 42} {px - width / 2 - 16} {y - 30} Z", "#d9a29b"))
    body.append(rect(px - 4, base - 214, 8, 40, 4, "#c9a78a"))
    # Near hills and a few round bushes.
    body.append(path("M0 640 Q400 570 800 620 T1600 610 T2400 600 V1000 H0 Z", "#c9e0bf"))
    for cx, cy, r in ((330, 640, 60), (420, 650, 44), (1900, 625, 58), (1990, 640, 42), (2180, 620, 50)):
        body.append(circle(cx, cy, r, "#b6d4ab"))
    # The veranda: a railing and a wooden floor with planks.
    body.append(rect(0, 660, W, 16, fill="#dcc7a0"))
    body += [rect(x, 660, 14, 70, fill="#dcc7a0") for x in range(30, W, 120)]
    body.append(rect(0, 720, W, 280, fill="#eadbb6"))
    body += [rect(0, y, W, 5, fill="#dfcca3") for y in (760, 810, 870, 940)]
    body.append(rect(0, 720, W, 10, fill="#dfcca3"))
    # A blossoming branch reaching in from the top left.
    body.append(path("M180 0 Q240 70 360 96 Q460 116 540 104", stroke="#b89a82", width=16))
    body.append(path("M360 96 Q400 150 450 170", stroke="#b89a82", width=10))
    for cx, cy in ((270, 70), (340, 120), (420, 84), (490, 118), (540, 96), (450, 172), (400, 146), (220, 40)):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            body.append(circle(round(cx + 11 * math.cos(a), 1), round(cy + 11 * math.sin(a), 1), 9, "#f0c4bd"))
        body.append(circle(cx, cy, 5, "#f2d991"))
    return document(W, H, body, indent="  ")
