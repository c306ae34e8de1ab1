"""What every amount slot template is made of: the collider the items are dropped into, the biome's
slot component with its scene fields, and the pictures every copy shares. The copies give what
differs by amount (the picture of one, two or three places, the collider's size)."""

from scenes.documents import box, component, obj, prefab, sprite

BODY = "Body"  # the child that shows the slot's picture


def slot_prefab(name, slot_class, *, collider, body_order=0, fields=None, children=()):
    """A slot template: its collider, `slot_class` with `fields`, the picture `BODY` (set by each copy)
    and `children`."""
    return prefab(obj(name, components=[
        box(collider),
        component(slot_class, **(fields or {})),
    ], children=[obj(BODY, components=[sprite(order=body_order)]), *children]))
