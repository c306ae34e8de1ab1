#!/usr/bin/env python3
"""Writes the Asia colour sorting art: the items (one picture per kind and colour), the lidded
lacquer boxes (back, front and lid per colour), the low table they stand on, and the biome's
background, and the garland of paper lanterns swaying over the table with its skeleton. Run it
from anywhere; it writes into the repository's assets/art and assets/skeletons folders.

Every picture is flat SVG in the house style: a plum outline 6 units wide, two or three shades per
shape, 100 user units to one world unit. Each colour's mark is white with the plum outline."""

import json
import math
import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

from common.colour import PLUM, WHITE  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import header  # noqa: E402
from common.marks import star_points  # noqa: E402
from common.svg import document, num1  # noqa: E402

ART = ASSETS / "art" / "asia"
BACKGROUNDS = ASSETS / "art" / "backgrounds"
SKELETONS = ASSETS / "skeletons" / "sort-colors" / "asia"

BEIGE = "#f2d991"
BEIGE_SHADOW = "#d9b566"
BROWN = "#85571a"
BROWN_LIGHT = "#a87a36"
BROWN_DARK = "#5e3c12"
TEA = "#a9cf7a"

# Base, shadow, highlight and the deep shade seen inside a box, from the biome's palette colours.
COLOURS = {
    "red": {"base": "#d64747", "shadow": "#a93538", "light": "#ee8c84", "deep": "#6b2433", "mark": "heart"},
    "blue": {"base": "#08b2ab", "shadow": "#06827f", "light": "#74dcd5", "deep": "#0c4a55", "mark": "waves"},
    "yellow": {"base": "#ffe030", "shadow": "#e8ad1c", "light": "#fff4a6", "deep": "#8a5a16", "mark": "star"},
}

# The items of the game: kind and colour.
ITEMS = [
    ("lantern", "red"), ("fan", "red"), ("teacup", "red"),
    ("fan", "blue"), ("teacup", "blue"), ("kite", "blue"),
    ("lantern", "yellow"), ("kite", "yellow"), ("fan", "yellow"),
]

STROKE = f'stroke="{PLUM}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


# ---- marks -----------------------------------------------------------------------------------

def heart(cx, cy, size, outline):
    s = size / 2
    p = lambda x, y: f"{num1(cx + x * s)} {num1(cy + y * s)}"
    d = (f"M{p(0, 0.9)} C{p(-0.4, 0.58)} {p(-1, 0.18)} {p(-1, -0.3)} "
         f"C{p(-1, -0.78)} {p(-0.48, -0.98)} {p(-0.22, -0.86)} C{p(-0.08, -0.8)} {p(0, -0.66)} {p(0, -0.56)} "
         f"C{p(0, -0.66)} {p(0.08, -0.8)} {p(0.22, -0.86)} C{p(0.48, -0.98)} {p(1, -0.78)} {p(1, -0.3)} "
         f"C{p(1, 0.18)} {p(0.4, 0.58)} {p(0, 0.9)} Z")
    return [f'<path d="{d}" fill="{WHITE}" stroke="{PLUM}" stroke-width="{outline}" stroke-linejoin="round"/>']


def star(cx, cy, size, outline):
    points = [f"{num1(x)},{num1(y)}" for x, y in star_points(cx, cy + 0.04 * size, size / 2, size / 2 * 0.48)]
    return [f'<polygon points="{" ".join(points)}" fill="{WHITE}" stroke="{PLUM}" '
            f'stroke-width="{outline}" stroke-linejoin="round"/>']


def waves(cx, cy, size, outline):
    """Three wavy stripes: each a white stroke over a wider plum one."""
    width = size * 0.15
    half = size / 2
    lines = []
    for row in (-1, 0, 1):
        y = cy + row * size * 0.38
        x0, x1 = cx - half, cx + half
        q = size / 4
        amp = size * 0.1
        d = (f"M{num1(x0)} {num1(y)} Q{num1(x0 + q / 2)} {num1(y - amp)} {num1(x0 + q)} {num1(y)} "
             f"T{num1(x0 + 2 * q)} {num1(y)} T{num1(x0 + 3 * q)} {num1(y)} T{num1(x1)} {num1(y)}")
        lines.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="{num1(width + 2 * outline)}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
        lines.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{num1(width)}" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>')
    return lines


MARKS = {"heart": heart, "star": star, "waves": waves}


