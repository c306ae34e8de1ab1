"""Asia: a little two-storey house whose three windows and round door are the holes. Two paper
shutters close every opening and fold open on their outer hinges while a piece flies in; at the end
the three windows light up, one after another."""

from scenes.documents import component, obj, sprite
from scenes.sort_shapes.biome import Biome, Ending, Hole
from scenes.sort_shapes.scene import slot_name
from scenes.sort_shapes.slots import HOLE, HOLE_ORDER, hole_slot
from scenes.sorting import Look

SLOT = "SortShapesAsiaWindow"
HINGE = 0.81  # half an opening's width: where a shutter turns (the pictures' SHUTTER_REACH)
LOOKS = (
    HOLE,
    Look("leftDoor/picture", "SpriteRenderer", "sprite", "sort-shapes-{pack}-{shape}-shutter-left"),
    Look("rightDoor/picture", "SpriteRenderer", "sprite", "sort-shapes-{pack}-{shape}-shutter-right"),
    Look("light", "SpriteRenderer", "sprite", "sort-shapes-{pack}-{shape}-light"),
)
WINDOWS = ("square", "star", "heart")  # the windows that light up, in the outro's order


def shutter(name, side):
    """A shutter standing on its hinge, its picture half an opening towards the middle."""
    return obj(name, at=(side * HINGE, 0), children=[
        obj("picture", at=(-side * HINGE / 2, 0), components=[sprite(order=HOLE_ORDER + 2)]),
    ])


def window(name):
    """An opening with its two shutters, its light over them and the glow on the wall round it, both
    dark until the outro."""
    return hole_slot(name, animation=component(
        "GameSortShapesAsiaSlotAnimation", leftDoor=f"{name}/leftDoor", rightDoor=f"{name}/rightDoor",
        openWindow="sort-shapes-asia-open", closeWindow="sort-shapes-asia-close",
    ), children=[
        shutter("leftDoor", -1), shutter("rightDoor", 1),
        obj("light", active=False, components=[sprite(order=HOLE_ORDER + 3)]),
        obj("lightShadow", active=False, components=[sprite("sort-shapes-asia-glow", order=HOLE_ORDER - 1)]),
    ])


ASIA = Biome(
    pack="asia", sky="#EEF3E6",
    scenery=(obj("House", at=(-1.1, -0.5), components=[sprite("sort-shapes-asia-house", order=0)]),),
    prefabs={SLOT: window},
    holes=(
        Hole("square", (-4.0, -2.3), SLOT, LOOKS),
        Hole("circle", (-1.1, -2.55), SLOT, LOOKS),
        Hole("heart", (1.8, -2.3), SLOT, LOOKS),
        Hole("star", (-1.1, 0.85), SLOT, LOOKS),
    ),
    rounds=(("square", "circle", "star"), ("heart", "square", "circle"), ("star", "heart", "circle")),
    outro=Ending("GameSortShapesAsiaOutro", objects={
        "lights": [f"{slot_name(shape)}/light" for shape in WINDOWS],
        "lightsShadow": [f"{slot_name(shape)}/lightShadow" for shape in WINDOWS],
    }),
)
