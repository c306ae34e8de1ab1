"""What every slot template of the shape game is made of: the drop box, the slot, and mostly the child
"hole" that shows the shape (each copy sets its picture with HOLE). A biome adds its slot animation
and the doors, shutters or lights that go with it; a biome whose holes are part of a moving picture
draws them there and gives its slots only the drop box."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.sorting import Look

SLOT_TYPE = "GameSortShapesSlot"
DROP_BOX = (2.2, 2.2)  # larger than a piece, so a piece let go near its hole falls in
HOLE_ORDER = 10        # the holes draw over the frame they sit in

# The look every copy gets: the picture of its own shape's hole.
HOLE = Look("hole", "SpriteRenderer", "sprite", "sort-shapes-{pack}-{shape}-hole")


def drop_slot(name, *, animation=None, children=()):
    """A slot template: the drop box, the slot (its `animation` component beside it, if any) and the
    biome's `children`."""
    components = [box(DROP_BOX), component(SLOT_TYPE)]
    if animation:
        components.append(animation)
    return prefab(obj(name, components=components, children=list(children)))


def hole_slot(name, *, animation=None, children=()):
    """A slot template that shows its hole: `drop_slot` with the hole under the `children`."""
    hole = obj("hole", components=[sprite(order=HOLE_ORDER)])
    return drop_slot(name, animation=animation, children=[hole, *children])
