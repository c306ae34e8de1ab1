"""The templates and the scene of the city colour sorting game, built from the art's geometry."""

import box
from common import scene as common

SLOT_TEMPLATE = "SortColorsCitySlot"
ITEM_TEMPLATE = "SortColorsCityItem"
SCENE_NAME = "GameSortColorsCity"

# Left to right as on a traffic light; the x of each box's centre keeps the row inside the
# part of the screen every shape shows, next to the shelf.
BOXES = [("red", -4.6), ("yellow", -1.2), ("green", 2.2)]
BOX_Y = -1.8
LID_OPEN_ANGLE = 92

# Each round holds one toy of every colour, and never two of a kind.
ROUNDS = [
    {"red": "car", "yellow": "teddy", "green": "ball"},
    {"red": "ball", "yellow": "car", "green": "bus"},
    {"red": "teddy", "yellow": "bus", "green": "block"},
    {"red": "block", "yellow": "ball", "green": "teddy"},
]

# Where a toy ends up: just inside the opening, under the front rim, a little smaller and tilted.
INSIDE_PLACE = (0.15, 0.45)
INSIDE_SCALE = 0.85
INSIDE_TILTS = {"car": -8, "bus": 6, "ball": 0, "teddy": 7, "block": -5}


def toy_kinds(colour):
    return [round_[colour] for round_ in ROUNDS]


def _box_name(colour):
    return "Box" + colour.capitalize()


def _renderer(sprite, order, **extra):
    return {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Default", "sortingOrder": order, **extra}


def _slot_template():
    # Drawing order inside the box: the dark inside (5), then a toy going in (the shelf gives toys
    # order 10, or 999 after a flight back), then the front (1001) and the lid on top (1002).
    return {
        "format": 1,
        "root": {
            "name": "Box",
            "components": [
                {"type": "BoxCollider2D", "size": [2.9, 3.4], "offset": [0, 0.05]},
                {"type": "GameSortColorsCitySlot", "coverSound": "sort-colors-city-lid",
                 "coverOpened": "Box/Lid", "coverClosed": "Box/LidShut"},
            ],
            "children": [
                {"name": "Inside", "transform": {"position": list(box.INSIDE_CENTRE)},
                 "components": [_renderer("city-box-inside-red", 5)]},
                {"name": "Front",
                 "components": [{"type": "SkeletonAnimation", "skeletonData": "sort-colors/city/box-red",
                                 "animationName": "idle", "loop": True, "sortingLayerName": "Default",
                                 "sortingOrder": 1001}]},
                {"name": "LidShut", "transform": {"position": list(box.LID_HINGE)}},
                {"name": "Lid", "transform": {"position": list(box.LID_HINGE), "rotation": LID_OPEN_ANGLE},
                 "children": [{"name": "Picture", "transform": {"position": list(box.LID_CENTRE_FROM_HINGE)},
                               "components": [_renderer("city-box-lid-red", 1002)]}]},
            ],
        },
    }


def prefabs():
    return {SLOT_TEMPLATE: _slot_template(), ITEM_TEMPLATE: common.item_prefab("Item")}


def _hidden_counterpart(colour, kind):
    return {
        "name": common.item_name(kind, colour),
        "transform": {"position": list(INSIDE_PLACE)},
        "children": [{
            "name": "item-1",
            "transform": {"rotation": INSIDE_TILTS[kind], "scale": [INSIDE_SCALE, INSIDE_SCALE]},
            "components": [_renderer(f"city-{kind}-{colour}", 10, color=[1, 1, 1, 0])],
        }],
    }


def _box(colour, x):
    overrides = [
        {"object": "Inside", "type": "SpriteRenderer", "sprite": f"city-box-inside-{colour}"},
        {"object": "Front", "type": "SkeletonAnimation", "skeletonData": f"sort-colors/city/box-{colour}"},
        {"object": "Lid/Picture", "type": "SpriteRenderer", "sprite": f"city-box-lid-{colour}"},
    ]
    return common.slot(SLOT_TEMPLATE, _box_name(colour), colour, [x, BOX_Y], "GameSortColorsCitySlot",
                       identifier=colour, overrides=overrides,
                       children=[_hidden_counterpart(colour, kind) for kind in toy_kinds(colour)])


def _item(colour, kind):
    name, slot = common.item_name(kind, colour), _box_name(colour)
    return common.item(ITEM_TEMPLATE, name, identifier=kind, counterpart=f"{slot}/{name}", right_slot=slot,
                       all_slots=[_box_name(c) for c, _ in BOXES], sprite=f"city-{kind}-{colour}")


def scene():
    colours = [c for c, _ in BOXES]
    return common.scene(
        "#DCEBF1",
        slots=[_box(colour, x) for colour, x in BOXES],
        items=[_item(colour, round_[colour]) for round_ in ROUNDS for colour in colours],
        rounds=[[common.item_name(r[c], c) for c in colours] for r in ROUNDS],
        outro="GameSortColorsCityOutro", outro_slots=[_box_name(c) for c in colours], melody="game-bg-city")