def mark(colour, cx, cy, size, outline):
    return MARKS[COLOURS[colour]["mark"]](cx, cy, size, outline)


# ---- items (180 x 180: 1.8 world units) -----------------------------------------------------

def lantern(c, colour):
    cx, cy, rx, ry = 90, 94, 66, 56
    body = [
        f'<path d="M90 6 V24" fill="none" {STROKE}/>',
        f'<rect x="60" y="22" width="60" height="18" rx="6" fill="{BROWN}" {STROKE}/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{c["base"]}" {STROKE}/>',
        f'<path d="M{cx} {cy - ry + 3} A{rx - 3} {ry - 3} 0 0 1 {cx} {cy + ry - 3} '
        f'A{rx - 26} {ry - 3} 0 0 0 {cx} {cy - ry + 3} Z" fill="{c["shadow"]}"/>',
    ]
    for y in (54, 72, 116, 134):
        half = rx * math.sqrt(1 - ((y - cy) / ry) ** 2) - 5
        body.append(f'<path d="M{num1(cx - half)} {y} Q{cx} {y + 7} {num1(cx + half)} {y}" fill="none" '
                    f'stroke="{c["shadow"]}" stroke-width="4" stroke-linecap="round"/>')
    body += [
        f'<path d="M58 62 Q44 80 44 104" fill="none" stroke="{c["light"]}" stroke-width="9" stroke-linecap="round"/>',
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" {STROKE}/>',
        f'<rect x="62" y="144" width="56" height="16" rx="6" fill="{BROWN}" {STROKE}/>',
        f'<path d="M84 160 H96 L100 176 H80 Z" fill="{BEIGE}" {STROKE}/>',
    ]
    return body + mark(colour, cx, cy, 48, 5)


def sector(px, py, r0, r1, a0, a1):
    """A ring sector around (px, py) between two radii, from angle a0 to a1 (degrees, y down)."""
    pt = lambda r, a: f"{num1(px + r * math.cos(math.radians(a)))} {num1(py + r * math.sin(math.radians(a)))}"
    large = 1 if a1 - a0 > 180 else 0
    return (f"M{pt(r0, a0)} L{pt(r1, a0)} A{r1} {r1} 0 {large} 1 {pt(r1, a1)} "
            f"L{pt(r0, a1)} A{r0} {r0} 0 {large} 0 {pt(r0, a0)} Z")


def fan(c, colour):
    px, py, r0, r1, a0, a1 = 90, 154, 36, 94, -152, -28
    pleats = 8
    step = (a1 - a0) / pleats
    ray = lambda r, a: (px + r * math.cos(math.radians(a)), py + r * math.sin(math.radians(a)))
    body = []
    for i in range(pleats + 1):
        x, y = ray(r0 + 6, a0 + i * step)
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{PLUM}" stroke-width="12" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{BROWN_LIGHT}" stroke-width="5" '
                    f'stroke-linecap="round"/>')
    body.append(f'<path d="{sector(px, py, r0, r1, a0, a1)}" fill="{c["base"]}"/>')
    for i in range(1, pleats, 2):
        body.append(f'<path d="{sector(px, py, r0, r1, a0 + i * step, a0 + (i + 1) * step)}" fill="{c["shadow"]}"/>')
    body.append(f'<path d="{sector(px, py, r1 - 14, r1 - 7, a0 + 10, a0 + 46)}" fill="{c["light"]}"/>')
    body.append(f'<path d="{sector(px, py, r0, r1, a0, a1)}" fill="none" {STROKE}/>')
    for a in (a0, a1):
        x, y = ray(r1 + 2, a)
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{PLUM}" stroke-width="13" '
                    f'stroke-linecap="round"/>')
        body.append(f'<path d="M{px} {py} L{num1(x)} {num1(y)}" fill="none" stroke="{BROWN}" stroke-width="6" '
                    f'stroke-linecap="round"/>')
    body += [
        f'<path d="M90 160 Q86 168 90 174" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>',
        f'<circle cx="90" cy="175" r="5" fill="{BEIGE}" stroke="{PLUM}" stroke-width="4"/>',
        f'<circle cx="{px}" cy="{py}" r="9" fill="{BEIGE}" {STROKE}/>',
    ]
    mx, my = ray((r0 + r1) / 2 + 4, -90)
    return body + mark(colour, mx, my, 44, 5)


