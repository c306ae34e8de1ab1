"""Small helpers that write the SVG elements of the desert art (hand-tuned shapes, no libraries)."""

import math
import re

from common.colour import PLUM
from common.svg import OUTLINE, attrs, num


def path(d, fill="none", stroke=None, width=None, **extra):
    """A path; a stroke gets round joins and caps, as every outline of the house style does."""
    rounded = {"stroke_linejoin": "round", "stroke_linecap": "round"} if stroke else {}
    return f"<path {attrs(d=d, fill=fill, stroke=stroke, stroke_width=width, **rounded, **extra)}/>"


def circle(cx, cy, r, fill="none", stroke=None, width=None, **extra):
    values = attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke, stroke_width=width, **extra)
    return f"<circle {values}/>"


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=None, **extra):
    values = attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, stroke=stroke,
                   stroke_width=width, **extra)
    return f"<ellipse {values}/>"


def outlined(d, fill, width=OUTLINE):
    """A filled shape with the plum outline, in one element."""
    return path(d, fill=fill, stroke=PLUM, width=width)


def shaded(d, base, shadow, toward, shrink=0.86):
    """A shape in its shadow colour with the base colour over it, shrunk towards the lit point `toward`:
    the shadow shows as a crescent on the side away from the light. Right for shapes that are convex
    as seen from `toward`."""
    x, y = toward
    grow = f"translate({num(x)} {num(y)}) scale({num(shrink)}) translate({num(-x)} {num(-y)})"
    return path(d, fill=shadow) + "\n" + path(d, fill=base, transform=grow)


def _path_points(d):
    """The points a path's outline stays within: its end and control points; an arc adds its radii
    around its end point. Only the absolute commands the art uses (M, L, Q, C, A, Z)."""
    tokens = re.findall(r"[MLQCAZ]|-?\d*\.?\d+", d)
    points, command, numbers = [], None, []
    for token in tokens + ["Z"]:
        if token.isalpha():
            command, numbers = token, []
            continue
        numbers.append(float(token))
        if command == "A" and len(numbers) == 7:
            rx, ry, x, y = numbers[0], numbers[1], numbers[5], numbers[6]
            points += [(x - rx, y - ry), (x + rx, y + ry)]
            numbers = []
        elif command != "A" and len(numbers) == 2:
            points.append(tuple(numbers))
            numbers = []
    return points


def bounds(elements, margin=2):
    """The box (x0, y0, x1, y1) around the elements' shapes and their strokes. Elements drawn with a
    transform are taken to lie inside the untransformed copy they shade."""
    x0 = y0 = float("inf")
    x1 = y1 = float("-inf")
    for element in elements:
        for single in element.split("\n"):
            if "transform=" in single:
                continue
            values = dict(re.findall(r'([a-z-]+)="([^"]*)"', single))
            half = float(values.get("stroke-width", 0)) / 2 if values.get("stroke", "none") != "none" else 0
            if "d" in values:
                shape = _path_points(values["d"])
            else:
                cx, cy = float(values["cx"]), float(values["cy"])
                rx = float(values.get("rx", values.get("r", 0)))
                ry = float(values.get("ry", values.get("r", 0)))
                shape = [(cx - rx, cy - ry), (cx + rx, cy + ry)]
            for x, y in shape:
                x0, y0 = min(x0, x - half), min(y0, y - half)
                x1, y1 = max(x1, x + half), max(y1, y + half)
    return (math.floor(x0 - margin), math.floor(y0 - margin), math.ceil(x1 + margin), math.ceil(y1 + margin))
