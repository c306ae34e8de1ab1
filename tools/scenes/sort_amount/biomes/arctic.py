"""Arctic: three ice floes with one, two and three penguins; each penguin gets a fish per round and
piles them in front of its feet. At the end the floes drift off to the right in a puff of snow."""

from functools import partial

from scenes.documents import component, obj
from scenes.sort_amount.biome import Animation, Biome, Slot, Thing, sound
from scenes.sort_amount.slots import BODY, slot_prefab
from scenes.sorting import Look

PACK = "arctic"
SLOT_CLASS = "GameSortAmountArcticSlot"
SPACING = 1.2     # between two penguins on a floe
PILE = ((0, -0.62), (0.1, -0.4), (-0.05, -0.18))  # a penguin's fish, one a round, from its feet up
FISH = ("blue", "orange", "pink", "green", "yellow")
FLOE_HEIGHT = 3.0


def rows(count):
    """The places of a floe's fish, a row a round: each penguin's next fish on its pile."""
    xs = [(i - (count - 1) / 2) * SPACING for i in range(count)]
    return tuple(tuple((round(x + dx, 3), y) for x in xs) for dx, y in PILE)


def snow():
    """The puff of snow a floe throws up as it sets off (played by the outro)."""
    return obj("Snow", active=False, at=(0, -1.2), components=[component(
        "ParticleBurst", sprite="sort-amount-arctic-snow", count=18, lifetime=1.3, speed=2.6, speedVariation=0.6,
        direction=100, spreadAngle=150, gravity=3.0, startSize=0.32, endSize=0.6, endAlpha=0,
        sortingLayerName="Default", sortingOrder=30)])


def floe(count, at):
    width = count * SPACING + 0.9
    return Slot(count, at, rows(count), looks=(
        Look(None, "BoxCollider2D", "size", [width, FLOE_HEIGHT]),
        Look(BODY, "SpriteRenderer", "sprite", f"sort-amount-arctic-floe-{count}"),
    ), children=(snow(),))


SLOTS = (floe(1, (-5.35, -1.6)), floe(2, (-2.45, -1.6)), floe(3, (1.7, -1.6)))
LEAVING = tuple(reversed(SLOTS))  # the front floe first, so none catches up with the one ahead

ARCTIC = Biome(
    pack=PACK, sky="#DCEFF7",
    slot_class=SLOT_CLASS,
    slot_template=partial(slot_prefab, slot_class=SLOT_CLASS, collider=(2.1, FLOE_HEIGHT)),
    slots=SLOTS,
    things={f"fish-{colour}": Thing(f"sort-amount-arctic-fish-{colour}", shelf_scale=0.6, scale=0.4)
            for colour in FISH},
    rounds=((("fish-blue", 1), ("fish-orange", 2), ("fish-pink", 3)),
            (("fish-green", 1), ("fish-yellow", 2), ("fish-blue", 3)),
            (("fish-orange", 1), ("fish-pink", 2), ("fish-green", 3))),
    item_sound=sound(PACK, "fish"),
    shuffle_rounds=False,
    outro=Animation("GameSortAmountArcticOutro", {
        "slots": [slot.name for slot in LEAVING],
        "particles": [f"{slot.name}/Snow" for slot in LEAVING],
        "outSound": sound(PACK, "out"),
    }),
)
