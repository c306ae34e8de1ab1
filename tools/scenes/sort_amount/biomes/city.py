"""City: three toy-shop shelves one, two and three cubbies wide. Each round the toys of an item slide
onto the next board up, each into its own cubby, and cast their shadows there."""

from functools import partial

from scenes.sort_amount.biome import Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look, Outro

PACK = "city"
SLOT_CLASS = "GameSortAmountCitySlot"
COLUMN = 1.1                # between two columns of cubbies
BOARDS = (-0.9, 0.1, 1.1)   # where a toy's middle stands on each board, from the bottom one up
HEIGHT = 4.0
SHADOW = ("sort-amount-city-shadow", (0, -0.8))
TOYS = ("car-blue", "ball-yellow", "teddy-pink", "block-green", "bus-red", "car-orange", "ball-purple")


def shelf(count, at):
    xs = [round((i - (count - 1) / 2) * COLUMN, 3) for i in range(count)]
    return Slot(count, at, tuple(tuple((x, y) for x in xs) for y in BOARDS), looks=(
        Look(None, "BoxCollider2D", "size", [count * COLUMN + 0.4, HEIGHT]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-city-shelf-{count}"),
    ))


CITY = Biome(
    pack=PACK, sky="#DCEBF1",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(1.5, HEIGHT)),
    slots=(shelf(1, (-5.0, -0.6)), shelf(2, (-2.2, -0.6)), shelf(3, (1.4, -0.6))),
    things={toy: Thing(f"sort-amount-city-{toy}", shelf_scale=0.6, scale=0.52, shadow=SHADOW) for toy in TOYS},
    rounds=((("car-blue", 1), ("ball-yellow", 2), ("teddy-pink", 3)),
            (("block-green", 1), ("bus-red", 2), ("car-orange", 3)),
            (("ball-purple", 1), ("teddy-pink", 2), ("ball-yellow", 3))),
    item_sound=sound(PACK, "toy"),
    shuffle_rounds=False,
    outro=Outro("RightShelfOutro"),
)
