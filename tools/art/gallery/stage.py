"""What the pictures are built from: the window's sky and ground, a biome thing placed at any size,
its shadow on the ground, and the small stars of a night sky."""

from common.house import PLUM, WHITE
from common.marks import star_points
from common.svg import ellipse, group, num, path, polyline

from .recolour import thickened, uncoloured
from .things import BOX, thing
from .tile import BOTTOM, TOP, band

LINE = 3.2  # the outline of a thing at any size, in icon units


def backdrop(pack, horizon):
    """The window's sky above the row `horizon` and the ground below it; a day sky has two soft
    clouds, a night sky small stars."""
    out = [path(band(TOP, horizon), pack.sky), path(band(horizon, BOTTOM), pack.ground)]
    if pack.night:
        out += [path(polyline(star_points(x, y, 5, 2.2)) + " Z", "#fff6d6")
                for x, y in ((104, 40), (160, 62), (214, 44), (198, 108), (36, 112), (132, 98))]
    else:
        out += [cloud(150, 44, 1), cloud(208, 76, 0.75)]
    return out


def cloud(x, y, scale):
    """A soft white cloud, its flat bottom on the row `y`."""
    return path(f"M{num(x - 26 * scale)} {y} Q{num(x - 28 * scale)} {num(y - 12 * scale)} {num(x - 14 * scale)} "
                f"{num(y - 12 * scale)} Q{num(x - 8 * scale)} {num(y - 26 * scale)} {num(x + 6 * scale)} "
                f"{num(y - 20 * scale)} Q{num(x + 24 * scale)} {num(y - 22 * scale)} {num(x + 26 * scale)} {y} Z",
                WHITE, fill_opacity=0.75)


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
