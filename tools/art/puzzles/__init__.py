"""The puzzles game's pictures: for every pack three pictures, each the whole picture (the game's
faint guide), its four quarters and the skeleton of the living picture that takes over when they are
assembled, all drawn from the same parts (picture.py). One module a pack lists its pictures: the
biome's menu card, then two of the card's window with the biome's things as actors (actors.py)."""

from common.files import assets, write, write_json

from . import arctic, asia, city, desert, jungle, picture, sea, space, wild_west

PACKS = [arctic, asia, city, desert, jungle, sea, space, wild_west]


def all_pictures():
    return [made for pack in PACKS for made in pack.PICTURES]


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    for made in all_pictures():
        folder = assets(out) / "art" / "puzzles" / made.pack
        for name, text in picture.pictures(made).items():
            write(folder / f"{name}.svg", text)
        write_json(assets(out) / "skeletons" / f"{made.skeleton_name}.json", picture.skeleton(made),
                   comment=f"Puzzle picture {made.number} of the {made.pack} pack coming alive. "
                           "Written by tools/art (puzzles).")