def teacup(c, colour):
    body = []
    for x in (70, 108):
        d = f"M{x} 52 C{x - 12} 42 {x + 12} 32 {x} 18"
        body.append(f'<path d="{d}" fill="none" stroke="{PLUM}" stroke-width="14" stroke-linecap="round"/>')
        body.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>')
    body += [
        f'<ellipse cx="90" cy="158" rx="74" ry="15" fill="{BEIGE}" {STROKE}/>',
        f'<ellipse cx="90" cy="156" rx="50" ry="8" fill="{BEIGE_SHADOW}"/>',
        f'<path d="M28 66 H152 C152 114 136 150 112 154 H68 C44 150 28 114 28 66 Z" fill="{c["base"]}" {STROKE}/>',
        f'<path d="M134 74 H146 C146 112 134 142 114 148 C128 132 134 104 134 74 Z" fill="{c["shadow"]}"/>',
        f'<path d="M44 84 Q44 114 58 136" fill="none" stroke="{c["light"]}" stroke-width="9" stroke-linecap="round"/>',
        f'<ellipse cx="90" cy="66" rx="62" ry="13" fill="{c["shadow"]}" {STROKE}/>',
        f'<ellipse cx="90" cy="68" rx="52" ry="8" fill="{TEA}"/>',
        f'<path d="M46 140 Q90 150 134 140" fill="none" stroke="{c["shadow"]}" stroke-width="5" stroke-linecap="round"/>',
    ]
    return body + mark(colour, 90, 106, 48, 5)


def kite(c, colour):
    top, right, bottom, left, mid = (90, 8), (162, 70), (90, 140), (18, 70), (90, 70)
    pts = lambda *ps: " ".join(f"{x},{y}" for x, y in ps)
    tail = "M90 140 C108 148 72 158 90 166 C100 170 96 176 92 178"
    return [
        f'<path d="{tail}" fill="none" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>',
        f'<polygon points="{pts(top, right, bottom, left)}" fill="{c["base"]}"/>',
        f'<polygon points="{pts(mid, right, bottom)}" fill="{c["shadow"]}"/>',
        f'<polygon points="{pts((86, 22), (34, 68), (48, 68))}" fill="{c["light"]}"/>',
        f'<path d="M90 12 V136 M24 70 H156" fill="none" stroke="{BROWN}" stroke-width="5" stroke-linecap="round"/>',
        f'<polygon points="{pts(top, right, bottom, left)}" fill="none" {STROKE}/>',
    ] + [bow(x, y) for x, y in ((96, 150), (86, 170))] + mark(colour, 90, 70, 50, 5)


def bow(x, y):
    """A little bow tied on a kite's tail."""
    return (f'<path d="M{x} {y} L{x - 13} {y - 7} V{y + 7} Z M{x} {y} L{x + 13} {y - 7} V{y + 7} Z" '
            f'fill="{BEIGE}" stroke="{PLUM}" stroke-width="4" stroke-linejoin="round"/>')


KINDS = {"lantern": lantern, "fan": fan, "teacup": teacup, "kite": kite}


# ---- the lacquer box -------------------------------------------------------------------------

BOX_WIDTH = 290        # the box's front face
LID_WIDTH = 316


def box_back(c):
    """The inside of the open box seen from a little above: rim tops and the dark back wall. The lower
    part hides behind the front."""
    w, h = BOX_WIDTH + 10, 64
    return document(w, h, [
        f'<rect x="5" y="5" width="{BOX_WIDTH}" height="{h - 2}" rx="16" fill="{c["base"]}" {STROKE}/>',
        f'<rect x="20" y="15" width="{BOX_WIDTH - 30}" height="{h}" rx="10" fill="{c["deep"]}" {STROKE}/>',
        f'<path d="M30 24 H{BOX_WIDTH - 20}" fill="none" stroke="{PLUM}" stroke-opacity="0.35" stroke-width="8" '
        f'stroke-linecap="round"/>',
    ], indent="  ")


