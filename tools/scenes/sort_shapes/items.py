"""The shape game's one item template: a piece on the shelf, taken by its collider, with the
dragging sounds; each piece sets its picture. A piece flies into its hole and vanishes there, so it
has no counterpart in the scene."""

from scenes.sorting import item_prefab

ITEM = "SortShapesItem"


def prefabs():
    return {ITEM: item_prefab(ITEM)}
