"""Asia: three lacquered tea cabinets with one, two and three little doors. When an item comes the
cabinet's doors open, each teapot jumps in through its own door, and the doors shut again."""

from functools import partial

from scenes.documents import obj, sprite
from scenes.sort_amount.biome import Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look, Outro

PACK = "asia"
SLOT_CLASS = "GameSortAmountAsiaSlot"
SPACING = 1.2     # between two doors of a cabinet
DOOR_Y = -0.2     # the doors' middles, from the cabinet's
HEIGHT = 3.2
TEAPOTS = ("blue", "orange", "green", "pink", "purple")


def door(n, x):
    """The n-th door: where its teapot goes in; its child "opened" shows it standing open."""
    return obj(f"Door{n}", at=(x, DOOR_Y), children=[
        obj("opened", active=False, components=[sprite("sort-amount-asia-door-open", order=5)]),
    ])


def cabinet(count, at):
    xs = [round((i - (count - 1) / 2) * SPACING, 3) for i in range(count)]
    name = f"Slot{count}"
    return Slot(count, at, ((tuple((x, DOOR_Y) for x in xs)),), looks=(
        Look(None, "BoxCollider2D", "size", [count * SPACING + 0.8, HEIGHT]),
        Look(None, SLOT_CLASS, "shelfs", [f"{name}/Door{n}" for n in range(1, count + 1)]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-asia-cabinet-{count}"),
    ), children=tuple(door(n, x) for n, x in enumerate(xs, start=1)))


ASIA = Biome(
    pack=PACK, sky="#EEF3E6",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(2.1, HEIGHT),
                          fields={"shelfSound": sound(PACK, "door")}),
    slots=(cabinet(1, (-5.45, -1.0)), cabinet(2, (-2.4, -1.0)), cabinet(3, (1.9, -1.0))),
    things={f"teapot-{colour}": Thing(f"sort-amount-asia-teapot-{colour}", shelf_scale=0.6, scale=0.45)
            for colour in TEAPOTS},
    rounds=((("teapot-blue", 1), ("teapot-orange", 2), ("teapot-green", 3)),
            (("teapot-pink", 1), ("teapot-purple", 2), ("teapot-blue", 3)),
            (("teapot-orange", 1), ("teapot-green", 2), ("teapot-pink", 3))),
    item_sound=sound(PACK, "teapot"),
    clears=True,
    outro=Outro("RightShelfOutro"),
)
