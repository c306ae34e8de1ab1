"""The pictures of the five sorting games, each the game's action with the biome's things and hero:
one, two and three of a thing; things going into the tub of their colour and mark; a shape and its
hole; a big, a middle and a small one; two kinds sorted apart."""

from common.house import OUTLINE, PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import circle, num, outlined, path, rect, shaded_outlined

from .pieces import SHAPES, hole, piece
from .stage import backdrop, hero_standing, placed
from .things import paint

GROUND = 196  # the row the things stand on


def arrow(x1, y1, x2, y2, colour=WHITE):
    """A short curved arrow from (x1, y1) to (x2, y2): the way a thing is going."""
    mx, my = (x1 + x2) / 2 + (y2 - y1) * 0.25, (y1 + y2) / 2 - (x2 - x1) * 0.25
    line = f"M{num(x1)} {num(y1)} Q{num(mx)} {num(my)} {num(x2)} {num(y2)}"
    dx, dy = x2 - mx, y2 - my
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    head = (f"M{num(x2 - 11 * ux + 8 * uy)} {num(y2 - 11 * uy - 8 * ux)} L{num(x2)} {num(y2)} "
            f"L{num(x2 - 11 * ux - 8 * uy)} {num(y2 - 11 * uy + 8 * ux)}")
    return [path(line, stroke=PLUM, width=11), path(head, stroke=PLUM, width=11),
            path(line, stroke=colour, width=5), path(head, stroke=colour, width=5)]


def sort_amount(pack):
    """One, two and three of the biome's thing, stacked on three trays with one, two, three dots."""
    kind, colour = pack.thing
    out = backdrop(pack, GROUND - 14)
    size, step = 58, 42
    for count, x in ((1, 62), (2, 130), (3, 198)):
        tray = f"M{x - 34} {GROUND - 10} H{x + 34} L{x + 28} {GROUND + 14} H{x - 28} Z"
        out.append(outlined(tray, pack.tile.light, 5))
        for k in range(count):
            out.append(placed(pack, kind, colour, x, GROUND - 36 - k * step, size))
        for k in range(count):
            out.append(circle(x + (k - (count - 1) / 2) * 15, GROUND + 3, 5, WHITE, PLUM, 3))
    return out


def sort_colors(pack):
    """Three tubs, each in a sorting colour with its mark; the things of two colours in theirs, one of
    the third still on its way."""
    kind, _ = pack.thing
    out = backdrop(pack, GROUND - 22)
    for k, colour in enumerate(pack.colours):
        x = 62 + 68 * k
        shades = paint(pack.name, colour)
        if k == 1:
            out += [placed(pack, kind, colour, x - 4, 82, 62, angle=-12), *arrow(x + 26, 104, x + 12, GROUND - 40)]
        else:
            out.append(placed(pack, kind, colour, x, GROUND - 44, 60))
        out += tub(x, GROUND + 16, shades, MARK_OF[colour])
    return out


def tub(x, bottom, shades, mark_name):
    """An open tub standing on the row `bottom`, in `shades`, its mark white on the front."""
    top = bottom - 40
    body = f"M{x - 28} {top} H{x + 28} L{x + 23} {bottom - 4} Q{x + 22} {bottom} {x + 18} {bottom} H{x - 18} " \
           f"Q{x - 22} {bottom} {x - 23} {bottom - 4} Z"
    return [*shaded_outlined(body, shades.base, shades.shadow, (x - 28, top), 0.86, (), 5),
            rect(x - 31, top - 6, 62, 12, 6, shades.light, PLUM, 5),
            *mark(mark_name, x, (top + bottom) / 2 + 4, 10, WHITE, 3)]


def sort_shapes(pack):
    """A board with a round, a square and a three-cornered hole, two pieces in theirs, the
    three-cornered one still on its way."""
    out = backdrop(pack, 120)
    out += hero_standing(pack, 112, 138, 64)
    out.append(outlined("M34 150 Q34 134 50 134 H210 Q226 134 226 150 V206 Q226 218 214 218 H46 Q34 218 34 206 Z",
                        pack.tile.light, OUTLINE))
    out.append(path("M46 208 H214", stroke=pack.tile.base, width=6))
    for shape, x, colour in zip(SHAPES, (74, 130, 186), pack.colours):
        out.append(hole(shape, x, 178, 22, pack.tile.deep))
        if shape != "triangle":
            out.append(piece(shape, x, 176, 22, paint(pack.name, colour)))
    out.append(piece("triangle", 176, 78, 26, paint(pack.name, pack.colours[2]), angle=-14))
    out += arrow(208, 94, 198, 150, pack.tile.light)
    return out


def sort_sizes(pack):
    """The biome's hero three times: big, middle and small, standing in a row."""
    out = backdrop(pack, GROUND - 16)
    for x, size in ((80, 120), (160, 80), (212, 50)):
        out += hero_standing(pack, x, GROUND + 6, size)
    return out


def sort_types(pack):
    """Two baskets, each holding two of one kind; one more of the first kind on its way in."""
    first, second = pack.kinds
    colours = pack.colours
    out = backdrop(pack, GROUND - 16)
    for x, kind in ((76, first), (184, second)):
        out += [placed(pack, kind, colours[0], x - 19, GROUND - 52, 60, angle=-10),
                placed(pack, kind, colours[1], x + 19, GROUND - 50, 60, angle=10)]
        basket = f"M{x - 48} {GROUND - 26} H{x + 48} L{x + 40} {GROUND + 20} H{x - 40} Z"
        out.append(outlined(basket, pack.tile.light, 5))
        out.append(path(f"M{x - 42} {GROUND - 6} H{x + 42} M{x - 40} {GROUND + 8} H{x + 40}", stroke=pack.tile.shadow,
                        width=4))
    out.append(placed(pack, first, colours[2], 136, 70, 62, angle=-16))
    out += arrow(108, 72, 82, 116, pack.tile.light)
    return out
