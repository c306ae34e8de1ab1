"""The colouring game's pictures: for every pack a picture in parts to colour (white parts, their line
art, the small line art of the preview's corner, the picture's background) and the skeleton of the
finished picture; and the pictures every pack shares (the paint pot, the shelf, the preview's frame)
and the pots' marks, one for each colour the pictures use."""

from common.files import assets, write, write_json

from . import arctic, asia, city, desert, drawing, jungle, pot, pot_marks, sea, space, wild_west

PICTURES = [arctic.PICTURE, asia.PICTURE, city.PICTURE, desert.PICTURE, jungle.PICTURE, sea.PICTURE, space.PICTURE, wild_west.PICTURE]


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    for picture in PICTURES:
        folder = assets(out) / "art" / "coloring" / picture.pack
        for name, text in drawing.pictures(picture).items():
            write(folder / f"{name}.svg", text)
        write_json(assets(out) / "skeletons" / "coloring" / picture.pack / "final.json", drawing.skeleton(picture),
                   comment=f"The finished {picture.pack} colouring picture coming alive. Written by tools/art (coloring).")
    for name, text in pot.pictures().items():
        write(assets(out) / "art" / "coloring" / f"{name}.svg", text)
    for name, text in pot_marks.pictures(PICTURES).items():
        write(assets(out) / "art" / "coloring" / "marks" / f"{name}.svg", text)
