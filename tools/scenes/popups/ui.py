"""Builders for interface components (docs/engine/ui.md): rectangles, images, texts, buttons and
overlay canvases scaled to a 1080-high reference."""

from scenes.documents import component

PLUM = "#3B2D4F"  # the outline colour of the art, for texts on the light panels


def rect(size=None, at=None, *, stretch=False):
    """A rect transform centred in its parent (`at` from the centre), or filling it with `stretch`."""
    if stretch:
        return component("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    fields = {"sizeDelta": list(size)}
    if at is not None:
        fields["anchoredPosition"] = list(at)
    return component("RectTransform", **fields)


def image(sprite=None, *, color=None, catches=True):
    """An image; `catches` False lets the pointer through it."""
    fields = {"sprite": sprite} if sprite else {}
    if color is not None:
        fields["color"] = color
    if not catches:
        fields["raycastTarget"] = False
    return component("Image", **fields)


def text(size, *, alignment="MiddleCenter", color=PLUM):
    """A text without contents of its own (a component fills it in); it lets the pointer through."""
    return component("Text", fontSize=size, alignment=alignment, color=color, raycastTarget=False, richText=False)


def overlay_canvas(order):
    """An overlay canvas drawn by `order`, 1080 units high on every screen."""
    return [
        component("Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=order),
        component("CanvasScaler", uiScaleMode="ScaleWithScreenSize", referenceResolution=[1080, 1080],
                  matchWidthOrHeight=1),
    ]
