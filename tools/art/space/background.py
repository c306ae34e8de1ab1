"""The calm night sky behind the planets: deep blue with soft stars and a faint nebula, a big planet's
horizon along the bottom, and two far-away bodies in the side margins that only wide phones show."""

import math
import random

from common.house import BACKGROUND_HEIGHT, BACKGROUND_WIDTH
from common.svg import circle, ellipse, gradient, num, path, rect

WIDTH, HEIGHT = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
MIDDLE = (535, 1865)  # the part a 4:3 tablet shows
HORIZON = {"cx": 1200, "top": 860, "r": 7250}


def sky():
    return [
        gradient("sky", [(0, "#141c42"), (0.6, "#1e2b5e"), (1, "#2c3d78")], gradientUnits="userSpaceOnUse", x1=0, y1=0,
                 x2=0, y2=HEIGHT),
        rect(0, 0, WIDTH, HEIGHT, fill="url(#sky)"),
    ]


def haze(cx, cy, rx, ry, colour, opacity, tilt):
    """A soft cloud: the same ellipse three times, smaller and a little stronger towards the middle."""
    return [ellipse(cx, cy, rx * k, ry * k, colour, opacity=opacity, angle=tilt)
            for k in (1, 0.85, 0.7, 0.55, 0.4)]


def twinkle(x, y, size, opacity):
    s, w = size, size * 0.22
    d = (f"M{num(x)} {num(y - s)} Q{num(x + w)} {num(y - w)} {num(x + s)} {num(y)} Q{num(x + w)} {num(y + w)} "
         f"{num(x)} {num(y + s)} Q{num(x - w)} {num(y + w)} {num(x - s)} {num(y)} Q{num(x - w)} {num(y - w)} "
         f"{num(x)} {num(y - s)} Z")
    return path(d, "#fff6d6", opacity=opacity)


def stars(seed=7):
    rng = random.Random(seed)
    out = []
    for _ in range(150):
        x = rng.uniform(10, WIDTH - 10)
        y = rng.uniform(10, horizon_y(x) - 40)
        out.append(circle(round(x), round(y), round(rng.uniform(1.4, 3.4), 1), "#e6ecff",
                          opacity=round(rng.uniform(0.3, 0.85), 2)))
    for _ in range(18):
        x = rng.uniform(40, WIDTH - 40)
        y = rng.uniform(40, horizon_y(x) - 120)
        out.append(twinkle(round(x), round(y), round(rng.uniform(8, 15)), round(rng.uniform(0.55, 0.85), 2)))
    return out


def ringed_planet(cx, cy, r):
    ring = f"M{cx - r * 1.9} {cy} A{r * 1.9} {r * 0.5} 0 0 0 {cx + r * 1.9} {cy}"
    back = f"M{cx - r * 1.9} {cy} A{r * 1.9} {r * 0.5} 0 0 1 {cx + r * 1.9} {cy}"
    tilt = f"rotate(-16 {cx} {cy})"
    return [
        path(back, stroke="#9a86c6", width=12, stroke_opacity=0.5, transform=tilt, stroke_linecap="butt"),
        circle(cx, cy, r, "#6f5d9e"),
        path(f"M{cx + r * 0.2} {cy - r * 0.97} A{r} {r} 0 0 1 {cx + r * 0.2} {cy + r * 0.97} "
             f"A{r * 0.82} {r} 0 0 0 {cx + r * 0.2} {cy - r * 0.97} Z", "#5d4d8a"),
        path(ring, stroke="#9a86c6", width=12, stroke_opacity=0.6, transform=tilt, stroke_linecap="butt"),
    ]


def crescent_moon(cx, cy, r):
    inner = r * 0.78
    d = (f"M{num(cx)} {num(cy - r)} A{num(r)} {num(r)} 0 1 0 {num(cx)} {num(cy + r)} "
         f"A{num(inner)} {num(r)} 0 1 1 {num(cx)} {num(cy - r)} Z")
    return [path(d, "#d9d6bd", opacity=0.7, transform=f"rotate(-20 {cx} {cy})")]


def horizon_y(x):
    """Height of the big planet's rim at x."""
    r = HORIZON["r"]
    return HORIZON["top"] + r - math.sqrt(r * r - (x - HORIZON["cx"]) ** 2)


def horizon():
    cx, r = HORIZON["cx"], HORIZON["r"]
    cy = HORIZON["top"] + r
    out = [circle(cx, cy, r + 40, "#5f78c8", opacity=0.06), circle(cx, cy, r + 18, "#6a82d0", opacity=0.1),
           circle(cx, cy, r, "#3a4a86")]
    for x, depth, rx, ry in [(300, 40, 80, 13), (700, 30, 56, 10), (1150, 58, 100, 16), (1560, 34, 70, 12),
                             (1960, 44, 64, 11), (930, 104, 46, 8), (1820, 98, 52, 9)]:
        y = horizon_y(x) + depth
        out.append(ellipse(x, round(y), rx, ry, "#33417a"))
        out.append(path(f"M{num(x - rx * 0.8)} {num(y + ry * 0.35)} Q{x} {num(y + ry * 1.2)} {num(x + rx * 0.8)} "
                        f"{num(y + ry * 0.35)}", stroke="#4a5b9a", width=5))
    out.append(circle(cx, cy, r - 4, "none", stroke="#7d93dc", width=8, stroke_opacity=0.45))
    return out


def background():
    return (sky() + haze(820, 330, 520, 150, "#a87dfa", 0.035, -12) + haze(1650, 230, 430, 120, "#9cf5fa", 0.03, 8)
            + stars() + ringed_planet(400, 330, 55) + crescent_moon(700, 120, 36) + horizon())
