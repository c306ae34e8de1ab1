"""The jungle colour sorting game's pictures (the frogs part by part, their badges, the fruits, the
stump and branch they sit on, the clearing behind) and the frogs' skeletons."""

from common.files import assets, write
from common.marks import MARK_OF

from . import frog, fruits, scenery, skeletons
from . import sort_amount
from . import sort_shapes
from . import sort_sizes
from . import sort_types
from .palette import COLOURS

# The big tree of the background stands behind the top frog (world x -1.25).
TRUNK_X = 1075


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "jungle"
    pictures = {**frog.pictures(COLOURS), **fruits.pictures(COLOURS),
                "jungle-stump": scenery.stump(), "jungle-branch": scenery.branch()}
    for name, svg in pictures.items():
        write(art / f"{name}.svg", svg)
    write(assets(out) / "art" / "backgrounds" / "jungle-background.svg", scenery.background(TRUNK_X))
    for name in COLOURS:
        write(assets(out) / "skeletons" / "sort-colors" / "jungle" / f"frog-{name}.json",
              skeletons.document(name, MARK_OF[name]))
    sort_amount.generate(out)
    sort_shapes.generate(out)
    sort_sizes.generate(out)
    sort_types.generate(out)
