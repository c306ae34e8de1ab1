"""The colour game's table: one entry a biome, each the whole of its scene."""

from scenes.documents import obj, skeleton, sprite
from scenes.sorting import Look, Place
from scenes.sort_colors import slots
from scenes.sort_colors.biome import Biome, Ending, Slot
from scenes.sort_colors.items import ITEM


def same(place, *kinds):
    """The same place for each of `kinds`."""
    return {kind: place for kind in kinds}


def pick(places, *kinds):
    """`kinds` with their places from a biome's table of places by kind."""
    return {kind: places[kind] for kind in kinds}


ARCTIC = Biome(
    pack="arctic", sky="#DCEFF7",
    slot_template=slots.arctic, slot_class="GameSortColorsJungleSlot", item_prefab="SortColorsArcticItem",
    picture_scale=0.62, picture_order=5,
    slots=(
        Slot("purple", (-4.6, -2.0), same(Place(at=(0, 0.44)), "fish", "ice-cream", "lolly", "candy"),
             looks=(Look("Animal", "SkeletonAnimation", "skeletonData", "sort-colors/arctic/bear"),)),
        Slot("red", (-1.25, -0.7), same(Place(at=(0, 0.62)), "fish", "ice-cream", "lolly", "candy"),
             looks=(Look(None, "BoxCollider2D", "size", [2.8, 4.1]),
                    Look("Animal", "SkeletonAnimation", "skeletonData", "sort-colors/arctic/penguin"))),
        Slot("yellow", (2.15, -1.95), same(Place(at=(0, 0.36)), "fish", "ice-cream", "lolly", "candy"),
             looks=(Look("Animal", "SkeletonAnimation", "skeletonData", "sort-colors/arctic/seal"),)),
    ),
    rounds=(("FishRed", "IceCreamYellow", "LollyPurple"), ("IceCreamRed", "LollyYellow", "CandyPurple"),
            ("LollyRed", "CandyYellow", "FishPurple"), ("CandyRed", "FishYellow", "IceCreamPurple")),
    outro=Ending("RightShelfOutro", sweep=None),
)

ASIA = Biome(
    pack="asia", sky="#EEF3E6",
    scenery=(
        obj("Table", at=(-1.25, -3.55), components=[sprite("asia-table", order=-10)]),
        obj("Lanterns", at=(-1.25, 5.05), components=[skeleton("sort-colors/asia/lanterns", order=-5, idle="idle")]),
    ),
    slot_template=slots.asia, slot_class="GameSortColorsAsiaSlot", item_prefab=ITEM,
    dressing=(Look("back", "SpriteRenderer", "sprite", "asia-box-back-{colour}"),
              Look("front", "SpriteRenderer", "sprite", "asia-box-front-{colour}"),
              Look("coverClosed", "SpriteRenderer", "sprite", "asia-box-lid-{colour}"),
              Look("coverOpened", "SpriteRenderer", "sprite", "asia-box-lid-{colour}")),
    picture_scale=0.62, picture_order=10,
    slots=(
        Slot("red", (-4.55, -0.4), {"lantern": Place(at=(-0.84, 0.36), picture_turn=10),
                                    "fan": Place(at=(0.0, 0.54)),
                                    "teacup": Place(at=(0.84, 0.36), picture_turn=-10)}),
        Slot("blue", (-1.25, -0.4), {"fan": Place(at=(-0.84, 0.46), picture_turn=10),
                                     "teacup": Place(at=(0.0, 0.44)),
                                     "kite": Place(at=(0.84, 0.36), picture_turn=-10)}),
        Slot("yellow", (2.05, -0.4), {"lantern": Place(at=(-0.84, 0.36), picture_turn=10),
                                      "kite": Place(at=(0.0, 0.44)),
                                      "fan": Place(at=(0.84, 0.46), picture_turn=-10)}),
    ),
    rounds=(("LanternRed", "FanBlue", "KiteYellow"), ("FanRed", "TeacupBlue", "LanternYellow"),
            ("TeacupRed", "KiteBlue", "FanYellow")),
    outro=Ending("GameSortColorsAsiaOutro"),
)

CITY_PLACES = {kind: Place(at=(0.15, 0.45), picture_turn=turn)
               for kind, turn in {"car": -8, "ball": 0, "teddy": 7, "block": -5, "bus": 6}.items()}
