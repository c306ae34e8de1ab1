"""A thing of the sort-by-type game drawn as one picture on one bone, brought to life by the loops of
its kind of motion: a thing on a line sways from its peg, an animal hops, a pot rocks on its foot, a
fish flips its tail, a vehicle bounces on its wheels. Every motion has "idle" (looping), "put" (once,
when the thing lands in its group and when it is tapped; it ends in the idle pose) and "out" (looping,
the happy dance at the end).

The skeleton's origin is the picture's centre, so the shelf lines it up like a plain picture; the
bone turns where the motion needs it (the peg at the top, the foot at the bottom)."""

from dataclasses import dataclass

from .files import assets, write, write_json
from .house import PLUM, UNITS
from .rig import timeline
from .svg import document, ellipse, group, num

HANG, HOP, ROCK, SWIM, DRIVE = "hang", "hop", "rock", "swim", "drive"
PIVOT_AT_TOP = {HANG}


@dataclass(frozen=True)
class Lively:
    """One thing's skeleton: its picture `image` (drawn `size` = (width, height) SVG units large) shown
    at `scale`, moving as `motion`; `pace` stretches its idle loop so neighbours don't move in step."""
    image: str
    size: tuple
    scale: float
    motion: str
    pace: float = 1.0

    @property
    def half_height(self):
        return self.size[1] / 2 / UNITS * self.scale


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
        "translate": timeline([(0, [0, 0]), (at(0.18), [0, 0], ), (at(0.45), [0, height]), (at(0.72), [0, 0]),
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
            "idle": _animation(1.6 * p, rotate=_swing(1.6 * p, 4, turns=2),
                               scale=_swing(1.6 * p, [0.03, -0.02], rest=1)),
            "put": _animation(1.0, **_hop(1.0, 0.5, lean=22)),
            "out": _animation(0.9 * p, **_hop(0.9 * p, 0.35, lean=16)),
        }
    if thing.motion == DRIVE:
        return {
            "idle": _animation(0.8 * p, translate=_swing(0.8 * p, [0, 0.025], turns=2)),
            "put": _animation(1.1, translate=timeline([(0, [0, 0]), (0.3, [-0.18, 0]), (0.7, [0.22, 0.04]),
                                                       (1.1, [0, 0])]),
                              rotate=timeline([(0, 0), (0.3, 3), (0.7, -4), (0.9, 1.5), (1.1, 0)])),
            "out": _animation(1.0 * p, translate=_swing(1.0 * p, [0.18, 0.03]),
                              rotate=_swing(1.0 * p, 3, from_peak=True)),
        }
    raise ValueError(f"{thing.image}: no motion named '{thing.motion}'")


def skeleton(thing):
    """The skeleton document: the root at the picture's centre, the bone "body" at its pivot."""
    pivot = thing.half_height if thing.motion in PIVOT_AT_TOP else -thing.half_height
    return {
        "format": 1,
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "position": [0, round(pivot, 4)]}],
        "slots": [{"name": "body", "bone": "body", "image": thing.image, "offset": [0, round(-pivot, 4)],
                   "scale": thing.scale}],
        "animations": animations(thing),
    }


def write_things(out, pack, things, scale, size=180):
    """Writes the pictures and skeletons of a biome's things under the output root `out`: `things`
    maps each thing's name to its drawing (elements in a `size` square) and its motion. A thing
    without a motion is a plain picture, drawn at the size it stands in its group (the game may
    turn it); the others are drawn whole and shown at `scale` by their skeletons. The biome's
    "sort-types-<pack>-shadow" goes with them: the soft shadow under a thing standing on the ground."""
    art = assets(out) / "art" / pack / "sort-types"
    write(art / f"sort-types-{pack}-shadow.svg", document(110, 30, [ellipse(55, 15, 52, 12, PLUM, fill_opacity=0.2)]))
    for index, (name, (elements, motion)) in enumerate(things.items()):
        picture = f"sort-types-{pack}-{name}"
        if motion is None:
            small = size * scale
            write(art / f"{picture}.svg", document(small, small, [group(elements, f"scale({num(scale)})")]))
            continue
        write(art / f"{picture}.svg", document(size, size, elements))
        thing = Lively(picture, (size, size), scale, motion, pace=1 + 0.07 * (index % 4))
        write_json(assets(out) / "skeletons" / "sort-types" / pack / f"{name}.json", skeleton(thing), 120,
                   f'"{name}", a thing of the {pack} sort-by-type game on one bone ({motion}); written by tools/art.')
