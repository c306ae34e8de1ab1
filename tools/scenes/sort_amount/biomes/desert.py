"""Desert: three warm rocks with one, two and three sunny hollows. The lizards and snakes of an item
hop to their hollows and bask; at the end of each round they all hop away over the dunes, so the
rocks are empty for the next."""

from functools import partial

from scenes.sort_amount.biome import SKELETON, Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look, Outro

PACK = "desert"
SLOT_CLASS = "GameSortAmoutnDesertSlot"
SPACING = 1.25   # between two hollows
BASK_Y = 0.0     # a creature's middle as it basks in its hollow, from the rock's
HEIGHT = 2.6
CREATURES = ("lizard-green", "lizard-orange", "lizard-blue", "snake-yellow", "snake-purple")


def rock(count, at):
    xs = [round((i - (count - 1) / 2) * SPACING, 3) for i in range(count)]
    return Slot(count, at, (tuple((x, BASK_Y) for x in xs),), looks=(
        Look(None, "BoxCollider2D", "size", [count * SPACING + 0.7, HEIGHT]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-desert-rock-{count}"),
    ))


SLOTS = (rock(1, (-5.4, -1.8)), rock(2, (-2.35, -1.8)), rock(3, (1.85, -1.8)))

DESERT = Biome(
    pack=PACK, sky="#DCECEA",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(2.2, HEIGHT)),
    slots=SLOTS,
    things={name: Thing(f"sort-amount/desert/{name}", shelf_scale=0.85, scale=1.05, drawn=SKELETON,
                        sprite=f"sort-amount-desert-{name}") for name in CREATURES},
    rounds=((("lizard-green", 1), ("snake-yellow", 2), ("lizard-orange", 3)),
            (("snake-purple", 1), ("lizard-blue", 2), ("lizard-green", 3)),
            (("lizard-orange", 1), ("lizard-green", 2), ("snake-yellow", 3))),
    item_sound=sound(PACK, "hop"),
    clears=True,
    round_outro=Animation("GameSortAmountDesertRoundOutro", {"slots": [slot.name for slot in SLOTS]}).component(),
    outro=Outro("RightShelfOutro"),
)
