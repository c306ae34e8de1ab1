"""The City: a town house whose square door and three windows are the holes. The door swings open
while its piece flies in; a window's glass pane slides up and back. At the end the child who waited
by the house runs off down the street."""

from scenes.documents import component, obj, skeleton, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.slots import HOLE, HOLE_ORDER, hole_slot
from scenes.sorting import Look

DOOR, WINDOW = "SortShapesCityDoor", "SortShapesCityWindow"
PANE = Look("window", "SpriteRenderer", "sprite", "sort-shapes-{pack}-{shape}-window")


def door(name):
    """The door: shut, or swung open (hidden until a piece comes)."""
    return hole_slot(name, animation=component(
        "GameSortShapesCitySlotDoorAnimation", doorOpened=f"{name}/doorOpened", doorClosed=f"{name}/doorClosed",
        openDoor="sort-shapes-city-door-open", closeDoor="sort-shapes-city-door-close",
    ), children=[
        obj("doorClosed", components=[sprite("sort-shapes-city-door", order=HOLE_ORDER + 2)]),
        obj("doorOpened", active=False, components=[sprite("sort-shapes-city-door-open", order=HOLE_ORDER + 2)]),
    ])


def window(name):
    """A window whose pane slides up out of the way."""
    return hole_slot(name, animation=component(
        "GameSortShapesCitySlotWindowAnimation", window=f"{name}/window",
        openWindow="sort-shapes-city-window-open", closeWindow="sort-shapes-city-window-close",
    ), children=[obj("window", components=[sprite(order=HOLE_ORDER + 2)])])


CITY = Biome(
    pack="city", sky="#DCEBF1",
    scenery=(
        obj("House", at=(-1.1, -0.6), components=[sprite("sort-shapes-city-house", order=0)]),
        obj("Child", at=(-5.75, -4.45), components=[skeleton("sort-shapes/city/child", order=40, idle="idle")]),
    ),
    prefabs={DOOR: door, WINDOW: window},
    holes=(
        Hole("circle", (-3.55, -0.35), WINDOW, (HOLE, PANE)),
        Hole("square", (-1.1, -3.0), DOOR, (HOLE,)),
        Hole("star", (1.35, -0.35), WINDOW, (HOLE, PANE)),
        Hole("triangle", (-1.1, 2.25), WINDOW, (HOLE, PANE)),
    ),
    rounds=(("circle", "square", "star"), ("triangle", "circle", "square"), ("star", "triangle", "square")),
    outro=Ending("GameSortShapesCityOutro", objects={"skeleton": "Child"},
                 sounds={"soundAppear": "sort-shapes-city-appear"}),
)
