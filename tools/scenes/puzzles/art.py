"""The puzzle pictures as the art generator (tools/art/puzzles) draws them: their names and the size of
their frame, from the one place that draws them."""

import importlib
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"


def _package():
    """The art generator's package, imported as the art generator imports it: from its own folder,
    put first on the path for the import only (this folder's kind is called "puzzles" too, and its
    modules import the art toolkit as `common`)."""
    if "puzzles" not in sys.modules:
        sys.path.insert(0, str(ART))
        try:
            importlib.import_module("puzzles")
        finally:
            sys.path.remove(str(ART))
    return sys.modules["puzzles"]


def pictures():
    """Every pack's pictures, in the art package's order."""
    return _package().all_pictures()


def quarter_size():
    """The world size (width, height) of a quarter: half the picture's frame."""
    _, _, w, h = _package().picture.FRAME
    return (w / 200, h / 200)


def corners():
    return list(_package().picture.QUARTERS)
