"""Sea: three rowing boats with one, two and three seats. With each round the boats drop in from
above, empty, and rock on the waves; the creatures of an item slide onto their seats, and at the
round's end the boats rise out with them. After the fifth round they stay for the end."""

from scenes.documents import component, obj
from scenes.sort_amount.art import layout
from scenes.sort_amount.biome import Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look, Outro

PACK = "sea"
SLOT_CLASS = "GameSortAmoutnSeaSlot"
BOATS = layout("sea")
RIDE_Y = 0.42  # a creature's middle above the deck, seated
HEIGHT = 2.6


def boat(count, at):
    row = tuple((x / 100, RIDE_Y) for x in BOATS.seats_x(count))
    return Slot(count, at, (row,), looks=(
        Look(None, "BoxCollider2D", "size", [count * BOATS.SEAT_SPACING / 100 + 1.2, HEIGHT]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-sea-boat-{count}"),
    ))


def boat_template(name):
    """The boat is its own holder: it carries its collider and the creatures' places as it moves."""
    return slot_prefab(name, SLOT_CLASS, collider=(2.3, HEIGHT), body_order=5, fields={"holder": name})


SLOTS = (boat(1, (-4.6, 1.5)), boat(2, (-0.9, 1.6)), boat(3, (-2.6, -2.4)))
SLOT_NAMES = [slot.name for slot in SLOTS]
CREATURES = ("fish-red", "shell-yellow", "starfish-green", "crab-red", "fish-yellow", "shell-green",
             "starfish-red", "crab-yellow", "fish-green")

SEA = Biome(
    pack=PACK, sky="#ADD6E4",
    slot_class=SLOT_CLASS,
    slot_template=boat_template,
    slots=SLOTS,
    things={name: Thing(f"sea-{name}", shelf_scale=0.55, scale=0.55) for name in CREATURES},
    rounds=((("fish-red", 1), ("shell-yellow", 2), ("starfish-green", 3)),
            (("crab-red", 1), ("fish-yellow", 2), ("shell-green", 3)),
            (("starfish-red", 1), ("crab-yellow", 2), ("fish-green", 3)),
            (("shell-yellow", 1), ("starfish-green", 2), ("crab-red", 3)),
            (("fish-green", 1), ("crab-red", 2), ("starfish-red", 3))),
    item_sound=sound(PACK, "right"),
    clears=True,
    scenery=(obj("BoatsStart", components=[component("GameSortAmountSeaStartSettings", slots=SLOT_NAMES)]),),
    round_intro=Animation("GameSortAmoutnSeaRoundIntro", {"slots": SLOT_NAMES}).component(),
    round_outro=Animation("GameSortAmountSeaRoundOutro", {"slots": SLOT_NAMES}).component(),
    outro=Outro("RightShelfOutro"),
)
