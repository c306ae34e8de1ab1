"""The quit confirmation's template "QuitGamePopup": its own overlay canvas (above every menu, below
the scene transition's cover), a blackout over the whole screen, and the panel that slides in from
below with the question and the two round buttons."""

from scenes.documents import component, obj, prefab
from scenes.popups.ui import image, overlay_canvas, rect, text

NAME = "QuitGamePopup"
SORTING_ORDER = 9000  # the transition's cover is 9999
PANEL = (1000, 620)
BUTTON = (200, 200)
PARKED_Y = -1296  # 1.2 interface heights below the centre; the popup parks itself there again
FONT_GENERAL = "Noto Sans"
FONT_THAI = "Noto Sans Thai"


def button(name, sprite, x):
    return obj(name, components=[rect(BUTTON, (x, -130)), image(sprite), component("Button")])


def popup_prefab():
    panel = obj(
        "Panel",
        components=[
            rect(PANEL, (0, PARKED_Y)),
            image("quit-popup-panel"),
            component("QuitGamePopup", acceptButton=f"{NAME}/Panel/Accept", declineButton=f"{NAME}/Panel/Decline",
                      blackout=f"{NAME}/Blackout"),
        ],
        children=[
            obj("Title", components=[rect((880, 220), (0, 130)), text(54),
                                     component("QuitGameTitle", fontGeneral=FONT_GENERAL, fontThai=FONT_THAI)]),
            button("Accept", "quit-popup-accept", -200),
            button("Decline", "quit-popup-decline", 200),
        ],
    )
    blackout = obj("Blackout", components=[rect(stretch=True), image(color=[0, 0, 0, 0], catches=False)])
    return prefab(obj(NAME, components=overlay_canvas(SORTING_ORDER), children=[blackout, panel]))
