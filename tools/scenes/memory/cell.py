"""The cell template "GameMemoryCell": the faint socket "game-memory-cell" (its picture gives the cell's
size, 1.1 world units), the item under the cover, and every pack's pictures and tap sounds for the cell
to pick its own from when it starts. The cell gets its collider only when its cover is in."""

from scenes.documents import component, obj, prefab, sprite
from scenes.memory import packs

NAME = "GameMemoryCell"
PICTURE = "game-memory-cell"
COVERS = 2
ITEMS = 3


def template():
    return prefab(obj(NAME, components=[
        sprite(PICTURE, order=0),
        component(
            "GameMemoryItemPrefab",
            cover=f"{NAME}/cover",
            item=f"{NAME}/item",
            coverSprites=[f"game-memory-{pack}-cover-{n}" for pack in packs.PACKS for n in range(1, COVERS + 1)],
            itemSprites=[f"game-memory-{pack}-item-{n}" for pack in packs.PACKS for n in range(1, ITEMS + 1)],
            tapSounds=[packs.tap_sound(pack) for pack in packs.TAP_PACKS],
        ),
    ], children=[
        obj("item", components=[sprite(order=1, color=[1, 1, 1, 0])]),
        obj("cover", components=[sprite(order=2)]),
    ]))
