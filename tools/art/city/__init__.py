"""The city colour sorting game's pictures (toys, toy boxes, the street) and the boxes' skeletons."""

from common.files import assets, write, write_json
from common.marks import MARK_OF

from . import background, box, skeletons, toys
from . import sort_types
from . import sort_shapes
from . import sort_amount
from .palette import COLOURS, TOYS


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "city"
    for colour, s in COLOURS.items():
        for kind in TOYS[colour]:
            write(art / f"city-{kind}-{colour}.svg", toys.toy_svg(kind, s, MARK_OF[colour]))
        write(art / f"city-box-front-{colour}.svg", box.front_svg(s, MARK_OF[colour]))
        write(art / f"city-box-inside-{colour}.svg", box.inside_svg(s))
        write(art / f"city-box-lid-{colour}.svg", box.lid_svg(s))
        write_json(assets(out) / "skeletons" / "sort-colors" / "city" / f"box-{colour}.json",
                   skeletons.box_skeleton(colour))
    for name, text in box.shared_parts().items():
        write(art / f"{name}.svg", text)
    write(assets(out) / "art" / "backgrounds" / "city-background.svg", background.svg())
    sort_types.generate(out)
    sort_shapes.generate(out)
    sort_amount.generate(out)
