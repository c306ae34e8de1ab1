"""What the pictures are built from: the window's sky and ground, a biome thing placed at any size,
its shadow on the ground."""

from common.house import PLUM
from common.svg import ellipse, group, num, path

from . import skies
from .recolour import thickened, uncoloured
from .things import BOX, thing
from .tile import BOTTOM, TOP, band

LINE = 3.2  # the outline of a thing at any size, in icon units


def backdrop(pack, horizon):
    """The window's sky above the row `horizon`, with what hangs in it, and the ground below."""
    return [path(band(TOP, horizon), pack.sky), path(band(horizon, BOTTOM), pack.ground), *skies.details(pack.sky_kind)]


def placed(pack, kind, colour, cx, cy, size, angle=0, paper=False):
    """The thing `kind` in `colour` with its middle at (cx, cy), `size` units across, turned `angle`
    degrees; on paper it is still uncoloured."""
    scale = size / BOX
    elements = thickened(thing(pack.name, kind, colour), LINE / 6 / scale)
    if paper:
        elements = uncoloured(elements)
    turn = f" rotate({num(angle)})" if angle else ""
    return group(elements, f"translate({num(cx)} {num(cy)}){turn} scale({num(scale, 4)}) translate(-90 -90)")


def shadow(cx, cy, width):
    return ellipse(cx, cy, width / 2, width / 9, PLUM, fill_opacity=0.18)


def standing(pack, kind, colour, cx, ground, size, **turn):
    """A thing standing on the row `ground`: its shadow, then the thing with its box's bottom there."""
    return [shadow(cx, ground - size * 0.04, size * 0.8), placed(pack, kind, colour, cx, ground - size * 0.46, size, **turn)]
