"""What both menu scenes are made of: the camera, the interface input, the canvas of a scroll view
(1080 units high on every screen) and elements placed on it."""

from scenes.documents import component, obj, sprite

PACKS = ("space", "sea", "desert", "arctic", "jungle", "city", "wild-west", "asia")
SKY = "#CFE6EF"
# Buttons in a corner sit 110 units in from both of its edges, above every card.
CORNER_INSET = 110
BUTTON_ORDER = 3000


def camera():
    return obj("Main Camera", tag="MainCamera",
               components=[component("Camera", orthographicSize=5, backgroundColor=SKY)])


def event_system():
    return obj("EventSystem", components=[component("EventSystem")])


def scroll_canvas():
    """The canvas and scaler a scroll view sets up for itself, written out so the document shows them."""
    return [
        component("Canvas", renderMode="ScreenSpaceCamera", sortingOrder=100),
        component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1080],
                  matchWidthOrHeight=1),
    ]


def rect(size, at=(0, 0), anchor=(0.5, 0.5), pivot=None):
    """A rect transform of `size` whose pivot sits `at` from the `anchor` point of its parent."""
    fields = {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(at),
              "sizeDelta": list(size)}
    if pivot:
        fields["pivot"] = list(pivot)
    return component("RectTransform", **fields)


def stretch():
    return component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])


def above_cards():
    """A canvas of its own for a button, drawn and hit above the cards' own canvases."""
    return component("Canvas", overrideSorting=True, sortingOrder=BUTTON_ORDER)


def backdrop(name, picture, *, active=True):
    """A full-screen picture behind the canvas, drawn 24 × 10 world units around the origin."""
    return obj(name, active=active, components=[sprite(picture, layer="Background")])
