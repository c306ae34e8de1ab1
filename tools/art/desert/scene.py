"""The scene "GameSortColorsDesert" and its two templates: three camels, one per colour, and the
twelve loads the shelf hands out in four rounds."""

from background import SKY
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


def item_name(load, colour):
    return load.capitalize() + colour.capitalize()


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
    return {"format": 1, "root": {
        "name": ITEM_PREFAB,
        "transform": {"position": [30, 0]},
        "components": [
            {"type": "BoxCollider2D", "size": [1.8, 1.8]},
            {"type": "BaseDragableObject", "soundAppear": "item-appear", "soundRight": "sort-colors-desert-load",
             "soundGet": "get", "soundWrong": "wrong"},
        ],
        "children": [{"name": "item-1", "components": [
            {"type": "SpriteRenderer", "sortingLayerName": "Shelf", "sortingOrder": 2}]}],
    }}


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
    return {
        "prefab": SLOT_PREFAB, "name": name, "tag": colour, "transform": {"position": [x, CAMEL_Y]},
        "overrides": [
            {"type": "GameSortColorsDesertSlot", "identifier": name, "gameController": "Game"},
            {"object": "Camel", "type": "SkeletonAnimation", "skeletonData": skeleton_name(colour)},
        ],
        "children": [_placeholder(load, colour) for load in LOADS[colour]],
    }


def _item(load, colour):
    return {
        "prefab": ITEM_PREFAB, "name": item_name(load, colour),
        "overrides": [
            {"type": "BaseDragableObject", "identifier": load, "gameController": "Game",
             "objectOnScene": f"{slot_name(colour)}/{load}", "rightSlot": slot_name(colour),
             "allSlots": [slot_name(c) for c, _ in CAMELS]},
            {"object": "item-1", "type": "SpriteRenderer", "sprite": f"desert-{load}-{colour}"},
        ],
    }


def scene():
    objects = [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": SKY}]},
        {"prefab": "GameBackground", "name": "Background"},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        *[_camel(colour, x) for colour, x in CAMELS],
        *[_item(load, colour) for round_items in ROUNDS for load, colour in round_items],
        {"name": "Shelf", "prefab": "RightShelf", "transform": {"position": [7.5, 0]}},
        {"name": "Intro", "components": [{"type": "RightShelfIntro", "gameController": "Game"}]},
        {"name": "RoundIntro", "components": [{"type": "RightShelfRoundIntroAnimation", "gameController": "Game"}]},
        {"name": "Outro", "components": [{"type": "GameSortColorsDesertOutro", "gameController": "Game",
                                          "slots": [slot_name(c) for c, _ in CAMELS],
                                          "outroSound": "sort-colors-desert-outro"}]},
        {"name": "Game", "components": [{
            "type": "DragAndDropGame",
            "ShulleRounds": True,
            "itemsForRounds": [{"items": [item_name(load, colour) for load, colour in r]} for r in ROUNDS],
            "shelf": "Shelf",
            "introAnimation": "Intro",
            "roundIntroAnimation": "RoundIntro",
            "outroAnimation": "Outro",
            "hintActualSprite": "hint-finger",
            "endPopUpPrefab": "EndPopup",
            "endBalloonsPrefab": "EndBalloons",
            "backgrounds": ["game-bg-desert"],
        }]},
    ]
    return {"format": 1, "objects": objects}
