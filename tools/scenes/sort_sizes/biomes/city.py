"""City: a grown-up's bike and a child's bike on the pavement, each with a basket on its handlebars.
Each round brings a toy in both sizes; it hops into its basket. At the end the baskets shut, the
lamps light up and the bikes ride away."""

from scenes.documents import box, component, obj, prefab, sprite
from scenes.sorting import Outro, item_prefab, title
from scenes.sort_sizes.biome import BIG, SMALL, Biome, Picture, Slot, Thing

PACK = "city"
ITEM = "SortSizesCityItem"
BIG_SCALE, SMALL_SCALE = 1.05, 0.6
TOYS = ("ball", "teddy", "car", "block")
PICTURES = {"ball": "city-ball-red", "teddy": "city-teddy-yellow", "car": "city-car-red", "block": "city-block-green"}
CHILDS = 0.62  # the child's bike against the grown-up's
# The grown-up's bike in its own units (the child's is these times CHILDS): the wheels' hubs, the
# basket's middle, the basket's lid on its hinge, the lamp.
WHEEL_LEFT, WHEEL_RIGHT = (-1.3, -0.15), (1.3, -0.15)
BASKET, LID, LAMP = (1.15, 1.75), (0.12, 2.83), (1.72, 1.35)


def bike(size):
    """A bike template: its box, the slot with its sounds and moving parts, and the parts themselves:
    the wheels (each turning on its hub), the frame, the basket with its lid drawn open and shut, and
    the lamp drawn off and on."""
    name = f"SortSizesCityBike{title(size)}"
    f = 1 if size == BIG else CHILDS

    def at(point):
        return (round(point[0] * f, 3), round(point[1] * f, 3))

    def part(part_name, point, picture, order, active=True):
        return obj(part_name, active=active, at=at(point),
                   components=[sprite(f"sort-sizes-city-bike-{size}-{picture}", order=order)])

    return name, prefab(obj(name, components=[
        box((4.2 * f, 3.4 * f), (0, 0.9 * f)),
        component("GameSortSizesCitySlot", coverSound="sort-sizes-city-cover", bikeSound="sort-sizes-city-bell",
                  coverOpened=f"{name}/CoverOpened", coverClosed=f"{name}/CoverClosed", lightOff=f"{name}/LightOff",
                  lightOn=f"{name}/LightOn", wheelLeft=f"{name}/WheelLeft", wheelRight=f"{name}/WheelRight"),
    ], children=[
        part("WheelLeft", WHEEL_LEFT, "wheel", 0),
        part("WheelRight", WHEEL_RIGHT, "wheel", 0),
        part("Frame", (0, 0), "frame", 1),
        part("CoverOpened", LID, "lid-open", 1),
        part("Basket", BASKET, "basket", 3),
        part("CoverClosed", BASKET, "lid-shut", 4, active=False),
        part("LightOff", LAMP, "lamp-off", 4),
        part("LightOn", LAMP, "lamp-on", 4, active=False),
    ]))


BIKES = dict((bike(BIG), bike(SMALL)))
BIG_BIKE, SMALL_BIKE = BIKES


def thing(identifier, size):
    f = 1 if size == BIG else CHILDS
    return Thing(identifier, size, (Picture(PICTURES[identifier]),), (BASKET[0] * f, BASKET[1] * f),
                 BIG_SCALE if size == BIG else SMALL_SCALE)


CITY = Biome(
    pack=PACK, sky="#DCEBF1",
    slot_class="GameSortSizesCitySlot",
    slots=(Slot("BikeBig", BIG, (-3.4, -2.75), BIG_BIKE), Slot("BikeSmall", SMALL, (1.7, -3.05), SMALL_BIKE)),
    things=tuple(thing(identifier, size) for identifier in TOYS for size in (BIG, SMALL)),
    rounds=tuple((title(identifier) + "Big", title(identifier) + "Small") for identifier in TOYS),
    outro=Outro("GameSortSizesCityOutro", slots=("BikeBig", "BikeSmall")),
    item_prefab=ITEM,
    prefabs={**BIKES, ITEM: item_prefab(ITEM, collider=1.8, sound_right="sort-types-city-toy")},
)
