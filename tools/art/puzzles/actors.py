"""The biome's things brought into a card's window as actors of a puzzle picture: each one a part on a
bone of its own, drawn by its biome (through the gallery's things, all in one 180 x 180 box), with a
loop of its own for the living picture:

- "hop": jumps on the spot, squashing on landing (the bone at its feet);
- "rock": rocks from side to side on its foot;
- "hang": swings from a point above it;
- "float": drifts up and down, turning a little.

Every loop fits its picture's loop a whole number of times, so the picture loops without a seam."""

from dataclasses import dataclass

from common.rig import Part, cycle, wave
from common.svg import group, num

from gallery.things import BOX, thing


@dataclass(frozen=True)
class Actor:
    """The thing `kind` in `colour` standing on (x, ground) of the card's frame, `size` units across,
    moving as `motion`; `phase` (0 to 1) shifts its loop against its neighbours'."""
    kind: str
    colour: str
    x: float
    ground: float
    size: float
    motion: str
    phase: float = 0.0

    @property
    def scale(self):
        return self.size / BOX

    @property
    def centre(self):
        return (self.x, self.ground - self.size / 2)


MARGIN = 8  # room round a thing for its outline


def part(pack, actor, name):
    """The actor's part: its picture cropped round it, its bone where its motion turns it."""
    cx, cy = actor.centre
    half = actor.size / 2
    drawn = group(thing(pack, actor.kind, actor.colour),
                  f"translate({num(cx - half)} {num(cy - half)}) scale({num(actor.scale, 4)})")
    pivot = (cx, cy - half) if actor.motion == "hang" else (cx, actor.ground)
    return Part(name, [drawn], (cx - half - MARGIN, cy - half - MARGIN, actor.size + 2 * MARGIN,
                                actor.size + 2 * MARGIN), pivot=pivot)


def _repeated(points, turns):
    """(share, value) points of one turn laid `turns` times over a loop."""
    return [((turn + share) / turns, value) for turn in range(turns) for share, value in points
            if turn == turns - 1 or share < 1]


def keys(actor, duration):
    """The bone keys of the actor's loop in a picture whose loop lasts `duration` seconds."""
    height = actor.size / 100  # skeleton units: the higher, the bigger the thing
    if actor.motion == "hop":
        turns = max(1, round(duration / 0.9))
        lift = [(0, [0, 0]), (0.2, [0, 0]), (0.5, [0, height * 0.45]), (0.8, [0, 0]), (1, [0, 0])]
        squash = [(0, [1, 1]), (0.15, [1.12, 0.88]), (0.3, [0.94, 1.08]), (0.6, [1, 1]), (0.82, [1.1, 0.9]),
                  (1, [1, 1])]
        return {"translate": cycle(duration, actor.phase, _repeated(lift, turns)),
                "scale": cycle(duration, actor.phase, _repeated(squash, turns))}
    if actor.motion == "rock":
        return {"rotate": wave(duration, 9, max(1, round(duration / 1.2)), actor.phase)}
    if actor.motion == "hang":
        return {"rotate": wave(duration, 14, max(1, round(duration / 1.5)), actor.phase)}
    if actor.motion == "float":
        turns = max(1, round(duration / 1.6))
        return {"translate": wave(duration, [0, height * 0.2], turns, actor.phase),
                "rotate": wave(duration, 6, turns, actor.phase + 0.25)}
    raise ValueError(f"{actor.kind}: no motion named '{actor.motion}'")
