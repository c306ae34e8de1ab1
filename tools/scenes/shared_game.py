"""What the three scenes that every pack shares ("GameColoring", "GameMemory", "GamePuzzles") have in
common: the frame of the scene around the game's own objects, and the way each reads the pictures
its art generator draws."""

import importlib
import sys
from pathlib import Path

from scenes.documents import component, copy, obj, scene
from scenes.startup.back_button import game_back_button

ART = Path(__file__).resolve().parents[1] / "art"
SKY = "#DCEFF7"


def shared_game_scene(*objects):
    """The camera, the pack's background, the event system, the back key and the back button as the
    other games have them, then `objects`."""
    return scene([
        obj("Main Camera", tag="MainCamera",
            components=[component("Camera", orthographicSize=5, backgroundColor=SKY)]),
        copy("GameBackground", "Background"),
        obj("EventSystem", components=[component("EventSystem")]),
        copy("EscapeButtonClickHandler", "EscapeButtonClickHandler"),
        game_back_button(),
        *objects,
    ])


def art_package(kind):
    """The art generator's package of `kind`, imported as the art generator imports it: from its own
    folder, put first on the path for the import only (the scene kind has the same name, and the art
    modules import the art toolkit as `common`)."""
    if kind not in sys.modules:
        sys.path.insert(0, str(ART))
        try:
            importlib.import_module(kind)
        finally:
            sys.path.remove(str(ART))
    return sys.modules[kind]
