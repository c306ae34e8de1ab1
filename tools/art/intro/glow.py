"""The soft sunburst behind the owl and the logo: pale rays round a pale disc, no outline."""

import math

from common.rig import Part
from common.svg import circle, path

CENTRE = (0, -30)
RADIUS = 360


def glow():
    cx, cy = CENTRE
    rays = []
    for k in range(16):
        a0, a1 = math.radians(k * 22.5 - 5), math.radians(k * 22.5 + 5)
        rays.append(path(f"M{cx} {cy} L{cx + RADIUS * math.cos(a0):.1f} {cy + RADIUS * math.sin(a0):.1f} "
                         f"L{cx + RADIUS * math.cos(a1):.1f} {cy + RADIUS * math.sin(a1):.1f} Z", "#fff3c4",
                         opacity=0.6))
    return [*rays, circle(cx, cy, RADIUS * 0.62, "#fff6d6", opacity=0.8), circle(cx, cy, RADIUS * 0.5, "#fffaea")]


def part():
    cx, cy = CENTRE
    return Part("glow", glow(), (cx - RADIUS, cy - RADIUS, 2 * RADIUS, 2 * RADIUS), pivot=CENTRE)
