"""A thing of the sort-by-type game drawn as one picture on one bone, brought to life by the loops of
its kind of motion: a thing on a line sways from its peg, an animal hops, a pot rocks on its foot, a
fish flips its tail, a vehicle bounces on its wheels. Every motion has "idle" (looping), "put" (once,
when the thing lands in its group and when it is tapped; it ends in the idle pose) and "out" (looping,
the happy dance at the end).

The skeleton's origin is the picture's centre, so the shelf lines it up like a plain picture; the
bone turns where the motion needs it (the peg at the top, the foot at the bottom). A thing with eyes
blinks once in every idle loop: a lid of its face's colour covers each eye for a moment."""

from dataclasses import dataclass

from .files import assets, write, write_json
from .house import PLUM, UNITS
from .rig import timeline
from .svg import document, ellipse, group, num, path

HANG, HOP, ROCK, SWIM, DRIVE = "hang", "hop", "rock", "swim", "drive"
PIVOT_AT_TOP = {HANG}


BLINK = 0.14  # how long the lids stay shut


@dataclass(frozen=True)
class Drawing:
    """A thing as its biome draws it: its `elements` (in a square of the biome's size), its `motion`
    (None: a plain picture) and its `eyes` ((x, y, radius) in the drawing), shut by lids of `lid`."""
    elements: list
    motion: str = None
    eyes: tuple = ()
    lid: str = None


@dataclass(frozen=True)
class Lively:
    """One thing's skeleton: its picture `image` (drawn `size` = (width, height) SVG units large) shown
    at `scale`, moving as `motion`; `pace` stretches its idle loop so neighbours don't move in step."""
    image: str
    size: tuple
    scale: float
    motion: str
    pace: float = 1.0
    eyes: tuple = ()
    lid_image: str = None

    @property
    def half_height(self):
        return self.size[1] / 2 / UNITS * self.scale

    def at(self, x, y):
        """A point of the drawing in skeleton units, from the picture's centre."""
        return ((x - self.size[0] / 2) / UNITS * self.scale, (self.size[1] / 2 - y) / UNITS * self.scale)


def _swing(duration, amplitude, turns=1, rest=0.0, from_peak=False):
    """Keys of a sine swing of ±`amplitude` around `rest` (numbers, or lists of one per channel),
    `turns` times in `duration` seconds, exact between its few keys: a quarter of a sine is an in- or
    out-sine ease and half a swing an in-out one. It starts at rest going up, or `from_peak`."""
    def at(share):
        if isinstance(amplitude, (list, tuple)):
            return [round(rest + a * share, 4) for a in amplitude]
        return round(rest + amplitude * share, 4)

    period = duration / turns
    keys = []
    for turn in range(turns):
        start = turn * period
        if from_peak:
            keys += [(start, 1, "inOutSine"), (start + period / 2, -1, "inOutSine")]
        else:
            keys += [(start, 0, "outSine"), (start + period / 4, 1, "inOutSine"),
                     (start + period * 3 / 4, -1, "inSine")]
    keys.append((duration, 1 if from_peak else 0, None))
    return [{"time": round(t, 4), "value": at(share), **({"curve": curve} if curve else {})}
            for t, share, curve in keys]


def _body(rotate=None, translate=None, scale=None):
    channels = {"rotate": rotate, "translate": translate, "scale": scale}
    return {"bones": {"body": {name: keys for name, keys in channels.items() if keys}}}


def _animation(duration, **channels):
    return {"duration": round(duration, 4), **_body(**channels)}


def _blink(duration):
    """Alpha keys of a lid that shuts once, past the middle of a loop of `duration` seconds."""
    shut = round(duration * 0.55, 4)
    return {"alpha": [{"time": 0, "value": 0, "curve": "stepped"}, {"time": shut, "value": 1, "curve": "stepped"},
                      {"time": round(shut + BLINK, 4), "value": 0}]}


def _settle(amplitudes, duration):
    """Keys of a swing that dies away: each value in turn, evenly spread, ending at rest."""
    values = [0, *amplitudes, 0]
    step = duration / (len(values) - 1)
    return timeline([(i * step, value) for i, value in enumerate(values)])


def _hop(duration, height, lean=0):
    """A crouch, a jump `height` high (leaning `lean` degrees on the way up), a squash on landing and
    back to rest, in `duration` seconds."""
    at = lambda share: share * duration
    return {
        "translate": timeline([(0, [0, 0]), (at(0.18), [0, 0]), (at(0.45), [0, height]), (at(0.72), [0, 0]),
                               (duration, [0, 0])]),
        "scale": timeline([(0, 1), (at(0.18), [1.14, 0.86]), (at(0.36), [0.92, 1.1]), (at(0.6), 1),
                           (at(0.76), [1.1, 0.9]), (duration, 1)]),
        "rotate": timeline([(0, 0), (at(0.3), lean), (at(0.6), -lean * 0.6), (at(0.8), 0), (duration, 0)])
        if lean else None,
    }


