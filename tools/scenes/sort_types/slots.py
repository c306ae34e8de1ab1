"""The group slot template "SortTypesSlot" and a group's copy of it: the pictures of the group's
place, and the things that stand in it from the start (listed in the slot's `items`, so they idle
from the start and answer taps like the sorted ones), with their shadows."""

from scenes.documents import component, copy, obj, override, prefab
from scenes.sort_types import items
from scenes.sorting import title

SLOT = "SortTypesSlot"


def slot_prefab():
    return prefab(obj(SLOT, components=[component("GameSortTypesSlot")]))


def slot(biome, group):
    """The group's slot at its pivot; its installed things stand inside it, placed relative to it,
    each on its shadow."""
    px, py = group.at
    standing = [thing for thing in group.things if thing.installed]

    def local(thing, offset=(0, 0)):
        return (round(thing.at[0] + offset[0] - px, 4), round(thing.at[1] + offset[1] - py, 4))

    return copy(SLOT, group.slot_name, at=group.at, overrides=[override("GameSortTypesSlot", {
        "identifier": group.name,
        "items": [f"{group.slot_name}/{title(thing.name)}" for thing in standing],
    })], children=[
        *group.scenery,
        *(items.shadow(biome, title(thing.name) + "Shadow", local(thing, thing.shadow))
          for thing in standing if thing.shadow),
        *(items.item(biome, group, thing, local(thing)) for thing in standing),
    ])
