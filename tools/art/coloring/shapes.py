"""The outlines the colouring pictures are made of, as closed lists of points in the drawing's frame
(SVG units, y growing downwards). A part's white picture, its collider and its line in the outline
all come from the same points, so they cannot drift apart."""

import math


def ellipse(cx, cy, rx, ry, angle=0, steps=72):
    """An ellipse, turned `angle` degrees about its centre."""
    a = math.radians(angle)
    points = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        x, y = rx * math.cos(t), ry * math.sin(t)
        points.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return points


def circle(cx, cy, r, steps=72):
    return ellipse(cx, cy, r, r, steps=steps)


def rounded(corners, radius, steps=6):
    """The polygon through `corners` with every corner rounded off `radius` units along its edges (a
    number, or one per corner; 0 keeps a corner sharp)."""
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(corners)
    points = []
    n = len(corners)
    for i, (x, y) in enumerate(corners):
        r = radii[i]
        if not r:
            points.append((x, y))
            continue
        px, py = corners[i - 1]
        nx, ny = corners[(i + 1) % n]
        back, ahead = math.hypot(px - x, py - y), math.hypot(nx - x, ny - y)
        cut = min(r, back / 2, ahead / 2)
        ax, ay = x + (px - x) * cut / back, y + (py - y) * cut / back
        bx, by = x + (nx - x) * cut / ahead, y + (ny - y) * cut / ahead
        for k in range(steps + 1):
            t = k / steps
            points.append(((1 - t) ** 2 * ax + 2 * (1 - t) * t * x + t * t * bx,
                           (1 - t) ** 2 * ay + 2 * (1 - t) * t * y + t * t * by))
    return points


def box(x, y, w, h, r=0):
    """A rectangle from its top-left corner, its corners rounded `r`."""
    return rounded([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)


def smooth(controls, steps=10):
    """The closed smooth curve through `controls` (a Catmull-Rom spline)."""
    n = len(controls)
    points = []
    for i in range(n):
        p0, p1, p2, p3 = controls[i - 1], controls[i], controls[(i + 1) % n], controls[(i + 2) % n]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            points.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2
                                       + (-a + 3 * b - 3 * c + d) * t3)
                                for a, b, c, d in zip(p0, p1, p2, p3)))
    return points


def arc(cx, cy, rx, ry, start, end, steps=24):
    """Points along an elliptic arc from `start` to `end` degrees (0 is to the right, 90 down)."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * k / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]


def mirrored(points, axis=0.0):
    """The points mirrored across the vertical line x = `axis`, in reverse order (same winding)."""
    return [(2 * axis - x, y) for x, y in reversed(points)]


def turned(points, angle, about):
    a = math.radians(angle)
    ox, oy = about
    return [(ox + (x - ox) * math.cos(a) - (y - oy) * math.sin(a),
             oy + (x - ox) * math.sin(a) + (y - oy) * math.cos(a)) for x, y in points]


def bounds(points):
    """(left, top, right, bottom) of the points."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def inside(point, polygon):
    """Whether `point` lies inside `polygon` (even-odd rule)."""
    x, y = point
    hit = False
    for (ax, ay), (bx, by) in zip(polygon, polygon[1:] + polygon[:1]):
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            hit = not hit
    return hit


def convex(points):
    """Whether the closed outline turns one way only (small wobbles of sampling allowed)."""
    signs = set()
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = points[i - 1], points[i], points[(i + 1) % n]
        cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx)
        if abs(cross) > 1e-3:
            signs.add(cross > 0)
    return len(signs) <= 1


def dense(points, step=6):
    """The closed outline with points added along its long edges, none more than `step` apart, so
    each stretch of it can be told covered or not."""
    out = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        count = max(1, math.ceil(math.hypot(bx - ax, by - ay) / step))
        out += [(ax + (bx - ax) * k / count, ay + (by - ay) * k / count) for k in range(count)]
    return out


def ground(tops, bottom=372, corner=30):
    """A strip of ground across the picture: its top a smooth line through `tops` (left to right),
    its bottom straight at `bottom`, the corners below rounded."""
    line = []
    for i in range(len(tops) - 1):
        p0, p1, p2 = tops[max(i - 1, 0)], tops[i], tops[i + 1]
        p3 = tops[min(i + 2, len(tops) - 1)]
        for k in range(10):
            t = k / 10
            line.append(tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t * t
                                     + (-a + 3 * b - 3 * c + d) * t ** 3) for a, b, c, d in zip(p0, p1, p2, p3)))
    line.append(tops[-1])
    (left, _), (right, _) = tops[0], tops[-1]
    return line + [
        (right, bottom - corner), *arc(right - corner, bottom - corner, corner, corner, 0, 90, 8)[1:],
        *arc(left + corner, bottom - corner, corner, corner, 90, 180, 8)]


def scalloped(cx, cy, rx, ry, bumps, depth=0.12, steps=120):
    """A round outline made of `bumps` soft bulges that meet in little dips `depth` of the way in (a
    tree's crown, a cloud)."""
    points = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        reach = 1 - depth + depth * abs(math.cos(bumps * t / 2))
        points.append((cx + rx * reach * math.cos(t), cy + ry * reach * math.sin(t)))
    return points


def flower(cx, cy, r, petals=5, steps=90):
    """A flower of round `petals` reaching `r` from (cx, cy), the first petal pointing up."""
    points = []
    for k in range(steps):
        t = 2 * math.pi * k / steps
        reach = r * (0.7 + 0.3 * math.cos(petals * (t + math.pi / 2)))
        points.append((cx + reach * math.cos(t), cy + reach * math.sin(t)))
    return points


def leg_pair(x, top, bottom):
    """Two legs side by side as one outline, joined above the knees where the body hides them."""
    knee = top + (bottom - top) * 0.36
    return rounded([(x - 46, top), (x + 62, top), (x + 58, bottom), (x + 26, bottom), (x + 14, knee), (x - 2, knee),
                    (x - 12, bottom), (x - 44, bottom)], [8, 8, 10, 10, 14, 14, 10, 10])
