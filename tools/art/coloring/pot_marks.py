"""The mark each paint pot wears on its label, "coloring-mark-<colour>": the mark of the colour's
family (common.marks) in white on a plum disc with a white rim, so it reads on every paint, from the
palest white to the darkest brown, and a child who can't tell two paints apart can still tell their
pots apart."""

from common.house import PLUM, WHITE
from common.marks import MARK_OF, mark
from common.svg import centred, circle

from . import picture, table

AT = (0, 28)   # the disc's centre in the pot's frame: on the middle of the paint's label band
RADIUS = 23    # the disc, its rim included
RIM = 4
SIZE = 16      # how far the mark reaches from the centre
LINE = 2       # the mark's plum outline: on the plum disc it only keeps the mark's parts apart


def name(colour):
    return f"coloring-mark-{colour}"


def mark_of(colour):
    return MARK_OF[table.family(colour)]


def colours(pictures):
    """Every colour the pictures give a part, once, in the order they first name it."""
    return list(dict.fromkeys(piece.colour for each in pictures for piece in picture.pieces(each)))


def disc(kind):
    return [circle(0, 0, RADIUS - RIM / 2, PLUM, WHITE, RIM), *mark(kind, 0, 0, SIZE, WHITE, LINE)]


def pictures(pictures_):
    """The mark of every colour the pictures use, by its asset name."""
    return {name(colour): centred(2 * RADIUS, 2 * RADIUS, disc(mark_of(colour))) for colour in colours(pictures_)}
