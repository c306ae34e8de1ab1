"""The shape of one biome's entry in the sort-by-type table (biomes/): two or more groups of things
that belong together, each thing with its home place inside its group, and the rounds that hand the
things out."""

from dataclasses import dataclass

from scenes.documents import obj, sprite
from scenes.sorting import title

# How a thing's picture moves. A skeleton has "idle", "put" or "action", and "out"; a spinning
# picture turns slowly; a rocking picture tilts to and fro as if in the swell; a still picture does
# none of these.
SKELETON = "skeleton"
SPIN = "spin"
ROCK = "rock"
STILL = "still"


@dataclass(frozen=True)
class Thing:
    """One item: `name` is its picture's and skeleton's name within the biome ("fish-stripes"), and
    its object is `title(name)`; `at` is its home place in the world; `installed` things stand there
    from the start. `shadow` is where the biome's shadow lies under the picture (picture units), if
    it has one; `collider` the size of the box it is taken by, if not the biome's. A spinning or
    rocking picture turns `clockwise` or the other way, so neighbours don't move alike; `sound` is
    the thing's own clip, if not its group's."""
    name: str
    at: tuple
    motion: str = SKELETON
    installed: bool = False
    shadow: tuple = None
    collider: tuple = None
    clockwise: bool = True
    sound: str = None


@dataclass(frozen=True)
class Line:
    """A rope things hang from (world units): its middle's x, the height of its ends, half its
    length and how far it sags in the middle."""
    middle: float
    ends: float
    half: float
    sag: float

    def hold(self, x, peg):
        """Where a thing hangs at x, held `peg` above its middle."""
        return (x, round(self.ends - self.sag * (1 - ((x - self.middle) / self.half) ** 2) - peg, 3))


@dataclass(frozen=True)
class Group:
    """A group the child sorts into: its `name` (the slot's identifier, its object `title(name)`),
    its pivot `at` left or right of the middle shelf, the pictures that make its place (objects
    placed relative to the pivot) and its things. `sound` is the clip its things play when they
    land and when they are tapped."""
    name: str
    at: tuple
    things: tuple
    sound: str
    scenery: tuple = ()

    @property
    def slot_name(self):
        return title(self.name)


@dataclass(frozen=True)
class Biome:
    """One biome's sort-by-type scene: the camera's `sky` behind the background, `scenery` of the
    biome beside the groups, the `groups`, the `rounds` (thing names each round puts on the shelf),
    `init_scale` (how much larger a picture is on the shelf than at home) and the outro's clip."""
    pack: str
    sky: str
    groups: tuple
    rounds: tuple
    init_scale: float = 1.4
    scenery: tuple = ()

    @property
    def name(self):
        """"WildWest" for the pack "wild-west"."""
        return title(self.pack)

    @property
    def scene_name(self):
        return "GameSortTypes" + self.name

    @property
    def outro_sound(self):
        return f"sort-types-{self.pack}-outro"

    def picture(self, thing):
        return f"sort-types-{self.pack}-{thing}"

    def skeleton(self, thing):
        return f"sort-types/{self.pack}/{thing}"

    @property
    def shadow(self):
        return f"sort-types-{self.pack}-shadow"


def prop(pack, name, at, order=0, layer="Default", *, scale=None, copy=None):
    """A picture of a group's place, "sort-types-<pack>-<name>", at `at` relative to the group's
    pivot (or to the world, for the biome's own scenery), drawn `scale` times its size; `order`
    against the things' pictures (`items.PICTURE_ORDER`): below it the place's back, above it its
    front. A second copy of one picture in a group is told apart by its `copy` name."""
    return obj(copy or title(name), at=at, scale=scale,
               components=[sprite(f"sort-types-{pack}-{name}", layer=layer, order=order)])
