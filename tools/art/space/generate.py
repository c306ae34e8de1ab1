"""Writes the space biome's colour sorting art, skeletons, scene and templates into the asset folders.

Run from anywhere: python3 tools/art/space/generate.py. The files it writes are checked in; the build
never runs this.
"""

import sys
from pathlib import Path

sys.path.insert(1, str(Path(__file__).resolve().parents[1]))  # tools/art, for the shared package common

import background  # noqa: E402
import items  # noqa: E402
import layout  # noqa: E402
import names  # noqa: E402
import planet  # noqa: E402
import scene  # noqa: E402
import skeleton  # noqa: E402
from common.files import ASSETS, write  # noqa: E402
from common.jsontext import compact, header  # noqa: E402
from common.svg import document  # noqa: E402

ART = ASSETS / "art" / "space"


def write_json(path, value, comment=None):
    write(path, (header(comment) if comment else "") + compact(value, 110) + "\n")


def write_items():
    for colour, planet_info in layout.PLANETS.items():
        for kind in planet_info["kinds"]:
            thing = items.KINDS[kind](colour)
            every_part = [element for _, part in thing["parts"] for element in part]
            write(ART / "items" / f"{names.item(kind, colour)}.svg",
                  document(items.SIZE, items.SIZE, every_part, indent="  "))
            if len(thing["parts"]) > 1:
                for part_name, part in thing["parts"]:
                    write(ART / "parts" / f"{names.part(kind, colour, part_name)}.svg",
                          document(items.SIZE, items.SIZE, part, indent="  "))


def write_planets():
    for colour in layout.PLANETS:
        write(ART / "planets" / f"{names.planet(colour)}.svg",
              document(planet.SIZE, planet.SIZE, planet.planet(colour), indent="  "))
    width, height = planet.orbit_canvas()
    shared = {names.EYE: (40, 46, planet.eye()), names.HAPPY_EYE: (40, 46, planet.happy_eye()),
              names.ORBIT_BACK: (width, height, planet.orbit("back")),
              names.ORBIT_FRONT: (width, height, planet.orbit("front")), names.SPARKLE: (60, 60, planet.sparkle())}
    for name, (w, h, elements) in shared.items():
        write(ART / "planets" / f"{name}.svg", document(w, h, elements, indent="  "))


def write_skeletons():
    for colour in layout.PLANETS:
        write_json(ASSETS / "skeletons" / f"{names.skeleton(colour)}.json", skeleton.skeleton(colour),
                   f"The {colour} planet of the space colour sorting game. Written by tools/art/space/generate.py.")


def main():
    write(ASSETS / "art" / "backgrounds" / f"{names.BACKGROUND}.svg",
          document(background.WIDTH, background.HEIGHT, background.background(), indent="  "))
    write_items()
    write_planets()
    write_skeletons()
    write_json(ASSETS / "prefabs" / f"{scene.SLOT_PREFAB}.json", scene.slot_prefab())
    write_json(ASSETS / "prefabs" / f"{scene.ITEM_PREFAB}.json", scene.item_prefab())
    write_json(ASSETS / "scenes" / "GameSortColorsSpace.json", scene.scene())


if __name__ == "__main__":
    main()
