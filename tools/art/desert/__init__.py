"""The desert colour sorting game's pictures (the camel part by part, its saddle cloths, the loads on
the shelf and on the camel, the background) and the camels' skeletons."""

from common.files import assets, write, write_json
from common.svg import document

from . import background, camel, loads, skeletons
from . import sort_types
from . import sort_shapes
from . import sort_amount
from .layout import LOADS
from .palette import COLOURS


def camel_piece(piece):
    x0, y0, x1, y1 = piece.box
    return document(x1 - x0, y1 - y0, piece.elements, (x0, y0, x1 - x0, y1 - y0))


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "desert"
    for piece in camel.shared_pieces():
        write(art / "camel" / f"{piece.name}.svg", camel_piece(piece))
    for colour, shades in COLOURS.items():
        cloth = camel.cloth(colour, shades)
        write(art / "camel" / f"{cloth.name}.svg", camel_piece(cloth))
        pictures = {}
        for load in LOADS[colour]:
            shelf = loads.shelf_picture(load, colour)
            write(art / "items" / f"{shelf.name}.svg", shelf.text)
            pictures[load] = loads.camel_pictures(load, colour)
            for picture in filter(None, pictures[load]):
                write(art / "loads" / f"{picture.name}.svg", picture.text)
        write_json(assets(out) / "skeletons" / "sort-colors" / "desert" / f"camel-{colour}.json",
                   skeletons.build(colour, pictures), 120, skeletons.comment(colour))
    write(assets(out) / "art" / "backgrounds" / "desert-background.svg", background.background())
    sort_types.generate(out)
    sort_shapes.generate(out)
    sort_amount.generate(out)
