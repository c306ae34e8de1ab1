"""The mark each paint pot wears on its label, "coloring-mark-<colour>": the mark of the colour's
family (common.marks) in plum on a white disc, so it reads on every paint, from the palest white to
the darkest brown, and a child who can't tell two paints apart can still tell their pots apart."""

from common.house import OUTLINE, PLUM
from common.marks import MARK_OF, badge
from common.svg import centred

from . import picture, table

AT = (0, 28)   # the disc's centre in the pot's frame: on the middle of the paint's label band
RADIUS = 24


def name(colour):
    return f"coloring-mark-{colour}"


def mark_of(colour):
    return MARK_OF[table.family(colour)]


def colours(pictures):
    """Every colour the pictures give a part, once, in the order they first name it."""
    return list(dict.fromkeys(piece.colour for each in pictures for piece in picture.pieces(each)))


def pictures(pictures_):
    """The mark of every colour the pictures use, by its asset name."""
    side = 2 * RADIUS + OUTLINE
    return {name(colour): centred(side, side, badge(mark_of(colour), 0, 0, RADIUS, PLUM))
            for colour in colours(pictures_)}
