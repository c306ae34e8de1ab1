#!/usr/bin/env python3
"""Writes the desert biome's colour sorting art, skeletons, scene and templates into the checkout:
    python3 tools/art/desert/make_desert.py
The build never runs this; its output is checked in next to it."""

import pathlib

import background
import camel
import compact_json
import loads
import scene
import skeleton
from layout import LOADS
from palette import COLOURS
from svg import document

ROOT = pathlib.Path(__file__).resolve().parents[3]
ART = ROOT / "assets" / "art" / "desert"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_json(path, value, comment=None):
    head = "".join(f"// {line}\n" for line in comment.splitlines()) if comment else ""
    write(path, head + compact_json.dumps(value) + "\n")


def camel_piece(piece):
    x0, y0, x1, y1 = piece.box
    return document(x1 - x0, y1 - y0, piece.elements, (x0, y0, x1 - x0, y1 - y0))


def main():
    for piece in camel.shared_pieces():
        write(ART / "camel" / f"{piece.name}.svg", camel_piece(piece))
    for colour, (shades, kind) in COLOURS.items():
        cloth = camel.cloth(colour, shades, kind)
        write(ART / "camel" / f"{cloth.name}.svg", camel_piece(cloth))
        pictures = {}
        for load in LOADS[colour]:
            shelf = loads.shelf_picture(load, colour)
            write(ART / "items" / f"{shelf.name}.svg", shelf.text)
            pictures[load] = loads.camel_pictures(load, colour)
            for picture in filter(None, pictures[load]):
                write(ART / "loads" / f"{picture.name}.svg", picture.text)
        write_json(ROOT / "assets" / "skeletons" / f"{scene.skeleton_name(colour)}.json",
                   skeleton.build(colour, pictures), skeleton.comment(colour))
    write(ROOT / "assets" / "art" / "backgrounds" / "desert-background.svg", background.background())
    write_json(ROOT / "assets" / "prefabs" / f"{scene.SLOT_PREFAB}.json", scene.slot_prefab())
    write_json(ROOT / "assets" / "prefabs" / f"{scene.ITEM_PREFAB}.json", scene.item_prefab())
    write_json(ROOT / "assets" / "scenes" / "GameSortColorsDesert.json", scene.scene())


if __name__ == "__main__":
    main()
