#!/usr/bin/env python3
"""Writes the jungle colour sorting pictures and skeletons into the repository's assets:
art/jungle/ (frogs, badges, fruits, stump, branch), art/backgrounds/jungle-background.svg and
skeletons/sort-colors/jungle/. Run it after changing any of the modules beside it; the build only
reads its output, which is checked in."""

import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

import fruit_art  # noqa: E402
import frog_art  # noqa: E402
import frog_skeleton  # noqa: E402
import scenery_art  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from palette import COLOURS  # noqa: E402

# The big tree of the background stands behind the top frog (world x -1.25).
TRUNK_X = 1075


def main():
    art = ASSETS / "art" / "jungle"
    pictures = {**frog_art.pictures(COLOURS), **fruit_art.pictures(COLOURS),
                "jungle-stump": scenery_art.stump(), "jungle-branch": scenery_art.branch()}
    for name, svg in pictures.items():
        write(art / f"{name}.svg", svg)
    write(ASSETS / "art" / "backgrounds" / "jungle-background.svg", scenery_art.background(TRUNK_X))
    for name, colour in COLOURS.items():
        write(ASSETS / "skeletons" / "sort-colors" / "jungle" / f"frog-{name}.json",
              frog_skeleton.document(name, colour["mark"]))
    print(f"{len(pictures) + 1} pictures, {len(COLOURS)} skeletons")


if __name__ == "__main__":
    main()
