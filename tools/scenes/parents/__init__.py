"""The parents' page: the scene "ParentalPage" with its two layouts (layouts.py, built of the
pieces in pieces.py), the template of one language of the language list, and the page's words in
every language we have written (texts.py), as the text table "parents-page"."""

from scenes.documents import component, obj, scene as scene_document
from scenes.documents import copy
from scenes.parents import layouts, pieces, texts

NAME = "ParentalPage"

OWNED = (f"scenes/{NAME}.json", "prefabs/ParentalPageLanguage.json", "localization/parents-page.json")


def scene():
    controller = obj(NAME, components=[component("ForParentsController", CanvasVerticalIphone=layouts.TALL,
                                                 CanvasHorizontalIpad=layouts.WIDE)])
    return scene_document([
        obj("Main Camera", tag="MainCamera",
            components=[component("Camera", orthographicSize=5, backgroundColor=layouts.BACKGROUND)]),
        obj("EventSystem", components=[component("EventSystem")]),
        layouts.wide(),
        layouts.tall(),
        controller,
        copy("EscapeButtonClickHandler", "[Escape Button Click Handler]"),
    ])


def documents():
    """Every document of the parents' page by its path in the assets folder."""
    return {
        f"scenes/{NAME}.json": scene(),
        "prefabs/ParentalPageLanguage.json": pieces.language_item(),
        "localization/parents-page.json": texts.table(),
    }
