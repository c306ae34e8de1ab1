"""The item templates of the colour game: one shared item, and variants for the biomes whose items
differ from it."""

from scenes.documents import override
from scenes.sorting import item_prefab, variant

ITEM = "SortColorsItem"


def prefabs():
    """Every item template by name."""
    return {
        ITEM: item_prefab(ITEM),
        "SortColorsArcticItem": item_prefab("SortColorsArcticItem", collider=1.7,
                                            shadow=("arctic-item-shadow", (0.12, -0.82))),
        "SortColorsJungleItem": item_prefab("SortColorsJungleItem", shadow=("jungle-item-shadow", (0.1, -0.8))),
        "SortColorsDesertItem": variant(ITEM, "SortColorsDesertItem",
                                        override("BaseDragableObject", {"soundRight": "sort-colors-desert-load"})),
        "SortColorsWildWestItem": variant(ITEM, "SortColorsWildWestItem",
                                          override("BoxCollider2D", {"size": [1.7, 1.7]})),
    }