def box_front(c, colour):
    """The front face: a lacquer panel with gold trims, corner fittings, a foot, and the big mark."""
    w, h = BOX_WIDTH + 30, 272
    x0, x1, y0, y1 = 15, 15 + BOX_WIDTH, 6, 250
    panel = (f"M{x0} {y0} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x0 + 22} "
             f"Q{x0} {y1 - 18} {x0} {y1 - 40} Z")
    body = [
        f'<ellipse cx="{w / 2}" cy="{y1 + 6}" rx="{BOX_WIDTH / 2 + 12}" ry="14" fill="{PLUM}" fill-opacity="0.22"/>',
        f'<rect x="{x0 + 14}" y="{y1 - 30}" width="{BOX_WIDTH - 28}" height="36" rx="8" fill="{BROWN}" {STROKE}/>',
        f'<path d="{panel}" fill="{c["base"]}"/>',
        f'<path d="M{x1 - 34} {y0 + 20} H{x1} V{y1 - 40} Q{x1} {y1 - 18} {x1 - 22} {y1 - 18} H{x1 - 34} Z" '
        f'fill="{c["shadow"]}"/>',
        f'<path d="M{x0 + 20} {y0 + 40} V{y1 - 50}" fill="none" stroke="{c["light"]}" stroke-width="10" '
        f'stroke-linecap="round"/>',
        f'<path d="{panel}" fill="none" {STROKE}/>',
        f'<rect x="{x0 - 4}" y="{y0 - 2}" width="{BOX_WIDTH + 8}" height="26" rx="8" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M{x0 + 10} {y0 + 18} H{x1 - 10}" fill="none" stroke="{BEIGE_SHADOW}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    for side in (1, -1):
        cx = x0 + 6 if side == 1 else x1 - 6
        d = (f"M{cx} {y1 - 74} V{y1 - 30} Q{cx} {y1 - 22} {cx + side * 10} {y1 - 22} H{cx + side * 48} "
             f"Q{cx + side * 30} {y1 - 40} {cx + side * 14} {y1 - 46} Q{cx + side * 10} {y1 - 60} {cx} {y1 - 74} Z")
        body.append(f'<path d="{d}" fill="{BEIGE}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
        d = (f"M{cx} {y0 + 24} V{y0 + 62} Q{cx + side * 10} {y0 + 48} {cx + side * 16} {y0 + 40} "
             f"Q{cx + side * 30} {y0 + 32} {cx + side * 48} {y0 + 24} Z")
        body.append(f'<path d="{d}" fill="{BEIGE}" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round"/>')
    body.append(f'<circle cx="{w / 2}" cy="{(y0 + y1) / 2 - 4}" r="62" fill="{c["shadow"]}" fill-opacity="0.55"/>')
    return document(w, h, body + mark(colour, w / 2, (y0 + y1) / 2 - 6, 104, 7), indent="  ")


def box_lid(c):
    """A tall domed lid with flared, upturned eaves, tiles, a gold band and a round knob. The dome is
    high enough to cover the tops of the items standing in the box."""
    w, h = LID_WIDTH + 8, 180
    L, R = 4, LID_WIDTH + 4
    mid = w / 2
    roof = (f"M{L + 2} 126 Q{L + 26} 134 {L + 42} 116 C{L + 46} 50 {mid - 72} 28 {mid} 28 "
            f"C{mid + 72} 28 {R - 46} 50 {R - 42} 116 Q{R - 26} 134 {R - 2} 126 "
            f"Q{R - 8} 150 {R - 26} 150 H{L + 26} Q{L + 8} 150 {L + 2} 126 Z")
    shade = (f"M{mid + 46} 31 C{mid + 100} 40 {R - 50} 60 {R - 48} 118 Q{R - 30} 136 {R - 4} 128 "
             f"Q{R - 10} 148 {R - 28} 148 H{mid + 64} Z")
    body = [
        f'<rect x="{mid - 12}" y="14" width="24" height="20" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<path d="{roof}" fill="{c["base"]}"/>',
        f'<path d="{shade}" fill="{c["shadow"]}"/>',
    ]
    for dx in (-96, -48, 0, 48, 96):
        top = 46 + abs(dx) * 0.3
        body.append(f'<path d="M{num1(mid + dx * 0.55)} {num1(top)} Q{num1(mid + dx * 0.95)} {num1(top + 50)} '
                    f'{num1(mid + dx * 1.3)} 140" fill="none" stroke="{c["shadow"]}" stroke-width="5" '
                    f'stroke-linecap="round"/>')
    body += [
        f'<path d="M{L + 56} 108 C{L + 60} 66 {mid - 60} 44 {mid - 16} 40" fill="none" stroke="{c["light"]}" '
        f'stroke-width="9" stroke-linecap="round"/>',
        f'<path d="{roof}" fill="none" {STROKE}/>',
        f'<rect x="{L + 10}" y="138" width="{LID_WIDTH - 20}" height="34" rx="10" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M{L + 24} 162 H{R - 24}" fill="none" stroke="{BEIGE_SHADOW}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    for dx in range(-120, 121, 40):
        body.append(f'<circle cx="{mid + dx}" cy="152" r="4.5" fill="{BROWN}"/>')
    body += [
        f'<ellipse cx="{mid}" cy="15" rx="17" ry="12" fill="{BEIGE}" {STROKE}/>',
        f'<ellipse cx="{mid - 5}" cy="11" rx="6" ry="4" fill="{WHITE}" fill-opacity="0.7"/>',
    ]
    return document(w, h, body, indent="  ")


def table():
    """A long low lacquered tea table; the boxes stand on its top."""
    w, h = 1030, 200
    x0, x1 = 8, w - 8
    body = [
        f'<ellipse cx="{w / 2}" cy="{h - 12}" rx="{w / 2 - 20}" ry="10" fill="{PLUM}" fill-opacity="0.18"/>',
    ]
    for lx in (60, w / 2 - 30, w - 120):
        body.append(f'<path d="M{lx} 60 H{lx + 60} L{lx + 52} {h - 16} Q{lx + 50} {h - 8} {lx + 42} {h - 8} '
                    f'H{lx + 18} Q{lx + 10} {h - 8} {lx + 8} {h - 16} Z" fill="{BROWN}" {STROKE}/>')
        body.append(f'<path d="M{lx + 40} 70 L{lx + 36} {h - 20}" fill="none" stroke="{BROWN_DARK}" '
                    f'stroke-width="6" stroke-linecap="round"/>')
    body += [
        f'<rect x="{x0 + 20}" y="50" width="{x1 - x0 - 40}" height="34" rx="8" fill="{BROWN_DARK}" {STROKE}/>',
        f'<rect x="{x0}" y="6" width="{x1 - x0}" height="54" rx="18" fill="{BROWN}" {STROKE}/>',
        f'<path d="M{x0 + 20} 22 H{x1 - 20}" fill="none" stroke="{BROWN_LIGHT}" stroke-width="9" '
        f'stroke-linecap="round"/>',
        f'<path d="M{x0 + 24} 46 H{x1 - 24}" fill="none" stroke="{BROWN_DARK}" stroke-width="5" '
        f'stroke-linecap="round"/>',
    ]
    return document(w, h, body, indent="  ")


# ---- background (2400 x 1000, calm, no outline) ---------------------------------------------

def background():
    W, H = 2400, 1000
    body = [
        f'<rect width="{W}" height="{H}" fill="#eef3e6"/>',
        '<rect width="2400" height="120" fill="#e4eee3"/>',
        '<rect y="120" width="2400" height="110" fill="#e9f1e5"/>',
        '<circle cx="1560" cy="200" r="92" fill="#f8ebbd"/>',
    ]
    for cx, cy, s in ((560, 150, 1.0), (1150, 110, 0.8), (1900, 170, 1.1), (120, 230, 0.9), (2250, 90, 0.8)):
        body.append(f'<path d="M{num1(cx - 90 * s)} {cy} Q{num1(cx - 80 * s)} {num1(cy - 40 * s)} {num1(cx - 30 * s)} '
                    f'{num1(cy - 34 * s)} Q{num1(cx)} {num1(cy - 70 * s)} {num1(cx + 44 * s)} {num1(cy - 36 * s)} '
                    f'Q{num1(cx + 96 * s)} {num1(cy - 36 * s)} {num1(cx + 96 * s)} {cy} Z" fill="#f8faf4"/>')
    # Far mountains, soft blue-green, with pale snowy tops.
    far = ("M0 520 L180 380 L300 450 L470 300 L620 430 L760 360 L900 470 L1020 420 L1140 330 L1290 450 "
           "L1420 380 L1560 260 L1700 410 L1840 350 L1990 460 L2120 370 L2260 440 L2400 360 V1000 H0 Z")
    body.append(f'<path d="{far}" fill="#cfe3dc" stroke="#cfe3dc" stroke-width="40" stroke-linejoin="round"/>')
    for px, py in ((470, 300), (1560, 260), (1140, 330)):
        body.append(f'<path d="M{px - 50} {py + 48} L{px} {py - 8} L{px + 50} {py + 46} L{px + 24} {py + 36} '
                    f'L{px + 4} {py + 52} L{px - 22} {py + 36} Z" fill="#eef5f1" stroke="#eef5f1" '
                    f'stroke-width="24" stroke-linejoin="round"/>')
    body.append('<path d="M0 560 Q300 470 620 540 T1240 520 T1860 530 T2400 500 V1000 H0 Z" fill="#bfdcc9"/>')
    # A small pagoda on the near hill, muted red with brown.
    px, base = 930, 400
    body.append(f'<path d="M{px - 160} {base + 60} Q{px} {base - 50} {px + 170} {base + 60} Z" fill="#c3dccb"/>')
    for width, y in ((150, base - 20), (122, base - 78), (96, base - 132)):
        body.append(f'<rect x="{px - width / 2 + 22}" y="{y - 36}" width="{width - 44}" height="40" fill="#e6c7b8"/>')
        body.append(f'<path d="M{px - width / 2 - 16} {y - 30} Q{px - width / 2} {y - 38} {px - width / 2 + 16} '
                    f'{y - 52} H{px + width / 2 - 16} Q{px + width / 2} {y - 38} {px + width / 2 + 16} {y - 30} '
                    f'Q{px} {y - 42} {px - width / 2 - 16} {y - 30} Z" fill="#d9a29b"/>')
    body.append(f'<rect x="{px - 4}" y="{base - 214}" width="8" height="40" rx="4" fill="#c9a78a"/>')
    # Near hills and a few round bushes.
    body.append('<path d="M0 640 Q400 570 800 620 T1600 610 T2400 600 V1000 H0 Z" fill="#c9e0bf"/>')
    for cx, cy, r in ((330, 640, 60), (420, 650, 44), (1900, 625, 58), (1990, 640, 42), (2180, 620, 50)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#b6d4ab"/>')
    # The veranda: a railing and a wooden floor with planks.
    body.append('<rect y="660" width="2400" height="16" fill="#dcc7a0"/>')
    for x in range(30, 2400, 120):
        body.append(f'<rect x="{x}" y="660" width="14" height="70" fill="#dcc7a0"/>')
    body.append('<rect y="720" width="2400" height="280" fill="#eadbb6"/>')
    for y in (760, 810, 870, 940):
        body.append(f'<rect y="{y}" width="2400" height="5" fill="#dfcca3"/>')
    body.append('<rect y="720" width="2400" height="10" fill="#dfcca3"/>')
    # A blossoming branch reaching in from the top left.
    branch = "M180 0 Q240 70 360 96 Q460 116 540 104"
    body.append(f'<path d="{branch}" fill="none" stroke="#b89a82" stroke-width="16" stroke-linecap="round"/>')
    body.append('<path d="M360 96 Q400 150 450 170" fill="none" stroke="#b89a82" stroke-width="10" '
                'stroke-linecap="round"/>')
    for cx, cy in ((270, 70), (340, 120), (420, 84), (490, 118), (540, 96), (450, 172), (400, 146), (220, 40)):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            body.append(f'<circle cx="{num1(cx + 11 * math.cos(a))}" cy="{num1(cy + 11 * math.sin(a))}" r="9" '
                        f'fill="#f0c4bd"/>')
        body.append(f'<circle cx="{cx}" cy="{cy}" r="5" fill="#f2d991"/>')
    return document(W, H, body, indent="  ")


# ---- the lantern garland -------------------------------------------------------------------

ROPE_WIDTH, ROPE_SAG = 1400, 90
GARLAND_X = (-4.7, -2.5, -0.3, 1.9, 4.1)   # where lanterns hang, world units from the rope's middle


def rope_y(x):
    """The rope's height below its ends at x (world units from its middle), in world units."""
    half = ROPE_WIDTH / 200
    return -ROPE_SAG / 100 * (1 - (x / half) ** 2)


def deco_rope():
    w, h = ROPE_WIDTH, ROPE_SAG + 20
    return document(w, h, [f'<path d="M0 10 Q{w / 2} {10 + 2 * ROPE_SAG} {w} 10" fill="none" stroke="#a48768" '
                           f'stroke-width="5" stroke-linecap="round"/>'], indent="  ")


def deco_lantern():
    """A plain paper lantern in beige, smaller than the items and without a mark."""
    return document(100, 130, [
        f'<path d="M50 4 V20" fill="none" {STROKE}/>',
        f'<rect x="32" y="16" width="36" height="12" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<ellipse cx="50" cy="64" rx="42" ry="38" fill="{BEIGE}" {STROKE}/>',
        f'<path d="M50 29 A39 35 0 0 1 50 99 A24 35 0 0 0 50 29 Z" fill="{BEIGE_SHADOW}"/>',
        f'<path d="M16 52 Q50 58 84 52 M12 70 Q50 76 88 70 M18 86 Q50 92 82 86" fill="none" '
        f'stroke="{BEIGE_SHADOW}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M26 44 Q18 56 18 70" fill="none" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="7" '
        f'stroke-linecap="round"/>',
        f'<ellipse cx="50" cy="64" rx="42" ry="38" fill="none" {STROKE}/>',
        f'<rect x="34" y="98" width="32" height="12" rx="4" fill="{BROWN}" {STROKE}/>',
        f'<path d="M45 110 H55 L58 124 H42 Z" fill="{BROWN_LIGHT}" stroke="{PLUM}" stroke-width="5" '
        f'stroke-linejoin="round"/>',
    ], indent="  ")


def swing_keys(amplitude, quarter, period):
    """Keys of a sine swing, amplitude * sin(2 pi t / period + quarter * pi / 2), exact between the
    keys: a quarter of a sine is an in- or out-sine ease, and half a swing an in-out one."""
    sign = 1 if quarter < 2 else -1
    a = amplitude * sign
    if quarter % 2:
        return [{"time": 0, "value": a, "curve": "inOutSine"},
                {"time": period / 2, "value": -a, "curve": "inOutSine"},
                {"time": period, "value": a}]
    return [{"time": 0, "value": 0, "curve": "outSine"},
            {"time": period / 4, "value": a, "curve": "inOutSine"},
            {"time": round(period * 3 / 4, 3), "value": -a, "curve": "inSine"},
            {"time": period, "value": 0}]


def garland_skeleton():
    """Lanterns on a sagging rope, each swinging gently a quarter of a swing after its neighbour."""
    period = 3.2
    bones = [{"name": "root"}]
    slots = [{"name": "rope", "bone": "root", "image": "asia-deco-rope",
              "offset": [0, round(-(ROPE_SAG + 20) / 200 + 0.1, 3)]}]
    timelines = {}
    for i, x in enumerate(GARLAND_X):
        name = f"lantern-{i + 1}"
        bones.append({"name": name, "parent": "root", "position": [x, round(rope_y(x), 3)]})
        slots.append({"name": name, "bone": name, "image": "asia-deco-lantern", "offset": [0, -0.6],
                      "scale": 0.9 if i % 2 == 0 else 0.8})
        timelines[name] = {"rotate": swing_keys(5 if i % 2 == 0 else 4, i % 4, period)}
    return {"format": 1, "bones": bones, "slots": slots,
            "animations": {"idle": {"duration": period, "bones": timelines}}}


def compact_json(value, depth=0):
    """JSON with one line per record that holds no further lists of records."""
    nested = lambda v: isinstance(v, (dict, list)) and any(isinstance(x, (dict, list)) and not (
        isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x)) for x in (
        v.values() if isinstance(v, dict) else v))
    if not nested(value):
        return json.dumps(value)
    pad, inner = "  " * depth, "  " * (depth + 1)
    if isinstance(value, dict):
        items = [f"{inner}{json.dumps(k)}: {compact_json(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    items = [f"{inner}{compact_json(v, depth + 1)}" for v in value]
    return "[\n" + ",\n".join(items) + f"\n{pad}]"


def main():
    for kind, colour in ITEMS:
        write(ART / f"asia-{kind}-{colour}.svg",
              document(180, 180, KINDS[kind](COLOURS[colour], colour), indent="  "))
    for colour, c in COLOURS.items():
        write(ART / f"asia-box-back-{colour}.svg", box_back(c))
        write(ART / f"asia-box-front-{colour}.svg", box_front(c, colour))
        write(ART / f"asia-box-lid-{colour}.svg", box_lid(c))
    write(ART / "asia-table.svg", table())
    write(BACKGROUNDS / "asia-background.svg", background())
    write(ART / "asia-deco-rope.svg", deco_rope())
    write(ART / "asia-deco-lantern.svg", deco_lantern())
    write(SKELETONS / "lanterns.json",
          header("Paper lanterns on a sagging rope, swinging gently; written by tools/art/asia/generate.py.")
          + compact_json(garland_skeleton()) + "\n")


if __name__ == "__main__":
    main()
