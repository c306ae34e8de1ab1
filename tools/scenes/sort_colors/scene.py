"""One biome's scene "GameSortColors<Biome>" from its entry in the table."""

from scenes import sorting
from scenes.sort_colors.biome import EVERY_SLOT
from scenes.sorting import title


def scene(biome):
    slots = {slot.colour: slot_name(biome, slot.colour) for slot in biome.slots}
    items = {}
    for slot in biome.slots:
        for kind in slot.places:
            items[title(kind) + title(slot.colour)] = (kind, slot.colour)
    sorting.check_rounds("GameSortColors" + biome.name, biome.rounds, items)
    return sorting.sorting_scene(
        sky=biome.sky,
        scenery=biome.scenery,
        slots=[slot_copy(biome, slot) for slot in biome.slots],
        items=[item(biome, name, *items[name], slots) for names in biome.rounds for name in names],
        rounds=biome.rounds,
        outro=outro(biome, slots),
        music="game-bg-" + biome.pack,
    )


def names(kind, colour):
    """What a biome's name patterns are filled in with for one kind and colour."""
    return {"kind": kind, "Kind": title(kind), "colour": colour, "Colour": title(colour)}


def slot_name(biome, colour):
    return biome.slot_name.format(**names("", colour))


def place_name(biome, kind, colour):
    return biome.place_name.format(**names(kind, colour))


def picture(biome, kind, colour):
    return f"{biome.pack}-{kind}-{colour}"


def slot_copy(biome, slot):
    fill = names("", slot.colour)
    counterparts = [sorting.counterpart(place_name(biome, kind, slot.colour), picture(biome, kind, slot.colour), place,
                                        scale=biome.picture_scale, order=biome.picture_order)
                    for kind, place in slot.places.items()]
    return sorting.slot(biome.slot_prefab, slot_name(biome, slot.colour), slot.colour, at=slot.at,
                        scale=biome.slot_scale, slot_class=biome.slot_class,
                        identifier=biome.slot_identifier.format(**fill),
                        looks=[look.override(**fill) for look in biome.dressing + slot.looks],
                        counterparts=counterparts)


def item(biome, name, kind, colour, slots):
    slot = slots[colour]
    return sorting.item(biome.item_prefab, name, identifier=kind,
                        counterpart_path=f"{slot}/{place_name(biome, kind, colour)}", right_slot=slot,
                        picture=picture(biome, kind, colour))


def outro(biome, slots):
    ending = biome.outro
    if ending.sweep is None:
        return sorting.Outro(ending.type, sound=ending.sound)
    colours = slots if ending.sweep == EVERY_SLOT else ending.sweep
    return sorting.Outro(ending.type, slots=[slots[colour] for colour in colours], sound=ending.sound)
