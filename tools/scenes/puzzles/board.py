"""The board template "game-puzzles-board": the guide (the board's own sprite renderer, its picture
set by the game, faint until the game pulses it), the quarters "part-1" … "part-4" (each a
`DragableObject` whose start place is one of "place-1" … "place-4" beside the board), and the living
picture "skeleton", hidden until the quarters are assembled. The board lists every pack's pictures and
skeletons; the game picks the current pack's by name.

The start places stand two a side, left and right of the board, so that a 4:3 screen shows them all.
A quarter waits outside the view, where it flies in from, until its board's quarters come."""

from scenes.documents import component, obj, prefab, skeleton, sprite
from scenes.puzzles import art

NAME = "game-puzzles-board"
GAP = 0.35            # between the board and a start place, and half the gap between two places
QUARTER_ORDER = 5     # above the placed quarters (order 1), so one dropped over them shows
FLY_IN_FROM = 6       # the game starts a quarter this far further out than its place


def places():
    """The four start places (world x, y): top left, top right, bottom left, bottom right of the
    board's sides."""
    w, h = art.quarter_size()
    x, y = w + GAP + w / 2, GAP / 2 + h / 2
    return [(-x, y), (x, y), (-x, -y), (x, -y)]


def outside(place):
    return tuple(v + (FLY_IN_FROM if v >= 0 else -FLY_IN_FROM) for v in place)


def skeleton_data(picture):
    return f"{picture.skeleton_name}_SkeletonData"


def template():
    pictures = art.pictures()
    images = [f"{picture.name}-{part}" for picture in pictures for part in ("main", *art.corners())]
    quarters = [obj(f"part-{n}", at=outside(place), components=[
        sprite(order=QUARTER_ORDER),
        component("DragableObject", initObject=f"{NAME}/place-{n}"),
    ]) for n, place in enumerate(places(), start=1)]
    return prefab(obj(NAME, components=[
        sprite(color="#FFFFFF00"),
        component("GamePuzzlesPrefab", puzzlesImages=images, skeletons=[skeleton_data(p) for p in pictures]),
    ], children=[
        *[obj(f"place-{n}", at=place) for n, place in enumerate(places(), start=1)],
        *quarters,
        obj("skeleton", components=[skeleton(order=2)]),
    ]))
