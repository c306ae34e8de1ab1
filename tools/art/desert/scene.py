"""The scene "GameSortColorsDesert" and its two templates: three camels, one per colour, and the
twelve loads the shelf hands out in four rounds."""

from background import SKY
from common import scene as common
from layout import LOADS, PLACES, to_world

SLOT_PREFAB = "SortColorsDesertSlot"
ITEM_PREFAB = "SortColorsDesertItem"

# The camels from left to right (red and green kept apart), and where each stands.
CAMELS = [("red", -4.55), ("yellow", -1.3), ("green", 1.95)]
CAMEL_Y = -0.25

# Every round hands one load to each camel; the first round is three hats, to sort by colour alone.
ROUNDS = [
    [("hat", "red"), ("hat", "yellow"), ("hat", "green")],
    [("rug", "red"), ("rug", "yellow"), ("bag", "green")],
    [("apples", "red"), ("basket", "yellow"), ("apples", "green")],
    [("bag", "red"), ("bag", "yellow"), ("basket", "green")],
]

PLACEHOLDER_ORDER = 5


def slot_name(colour):
    return "Camel" + colour.capitalize()


def skeleton_name(colour):
    return f"sort-colors/desert/camel-{colour}"


def slot_prefab():
    return {"format": 1, "root": {
        "name": SLOT_PREFAB,
        "components": [
            {"type": "BoxCollider2D", "offset": [0.15, 0.25], "size": [3.0, 4.0]},
            {"type": "GameSortColorsDesertSlot", "skeleton": f"{SLOT_PREFAB}/Camel"},
        ],
        "children": [{"name": "Camel", "components": [
            {"type": "SkeletonAnimation", "skeletonData": skeleton_name("red"),
             "sortingLayerName": "Default", "sortingOrder": 0}]}],
    }}


def item_prefab():
    return common.item_prefab(ITEM_PREFAB, "sort-colors-desert-load")


def _placeholder(load, colour):
    """The hidden picture inside the camel's slot where the load ends up."""
    place = PLACES[load]
    transform = {"position": list(to_world(place.at)), "scale": [place.scale, place.scale]}
    if place.turn:
        transform["rotation"] = place.turn
    return {"name": load, "children": [{
        "name": "item-1", "transform": transform,
        "components": [{"type": "SpriteRenderer", "sprite": f"desert-{load}-{colour}", "color": [1, 1, 1, 0],
                        "sortingLayerName": "Default", "sortingOrder": PLACEHOLDER_ORDER}]}]}


def _camel(colour, x):
    name = slot_name(colour)
    camel = {"object": "Camel", "type": "SkeletonAnimation", "skeletonData": skeleton_name(colour)}
    return common.slot(SLOT_PREFAB, name, colour, [x, CAMEL_Y], "GameSortColorsDesertSlot", identifier=name,
                       overrides=[camel], children=[_placeholder(load, colour) for load in LOADS[colour]])


def _item(load, colour):
    return common.item(ITEM_PREFAB, common.item_name(load, colour), identifier=load,
                       counterpart=f"{slot_name(colour)}/{load}", right_slot=slot_name(colour),
                       all_slots=[slot_name(c) for c, _ in CAMELS], sprite=f"desert-{load}-{colour}")


def scene():
    return common.scene(
        SKY,
        slots=[_camel(colour, x) for colour, x in CAMELS],
        items=[_item(load, colour) for round_items in ROUNDS for load, colour in round_items],
        rounds=[[common.item_name(load, colour) for load, colour in r] for r in ROUNDS],
        outro="GameSortColorsDesertOutro", outro_slots=[slot_name(c) for c, _ in CAMELS],
        melody="game-bg-desert", outro_sound="sort-colors-desert-outro")
