"""The paint pot "GameColoringPalette": the tin (whose height spaces the pots on the shelf), the paint
the game tints with the pot's colour, a glint over the paint, the colour's mark on the paint's label
(the game picks it from `marks` by the colour's name) and the ring shown while the pot is in use,
with the collider a finger picks it by."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.coloring import art

NAME = "GameColoringPalette"
LAYER = "Shelf"


def template():
    size = art.pot().POT / 100
    marks = art.pot_marks()
    return prefab(obj(NAME, components=[
        sprite("coloring-pot", layer=LAYER, order=11),
        component("ImageColorList", imageColor="None"),
        box((size, size)),
        component(NAME, marks=[marks.name(colour) for colour in marks.colours(art.pictures())]),
    ], children=[
        obj("coloredSprite", components=[sprite("coloring-pot-paint", layer=LAYER, order=12)]),
        obj("selectedSprite", active=False, components=[sprite("coloring-pot-selected", layer=LAYER, order=10)]),
        obj("glint", components=[sprite("coloring-pot-glint", layer=LAYER, order=13)]),
        obj("mark", at=art.world(*marks.AT), components=[sprite(layer=LAYER, order=14)]),
    ]))