def animations(thing):
    """"idle", "put" and "out" of the thing's motion."""
    p = thing.pace
    if thing.motion == HANG:
        return {
            "idle": _animation(2.6 * p, rotate=_swing(2.6 * p, 3.5)),
            "put": _animation(1.4, rotate=_settle([18, -13, 8, -4], 1.4)),
            "out": _animation(1.2 * p, rotate=_swing(1.2 * p, 12)),
        }
    if thing.motion == HOP:
        return {
            "idle": _animation(2.2 * p, scale=_swing(2.2 * p, [0.025, -0.03], rest=1)),
            "put": _animation(0.9, **_hop(0.9, 0.38)),
            "out": _animation(0.8 * p, **_hop(0.8 * p, 0.3)),
        }
    if thing.motion == ROCK:
        return {
            "idle": _animation(2.4 * p, rotate=_swing(2.4 * p, 2.5)),
            "put": _animation(1.0, rotate=_settle([10, -8, 5, -2], 1.0),
                              scale=timeline([(0, 1), (0.12, [1.1, 0.9]), (0.3, 1), (1.0, 1)])),
            "out": _animation(0.9 * p, rotate=_swing(0.9 * p, 8)),
        }
    if thing.motion == SWIM:
        return {
            "idle": _animation(3.2 * p, rotate=_swing(3.2 * p, 4, turns=4),
                               scale=_swing(3.2 * p, [0.03, -0.02], rest=1, turns=2)),
            "put": _animation(1.0, **_hop(1.0, 0.5, lean=22)),
            "out": _animation(0.9 * p, **_hop(0.9 * p, 0.35, lean=16)),
        }
    if thing.motion == DRIVE:
        return {
            "idle": _animation(3.2 * p, translate=_swing(3.2 * p, [0, 0.025], turns=8)),
            "put": _animation(1.1, translate=timeline([(0, [0, 0]), (0.3, [-0.18, 0]), (0.7, [0.22, 0.04]),
                                                       (1.1, [0, 0])]),
                              rotate=timeline([(0, 0), (0.3, 3), (0.7, -4), (0.9, 1.5), (1.1, 0)])),
            "out": _animation(1.0 * p, translate=_swing(1.0 * p, [0.18, 0.03]),
                              rotate=_swing(1.0 * p, 3, from_peak=True)),
        }
    raise ValueError(f"{thing.image}: no motion named '{thing.motion}'")


def skeleton(thing):
    """The skeleton document: the root at the picture's centre, the bone "body" at its pivot, the
    picture on it and a lid over each eye (shut only while "idle" blinks)."""
    pivot = thing.half_height if thing.motion in PIVOT_AT_TOP else -thing.half_height
    lids = [f"lid-{n}" for n in range(1, len(thing.eyes) + 1)]
    slots = [{"name": "body", "bone": "body", "image": thing.image, "offset": [0, round(-pivot, 4)],
              "scale": thing.scale}]
    for lid, (x, y, _) in zip(lids, thing.eyes):
        dx, dy = thing.at(x, y)
        slots.append({"name": lid, "bone": "body", "image": thing.lid_image,
                      "offset": [round(dx, 4), round(dy - pivot, 4)], "scale": thing.scale, "color": "#ffffff00"})
    made = animations(thing)
    if lids:
        made["idle"]["slots"] = {lid: _blink(made["idle"]["duration"]) for lid in lids}
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, round(pivot, 4)]}]
    return {"format": 1, "bones": bones, "slots": slots, "animations": made}


def lid_picture(radius, colour):
    """A shut eye: a lid of `colour` a little larger than the eye, its lashes' line across it."""
    r = radius + 2
    return document(2 * r + 8, 2 * r + 8, [
        ellipse(r + 4, r + 4, r, r, colour, PLUM, 4),
        path(f"M{num(r + 4 - radius * 0.7)} {num(r + 4)} Q{num(r + 4)} {num(r + 4 + radius * 0.6)} "
             f"{num(r + 4 + radius * 0.7)} {num(r + 4)}", stroke=PLUM, width=4),
    ])


def write_things(out, pack, things, scale, size=180):
    """Writes the pictures and skeletons of a biome's things under the output root `out`: `things`
    maps each thing's name to its `Drawing` (elements in a `size` square). A thing
    without a motion is a plain picture, drawn at the size it stands in its group (the game may
    turn it); the others are drawn whole and shown at `scale` by their skeletons. The biome's
    "sort-types-<pack>-shadow" goes with them: the soft shadow under a thing standing on the ground."""
    art = assets(out) / "art" / pack / "sort-types"
    write(art / f"sort-types-{pack}-shadow.svg", document(110, 30, [ellipse(55, 15, 52, 12, PLUM, fill_opacity=0.2)]))
    for index, (name, drawing) in enumerate(things.items()):
        picture = f"sort-types-{pack}-{name}"
        if drawing.motion is None:
            small = size * scale
            write(art / f"{picture}.svg", document(small, small, [group(drawing.elements, f"scale({num(scale)})")]))
            continue
        write(art / f"{picture}.svg", document(size, size, drawing.elements))
        lid = f"{picture}-lid" if drawing.eyes else None
        if lid:
            write(art / f"{lid}.svg", lid_picture(drawing.eyes[0][2], drawing.lid))
        thing = Lively(picture, (size, size), scale, drawing.motion, 1 + 0.07 * (index % 4), drawing.eyes, lid)
        write_json(assets(out) / "skeletons" / "sort-types" / pack / f"{name}.json", skeleton(thing), 120,
                   f'"{name}", a thing of the {pack} sort-by-type game on one bone ({drawing.motion}); '
                   "written by tools/art.")
