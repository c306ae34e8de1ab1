"""A colouring picture as the pack modules describe it, and what follows from it: the parts (each
piece of colour with its white picture, its place, its collider and its drawing order), the line art
over them, and the skeleton that draws the finished picture in the same places.

A picture is drawn in an 800 x 760 frame centred on its origin (SVG units, y down). Its pieces hang on
bones: the bones' pieces, in the order of the bones, are the parts in drawing order, and each bone
is one picture of the skeleton, turning at its pivot."""

from dataclasses import dataclass

from common.house import UNITS
from common.svg import polyline

from . import regions, shapes

WIDTH, HEIGHT = 800, 760
LINE = 7  # the line art's width: a little stronger than the house outline, for parts still white


@dataclass(frozen=True)
class Piece:
    """One part to colour: its outline points and its target colour (a name of the colour table)."""
    name: str
    shape: list
    colour: str


@dataclass
class Bone:
    """A bone of the finished picture with the pieces it carries. `lines(width)` draws the line art
    that belongs on them besides their outlines (eyes, seams), in the outline and in the skeleton;
    `paint()` the coloured details only the finished picture shows; `reach` is how far, in SVG
    units, those drawings stray beyond the pieces; `eyes` (`faces.Eye`) blink in the finished
    picture."""
    name: str
    pivot: tuple
    pieces: list
    parent: str = "root"
    lines: object = None
    paint: object = None
    reach: float = 0
    eyes: tuple = ()


@dataclass
class Picture:
    pack: str
    bones: list
    backdrop: list        # the elements of the picture's own background, in the frame
    out: dict             # the finished picture's looping animation


@dataclass(frozen=True)
class Part:
    """A part as the picture template places it: `at` in world units from the picture's origin,
    its white picture cropped to `box` (drawing frame) centred on `at`, `collider` the outline of
    where it shows, in world units about `at`, and `order` its place in the drawing order."""
    name: str
    colour: str
    sprite: str
    at: tuple
    box: tuple
    collider: list
    order: int
    piece: Piece


def pieces(picture):
    return [piece for bone in picture.bones for piece in bone.pieces]


def world(x, y):
    """A point of the drawing frame in world units (y up)."""
    return round(x / UNITS, 4), round(-y / UNITS, 4)


_MADE = {}


def _parts(picture):
    grid = regions.Grid(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
    drawn = pieces(picture)
    for number, piece in enumerate(drawn, start=1):
        grid.lay(number, piece.shape)
    made = []
    for number, piece in enumerate(drawn, start=1):
        left, top, right, bottom = shapes.bounds(piece.shape)
        shown = regions.visible(grid, number, ((left + right) / 2, (top + bottom) / 2))
        if shown is None:
            raise ValueError(f"{picture.pack}: the part '{piece.name}' is hidden under the others")
        outline, (ax, ay) = shown
        half_w = max(ax - left, right - ax) + LINE
        half_h = max(ay - top, bottom - ay) + LINE
        cx, cy = world(ax, ay)
        made.append(Part(
            name=piece.name, colour=piece.colour, sprite=f"coloring-{picture.pack}-{piece.name}", at=(cx, cy),
            box=(ax - half_w, ay - half_h, 2 * half_w, 2 * half_h),
            collider=[[round((x - ax) / UNITS, 3), round((ay - y) / UNITS, 3)] for x, y in outline],
            order=number, piece=piece))
    return made


def parts(picture):
    """The parts of `picture` in drawing order (worked out once per picture)."""
    if id(picture) not in _MADE:
        _MADE[id(picture)] = (picture, _parts(picture))
    return _MADE[id(picture)][1]


def closed(points):
    return polyline(points, 1) + " Z"


def _edge(shown, hidden, later):
    """The point between a shown and a hidden point of an outline where a later piece's edge crosses
    it, found by halving: a run of line art ends there, not under the piece that covers it."""
    for _ in range(12):
        middle = ((shown[0] + hidden[0]) / 2, (shown[1] + hidden[1]) / 2)
        if any(shapes.inside(middle, shape) for shape in later):
            hidden = middle
        else:
            shown = middle
    return shown


def visible_runs(picture):
    """For every piece, the stretches of its outline that no later piece covers: the whole closed
    outline as one path, or the open runs between the covered stretches, each ending where a later
    piece's edge crosses it."""
    drawn = pieces(picture)
    runs = []
    for k, piece in enumerate(drawn):
        later = [p.shape for p in drawn[k + 1:]]
        outline = shapes.dense(piece.shape)
        shown = [not any(shapes.inside(point, shape) for shape in later) for point in outline]
        if all(shown):
            runs.append(closed(piece.shape))
            continue
        n = len(outline)
        start = shown.index(False)
        run = []
        for step in range(1, n + 1):
            i = (start + step) % n
            if shown[i]:
                if not run:
                    run.append(_edge(outline[i], outline[i - 1], later))
                run.append(outline[i])
            elif run:
                run.append(_edge(outline[i - 1], outline[i], later))
                runs.append(polyline(run, 1))
                run = []
        if run:
            runs.append(polyline(run, 1))
    return runs
