"""The scene "MainMenu": the backdrop, the menu's canvas with the cards made from "MenuItem" and the
parents' button in the top-right corner, the voice of the centred card, the back key's handler, the
quit question and the parental gate."""

from scenes.documents import component, copy, obj, prefab, scene as scene_document
from scenes.shelf import shelf_button
from scenes.menus.canvas import CORNER_INSET, above_cards, backdrop, camera, event_system, rect, scroll_canvas, stretch

CARD = (620, 820)
TITLE = (560, 140)
TITLE_RISE = 300
# The card's picture: 6.0 × 6.6 skeleton units around (0, −0.6); the pivot keeps the skeleton's origin at the
# card's centre, 390 units above the picture's bottom edge.
ART = (600, 660)
ART_PIVOT = (0.5, round(390 / 660, 4))
VOICES = {"space": "voice-space", "sea": "voice-sea", "desert": "voice-desert", "artic": "voice-arctic",
          "jungle": "voice-jungle", "city": "voice-city", "west": "voice-wild-west", "asia": "voice-asia"}
MELODY = "game-bg-menu"


def card():
    """The card template: "content" (scaled and tilted as a whole) with the biome's "skeleton" and the
    "title-rect" that turns the localized "title"."""
    title = obj("title", components=[rect(TITLE), component("Image"), component("Localize")])
    title_rect = obj("title-rect", components=[rect(TITLE, at=(0, TITLE_RISE))], children=[title])
    skeleton = obj("skeleton", components=[rect(ART, pivot=ART_PIVOT), component("SkeletonGraphic")])
    content = obj("content", components=[stretch()], children=[skeleton, title_rect])
    return prefab(obj("MenuItem", components=[rect(CARD), component("MenuItemPrefab"),
                                              component("MenuItemClip", **VOICES)],
                      children=[content]))


def parents_button():
    return obj("ParentButton", components=[
        rect((150, 150), at=(-CORNER_INSET, -CORNER_INSET), anchor=(1, 1)), above_cards(),
        component("Image", sprite="parents-button"), component("Button")])


def scene():
    menu = obj("MainMenu", components=[
        *scroll_canvas(),
        component("AudioSource", playOnAwake=False),
        component("MainMenu", menuItemPrefab="MenuItem", parentButton="MainMenu/ParentButton", soundClick="click",
                  game_gb_menu=MELODY),
        component("MenuItemPlaySound", audioSource="MainMenu", delay=0, eventSystems="EventSystem"),
    ], children=[parents_button(), shelf_button("MainMenu")])
    return scene_document([
        camera(),
        event_system(),
        backdrop("Background", "menu-background"),
        menu,
        copy("EscapeButtonClickHandler", "[Escape Button Click Handler]"),
        copy("QuitGamePopup", "QuitGamePopup"),
        copy("ParentalGateMath", "ParentalGateMath"),
    ])
