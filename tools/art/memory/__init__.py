"""The memory game's pictures into assets/art/memory/: the cell every pack shares ("game-memory-cell")
and per pack "game-memory-PACK-{cover-1, cover-2, item-1, item-2, item-3, slot, particle}" in
assets/art/memory/PACK/. Each pack's module holds its `Look`."""

from common.files import assets, write

from gallery import things

from . import arctic, asia, city, desert, drawing, jungle, sea, space, wild_west

LOOKS = [arctic.LOOK, asia.LOOK, city.LOOK, desert.LOOK, jungle.LOOK, sea.LOOK, space.LOOK, wild_west.LOOK]


def pictures(look):
    """Every picture of one pack by its asset name."""
    prefix = f"game-memory-{look.pack}-"
    made = {f"{prefix}cover-{n}": drawing.cover(things.paint(look.pack, colour), motif)
            for n, (colour, motif) in enumerate(look.covers, 1)}
    made.update({f"{prefix}item-{n}": drawing.item(look.pack, kind, colour)
                 for n, (kind, colour) in enumerate(look.items, 1)})
    made[f"{prefix}slot"] = drawing.slot(things.paint(look.pack, look.slot))
    shape, colour = look.particle
    made[f"{prefix}particle"] = drawing.particle(shape, things.paint(look.pack, colour))
    return made


def generate(out):
    """Writes the pictures under the output root `out`."""
    folder = assets(out) / "art" / "memory"
    write(folder / "game-memory-cell.svg", drawing.cell())
    for look in LOOKS:
        for name, text in pictures(look).items():
            write(folder / look.pack / f"{name}.svg", text)
