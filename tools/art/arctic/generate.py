"""Writes the Arctic colour sorting pictures and skeletons into the project's assets.

Run from anywhere: python3 tools/art/arctic/generate.py. The build never runs it; its output is
checked in next to it.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keeps the folders free of caches
sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

import animals  # noqa: E402
import background  # noqa: E402
import items  # noqa: E402
import skeletons  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import compact, header  # noqa: E402

ART = ASSETS / "art" / "arctic"
SKELETONS = ASSETS / "skeletons" / "sort-colors" / "arctic"
HEADER = ("{name}: a hungry {name} of the Arctic colour sorting game, written by "
          "tools/art/arctic/generate.py from its drawing.")


def main():
    pictures = {**items.pictures(), **animals.shared_pictures()}
    for animal in animals.ANIMALS:
        pictures.update(animals.part_pictures(animal))
    for name, text in pictures.items():
        write(ART / f"{name}.svg", text)
    write(ASSETS / "art" / "backgrounds" / "arctic-background.svg", background.picture())
    for animal in animals.ANIMALS:
        document = compact(skeletons.skeleton(animal), 110)
        write(SKELETONS / f"{animal.name}.json", header(HEADER.format(name=animal.name)) + document + "\n")


if __name__ == "__main__":
    main()
