"""The scene "GameSortColorsSpace" and its two templates (a planet slot and a draggable thing)."""

import layout
import names
from common import scene as common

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
    return common.item_prefab(ITEM_PREFAB)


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
    skeleton = {"object": "Planet", "type": "SkeletonAnimation", "skeletonData": names.skeleton(colour)}
    return common.slot(SLOT_PREFAB, slot_name(colour), colour, list(planet["position"]), "GameSortColorsSpaceSlot",
                       identifier=colour, overrides=[skeleton],
                       children=[counterpart(kind, colour) for kind in planet["kinds"]])


def item(kind, colour):
    return common.item(ITEM_PREFAB, common.item_name(kind, colour), identifier=kind,
                       counterpart=f"{slot_name(colour)}/{place_name(kind)}", right_slot=slot_name(colour),
                       all_slots=[slot_name(c) for c in layout.PLANETS], sprite=names.item(kind, colour))


def scene():
    things = [pair for round_items in ROUNDS for pair in round_items]
    assert sorted(things) == sorted((k, c) for c, p in layout.PLANETS.items() for k in p["kinds"])
    return common.scene(
        SKY,
        slots=[slot(colour) for colour in layout.PLANETS],
        items=[item(kind, colour) for kind, colour in things],
        rounds=[[common.item_name(k, c) for k, c in r] for r in ROUNDS],
        outro="GameSortColorsSpaceOutro", outro_slots=[slot_name(colour) for colour in layout.PLANETS],
        melody="game-bg-space", outro_sound="sort-colors-space-outro")
