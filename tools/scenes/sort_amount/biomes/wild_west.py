"""Wild West: a train pulls in with three open wagons that take one, two and three of the goods. Its
covers open as it stops, and the goods of an item hop into their wagon's rooms from the shelf along
the top; a round's goods stand on the floor, the next round's on top of them. At the end the covers
shut and the train pulls out to the left."""

from functools import partial

from scenes.documents import obj, sprite
from scenes.sort_amount.art import layout
from scenes.sort_amount.biome import Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look, Shelf

PACK = "wild-west"
SLOT_CLASS = "GameSortAmountWildWestSlot"
TRAIN = layout("wild_west")
TRAIN_NAME = "Train"
TRAIN_Y = -2.4           # the wagons' middles below the train's origin, which stops at the world's
TRAIN_START = (20, 0)    # off the screen on the right, where the train waits for the intro
GAP = 0.28               # between two cars
STACK = 0.62             # how much higher the next round's goods stand
TOP_SHELF = Shelf("TopShelf", (0, 3.3), None, "TopShelfRoundIntro")
GOODS = ("hat-red", "boot-blue", "horseshoe-yellow", "hat-blue", "boot-yellow", "horseshoe-red")
WHEEL = "sort-amount-wild-west-wheel"


def wheels(width):
    return [obj(f"Wheel{i}", at=at, components=[sprite(WHEEL, order=30)])
            for i, at in enumerate(TRAIN.wheels_at(width), start=1)]


def wagon_x():
    """The wagons' middles, left to right behind the locomotive, the whole train centred."""
    widths = [TRAIN.LOCOMOTIVE_WIDTH / 100] + [TRAIN.wagon_width(count) / 100 for count in (1, 2, 3)]
    left = -(sum(widths) + GAP * 3) / 2
    middles = []
    for width in widths:
        middles.append(round(left + width / 2, 3))
        left += width + GAP
    return middles


MIDDLES = wagon_x()


def wagon(count):
    rows = tuple(tuple((x, TRAIN.SEAT_Y + STACK * r) for x in TRAIN.seats_x(count)) for r in range(2))
    return Slot(count, (MIDDLES[count], TRAIN_Y), rows, looks=(
        Look(None, "BoxCollider2D", "size", [TRAIN.wagon_width(count) / 100 + 0.3, 2.4]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-wild-west-wagon-{count}"),
    ), children=(
        obj("Cover", at=TRAIN.cover_at(count), turn=-90,
            components=[sprite(f"sort-amount-wild-west-cover-{count}", order=25)]),
        *wheels(TRAIN.wagon_width(count)),
    ))


SLOTS = (wagon(1), wagon(2), wagon(3))
LOCOMOTIVE = obj("Locomotive", at=(MIDDLES[0], TRAIN_Y + 0.45),
                 components=[sprite("sort-amount-wild-west-locomotive", order=20)],
                 children=[obj(f"Wheel{i}", at=(x, -1.0), scale=1.1, components=[sprite(WHEEL, order=30)])
                           for i, x in enumerate((-0.85, 0.0, 0.85), start=1)])
TRAIN_OBJECT = obj(TRAIN_NAME, at=TRAIN_START, children=[LOCOMOTIVE])

COVERS = [f"{TRAIN_NAME}/{slot.name}/Cover" for slot in SLOTS]
WHEELS = ([f"{TRAIN_NAME}/Locomotive/Wheel{i}" for i in (1, 2, 3)]
          + [f"{TRAIN_NAME}/{slot.name}/Wheel{i}" for slot in SLOTS for i in (1, 2)])
TRAIN_FIELDS = {"train": TRAIN_NAME, "covers": COVERS, "wheels": WHEELS, "trainSound": sound(PACK, "train"),
                "coverSoundOpen": sound(PACK, "cover-open"), "coverSoundClose": sound(PACK, "cover-close")}

WILD_WEST = Biome(
    pack=PACK, sky="#E6EBE3",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(2.0, 2.4), body_order=10),
    slots=SLOTS,
    slot_holder=TRAIN_OBJECT,
    things={name: Thing(f"wild-west-{name}", shelf_scale=0.5, scale=0.48) for name in GOODS},
    rounds=((("hat-red", 1), ("boot-blue", 2), ("horseshoe-yellow", 3)),
            (("hat-blue", 1), ("boot-yellow", 2), ("horseshoe-red", 3))),
    item_sound=sound(PACK, "right"),
    picture_order=15,
    shuffle_rounds=False,
    shelf=TOP_SHELF,
    intro=Animation("GameSortAmountWildWestIntro", TRAIN_FIELDS).component(),
    outro=Animation("GameSortAmountWildWestOutro", TRAIN_FIELDS),
)
