"""The colouring pictures as the art generator (tools/art/coloring) draws them: the templates place
each part where its white picture was drawn, with the collider traced from where it shows, so the
numbers come from the one place that draws them."""

from scenes.shared_game import art_package


def _package():
    return art_package("coloring")


def pictures():
    """Every pack's picture, in the art package's order."""
    return _package().PICTURES


def parts(picture):
    """The picture's parts in drawing order (see tools/art/coloring/picture.py)."""
    return _package().picture.parts(picture)


def pot():
    """The art package's pot module: the sizes of the pot, the shelf and the preview's frame."""
    return _package().pot


def pot_marks():
    """The art package's module of the pots' marks: their names, the colours that have one, their place
    on the pot."""
    return _package().pot_marks


def world(x, y):
    """A point of a drawing frame in world units (y up)."""
    return _package().picture.world(x, y)
