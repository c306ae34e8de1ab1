"""One biome's scene "GameSortTypes<Pack>" from its entry in the table, and the content rules the
entry must keep for the game to teach the right answer."""

import math

from scenes import sorting
from scenes.sort_types import items, slots
from scenes.sorting import title

CONTROLLER = "GameSortTypesGameController"
MIDDLE_SHELF = sorting.Shelf("MiddleShelf", (0, 0), None, "MiddleShelfRoundIntroAnimation")
OVER_SHELF = 2.5   # an item let go within this distance of x = 0 goes back to the shelf
REACH = 6.4        # what a child must reach stays within this distance of x = 0 on every screen
SHELF_ROOM = 4     # the middle shelf's column holds four items


def check(biome):
    """Fails unless every home place lies beyond the shelf, within reach and nearer its own group's
    pivot than any other (the game judges a release by the nearest pivot, and the hint drags to the
    home place), every group has a thing standing in it from the start, names are unique, and the
    rounds hand out every other thing once, at most a shelf's room at a time."""
    scene_name = biome.scene_name
    things = [(group, thing) for group in biome.groups for thing in group.things]
    names = [title(thing.name) for _, thing in things] + [group.slot_name for group in biome.groups]
    if len(set(names)) != len(names):
        raise ValueError(f"{scene_name}: object names repeat: {sorted(names)}")
    for group, thing in things:
        x, y = thing.at
        if not OVER_SHELF < abs(x) <= REACH:
            raise ValueError(f"{scene_name}: {thing.name} is at x = {x}, not between {OVER_SHELF} and {REACH} "
                             "from the shelf")
        own = math.dist(thing.at, group.at)
        nearer = [other.name for other in biome.groups if other is not group and math.dist(thing.at, other.at) <= own]
        if nearer:
            raise ValueError(f"{scene_name}: {thing.name} of {group.name} is as near {', '.join(nearer)}")
    for group in biome.groups:
        if not any(thing.installed for thing in group.things):
            raise ValueError(f"{scene_name}: nothing stands in {group.name} from the start")
    crowded = [names for names in biome.rounds if len(names) > SHELF_ROOM]
    if crowded:
        raise ValueError(f"{scene_name}: a round of more than {SHELF_ROOM} things: {crowded}")
    sorting.check_rounds(scene_name, biome.rounds, [thing.name for _, thing in things if not thing.installed])


def scene(biome):
    check(biome)
    by_name = {thing.name: (group, thing) for group in biome.groups for thing in group.things}
    return sorting.sorting_scene(
        sky=biome.sky,
        scenery=biome.scenery,
        slots=[slots.slot(biome, group) for group in biome.groups],
        items=[items.item(biome, group, thing, thing.at)
               for group, thing in (by_name[name] for names in biome.rounds for name in names)],
        rounds=[[title(name) for name in names] for names in biome.rounds],
        shelf=MIDDLE_SHELF,
        outro=sorting.Outro("MiddleShelfOutro", slots=[group.slot_name for group in biome.groups],
                            sound=biome.outro_sound),
        music="game-bg-" + biome.pack,
        controller=CONTROLLER,
    )
