"""The Wild West colour sorting game's pictures: the items and chests in every slot colour, the
street background and the pieces of the two street props (windmill, tumbleweed)."""

from common.files import assets, write
from common.marks import MARK_OF
from common.svg import document

from . import background, chest, items
from . import sort_amount
from . import sort_shapes
from . import sort_sizes
from . import sort_types
from .palette import COLOURS


def generate(out):
    """Writes the pictures under the output root `out`."""
    art = assets(out) / "art" / "wild-west"
    for colour, c in COLOURS.items():
        mark_name = MARK_OF[colour]
        for kind, draw in items.ITEMS.items():
            write(art / "items" / f"wild-west-{kind}-{colour}.svg",
                  document(items.ITEM, items.ITEM, draw(c, mark_name), indent="  "))
        pieces = {"back": chest.chest_back(c), "front": chest.chest_front(c, mark_name),
                  "lid-closed": chest.chest_lid_closed(c), "lid-open": chest.chest_lid_open(c)}
        for piece, body in pieces.items():
            write(art / "chest" / f"wild-west-chest-{piece}-{colour}.svg",
                  document(chest.CHEST_W, chest.CHEST_H, body, indent="  "))
    write(assets(out) / "art" / "backgrounds" / "wild-west-background.svg", background.background())
    props = {"tumbleweed": background.tumbleweed(), "windmill-wheel": background.windmill_wheel(),
             "windmill-vane": background.windmill_vane()}
    for name, picture in props.items():
        write(art / "props" / f"wild-west-{name}.svg", picture)
    sort_amount.generate(out)
    sort_shapes.generate(out)
    sort_sizes.generate(out)
    sort_types.generate(out)
