"""What the pictures are built from: the window's sky and ground, a biome thing or the biome's hero
placed at any size, a shadow on the ground."""

from common.house import PLUM
from common.svg import ellipse, group, num, path

from . import skies
from .heroes import hero
from .recolour import thickened, uncoloured
from .things import BOX, thing
from .tile import BOTTOM, TOP, band

LINE = 3.2  # the outline of a thing at any size, in icon units


def backdrop(pack, horizon):
    """The window's sky above the row `horizon`, with what hangs in it, and the ground below."""
    return [path(band(TOP, horizon), pack.sky), path(band(horizon, BOTTOM), pack.ground), *skies.details(pack.sky_kind)]


def drawn(elements, box, cx, cy, size, angle=0, paper=False):
    """Elements drawn in `box` (x, y, w, h) moved so the box's middle is at (cx, cy) and its longer
    side `size` units, turned `angle` degrees, their outline as wide at any size; on paper they are
    still uncoloured."""
    x, y, w, h = box
    scale = size / max(w, h)
    elements = thickened(elements, LINE / 6 / scale)
    if paper:
        elements = uncoloured(elements)
    turn = f" rotate({num(angle)})" if angle else ""
    return group(elements, f"translate({num(cx)} {num(cy)}){turn} scale({num(scale, 4)}) "
                           f"translate({num(-x - w / 2)} {num(-y - h / 2)})")


def placed(pack, kind, colour, cx, cy, size, angle=0, paper=False):
    """The thing `kind` in `colour` with its middle at (cx, cy), `size` units across."""
    return drawn(thing(pack.name, kind, colour), (0, 0, BOX, BOX), cx, cy, size, angle, paper)


def hero_standing(pack, cx, ground, size, paper=False):
    """The biome's hero, its longer side `size`, standing on the row `ground` over its shadow."""
    elements, box = hero(pack.name)
    height = size * box[3] / max(box[2], box[3])
    width = size * box[2] / max(box[2], box[3])
    return [shadow(cx, ground, width * 0.85), drawn(elements, box, cx, ground - height / 2, size, paper=paper)]


def shadow(cx, cy, width):
    return ellipse(cx, cy, width / 2, width / 9, PLUM, fill_opacity=0.18)
