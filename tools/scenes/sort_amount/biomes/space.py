"""Space: three rockets on their pads with one, two and three pairs of wing sockets. In the first round
the wings of an item click into the sockets a pair at a time, in the second its stars stick onto the
rocket's spots, one a pair; at the end the rockets take off one after another, each with its roar."""

from functools import partial

from scenes.documents import obj, skeleton
from scenes.sort_amount.art import layout
from scenes.sort_amount.biome import Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import slot_prefab
from scenes.sorting import Look

PACK = "space"
SLOT_CLASS = "GameSortAmountSpaceSlot"
ROCKETS = layout("space")
ROCKET = "Rocket"  # the child with the rocket's skeleton, a little small until it takes off
WING_SCALE = 0.55


def rocket(pairs, at):
    height = ROCKETS.body_height(pairs) / 100 + 0.6
    return Slot(pairs, at, (ROCKETS.sockets(pairs), ROCKETS.star_spots(pairs)), looks=(
        Look(None, "BoxCollider2D", "size", [2.6, height]),
        Look(ROCKET, "SkeletonAnimation", "skeletonData", f"sort-amount/space/rocket-{pairs}"),
    ))


SLOTS = (rocket(1, (-4.8, -1.2)), rocket(2, (-1.9, -0.7)), rocket(3, (1.2, -0.2)))

SPACE = Biome(
    pack=PACK, sky="#1E2B5E",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(2.6, 3.0),
                          fields={"skeleton": f"SortAmountSpaceSlot/{ROCKET}", "rocketSound": sound(PACK, "rocket")},
                          children=(obj(ROCKET, scale=0.92, components=[skeleton(order=1, idle="idle")]),)),
    slots=SLOTS,
    things={f"wing-{colour}": Thing(f"sort-amount-space-wing-{colour}", shelf_scale=0.45, scale=WING_SCALE,
                                    pairs=True, identifier="wing") for colour in ROCKETS.WING_KINDS}
    | {"star": Thing("sort-amount-space-star", shelf_scale=0.6, scale=0.5)},
    rounds=((("wing-blue", 1), ("wing-red", 2), ("wing-yellow", 3)), (("star", 1), ("star", 2), ("star", 3))),
    shuffle_rounds=False,
    item_sound=sound(PACK, "right"),
    picture_order=5,
    outro=Animation("GameSortAmountSpaceOutro", {"slots": [slot.name for slot in SLOTS]}),
)
