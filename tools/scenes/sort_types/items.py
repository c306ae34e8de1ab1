"""The item template "SortTypesItem" and the items of a scene. An item stands in the scene at its
home place inside its group; when it starts it remembers that place and waits below the screen for
the middle shelf. Its picture "item-1" (a skeleton or a sprite, with the biome's shadow under it)
is given by each copy, since things differ in what draws them."""

from scenes.documents import box, component, copy, obj, override, prefab, skeleton, sprite
from scenes.sort_types.biome import ROCK, SKELETON, SPIN
from scenes.sorting import title

ITEM = "SortTypesItem"
COLLIDER = (1.8, 1.8)  # four of them fit the middle shelf's column
PICTURE_ORDER = 10     # at home, above the back of its group's place and below its front
TURNS = {SPIN: "GameSortTypesItemAnimation", ROCK: "GameSortTypesSeaItemAnimation"}  # what turns a picture


def item_prefab():
    return prefab(obj(ITEM, components=[
        box(COLLIDER),
        component("GameSortTypesItem", soundAppear="item-appear", soundGet="get", soundWrong="wrong"),
    ]))


def picture(biome, thing):
    """The item's "item-1": on the shelf's layer until it is sorted, then among its group's pictures;
    a skeleton idles from the start. The shadow under it shows once it lands; a thing standing in its
    group from the start has its shadow from the group instead (see `slots.slot`), as every item
    hides its own shadow when the game starts."""
    layer = "Default" if thing.installed else "Shelf"
    if thing.motion == SKELETON:
        renderer = skeleton(biome.skeleton(thing.name), layer=layer, order=PICTURE_ORDER, idle="idle")
    else:
        renderer = sprite(biome.picture(thing.name), layer=layer, order=PICTURE_ORDER)
    shadows = [shadow(biome, "shadow", thing.shadow)] if thing.shadow and not thing.installed else []
    return obj("item-1", components=[renderer], children=shadows)


def shadow(biome, name, at):
    """The biome's shadow at `at`, drawn just under the things' pictures."""
    return obj(name, at=at, components=[sprite(biome.shadow, order=PICTURE_ORDER - 1)])


def item(biome, group, thing, at):
    """A copy of the template for `thing` of `group`, standing at `at` (in its parent's space)."""
    fields = {"identifier": group.name, "rightSlot": group.slot_name, "soundRight": thing.sound or group.sound,
              "initScale": biome.init_scale}
    overrides = [override("GameSortTypesItem", fields)]
    if thing.collider:
        overrides.append(override("BoxCollider2D", {"size": list(thing.collider)}))
    direction = {} if thing.clockwise else {"clockwiseDirection": False}
    turn = [component(TURNS[thing.motion], **direction)] if thing.motion in TURNS else []
    return copy(ITEM, title(thing.name), tag="installed" if thing.installed else None, at=at, overrides=overrides,
                components=turn, children=[picture(biome, thing)])