CITY = Biome(
    pack="city", sky="#DCEBF1",
    slot_template=slots.city, slot_class="GameSortColorsCitySlot", item_prefab=ITEM, slot_name="Box{Colour}",
    dressing=(Look("Inside", "SpriteRenderer", "sprite", "city-box-inside-{colour}"),
              Look("Front", "SkeletonAnimation", "skeletonData", "sort-colors/city/box-{colour}"),
              Look("Lid/Picture", "SpriteRenderer", "sprite", "city-box-lid-{colour}")),
    picture_scale=0.85, picture_order=10,
    slots=(
        Slot("red", (-4.6, -1.8), pick(CITY_PLACES, "car", "ball", "teddy", "block")),
        Slot("yellow", (-1.2, -1.8), pick(CITY_PLACES, "teddy", "car", "bus", "ball")),
        Slot("green", (2.2, -1.8), pick(CITY_PLACES, "ball", "bus", "block", "teddy")),
    ),
    rounds=(("CarRed", "TeddyYellow", "BallGreen"), ("BallRed", "CarYellow", "BusGreen"),
            ("TeddyRed", "BusYellow", "BlockGreen"), ("BlockRed", "BallYellow", "TeddyGreen")),
    outro=Ending("GameSortColorsCityOutro"),
)

DESERT_PLACES = {
    "hat": Place(picture_at=(1.22, 2.12), picture_turn=10, scale=0.6),
    "rug": Place(picture_at=(-0.84, 0.52), picture_turn=12),
    "apples": Place(picture_at=(-0.12, 1.4), scale=0.6),
    "basket": Place(picture_at=(0.62, -0.3)),
    "bag": Place(picture_at=(-0.84, -0.32)),
}
DESERT = Biome(
    pack="desert", sky="#DCECEA",
    slot_template=slots.desert, slot_class="GameSortColorsDesertSlot", item_prefab="SortColorsDesertItem",
    slot_name="Camel{Colour}", slot_identifier="Camel{Colour}", place_name="{kind}",
    dressing=(Look("Camel", "SkeletonAnimation", "skeletonData", "sort-colors/desert/camel-{colour}"),),
    picture_scale=0.55, picture_order=5,
    slots=(
        Slot("red", (-4.55, -0.25), pick(DESERT_PLACES, "hat", "rug", "apples", "bag")),
        Slot("yellow", (-1.3, -0.25), pick(DESERT_PLACES, "hat", "rug", "basket", "bag")),
        Slot("green", (1.95, -0.25), pick(DESERT_PLACES, "hat", "apples", "basket", "bag")),
    ),
    rounds=(("HatRed", "HatYellow", "HatGreen"), ("RugRed", "RugYellow", "BagGreen"),
            ("ApplesRed", "BasketYellow", "ApplesGreen"), ("BagRed", "BagYellow", "BasketGreen")),
    outro=Ending("GameSortColorsDesertOutro", sound="sort-colors-desert-outro"),
)

JUNGLE_FRUIT = same(Place(picture_at=(0, -0.2)), "banana", "mango", "berries", "pineapple")
JUNGLE = Biome(
    pack="jungle", sky="#D7E9CF",
    slot_template=slots.jungle, slot_class="GameSortColorsJungleSlot", item_prefab="SortColorsJungleItem",
    place_name="{kind}",
    dressing=(Look("Frog", "SkeletonAnimation", "skeletonData", "sort-colors/jungle/frog-{colour}"),),
    picture_scale=0.72, picture_order=5,
    slots=(
        Slot("red", (-4.35, -1.68), JUNGLE_FRUIT),
        Slot("yellow", (-1.25, 2.62), JUNGLE_FRUIT,
             looks=(Look("Stand", "SpriteRenderer", "sprite", "jungle-branch"),)),
        Slot("green", (1.85, -1.68), JUNGLE_FRUIT),
    ),
    rounds=(("BananaRed", "MangoYellow", "BerriesGreen"), ("MangoRed", "BerriesYellow", "PineappleGreen"),
            ("BerriesRed", "PineappleYellow", "BananaGreen"), ("PineappleRed", "BananaYellow", "MangoGreen")),
    outro=Ending("GameSortColorsJungleOutro"),
)

SEA_CARGO = {kind: Place(at=(-0.1, 0.58), picture_turn=turn)
             for kind, turn in {"fish": -8, "shell": 6, "starfish": -3, "crab": 10}.items()}
SEA = Biome(
    pack="sea", sky="#ADD6E4",
    slot_template=slots.sea, slot_class="GameSortColorsSeaSlot", item_prefab=ITEM, slot_scale=1.1,
    dressing=(Look("slotHolder/submarine", "SkeletonAnimation", "skeletonData", "sort-colors/sea/submarine-{colour}"),
              Look("slotHolder/cover/lid", "SpriteRenderer", "sprite", "sea-submarine-lid-{colour}")),
    picture_scale=0.5, picture_order=10,
    slots=(
        Slot("yellow", (-4.1, 1.75), SEA_CARGO),
        Slot("green", (1.7, 1.85), SEA_CARGO),
        Slot("red", (-1.2, -2.35), SEA_CARGO),
    ),
    rounds=(("FishRed", "ShellYellow", "StarfishGreen"), ("ShellRed", "StarfishYellow", "CrabGreen"),
            ("StarfishRed", "CrabYellow", "FishGreen"), ("CrabRed", "FishYellow", "ShellGreen")),
    outro=Ending("GameSortColorsSeaOutro", sweep=("green", "red", "yellow"), sound="sort-colors-sea-outro"),
)

