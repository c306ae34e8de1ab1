"""One biome's scene "GameSortShapes<Biome>" from its entry in the table."""

from collections import Counter

from scenes import sorting
from scenes.sort_shapes.items import ITEM
from scenes.sort_shapes.slots import SLOT_TYPE
from scenes.sorting import title

GAME_TYPE = "GameSortShapesGameController"
ROUND_MOST = 4  # pieces a round puts on the shelf: the column of a wide phone holds four


def slot_name(shape):
    return "Slot" + title(shape)


def slot_path(biome, shape):
    """Where the scene finds the slot of a shape: below the holder, when the holes stand in one."""
    return f"{biome.holder}/{slot_name(shape)}" if biome.holder else slot_name(shape)


def held(scenery, holder, slots):
    """The scenery with the slots added to the children of the object named `holder`."""
    return tuple({**o, "children": [*o.get("children", []), *slots]} if o["name"] == holder else o for o in scenery)


def piece_names(rounds):
    """The pieces' names round by round: the shape and how many of it came before ("Star1", "Star2")."""
    seen = Counter()
    named = []
    for shapes in rounds:
        names = []
        for shape in shapes:
            seen[shape] += 1
            names.append(f"{title(shape)}{seen[shape]}")
        named.append(names)
    return named


def check(biome):
    """Fails unless every hole takes a different shape, every round is small enough for the shelf,
    and the rounds hand out pieces of every hole's shape and of no other."""
    shapes = [hole.shape for hole in biome.holes]
    if len(set(shapes)) != len(shapes):
        raise ValueError(f"{biome.scene_name}: two holes take the same shape: {shapes}")
    for shapes_of_round in biome.rounds:
        if not 0 < len(shapes_of_round) <= ROUND_MOST:
            raise ValueError(f"{biome.scene_name}: a round of {len(shapes_of_round)} pieces "
                             f"(1 to {ROUND_MOST} fit the shelf): {shapes_of_round}")
    handed_out = {shape for shapes_of_round in biome.rounds for shape in shapes_of_round}
    if handed_out != set(shapes):
        raise ValueError(f"{biome.scene_name}: the rounds hand out {sorted(handed_out)}, "
                         f"the holes take {sorted(shapes)}")


def hole_copy(biome, hole):
    names = {"shape": hole.shape, "pack": biome.pack}
    return sorting.slot(hole.prefab, slot_name(hole.shape), None, at=hole.at, slot_class=SLOT_TYPE,
                        identifier=hole.shape, looks=[look.override(**names) for look in hole.looks],
                        counterparts=[])


def piece(biome, name, shape):
    return sorting.item(ITEM, name, identifier=shape, right_slot=slot_path(biome, shape), picture=biome.picture(shape))


def scene(biome):
    check(biome)
    names = piece_names(biome.rounds)
    slots = [hole_copy(biome, hole) for hole in biome.holes]
    return sorting.sorting_scene(
        sky=biome.sky,
        scenery=held(biome.scenery, biome.holder, slots) if biome.holder else biome.scenery,
        slots=[] if biome.holder else slots,
        items=[piece(biome, name, shape) for shapes, round_names in zip(biome.rounds, names)
               for shape, name in zip(shapes, round_names)],
        rounds=names,
        outro=biome.outro,
        music="game-bg-" + biome.pack,
        controller=GAME_TYPE,
    )


def prefabs(biome):
    """The biome's slot templates by name."""
    return {name: template(name) for name, template in biome.prefabs.items()}
