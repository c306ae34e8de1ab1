"""Writes the city biome's colour sorting art, skeletons, templates and scene.

Run from anywhere: python3 -B tools/art/city/generate.py (paths are taken from this file's place)."""

import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

import background  # noqa: E402
import box  # noqa: E402
import documents  # noqa: E402
import skeletons  # noqa: E402
import toys  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import compact  # noqa: E402
from palette import SORT_COLOURS, shades  # noqa: E402

ART = ASSETS / "art" / "city"


def write_json(path, value):
    write(path, compact(value, 110) + "\n")


def main():
    for colour, info in SORT_COLOURS.items():
        s = shades(colour)
        for kind in documents.toy_kinds(colour):
            write(ART / f"city-{kind}-{colour}.svg", toys.toy_svg(kind, s, info["mark"]))
        write(ART / f"city-box-front-{colour}.svg", box.front_svg(s, info["mark"]))
        write(ART / f"city-box-inside-{colour}.svg", box.inside_svg(s))
        write(ART / f"city-box-lid-{colour}.svg", box.lid_svg(s))
        write_json(ASSETS / "skeletons" / "sort-colors" / "city" / f"box-{colour}.json",
                   skeletons.box_skeleton(colour))
    for name, text in box.shared_parts().items():
        write(ART / f"{name}.svg", text)
    write(ASSETS / "art" / "backgrounds" / "city-background.svg", background.svg())
    for name, value in documents.prefabs().items():
        write_json(ASSETS / "prefabs" / f"{name}.json", value)
    write_json(ASSETS / "scenes" / "GameSortColorsCity.json", documents.scene())


if __name__ == "__main__":
    main()
