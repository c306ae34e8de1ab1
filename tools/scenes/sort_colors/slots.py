"""The slot templates of the colour game, one a biome: the collider, the biome's slot class with its
sounds and the objects it moves. What differs between the copies of a template (its colour's
pictures and skeleton) is left out here and set by the scene's table."""

from scenes.documents import box, component, obj, prefab, skeleton, sprite


def arctic(name):
    return prefab(obj(name, components=[
        box((3.0, 4.3), (0, 0.1)),
        component("GameSortColorsJungleSlot", skeleton=f"{name}/Animal", tap="sort-colors-arctic-tap"),
    ], children=[obj("Animal", at=(0, -2.0), components=[skeleton(order=1)])]))


def lidded(name, collider, sounds, opened, back, front, closed):
    """A box whose lid is drawn open or shut (GameSortColorsAsiaSlot): `sounds` of the lid opening and
    closing, and the box's four pictures in drawing order."""
    return prefab(obj(name, components=[
        collider,
        component("GameSortColorsAsiaSlot", openCoverSound=sounds[0], closeCoverSound=sounds[1],
                  coverOpened=f"{name}/{opened['name']}", coverClosed=f"{name}/{closed['name']}"),
    ], children=[opened, back, front, closed]))


def asia(name):
    return lidded(name, box((3.0, 4.2), (0, -0.6)), ("sort-colors-asia-cover-open", "sort-colors-asia-cover-close"),
                  obj("coverOpened", active=False, at=(0.3, 1.8), turn=-16, components=[sprite(order=0)]),
                  obj("back", at=(0, 0.02), components=[sprite(order=1)]),
                  obj("front", at=(0, -1.25), components=[sprite(order=1000)]),
                  obj("coverClosed", at=(0, 0.7), components=[sprite(order=1100)]))


def city(name):
    return prefab(obj(name, components=[
        box((2.9, 3.4), (0, 0.05)),
        component("GameSortColorsCitySlot", coverSound="sort-colors-city-lid", coverOpened=f"{name}/Lid",
                  coverClosed=f"{name}/LidShut"),
    ], children=[
        obj("Inside", at=(0.0, 1.2), components=[sprite(order=5)]),
        obj("Front", components=[skeleton(order=1001, idle="idle")]),
        obj("LidShut", at=(-1.5, 1.78)),
        obj("Lid", at=(-1.5, 1.78), turn=92,
            children=[obj("Picture", at=(1.5, -0.38), components=[sprite(order=1002)])]),
    ]))


def desert(name):
    return prefab(obj(name, components=[
        box((3.0, 4.0), (0.15, 0.25)),
        component("GameSortColorsDesertSlot", skeleton=f"{name}/Camel"),
    ], children=[obj("Camel", components=[skeleton(order=0)])]))


def jungle(name):
    return prefab(obj(name, components=[
        box((3.4, 3.5), (0, -0.37)),
        component("GameSortColorsJungleSlot", skeleton=f"{name}/Frog", tap="sort-colors-jungle-tap"),
    ], children=[
        obj("Stand", at=(0, -2.2), components=[sprite("jungle-stump", order=0)]),
        obj("Frog", at=(0, -2.02), components=[skeleton(order=1)]),
    ]))


def sea(name):
    """The boat bobs with "slotHolder"; the counterparts the scene gives the slot ride in it too."""
    return prefab(obj(name, components=[
        box((3.9, 2.7), (-0.05, 0.05)),
        component("GameSortColorsSeaSlot", openCoverSound="sort-colors-sea-cover-open",
                  closeCoverSound="sort-colors-sea-cover-close", cover=f"{name}/slotHolder/cover",
                  slotHolder=f"{name}/slotHolder", skeleton=f"{name}/slotHolder/submarine"),
    ], children=[obj("slotHolder", children=[
        obj("submarine", components=[skeleton(order=20)]),
        obj("hatch", at=(-0.1, 0.85), components=[sprite("sea-submarine-hatch", order=8)]),
        obj("cover", at=(-0.94, 0.85), children=[obj("lid", at=(0.84, 0.07), components=[sprite(order=21)])]),
    ])]))


def space(name):
    return prefab(obj(name, components=[
        box((3.2, 3.4), (0, 0.3)),
        component("GameSortColorsSpaceSlot", skeleton=f"{name}/Planet", putSound="sort-colors-space-put", track=3),
    ], children=[obj("Planet", components=[skeleton(order=1, idle="idle")])]))


def wild_west(name):
    return lidded(name, box((3.1, 2.6), (0, -0.5)),
                  ("sort-colors-wild-west-lid-open", "sort-colors-wild-west-lid-close"),
                  obj("lid-opened", active=False, components=[sprite(order=0)]),
                  obj("chest-back", components=[sprite(order=1)]),
                  obj("chest-front", components=[sprite(order=20)]),
                  obj("lid-closed", components=[sprite(order=30)]))
