"""The shape game's pieces and holes in the house style, drawn from the outlines in `shapes`: a piece
is its shape in flat shades with a shine, a hole the same shape a little larger, dark inside a rim, and
a shutter one half of the shape (left or right of its middle line) for the windows that open in two.
Everything is drawn around (0, 0), the piece's pivot, in SVG units; a biome chooses the sizes and
shades and adds its own details."""

from .files import assets, write
from .house import OUTLINE, PLUM, WHITE
from .svg import centred, ellipse, num, outlined, path, shaded_outlined
from .shapes import closed_path, half, outline, placed

PIECE = 150       # a piece's width: 1.5 world units, on the shelf and when it arrives in its hole
HOLE_ROOM = 1.08  # a hole's inside against its piece: the piece sinks in with a little room round it

# Where the light falls on each shape (a point well inside it, as a fraction of its size): the
# shadow crescent forms on the far side, the shine sits between it and the edge.
LIGHT = {"moon": (-0.3, -0.02), "star": (-0.05, -0.1), "heart": (-0.2, -0.15), "triangle": (-0.05, 0.05)}
SHINE = {"moon": (-0.33, -0.2), "star": (-0.04, -0.24), "heart": (-0.26, -0.22), "triangle": (-0.05, -0.12),
         "diamond": (-0.1, -0.2)}
DEFAULT_LIGHT, DEFAULT_SHINE = (-0.15, -0.15), (-0.2, -0.22)


def light_point(shape, size):
    x, y = LIGHT.get(shape, DEFAULT_LIGHT)
    return x * size, y * size


def shine_point(shape, size):
    x, y = SHINE.get(shape, DEFAULT_SHINE)
    return x * size, y * size


def shape_path(shape, size, cx=0, cy=0):
    """Path data of the shape `size` wide around (cx, cy)."""
    return closed_path(placed(outline(shape), cx, cy, size))


def piece(shape, size, shades, details=(), width=OUTLINE):
    """A piece: the shape in the shades' base over its shadow, `details` on it, a shine, the outline."""
    sx, sy = shine_point(shape, size)
    shine = ellipse(sx, sy, size * 0.09, size * 0.05, WHITE, angle=-35, fill_opacity=0.75)
    return shaded_outlined(shape_path(shape, size), shades.base, shades.shadow, light_point(shape, size), 0.84,
                           [*details, shine], width)


def hole(shape, size, rim, inside, deep, rim_width=0.1):
    """The hole a piece `size` wide fits in: the opening (`HOLE_ROOM` larger than the piece) dark
    (`inside`) with a deeper shadow (`deep`) under its top edge, in a rim (`rim` shades) `rim_width`
    of the size wide all round, drawn as a stroke so it follows the hollows of a moon or a heart."""
    opening = size * HOLE_ROOM
    edge = shape_path(shape, opening)
    band = size * rim_width
    sx, sy = light_point(shape, opening)
    return [
        path(edge, stroke=PLUM, width=2 * band + 2 * OUTLINE),
        path(edge, stroke=rim.shadow, width=2 * band),
        path(edge, stroke=rim.base, width=2 * band - 8, transform=f"translate({num(sx * 0.03)} {num(sy * 0.03)})"),
        outlined(edge, deep, OUTLINE * 0.8),
        path(shape_path(shape, opening * 0.86, -sx * 0.14, -sy * 0.14), inside),
    ]


def shutter(shape, size, side, shades, details=()):
    """One shutter of a window of the shape: its left (`side` -1) or right (+1) half, the size of the
    hole's opening, in the shades with `details` on it."""
    points = half(placed(outline(shape), 0, 0, size * HOLE_ROOM), side)
    d = closed_path(points)
    inset = closed_path([(x * 0.8 + side * size * 0.05, y * 0.8) for x, y in points])
    return [path(d, shades.shadow), path(inset, shades.base), *details, outlined(d, "none", OUTLINE * 0.8)]


def plum_line(d, width=OUTLINE * 0.6):
    """A thin dark line (a slat, a seam) in the house plum."""
    return path(d, stroke=PLUM, width=width)


def pieces_and_holes(pack, paint, rim, inside, deep):
    """The pictures of a biome's pieces "sort-shapes-<pack>-<shape>" (`paint`: shape to shades) and
    their holes "sort-shapes-<pack>-<shape>-hole" (`rim`, `inside`, `deep` as for `hole`)."""
    out = {}
    for shape, shades in paint.items():
        out[f"sort-shapes-{pack}-{shape}"] = centred(PIECE + 20, PIECE + 20, piece(shape, PIECE, shades))
        out[f"sort-shapes-{pack}-{shape}-hole"] = centred(PIECE * 1.3 + 20, PIECE * 1.3 + 20,
                                                          hole(shape, PIECE, rim, inside, deep))
    return out


def write_pictures(out, pack, pictures):
    """Writes a biome's shape-game pictures (name to SVG text) into art/<pack>/sort-shapes/."""
    folder = assets(out) / "art" / pack / "sort-shapes"
    for name, text in pictures.items():
        write(folder / f"{name}.svg", text)
