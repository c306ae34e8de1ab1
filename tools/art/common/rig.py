"""A skeleton drawn as one picture and cut into parts: each part is a picture of its own on a bone of
its own, and the skeleton's bones and slots follow from where the parts were drawn.

Every part is drawn in the drawing's frame (SVG units, y growing downwards; the frame's origin is the
skeleton's origin) or, when it is `at` somewhere, around its own origin and then moved there (so that
two parts can share one picture). A part's `box` (x, y, width, height, in the part's own frame) crops
it into its picture; its `pivot` is where its bone turns (the box's centre unless given).
"""

import math
from dataclasses import dataclass, field

from .house import UNITS
from .svg import document, group, num

EASE = "inOutSine"


@dataclass
class Part:
    """One bone, with the picture `image` (cropped from `elements` by `box`) drawn on it; a part with
    no elements is a bone alone (a handle that moves the parts hung on it) turning at `pivot`."""
    name: str
    elements: list = None
    box: tuple = ()
    pivot: tuple = None
    parent: str = "root"
    at: tuple = (0, 0)
    image: str = ""
    color: str = ""
    extra: dict = field(default_factory=dict)  # more members of the bone (its setup rotation, scale)

    def turning_point(self):
        """The pivot in the drawing's frame."""
        if self.pivot is not None:
            px, py = self.pivot
        else:
            x, y, w, h = self.box
            px, py = x + w / 2, y + h / 2
        return px + self.at[0], py + self.at[1]


def around(cx, cy, half):
    """The square box reaching `half` from (cx, cy) on every side."""
    return (cx - half, cy - half, 2 * half, 2 * half)


def hung_on(parts, name):
    """The parts with pictures hung on the bone `name`, directly or not, in the order of `parts`."""
    by_name = {part.name: part for part in parts}

    def below(part):
        while part.parent != "root":
            if part.parent == name:
                return True
            part = by_name[part.parent]
        return False

    return [part for part in parts if part.elements is not None and below(part)]


def together(parts):
    """The elements of `parts` drawn in place, back to front, and the box round all of them (each part
    in its setup place, bones' own setup turns and scales left out)."""
    elements, boxes = [], []
    for part in parts:
        x, y, w, h = part.box
        dx, dy = part.at
        elements.append(group(part.elements, f"translate({num(dx)} {num(dy)})") if (dx, dy) != (0, 0)
                        else group(part.elements))
        boxes.append((x + dx, y + dy, x + dx + w, y + dy + h))
    left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
    return elements, (left, top, max(b[2] for b in boxes) - left, max(b[3] for b in boxes) - top)


def units(dx, dy):
    """An offset of the drawing (SVG units, y down) in skeleton units (y up)."""
    return [round(dx / UNITS, 4), round(-dy / UNITS, 4)]


def _ordered(parts):
    """The parts with every parent before its children, otherwise in the given order."""
    by_name = {part.name: part for part in parts}
    done, out = {"root"}, []

    def visit(part, seen=()):
        if part.name in done:
            return
        if part.name in seen:
            raise ValueError(f"bone '{part.name}' hangs on itself")
        if part.parent not in by_name and part.parent != "root":
            raise ValueError(f"bone '{part.name}' hangs on '{part.parent}', which is no part")
        if part.parent != "root":
            visit(by_name[part.parent], (*seen, part.name))
        done.add(part.name)
        out.append(part)

    for part in parts:
        visit(part)
    return out


def bones(parts):
    """The bones: a root at the origin, then one per part, placed relative to its parent's pivot."""
    by_name = {part.name: part for part in parts}
    out = [{"name": "root"}]
    for part in _ordered(parts):
        x, y = part.turning_point()
        if part.parent != "root":
            ox, oy = by_name[part.parent].turning_point()
            x, y = x - ox, y - oy
        bone = {"name": part.name, "parent": part.parent, "position": units(x, y)}
        out.append({**bone, **part.extra})
    return out


def slots(parts, prefix):
    """One slot a part with a picture, back to front in the order of `parts`."""
    out = []
    for part in parts:
        if part.elements is None:
            continue
        x, y, w, h = part.box
        px, py = part.turning_point()
        slot = {"name": part.name, "bone": part.name, "image": picture_name(part, prefix),
                "offset": units(x + w / 2 + part.at[0] - px, y + h / 2 + part.at[1] - py)}
        if part.color:
            slot["color"] = part.color
        out.append(slot)
    return out


