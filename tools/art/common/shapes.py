"""The outlines of the shape game's pieces and holes: one function per shape, each giving the corners
of a closed outline in the unit box (x and y from -0.5 to 0.5, y growing downwards as in SVG), its
box centred on the origin and as large as the shape allows. Curved sides come as many close points;
the corners a child sees as corners are rounded off, so the pieces look soft like everything else.

Every biome draws its pieces, holes and the doors and shutters over them from these outlines, so a
star fits its star hole in every biome and the shapes differ by their silhouette, not by colour.
"""

import math

from .svg import num

STEPS = 48          # points on a whole circle; the curved outlines sample in proportion
CORNER = 0.07       # the rounding of a corner, in box units
SHARP = math.radians(20)  # a bend at a point sharper than this is a corner and gets rounded


def fitted(points):
    """The points moved and scaled so their box is centred on the origin, the longer side 1 long."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    size = max(max(xs) - min(xs), max(ys) - min(ys))
    return [((x - cx) / size, (y - cy) / size) for x, y in points]


def rounded(points, radius=CORNER, steps=4):
    """The closed outline with every corner (a bend sharper than SHARP) replaced by a small curve that
    starts and ends `radius` before and after the corner (less where a side is short)."""
    out = []
    count = len(points)
    for i, (x, y) in enumerate(points):
        px, py = points[i - 1]
        nx, ny = points[(i + 1) % count]
        a, b = (px - x, py - y), (nx - x, ny - y)
        la, lb = math.hypot(*a), math.hypot(*b)
        bend = math.pi - math.acos(max(-1.0, min(1.0, (a[0] * b[0] + a[1] * b[1]) / (la * lb))))
        if bend < SHARP:
            out.append((x, y))
            continue
        r = min(radius, la / 2, lb / 2)
        start = (x + a[0] / la * r, y + a[1] / la * r)
        end = (x + b[0] / lb * r, y + b[1] / lb * r)
        for k in range(steps + 1):
            t = k / steps
            out.append(((1 - t) ** 2 * start[0] + 2 * t * (1 - t) * x + t * t * end[0],
                        (1 - t) ** 2 * start[1] + 2 * t * (1 - t) * y + t * t * end[1]))
    return out


def soft(points, radius):
    """The outline fitted to the unit box with its corners rounded `radius`, fitted again."""
    return fitted(rounded(fitted(points), radius))


def regular(corners, turn=0.0, stretch=(1.0, 1.0)):
    """The corners of a regular polygon, the first at the top (turned `turn` degrees clockwise)."""
    sx, sy = stretch
    return [(sx * math.cos(math.radians(turn - 90 + 360 * k / corners)),
             sy * math.sin(math.radians(turn - 90 + 360 * k / corners))) for k in range(corners)]


def arc(cx, cy, r, start, end, steps):
    """Points on a circle from angle `start` to `end` (degrees, clockwise on the screen), both ends in."""
    return [(cx + r * math.cos(math.radians(start + (end - start) * k / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]


def circle():
    return arc(0, 0, 0.5, 0, 360, STEPS)[:-1]


def square():
    return soft([(-1, -1), (1, -1), (1, 1), (-1, 1)], 0.14)


def triangle():
    return soft(regular(3), 0.1)


def star():
    tips = regular(5)
    inner = [(0.47 * x, 0.47 * y) for x, y in regular(5, 36)]
    return soft([p for pair in zip(tips, inner) for p in pair], 0.06)


def heart():
    """Two round lobes and a point at the bottom (the classic curve of sines)."""
    points = []
    for k in range(STEPS):
        t = 2 * math.pi * k / STEPS
        points.append((16 * math.sin(t) ** 3,
                       -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))))
    return soft(points, 0.06)


def diamond():
    """Taller than wide, so it is never mistaken for a square standing on a corner."""
    return soft(regular(4, stretch=(0.72, 1.0)), 0.08)


def hexagon():
    return soft(regular(6), 0.06)


def moon():
    """A crescent open to the right: the big circle with a smaller one taken out of its right side."""
    r, cut, offset = 1.0, 0.8, 0.5
    x = (r * r - cut * cut + offset * offset) / (2 * offset)
    tip = math.degrees(math.atan2(math.sqrt(r * r - x * x), x))
    outer = arc(0, 0, r, tip, 360 - tip, STEPS)
    inner_tip = math.degrees(math.atan2(math.sqrt(r * r - x * x), x - offset))
    inner = arc(offset, 0, cut, 360 - inner_tip, inner_tip, STEPS)
    return soft(outer + inner[1:-1], 0.06)


SHAPES = {shape.__name__: shape for shape in (circle, square, triangle, star, heart, diamond, hexagon, moon)}


def outline(name):
    """The outline of the shape called `name` (a key of SHAPES)."""
    return SHAPES[name]()


def placed(points, cx, cy, size):
    """The unit outline drawn `size` wide around (cx, cy)."""
    return [(cx + x * size, cy + y * size) for x, y in points]


def closed_path(points):
    """SVG path data of the closed outline."""
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def half(points, side):
    """The part of the closed outline left (`side` -1) or right (+1) of x = 0, closed along that line:
    the two shutters of a window of the shape."""
    inside = [side * x >= 0 for x, _ in points]
    out = []
    for i, (x, y) in enumerate(points):
        px, py = points[i - 1]
        if inside[i] != inside[i - 1]:
            t = px / (px - x)
            out.append((0.0, py + (y - py) * t))
        if inside[i]:
            out.append((x, y))
    return out


def area(points):
    """The area inside the closed outline."""
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))) / 2


def contains(points, x, y):
    """Whether (x, y) lies inside the closed outline (even-odd rule)."""
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside
