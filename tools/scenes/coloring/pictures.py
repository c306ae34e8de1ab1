"""The picture templates "coloring-game-<pack>-image": the background, the parts in drawing order
(each its white picture, its collider, and a first child holding its target colour), the line art
above them and the finished picture's skeleton, which the game shows when the last part is coloured."""

from scenes.documents import component, obj, prefab, skeleton, sprite
from scenes.coloring import art

OUTLINE_ORDER = 100  # above every part
BACKGROUND_ORDER = -10


def name(pack):
    return f"coloring-game-{pack}-image"


def end_sound(pack):
    return f"game-coloring-{pack}-end"


def part(made):
    return obj(made.name, at=made.at, components=[
        sprite(made.sprite, order=made.order),
        component("PolygonCollider2D", points=made.collider),
    ], children=[obj("color", components=[component("ImageColorList", imageColor=made.colour)])])


def template(picture):
    pack = picture.pack
    return prefab(obj(name(pack), components=[
        component("GameColoringMainImagePrefab", gameColoringEnds=[end_sound(pack)]),
    ], children=[
        obj("bg", components=[sprite(f"coloring-{pack}-bg", order=BACKGROUND_ORDER)]),
        *[part(made) for made in art.parts(picture)],
        obj("outline", components=[sprite(f"coloring-{pack}-outline", order=OUTLINE_ORDER)]),
        obj("skeleton", active=False, components=[skeleton(f"coloring/{pack}/final", order=1)]),
    ]))
