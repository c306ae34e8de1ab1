#!/usr/bin/env python3
"""Writes the desert biome's colour sorting art, skeletons, scene and templates into the checkout:
    python3 tools/art/desert/make_desert.py
The build never runs this; its output is checked in next to it."""

import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

import background  # noqa: E402
import camel  # noqa: E402
import loads  # noqa: E402
import scene  # noqa: E402
import skeleton  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import compact, header  # noqa: E402
from common.svg import document  # noqa: E402
from layout import LOADS  # noqa: E402
from palette import COLOURS  # noqa: E402

ART = ASSETS / "art" / "desert"


def write_json(path, value, comment=None):
    write(path, (header(comment) if comment else "") + compact(value, 120) + "\n")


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
        write_json(ASSETS / "skeletons" / f"{scene.skeleton_name(colour)}.json",
                   skeleton.build(colour, pictures), skeleton.comment(colour))
    write(ASSETS / "art" / "backgrounds" / "desert-background.svg", background.background())
    write_json(ASSETS / "prefabs" / f"{scene.SLOT_PREFAB}.json", scene.slot_prefab())
    write_json(ASSETS / "prefabs" / f"{scene.ITEM_PREFAB}.json", scene.item_prefab())
    write_json(ASSETS / "scenes" / "GameSortColorsDesert.json", scene.scene())


if __name__ == "__main__":
    main()
