"""The colouring pictures as the art generator (tools/art/coloring) draws them: the templates place
each part where its white picture was drawn, with the collider traced from where it shows, so the
numbers come from the one place that draws them. The art package is loaded under its own name, as
the scene kind beside this file is also called "coloring"."""

import importlib.util
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"
NAME = "art_coloring"


def _package():
    if NAME not in sys.modules:
        if str(ART) not in sys.path:
            sys.path.append(str(ART))  # its modules import the art toolkit as `common`
        spec = importlib.util.spec_from_file_location(NAME, ART / "coloring" / "__init__.py",
                                                      submodule_search_locations=[str(ART / "coloring")])
        module = importlib.util.module_from_spec(spec)
        sys.modules[NAME] = module
        spec.loader.exec_module(module)
    return sys.modules[NAME]


def pictures():
    """Every pack's picture, in the art package's order."""
    return _package().PICTURES


def parts(picture):
    """The picture's parts in drawing order (see tools/art/coloring/picture.py)."""
    return _package().picture.parts(picture)


def pot():
    """The art package's pot module: the sizes of the pot, the shelf and the preview's frame."""
    return _package().pot
