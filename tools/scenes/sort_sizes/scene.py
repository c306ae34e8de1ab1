"""One biome's scene "GameSortSizes<Pack>" from its entry in the table, and the content rules the
entry must keep: every round fits on the shelf's column, and the big slot and things are plainly
bigger than the small ones."""

from scenes import sorting
from scenes.documents import obj, override, sprite
from scenes.sort_sizes.biome import BIG, SMALL

SCREEN_HEIGHT = 10     # the visible world's height
SHELF_SPACE = 0.1      # the right shelf's `itemsSpace`
PLAINLY_BIGGER = 1.5   # the big slot's box against the small one's, in area
BIGGER_THING = 1.4     # a big thing's height against the small version of it


def collider(document):
    """The size of the box collider of a template's root."""
    for component in document["root"].get("components", ()):
        if component["type"] == "BoxCollider2D":
            return component["size"]
    raise ValueError(f"{document['root']['name']} has no box collider")


def item_prefab(biome, thing):
    return thing.prefab or biome.item_prefab


def shelf_height(biome, thing):
    return collider(biome.prefabs[item_prefab(biome, thing)])[1] * thing.scale


def check_shelf_room(biome):
    """Fails unless each round's items all come onto the right shelf's column at once: it takes items in
    order while the next one still fits and never refills itself during a round."""
    heights = {thing.name: shelf_height(biome, thing) for thing in biome.things}
    for names in biome.rounds:
        room = SCREEN_HEIGHT - 2 * SHELF_SPACE
        for name in names:
            if room - heights[name] <= 0:
                raise ValueError(f"{biome.scene_name}: the round {list(names)} does not fit on the shelf at {name}")
            room -= heights[name] + SHELF_SPACE


def check_sizes(biome):
    """Fails unless there is one big and one small slot, the big one's box is plainly the larger, and
    every thing comes in a big and a small version, the big one plainly taller."""
    slots = {slot.size: slot for slot in biome.slots}
    if sorted(slot.size for slot in biome.slots) != [BIG, SMALL]:
        raise ValueError(f"{biome.scene_name}: wants one {BIG} and one {SMALL} slot, has {sorted(slots)}")
    (bw, bh), (sw, sh) = (collider(biome.prefabs[slots[size].prefab]) for size in (BIG, SMALL))
    if bw * bh < PLAINLY_BIGGER * sw * sh:
        raise ValueError(f"{biome.scene_name}: the {BIG} slot ({bw} × {bh}) is not plainly larger than the "
                         f"{SMALL} one ({sw} × {sh})")
    versions = {}
    for thing in biome.things:
        versions.setdefault(thing.identifier, {})[thing.size] = thing
    for identifier, sizes in versions.items():
        if sorted(sizes) != [BIG, SMALL]:
            raise ValueError(f"{biome.scene_name}: {identifier} comes only as {sorted(sizes)}")
        if sizes[BIG].scale < BIGGER_THING * sizes[SMALL].scale:
            raise ValueError(f"{biome.scene_name}: the big {identifier} is not plainly bigger than the small one")


def check_names(biome):
    """Fails unless the slots, the items and the counterparts in each slot have names of their own
    (object paths could not tell them apart)."""
    names = [slot.name for slot in biome.slots] + [thing.name for thing in biome.things]
    if len(set(names)) != len(names):
        raise ValueError(f"{biome.scene_name}: object names repeat: {sorted(names)}")


def check(biome):
    check_names(biome)
    check_sizes(biome)
    check_shelf_room(biome)
    sorting.check_rounds(biome.scene_name, biome.rounds, [thing.name for thing in biome.things])


def picture_name(n):
    return f"item-{n}"


def counterpart(biome, thing):
    """The hidden counterpart of a thing in its slot: one hidden picture a picture of the thing."""
    return obj(thing.name + "Place", at=thing.at, scale=thing.scale, children=[
        obj(picture_name(n), at=picture.place_at, turn=picture.turn, scale=picture.scale,
            components=[sprite(picture.sprite, color=sorting.HIDDEN, order=biome.picture_order)])
        for n, picture in enumerate(thing.pictures, 1)
    ])


def slot_copy(biome, slot):
    return sorting.slot(slot.prefab, slot.name, slot.size, at=slot.at, slot_class=biome.slot_class,
                        identifier=slot.size, looks=list(slot.looks),
                        counterparts=[counterpart(biome, thing) for thing in biome.things if thing.size == slot.size])


def extra_picture(n, picture):
    """A thing's second to fifth picture, with its shadow hidden until it is placed."""
    shadows = [obj("shadow", at=picture.shadow[1], components=[sprite(picture.shadow[0], layer="Shelf", order=1,
                                                                      color=sorting.HIDDEN)])] if picture.shadow else []
    return obj(picture_name(n), at=picture.at, scale=picture.scale,
               components=[sprite(picture.sprite, layer="Shelf", order=2)],
               children=shadows)


def item(biome, thing, slots):
    slot = slots[thing.size]
    made = sorting.item(item_prefab(biome, thing), thing.name, identifier=thing.identifier,
                        counterpart_path=f"{slot}/{thing.name}Place", right_slot=slot,
                        picture=thing.pictures[0].sprite)
    if thing.pictures[0].skeleton:
        made["overrides"] = [override("SkeletonAnimation", {"skeletonData": thing.pictures[0].skeleton}, "item-1")
                             if entry.get("object") == "item-1" and entry["type"] == "SpriteRenderer" else entry
                             for entry in made["overrides"]]
    made["transform"] = {"position": [30, 0], "scale": [thing.scale, thing.scale]}
    if thing.pictures[0].shadow:
        made["overrides"].append(override("SpriteRenderer", {"color": sorting.HIDDEN}, "item-1/shadow"))
    extras = [extra_picture(n, picture) for n, picture in enumerate(thing.pictures[1:], 2)]
    if extras:
        made["children"] = extras
    return made


def scene(biome):
    check(biome)
    slots = {slot.size: slot.name for slot in biome.slots}
    by_name = {thing.name: thing for thing in biome.things}
    return sorting.sorting_scene(
        sky=biome.sky,
        scenery=biome.scenery,
        slots=[slot_copy(biome, slot) for slot in biome.slots],
        items=[item(biome, by_name[name], slots) for names in biome.rounds for name in names],
        rounds=biome.rounds,
        outro=biome.outro,
        music="game-bg-" + biome.pack,
    )
