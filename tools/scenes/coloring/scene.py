"""The scene "GameColoring", one for every pack: the camera, the pack's background, the back button
and back key as the sorting scenes have them, the pot column at the right edge, the preview in the
top right corner and the game, which makes the pack's picture, its model and its pots when it starts.

The picture is centred on the game's object, left of the middle, so the pot column at the right edge
stays clear at 4:3; the preview's corner sits between the picture's top right and the pots."""

from scenes.documents import box, component, obj, sprite
from scenes.coloring import art, palette, pictures
from scenes.shared_game import shared_game_scene

NAME = "GameColoring"
GAME = "Game"
SHELF = "Shelf"
PREVIEW = "Preview"
PICTURE_AT = (-1.2, 0)
PREVIEW_AT = (3.05, 3.3)
PREVIEW_SIZE = 3.2


def packs():
    return [picture.pack for picture in art.pictures()]


def shelf():
    """The pot column; its clear picture's width places it at the right edge, the board is what shows."""
    pot = art.pot()
    return obj(SHELF, components=[
        sprite("coloring-shelf-rail", layer="Shelf", order=-2),
        component("GameShelfRight"),
    ], children=[obj("shelfSprite", at=((pot.BOARD - pot.RAIL) / 200, 0),
                     components=[sprite("coloring-shelf-board", layer="Shelf", order=-1)])])


def preview():
    """The corner frame; the game gives its outline the pack's small line art and puts the model in."""
    return obj(PREVIEW, at=PREVIEW_AT, components=[
        component("GameColoringImagePreview", outline=f"{PREVIEW}/outline", bg=f"{PREVIEW}/bg",
                  outlinePreviews=[f"{pack}-coloring-outline-preview" for pack in packs()]),
        box((PREVIEW_SIZE, PREVIEW_SIZE)),
    ], children=[
        obj("bg", components=[sprite("coloring-preview-frame", layer="Shelf", order=-20)]),
        obj("outline", components=[sprite(layer="Shelf", order=1001)]),
    ])


def game():
    return obj(GAME, at=PICTURE_AT, components=[component(
        "GameColoring",
        shelf=SHELF,
        hintActualSprite="hint-finger",
        fanFarsShort="fanfare",
        endPopUpPrefab="EndPopup",
        endBalloonsPrefab="EndBalloons",
        backgrounds=[f"game-bg-{pack}" for pack in packs()],
        preview=PREVIEW,
        palettePrefab=palette.NAME,
        colorImageSound="game-coloring-fill",
        selectColorSound="game-coloring-select",
        wrongSound="wrong",
        prefabs=[pictures.name(pack) for pack in packs()],
    )])


def coloring_scene():
    return shared_game_scene(shelf(), preview(), game())
