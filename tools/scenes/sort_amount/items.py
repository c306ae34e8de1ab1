"""The item template "SortAmountItem" and the items of a scene. An item is one, two or three things
close together, its pictures "item-1" to "item-3", taken by one collider; each copy gives its own
pictures, since the things and their number differ."""

from scenes.documents import box, component, copy, obj, override, prefab, skeleton, sprite
from scenes.sort_amount.biome import SKELETON, item_name

ITEM = "SortAmountItem"
COLLIDER = (2.1, 2.1)  # three of them stand in the right-hand shelf's column at once
# Where the things of an item stand on the shelf, by their number (the item's own units).
SHELF_PLACES = {
    1: ((0, 0),),
    2: ((-0.46, 0.14), (0.46, -0.14)),
    3: ((-0.5, -0.42), (0.5, -0.42), (0, 0.44)),
}
# Things that come in pairs (wings): the two of a pair side by side, the pairs one above another.
PAIR_PLACES = {
    1: ((-0.36, 0), (0.36, 0)),
    2: ((-0.36, 0.36), (0.36, 0.36), (-0.36, -0.36), (0.36, -0.36)),
    3: ((-0.36, 0.62), (0.36, 0.62), (-0.36, 0), (0.36, 0), (-0.36, -0.62), (0.36, -0.62)),
}


def item_prefab():
    return prefab(obj(ITEM, at=(30, 0), components=[
        box(COLLIDER),
        component("BaseDragableObject", soundAppear="item-appear", soundGet="get", soundWrong="wrong"),
    ]))


def picture(biome, thing, n, at):
    """The item's n-th thing: on the shelf's layer until it is taken; a skeleton idles from the start.
    Its shadow, if the thing has one, shows only once the thing lies in its slot."""
    layer = "Shelf"
    if thing.drawn == SKELETON:
        renderer = skeleton(thing.picture, layer=layer, order=biome.picture_order, idle="idle")
    else:
        renderer = sprite(thing.picture, layer=layer, order=biome.picture_order)
    shadows = []
    if thing.shadow:
        shadows = [obj("shadow", at=thing.shadow[1], components=[sprite(thing.shadow[0], order=biome.picture_order - 1)])]
    return obj(f"item-{n}", at=at, scale=thing.shelf_scale, components=[renderer], children=shadows)


def item(biome, kind, count, slot_name, place_name):
    thing = biome.things[kind]
    dragging = {"identifier": thing.identifier or biome.identifier, "objectOnScene": f"{slot_name}/{place_name}",
                "rightSlot": slot_name, "soundRight": biome.item_sound}
    return copy(ITEM, item_name(kind, count), overrides=[override("BaseDragableObject", dragging)],
                children=[picture(biome, thing, n, at)
                          for n, at in enumerate((PAIR_PLACES if thing.pairs else SHELF_PLACES)[count], start=1)])
