"""The back button of the gallery and the games: the prefab "BackButton", and the canvas that puts
a copy of it over a game scene."""

from scenes.documents import component, copy, obj, override, prefab

PREFAB = "BackButton"
# Above the game's sprites (an overlay canvas), below the reward popup (an overlay at 100) and the
# scene transition (9999).
GAME_CANVAS_ORDER = 50


def rect(anchor, at, size):
    """A rect transform anchored at one point of its parent."""
    return component("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), anchoredPosition=list(at),
                     sizeDelta=list(size))


def canvas_components(order):
    """An overlay canvas 1080 units high on every screen, sorted at `order`."""
    return [
        component("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
        component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1080],
                  matchWidthOrHeight=1),
    ]


def back_button_prefab():
    """The button element, 150 × 150 with its centre 110 units in from the top-left corner of the
    canvas it is placed in; it returns to the gallery unless a copy says otherwise, and the back key
    presses it."""
    return prefab(obj(PREFAB, components=[
        rect((0, 1), (110, -110), (150, 150)),
        component("Image", sprite="back-button"),
        component("Button"),
        component("BackButtonPrefab", sceneToReturn="Gallery", soundClick="click"),
        component("EscapeFunction"),
    ]))


def game_back_button():
    """The canvas of a game scene with its back button, which returns to the gallery."""
    button = copy(PREFAB, PREFAB, overrides=[override("BackButtonPrefab", {"sceneToReturn": "Gallery"})])
    return obj("BackButtonCanvas", components=canvas_components(GAME_CANVAS_ORDER), children=[button])
