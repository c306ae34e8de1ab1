"""The scene "GameSortColorsSpace" and its two templates (a planet slot and a draggable thing)."""

import layout
import names

SLOT_PREFAB = "SortColorsSpaceSlot"
ITEM_PREFAB = "SortColorsSpaceItem"
SKY = "#1e2b5e"
COUNTERPART_ORDER = 5  # in front of the planet skeleton (order 1) while a picture lands
ROUNDS = [
    [("alien", "blue"), ("rocket", "red"), ("ufo", "yellow")],
    [("rocket", "blue"), ("ufo", "red"), ("satellite", "yellow")],
    [("satellite", "blue"), ("spaceman", "red"), ("alien", "yellow")],
    [("spaceman", "blue"), ("alien", "red"), ("rocket", "yellow")],
]


def slot_name(colour):
    return "Slot" + colour.capitalize()


def item_name(kind, colour):
    return kind.capitalize() + colour.capitalize()


def place_name(kind):
    return kind.capitalize() + "Place"


def slot_prefab():
    return {"format": 1, "root": {
        "name": SLOT_PREFAB,
        "components": [
            {"type": "BoxCollider2D", "size": [3.2, 3.4], "offset": [0, 0.3]},
            {"type": "GameSortColorsSpaceSlot", "skeleton": f"{SLOT_PREFAB}/Planet",
             "putSound": "sort-colors-space-put", "track": 3},
        ],
        "children": [{"name": "Planet", "components": [
            {"type": "SkeletonAnimation", "skeletonData": names.skeleton("blue"), "animationName": "idle", "loop": True,
             "sortingLayerName": "Default", "sortingOrder": 1}]}],
    }}


def item_prefab():
    return {"format": 1, "root": {
        "name": ITEM_PREFAB,
        "transform": {"position": [30, 0]},
        "components": [
            {"type": "BoxCollider2D", "size": [1.8, 1.8]},
            {"type": "BaseDragableObject", "soundAppear": "item-appear", "soundRight": "right", "soundGet": "get",
             "soundWrong": "wrong"},
        ],
        "children": [{"name": "item-1", "components": [
            {"type": "SpriteRenderer", "sortingLayerName": "Shelf", "sortingOrder": 2}]}],
    }}


def counterpart(kind, colour):
    place = layout.PLACES[kind]
    return {"name": place_name(kind), "children": [{
        "name": "item-1",
        "transform": {"position": [round(v, 4) for v in place["position"]], "rotation": place["rotation"],
                      "scale": [place["scale"], place["scale"]]},
        "components": [{"type": "SpriteRenderer", "sprite": names.item(kind, colour), "color": "#ffffff00",
                        "sortingLayerName": "Default", "sortingOrder": COUNTERPART_ORDER}],
    }]}


def slot(colour):
    planet = layout.PLANETS[colour]
    return {
        "prefab": SLOT_PREFAB, "name": slot_name(colour), "tag": colour,
        "transform": {"position": list(planet["position"])},
        "overrides": [
            {"type": "GameSortColorsSpaceSlot", "identifier": colour, "gameController": "Game"},
            {"object": "Planet", "type": "SkeletonAnimation", "skeletonData": names.skeleton(colour)},
        ],
        "children": [counterpart(kind, colour) for kind in planet["kinds"]],
    }


def item(kind, colour):
    return {
        "prefab": ITEM_PREFAB, "name": item_name(kind, colour),
        "overrides": [
            {"type": "BaseDragableObject", "identifier": kind, "gameController": "Game",
             "objectOnScene": f"{slot_name(colour)}/{place_name(kind)}", "rightSlot": slot_name(colour),
             "allSlots": [slot_name(c) for c in layout.PLANETS]},
            {"object": "item-1", "type": "SpriteRenderer", "sprite": names.item(kind, colour)},
        ],
    }


def scene():
    things = [pair for round_items in ROUNDS for pair in round_items]
    assert sorted(things) == sorted((k, c) for c, p in layout.PLANETS.items() for k in p["kinds"])
    return {"format": 1, "objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": SKY}]},
        {"prefab": "GameBackground", "name": "Background"},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        *[slot(colour) for colour in layout.PLANETS],
        *[item(kind, colour) for kind, colour in things],
        {"name": "Shelf", "prefab": "RightShelf", "transform": {"position": [7.5, 0]}},
        {"name": "Intro", "components": [{"type": "RightShelfIntro", "gameController": "Game"}]},
        {"name": "RoundIntro", "components": [{"type": "RightShelfRoundIntroAnimation", "gameController": "Game"}]},
        {"name": "Outro", "components": [
            {"type": "GameSortColorsSpaceOutro", "gameController": "Game",
             "slots": [slot_name(colour) for colour in layout.PLANETS], "outroSound": "sort-colors-space-outro"}]},
        {"name": "Game", "components": [{
            "type": "DragAndDropGame", "ShulleRounds": True,
            "itemsForRounds": [{"items": [item_name(k, c) for k, c in r]} for r in ROUNDS],
            "shelf": "Shelf", "introAnimation": "Intro", "roundIntroAnimation": "RoundIntro",
            "outroAnimation": "Outro", "hintActualSprite": "hint-finger", "endPopUpPrefab": "EndPopup",
            "endBalloonsPrefab": "EndBalloons", "backgrounds": ["game-bg-space"]}]},
    ]}
