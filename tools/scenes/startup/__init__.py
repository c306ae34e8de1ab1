"""The start-up scene "StartUp" (scene.py) and the back button of the gallery and the games, the
prefab "BackButton" (back_button.py), which the sorting scenes place through scenes.sorting."""

from scenes.startup.back_button import PREFAB, back_button_prefab
from scenes.startup.scene import NAME, startup_scene

OWNED = (f"scenes/{NAME}.json", f"prefabs/{PREFAB}.json")


def documents():
    """Every document of the start-up package by its path in the assets folder."""
    return {f"scenes/{NAME}.json": startup_scene(), f"prefabs/{PREFAB}.json": back_button_prefab()}
