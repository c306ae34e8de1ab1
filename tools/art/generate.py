"""Regenerates the art of the colour sorting game, every biome or the ones named:

    python3 -B tools/art/generate.py [--out ROOT] [BIOME ...]

Pictures go to ROOT/assets/art/... and skeletons to ROOT/assets/skeletons/...; ROOT is the top of
this checkout unless given. `-B` keeps `__pycache__` folders out of the tree."""

import argparse
import importlib

from common.files import CHECKOUT

BIOMES = [
    "arctic",
    "asia",
    "city",
    "desert",
    "jungle",
    "sea",
    "space",
    "wild_west",
    "intro",
    "menu",
    "gallery",
    "popups",
    "desktop",
    "coloring",
    "memory",
    "puzzles",
    "parents",
    "shelf",
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=CHECKOUT, help="the folder the assets folder is written under")
    parser.add_argument("biomes", nargs="*", metavar="BIOME",
                        help=f"one of {', '.join(BIOMES)} (all when none is named)")
    args = parser.parse_args()
    unknown = [biome for biome in args.biomes if biome not in BIOMES]
    if unknown:
        parser.error(f"no biome named {', '.join(unknown)} (the biomes: {', '.join(BIOMES)})")
    for biome in args.biomes or BIOMES:
        importlib.import_module(biome).generate(args.out)


if __name__ == "__main__":
    main()
