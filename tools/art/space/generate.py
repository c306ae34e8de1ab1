"""Writes the space biome's colour sorting art, skeletons, scene and templates into the asset folders.

Run from anywhere: python3 tools/art/space/generate.py. The files it writes are checked in; the build
never runs this.
"""

import pathlib

import background
import compact_json
import items
import layout
import names
import planet
import scene
import skeleton
from svg import document

ROOT = pathlib.Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets"
ART = ASSETS / "art" / "space"


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_json(path, value, header=None):
    text = compact_json.dumps(value) + "\n"
    write(path, (f"// {header}\n" if header else "") + text)


def write_items():
    for colour, planet_info in layout.PLANETS.items():
        for kind in planet_info["kinds"]:
            thing = items.KINDS[kind](colour)
            every_part = [element for _, part in thing["parts"] for element in part]
            write(ART / "items" / f"{names.item(kind, colour)}.svg", document(items.SIZE, items.SIZE, every_part))
            if len(thing["parts"]) > 1:
                for part_name, part in thing["parts"]:
                    write(ART / "parts" / f"{names.part(kind, colour, part_name)}.svg",
                          document(items.SIZE, items.SIZE, part))


def write_planets():
    for colour in layout.PLANETS:
        write(ART / "planets" / f"{names.planet(colour)}.svg",
              document(planet.SIZE, planet.SIZE, planet.planet(colour)))
    width, height = planet.orbit_canvas()
    shared = {names.EYE: (40, 46, planet.eye()), names.HAPPY_EYE: (40, 46, planet.happy_eye()),
              names.ORBIT_BACK: (width, height, planet.orbit("back")),
              names.ORBIT_FRONT: (width, height, planet.orbit("front")), names.SPARKLE: (60, 60, planet.sparkle())}
    for name, (w, h, elements) in shared.items():
        write(ART / "planets" / f"{name}.svg", document(w, h, elements))


def write_skeletons():
    for colour in layout.PLANETS:
        write_json(ASSETS / "skeletons" / f"{names.skeleton(colour)}.json", skeleton.skeleton(colour),
                   f"The {colour} planet of the space colour sorting game. Written by tools/art/space/generate.py.")


def main():
    write(ASSETS / "art" / "backgrounds" / f"{names.BACKGROUND}.svg",
          document(background.WIDTH, background.HEIGHT, background.background()))
    write_items()
    write_planets()
    write_skeletons()
    write_json(ASSETS / "prefabs" / f"{scene.SLOT_PREFAB}.json", scene.slot_prefab())
    write_json(ASSETS / "prefabs" / f"{scene.ITEM_PREFAB}.json", scene.item_prefab())
    write_json(ASSETS / "scenes" / "GameSortColorsSpace.json", scene.scene())


if __name__ == "__main__":
    main()
