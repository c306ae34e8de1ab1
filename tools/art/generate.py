"""Regenerates the game's art, every package or the ones named:

    python3 -B tools/art/generate.py [--out ROOT] [PACKAGE ...]

Pictures go to ROOT/assets/art/... and skeletons to ROOT/assets/skeletons/...; ROOT is the top of
this checkout unless given. `-B` keeps `__pycache__` folders out of the tree."""

import argparse
import importlib

from common.files import CHECKOUT

BIOMES = ["arctic", "asia", "city", "desert", "jungle", "sea", "space", "wild_west"]
# The pictures of the screens around the games, one package a line.
SCREENS = [
    "gallery",
    "popups",
    "intro",
    "menu",
]
PACKAGES = BIOMES + SCREENS


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=CHECKOUT, help="the folder the assets folder is written under")
    parser.add_argument("packages", nargs="*", metavar="PACKAGE",
                        help=f"one of {', '.join(PACKAGES)} (all when none is named)")
    args = parser.parse_args()
    unknown = [package for package in args.packages if package not in PACKAGES]
    if unknown:
        parser.error(f"no package named {', '.join(unknown)} (the packages: {', '.join(PACKAGES)})")
    for package in args.packages or PACKAGES:
        importlib.import_module(package).generate(args.out)


if __name__ == "__main__":
    main()
