"""The shape of one biome's entry in the shape game's table (one module a biome in biomes/)."""

from dataclasses import dataclass, field

from scenes.documents import component
from scenes.sorting import GAME, title


@dataclass(frozen=True)
class Hole:
    """A slot: the shape it takes, where it stands, the slot prefab it is a copy of, and `looks`
    (sorting.Look) that dress this copy, "{shape}" and "{pack}" filled in."""
    shape: str
    at: tuple
    prefab: str
    looks: tuple = ()


@dataclass(frozen=True)
class Ending:
    """The biome's outro component `type`: `objects` are its fields that name scene objects (a path,
    or a list of paths), `sounds` those that name clips."""
    type: str
    objects: dict = field(default_factory=dict)
    sounds: dict = field(default_factory=dict)

    def component(self):
        return component(self.type, gameController=GAME, **self.objects, **self.sounds)

    def paths(self):
        """Every object path the outro names."""
        for value in self.objects.values():
            yield from ([value] if isinstance(value, str) else value)


@dataclass(frozen=True)
class Biome:
    """One biome's shape scene "GameSortShapes<Biome>".

    `sky`: the camera's colour behind the background; `scenery`: the frame the holes sit in and the
    actors of the outro (objects of the scene, drawn behind the slots); `holes`: the slots, one a
    shape; `prefabs`: the biome's slot templates by name (functions of the name, as the holes use
    them); `rounds`: the shapes of the pieces each round puts on the shelf, in shelf order. Pieces
    are named after their shape and count ("Star1", "Star2"), slots "Slot" + the shape. `holder`:
    the name of the scenery object the holes stand in, when they must move with it (the holes' `at`
    is then from its middle); without one they stand in the scene itself."""
    pack: str
    sky: str
    holes: tuple
    rounds: tuple
    outro: Ending
    prefabs: dict
    scenery: tuple = ()
    holder: str = None

    @property
    def name(self):
        """"WildWest" for the pack "wild-west"."""
        return title(self.pack)

    @property
    def scene_name(self):
        return "GameSortShapes" + self.name

    def picture(self, what):
        """The name of one of the biome's shape pictures: "sort-shapes-<pack>-<what>"."""
        return f"sort-shapes-{self.pack}-{what}"
