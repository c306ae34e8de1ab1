"""The documents every colour sorting scene has in common: the item template, the slots and items
placed in the scene, and the scene around them (camera, shelf, intro, outro and the game)."""


def item_name(kind, colour):
    """The name of an item in the scene, such as "HatRed"."""
    return kind.capitalize() + colour.capitalize()


def item_prefab(name, sound_right="right"):
    """The template of an item the shelf hands out: a collider, the dragging, and "item-1", the
    picture on the shelf layer that each item sets."""
    return {"format": 1, "root": {
        "name": name,
        "transform": {"position": [30, 0]},
        "components": [
            {"type": "BoxCollider2D", "size": [1.8, 1.8]},
            {"type": "BaseDragableObject", "soundAppear": "item-appear", "soundRight": sound_right,
             "soundGet": "get", "soundWrong": "wrong"},
        ],
        "children": [{"name": "item-1", "components": [
            {"type": "SpriteRenderer", "sortingLayerName": "Shelf", "sortingOrder": 2}]}],
    }}


def slot(prefab, name, colour, position, slot_class, identifier, overrides, children):
    """A slot of the scene: a copy of its template with the colour as its tag; `overrides` follow
    the slot class's own, `children` are the hidden counterparts of the items it takes."""
    return {
        "prefab": prefab, "name": name, "tag": colour, "transform": {"position": position},
        "overrides": [{"type": slot_class, "identifier": identifier, "gameController": "Game"}, *overrides],
        "children": children,
    }


def item(prefab, name, identifier, counterpart, right_slot, all_slots, sprite):
    """An item of the scene: a copy of its template; `counterpart` is the path of its hidden
    counterpart in the slot `right_slot`, `sprite` its picture."""
    return {
        "prefab": prefab, "name": name,
        "overrides": [
            {"type": "BaseDragableObject", "identifier": identifier, "gameController": "Game",
             "objectOnScene": counterpart, "rightSlot": right_slot, "allSlots": all_slots},
            {"object": "item-1", "type": "SpriteRenderer", "sprite": sprite},
        ],
    }


def scene(sky, slots, items, rounds, outro, outro_slots, melody, outro_sound=None):
    """The scene document: the camera on the `sky` colour, the background, the slots and items, the
    right shelf with its intro, the outro component `outro` over `outro_slots`, and the game that
    hands out `rounds` (lists of item names) to the `melody`."""
    ending = {"type": outro, "gameController": "Game", "slots": outro_slots}
    if outro_sound:
        ending["outroSound"] = outro_sound
    return {"format": 1, "objects": [
        {"name": "Main Camera", "tag": "MainCamera",
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": sky}]},
        {"prefab": "GameBackground", "name": "Background"},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        *slots,
        *items,
        {"name": "Shelf", "prefab": "RightShelf", "transform": {"position": [7.5, 0]}},
        {"name": "Intro", "components": [{"type": "RightShelfIntro", "gameController": "Game"}]},
        {"name": "RoundIntro", "components": [{"type": "RightShelfRoundIntroAnimation", "gameController": "Game"}]},
        {"name": "Outro", "components": [ending]},
        {"name": "Game", "components": [{
            "type": "DragAndDropGame",
            "ShulleRounds": True,
            "itemsForRounds": [{"items": names} for names in rounds],
            "shelf": "Shelf",
            "introAnimation": "Intro",
            "roundIntroAnimation": "RoundIntro",
            "outroAnimation": "Outro",
            "hintActualSprite": "hint-finger",
            "endPopUpPrefab": "EndPopup",
            "endBalloonsPrefab": "EndBalloons",
            "backgrounds": [melody],
        }]},
    ]}
