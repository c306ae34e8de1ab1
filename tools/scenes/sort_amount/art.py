"""The numbers of a biome's amount pictures as the art generator (tools/art/<biome>/sort_amount.py)
draws them: where a boat's seats, a rack's pegs, a rocket's wing sockets or a wagon's rooms are, so
the scenes place the things where the drawings have room for them, from the one place that draws
them."""

import importlib
import sys
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"


def layout(biome):
    """The art package `biome`'s module `sort_amount`, imported as the art generator imports it: from
    its own folder, put first on the path for the import only (its modules import the art toolkit as
    `common`, and the art packages' names are not this package's)."""
    name = f"{biome}.sort_amount"
    if name not in sys.modules:
        sys.path.insert(0, str(ART))
        try:
            importlib.import_module(name)
        finally:
            sys.path.remove(str(ART))
    return sys.modules[name]
