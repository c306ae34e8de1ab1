"""The Asia colour sorting game's pictures (the items, the lidded lacquer boxes of every colour, the
low table they stand on, the background, the garland of paper lanterns swaying over the table) and
the garland's skeleton.

Every picture is flat SVG in the house style: a plum outline 6 units wide, two or three shades per
shape, 100 user units to one world unit. Each colour's mark is white with the plum outline."""

from common.files import assets, write, write_json
from common.svg import document

from . import background, box, items, skeletons
from . import sort_types
from . import sort_shapes
from . import sort_amount
from .palette import COLOURS, ITEMS


def generate(out):
    """Writes the pictures and the skeleton under the output root `out`."""
    art = assets(out) / "art" / "asia"
    for kind, colour in ITEMS:
        write(art / f"asia-{kind}-{colour}.svg",
              document(180, 180, items.KINDS[kind](COLOURS[colour], colour), indent="  "))
    for colour, c in COLOURS.items():
        write(art / f"asia-box-back-{colour}.svg", box.box_back(c))
        write(art / f"asia-box-front-{colour}.svg", box.box_front(c, colour))
        write(art / f"asia-box-lid-{colour}.svg", box.box_lid(c))
    write(art / "asia-table.svg", box.table())
    write(assets(out) / "art" / "backgrounds" / "asia-background.svg", background.background())
    write(art / "asia-deco-rope.svg", skeletons.deco_rope())
    write(art / "asia-deco-lantern.svg", skeletons.deco_lantern())
    write_json(assets(out) / "skeletons" / "sort-colors" / "asia" / "lanterns.json", skeletons.garland_skeleton(),
               120, "Paper lanterns on a sagging rope, swinging gently; written by tools/art (asia).")
    sort_types.generate(out)
    sort_shapes.generate(out)
    sort_amount.generate(out)
