"""The shell's popups: the back-key handler's template "EscapeButtonClickHandler", the quit
confirmation "QuitGamePopup" (quit_popup.py) and the math parental gate "ParentalGateMath"
(math_gate.py)."""

from scenes.popups import back_key, math_gate, quit_popup

OWNED = ("prefabs/EscapeButtonClickHandler.json", "prefabs/QuitGamePopup.json", "prefabs/ParentalGateMath.json")


def documents():
    """Every document of the popups by its path in the assets folder."""
    return {
        "prefabs/EscapeButtonClickHandler.json": back_key.handler_prefab(),
        "prefabs/QuitGamePopup.json": quit_popup.popup_prefab(),
        "prefabs/ParentalGateMath.json": math_gate.gate_prefab(),
    }