def picture_name(part, prefix):
    return part.image or f"{prefix}-{part.name}"


def pictures(parts, prefix):
    """Picture name to SVG text, one a part with elements; parts that share a picture must draw the
    same one."""
    out = {}
    for part in parts:
        if part.elements is None:
            continue
        x, y, w, h = part.box
        text = document(w, h, part.elements, (x, y, w, h), indent="  ")
        name = picture_name(part, prefix)
        if out.get(name, text) != text:
            raise ValueError(f"parts share the picture '{name}' but draw it differently")
        out[name] = text
    return out


def skeleton(parts, prefix, animations):
    """The whole skeleton document of the parts with these animations."""
    return {"format": 1, "bones": bones(parts), "slots": slots(parts, prefix), "animations": animations}


def _rounded(value):
    return [round(v, 4) for v in value] if isinstance(value, (list, tuple)) else round(value, 4)


def timeline(pairs, curve=EASE):
    """Keys from (time, value) pairs; every key but the last travels to the next with `curve`."""
    out = []
    for i, (time, value) in enumerate(pairs):
        key = {"time": round(time, 4), "value": _rounded(value)}
        if i < len(pairs) - 1 and curve != "linear":
            key["curve"] = curve
        out.append(key)
    return out


def wave(duration, amplitude, turns=1, phase=0.0, rest=0.0, steps=16):
    """Keys of a smooth back-and-forth swing over a loop of `duration` seconds: `turns` whole swings
    of ±`amplitude` around `rest` (numbers, or lists of one per channel: [x, y] of a move or a
    scale), shifted by `phase` (a fraction of a swing). The last key repeats the first, so the loop
    joins."""
    def at(s):
        if isinstance(amplitude, (list, tuple)):
            rests = rest if isinstance(rest, (list, tuple)) else [rest] * len(amplitude)
            return [r + a * s for r, a in zip(rests, amplitude)]
        return rest + amplitude * s

    count = turns * steps
    return timeline([(duration * i / count, at(math.sin(2 * math.pi * (i / steps + phase))))
                     for i in range(count + 1)], "linear")


def _between(a, b, t):
    if isinstance(a, (list, tuple)):
        return [x + (y - x) * t for x, y in zip(a, b)]
    return a + (b - a) * t


def cycle(duration, phase, points):
    """Linear keys of something that goes once through `points` ((share, value) pairs, the shares from 0
    to 1) in every loop of `duration` seconds, starting `phase` of the way through: the end jumps back
    to the start where the shares wrap, so values at 0 and 1 should look alike (a bubble faded out)."""
    def value_at(share):
        for (u0, v0), (u1, v1) in zip(points, points[1:]):
            if u0 <= share <= u1:
                return _between(v0, v1, (share - u0) / (u1 - u0) if u1 > u0 else 0)
        return points[-1][1]

    wrap = ((-phase) % 1) * duration
    keys = [(((u - phase) % 1) * duration, v) for u, v in points if 0 < u < 1]
    if 0 < wrap < duration:
        keys += [(0, value_at(phase)), (wrap - 0.001, points[-1][1]), (wrap, points[0][1]),
                 (duration, value_at(phase))]
    else:
        keys += [(0, points[0][1]), (duration, points[-1][1])]
    keys.sort(key=lambda key: key[0])
    return timeline([key for i, key in enumerate(keys) if i == 0 or key[0] > keys[i - 1][0] + 1e-6], "linear")


def blink(duration, at, length=0.14):
    """Scale keys of an eye that shuts once, at `at` seconds, in a loop of `duration`."""
    return timeline([(0, 1), (at, 1), (at + length / 2, [1, 0.1]), (at + length, 1), (duration, 1)], "linear")


def scaled(parts, factor):
    """The parts drawn `factor` times as large (their pictures, boxes, pivots and places), so a
    skeleton shown at another size than its drawing keeps crisp pictures instead of scaled ones."""
    def times(point):
        return None if point is None else tuple(v * factor for v in point)

    return [Part(part.name, None if part.elements is None else [group(part.elements, f"scale({num(factor, 4)})")],
                 times(part.box) if part.box else part.box, times(part.pivot), part.parent, times(part.at),
                 part.image, part.color, dict(part.extra))
            for part in parts]
