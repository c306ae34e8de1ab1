"""The back button of the gallery and the games: the prefab "BackButton", and the canvas that puts
a copy of it over a game scene."""

from scenes.documents import component, copy, obj, override, prefab

PREFAB = "BackButton"
# In a game the button is drawn among the sprites, on the layer above the shelf's items: what the game
# lifts above them (a dragged item, the hint's finger on "Drag", the reward's shade and balloons on
# "Top") passes over it, and the reward popup and the scene transition are overlays above it all.
GAME_LAYER = "Hint"


def rect(anchor, at, size):
    """A rect transform anchored at one point of its parent."""
    return component("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), anchoredPosition=list(at),
                     sizeDelta=list(size))


def canvas_components(canvas):
    """`canvas` and a scaler that makes it 1080 units high on every screen."""
    return [
        canvas,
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
    canvas = component("Canvas", renderMode="ScreenSpaceCamera", sortingLayerName=GAME_LAYER)
    return obj("BackButtonCanvas", components=canvas_components(canvas), children=[button])
