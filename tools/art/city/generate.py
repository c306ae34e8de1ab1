"""Writes the city biome's colour sorting art, skeletons, templates and scene.

Run from anywhere: python3 -B tools/art/city/generate.py (paths are taken from this file's place)."""

import json
import pathlib

import background
import box
import documents
import skeletons
import toys
from palette import SORT_COLOURS, shades

ROOT = pathlib.Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art" / "city"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def to_json(value, indent=0, width=110):
    """JSON with two-space indents that keeps whatever fits on one line on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + to_json(item, indent + 2, width) for item in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [f"{inner}{json.dumps(key)}: {to_json(item, indent + 2, width)}"
             for key, item in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write_json(path, value):
    write(path, to_json(value) + "\n")


def main():
    for colour, info in SORT_COLOURS.items():
        s = shades(colour)
        for kind in documents.toy_kinds(colour):
            write(ART / f"city-{kind}-{colour}.svg", toys.toy_svg(kind, s, info["mark"]))
        write(ART / f"city-box-front-{colour}.svg", box.front_svg(s, info["mark"]))
        write(ART / f"city-box-inside-{colour}.svg", box.inside_svg(s))
        write(ART / f"city-box-lid-{colour}.svg", box.lid_svg(s))
        write_json(ROOT / "assets" / "skeletons" / "sort-colors" / "city" / f"box-{colour}.json",
                   skeletons.box_skeleton(colour))
    for name, text in box.shared_parts().items():
        write(ART / f"{name}.svg", text)
    write(ROOT / "assets" / "art" / "backgrounds" / "city-background.svg", background.svg())
    for name, value in documents.prefabs().items():
        write_json(ROOT / "assets" / "prefabs" / f"{name}.json", value)
    write_json(ROOT / "assets" / "scenes" / "GameSortColorsCity.json", documents.scene())


if __name__ == "__main__":
    main()
