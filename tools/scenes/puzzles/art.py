"""The puzzle pictures as the art generator (tools/art/puzzles) draws them: their names and the size of
their frame, from the one place that draws them."""

from scenes.shared_game import art_package


def _package():
    return art_package("puzzles")


def pictures():
    """Every pack's pictures, in the art package's order."""
    return _package().all_pictures()


def quarter_size():
    """The world size (width, height) of a quarter: half the picture's frame."""
    _, _, w, h = _package().picture.FRAME
    return (w / 200, h / 200)


def corners():
    return list(_package().picture.QUARTERS)
