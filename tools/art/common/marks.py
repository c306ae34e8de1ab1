"""Geometry the colour marks share. Each biome draws its marks in its own proportions and style."""

import math


def star_points(cx, cy, outer, inner):
    """The ten corners of a five-pointed star around (cx, cy), the first one the top point, going
    clockwise on the screen (y grows downwards), tips `outer` and the inner corners `inner` away."""
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points
