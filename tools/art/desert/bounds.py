"""The box around drawn elements, so that each camel part is cut out of the camel's one drawing."""

import math
import re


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
