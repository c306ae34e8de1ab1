"""Jungle: three carved racks, one, two and three pegs wide, with a leafy face on top. Each round the
things of an item fly onto the pegs of the next row down and become part of the rack's drawing;
at the end the racks dance."""

from functools import partial

from scenes.documents import obj, skeleton
from scenes.sort_amount.art import layout
from scenes.sort_amount.biome import Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import slot_prefab
from scenes.sorting import Look

PACK = "jungle"
SLOT_CLASS = "GameSortAmountJungleSlot"
RACKS = layout("jungle")
RACK = "Rack"  # the child with the rack's skeleton


def rack(pegs, at):
    rows = tuple(tuple(RACKS.peg(pegs, row, n) for n in range(1, pegs + 1)) for row in (1, 2, 3))
    return Slot(pegs, at, rows, looks=(
        Look(None, "BoxCollider2D", "size", [RACKS.board_width(pegs) / 100 + 0.2, 4.4]),
        Look(RACK, "SkeletonAnimation", "skeletonData", f"sort-amount/jungle/rack-{pegs}"),
    ))


SLOTS = (rack(1, (-5.3, -0.9)), rack(2, (-2.6, -0.9)), rack(3, (1.0, -0.9)))

JUNGLE = Biome(
    pack=PACK, sky="#CFE8C4",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(1.9, 4.4),
                          fields={"skeleton": f"SortAmountJungleSlot/{RACK}"},
                          children=(obj(RACK, components=[skeleton(order=1)]),)),
    slots=SLOTS,
    # Each thing is its own kind: the rack draws it on the drawing slots of its name.
    things={thing: Thing(RACKS.picture(thing), shelf_scale=0.5, scale=RACKS.THING_SCALE, identifier=thing)
            for thing in RACKS.THINGS},
    rounds=tuple(tuple((RACKS.RACKS[pegs][row], pegs) for pegs in (1, 2, 3)) for row in range(3)),
    item_sound=sound(PACK, "right"),
    shuffle_rounds=False,
    outro=Animation("GameSortAmountOutroAnimationJungle", {"slots": [f"{slot.name}/{RACK}" for slot in SLOTS]}),
)