SPACE_PLACES = {
    "alien": Place(picture_at=(-0.8786, 1.4061), picture_turn=32),
    "rocket": Place(picture_at=(1.0153, 1.6249), picture_turn=-32),
    "satellite": Place(picture_at=(1.7033, -0.5894), picture_turn=-2, scale=0.6),
    "spaceman": Place(picture_at=(-1.55, -1.05), picture_turn=18),
    "ufo": Place(picture_at=(0.0, 2.1)),
}
SPACE = Biome(
    pack="space", sky="#1E2B5E",
    slot_template=slots.space, slot_class="GameSortColorsSpaceSlot", item_prefab=ITEM,
    place_name="{Kind}Place",
    dressing=(Look("Planet", "SkeletonAnimation", "skeletonData", "sort-colors/space/planet-{colour}"),),
    picture_scale=0.7, picture_order=5,
    slots=(
        Slot("blue", (-4.2, 1.3), pick(SPACE_PLACES, "alien", "rocket", "satellite", "spaceman")),
        Slot("red", (1.55, 1.45), pick(SPACE_PLACES, "alien", "rocket", "ufo", "spaceman")),
        Slot("yellow", (-1.45, -2.5), pick(SPACE_PLACES, "alien", "rocket", "satellite", "ufo")),
    ),
    rounds=(("AlienBlue", "RocketRed", "UfoYellow"), ("RocketBlue", "UfoRed", "SatelliteYellow"),
            ("SatelliteBlue", "SpacemanRed", "AlienYellow"), ("SpacemanBlue", "AlienRed", "RocketYellow")),
    outro=Ending("GameSortColorsSpaceOutro", sound="sort-colors-space-outro"),
)

WILD_WEST = Biome(
    pack="wild-west", sky="#E6EBE3",
    scenery=(
        obj("Windmill", at=(-5.0, 4.04), scale=0.6,
            components=[skeleton("sort-colors/wild-west/windmill", layer="Background", order=1, idle="idle")]),
        obj("Tumbleweed", at=(-13, -4.85),
            components=[skeleton("sort-colors/wild-west/tumbleweed", order=60, idle="idle")]),
    ),
    slot_template=slots.wild_west, slot_class="GameSortColorsAsiaSlot", item_prefab="SortColorsWildWestItem",
    place_name="{Kind}{Colour}Place",
    dressing=(Look("lid-opened", "SpriteRenderer", "sprite", "wild-west-chest-lid-open-{colour}"),
              Look("chest-back", "SpriteRenderer", "sprite", "wild-west-chest-back-{colour}"),
              Look("chest-front", "SpriteRenderer", "sprite", "wild-west-chest-front-{colour}"),
              Look("lid-closed", "SpriteRenderer", "sprite", "wild-west-chest-lid-closed-{colour}")),
    picture_scale=0.6, picture_order=10,
    slots=(
        Slot("red", (-4.9, -1.8), {
            "hat": Place(at=(-1.1, 0.48), turn=-9), "boot": Place(at=(-0.37, 0.51), turn=5),
            "horseshoe": Place(at=(0.37, 0.7), turn=-4), "lasso": Place(at=(1.1, 0.53), turn=10)}),
        Slot("blue", (-1.6, -1.5), {
            "boot": Place(at=(-1.1, 0.51), turn=8), "lasso": Place(at=(-0.37, 0.53), turn=-5),
            "hat": Place(at=(0.37, 0.48), turn=4), "horseshoe": Place(at=(1.1, 0.7), turn=-10)}),
        Slot("yellow", (1.7, -1.8), {
            "horseshoe": Place(at=(-1.1, 0.7), turn=-8), "hat": Place(at=(-0.37, 0.48), turn=4),
            "lasso": Place(at=(0.37, 0.53), turn=-6), "boot": Place(at=(1.1, 0.51), turn=9)}),
    ),
    rounds=(("HatRed", "BootBlue", "HorseshoeYellow"), ("BootRed", "HorseshoeBlue", "LassoYellow"),
            ("HorseshoeRed", "LassoBlue", "HatYellow"), ("LassoRed", "HatBlue", "BootYellow")),
    outro=Ending("RightShelfOutro", sweep=None),
)

BIOMES = (ARCTIC, ASIA, CITY, DESERT, JUNGLE, SEA, SPACE, WILD_WEST)
