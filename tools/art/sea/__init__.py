"""The sea colour sorting game's pictures (the creatures, the submarine of every colour part by part,
the sea floor) and the submarines' skeletons.

Every picture follows the house style: flat shapes, a plum outline 6 units wide, a base, a shadow
and a highlight shade per colour. 100 SVG units are one world unit and a picture's pivot is its
centre, so the skeleton offsets are the drawing's own numbers divided by 100."""

from common.files import assets, write
from common.marks import MARK_OF

from . import background, items, skeletons, submarine
from . import sort_amount
from . import sort_shapes
from . import sort_sizes
from . import sort_types
from .palette import COLOURS


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "sea"
    for colour, shades in COLOURS.items():
        for kind, draw in items.ITEMS.items():
            write(art / "items" / f"sea-{kind}-{colour}.svg", draw(shades, MARK_OF[colour]))
        write(art / "submarine" / f"sea-submarine-hull-{colour}.svg", submarine.hull(shades, MARK_OF[colour]))
        write(art / "submarine" / f"sea-submarine-lid-{colour}.svg", submarine.lid(shades))
        write(assets(out) / "skeletons" / "sort-colors" / "sea" / f"submarine-{colour}.json",
              skeletons.skeleton_file(skeletons.submarine(colour), colour))
    pieces = {"hatch": submarine.hatch_hole(), "eye": submarine.eye_ring(), "pupil": submarine.pupil(),
              "eye-shut": submarine.eye_shut("M8 18 Q20 28 32 18"),
              "eye-happy": submarine.eye_shut("M8 24 Q20 10 32 24"),
              "blade": submarine.blade(), "bubble": submarine.bubble()}
    for name, text in pieces.items():
        write(art / "submarine" / f"sea-submarine-{name}.svg", text)
    write(assets(out) / "art" / "backgrounds" / "sea-background.svg", background.background())
    sort_amount.generate(out)
    sort_shapes.generate(out)
    sort_sizes.generate(out)
    sort_types.generate(out)
