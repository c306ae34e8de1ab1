"""The space colour sorting game's pictures (the things, their parts, the planets and what circles
them, the background) and the planets' skeletons."""

from common.files import assets, write, write_json
from common.svg import document

from . import background, items, layout, names, planet, skeletons
from . import sort_amount
from . import sort_shapes
from . import sort_sizes
from . import sort_types


def write_items(art):
    for colour, planet_info in layout.PLANETS.items():
        for kind in planet_info["kinds"]:
            thing = items.KINDS[kind](colour)
            every_part = [element for _, part in thing["parts"] for element in part]
            write(art / "items" / f"{names.item(kind, colour)}.svg",
                  document(items.SIZE, items.SIZE, every_part, indent="  "))
            if len(thing["parts"]) > 1:
                for part_name, part in thing["parts"]:
                    write(art / "parts" / f"{names.part(kind, colour, part_name)}.svg",
                          document(items.SIZE, items.SIZE, part, indent="  "))


def write_planets(art):
    for colour in layout.PLANETS:
        write(art / "planets" / f"{names.planet(colour)}.svg",
              document(planet.SIZE, planet.SIZE, planet.planet(colour), indent="  "))
    width, height = planet.orbit_canvas()
    shared = {names.EYE: (40, 46, planet.eye()), names.HAPPY_EYE: (40, 46, planet.happy_eye()),
              names.ORBIT_BACK: (width, height, planet.orbit("back")),
              names.ORBIT_FRONT: (width, height, planet.orbit("front")), names.SPARKLE: (60, 60, planet.sparkle())}
    for name, (w, h, elements) in shared.items():
        write(art / "planets" / f"{name}.svg", document(w, h, elements, indent="  "))


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "space"
    write(assets(out) / "art" / "backgrounds" / f"{names.BACKGROUND}.svg",
          document(background.WIDTH, background.HEIGHT, background.background(), indent="  "))
    write_items(art)
    write_planets(art)
    for colour in layout.PLANETS:
        write_json(assets(out) / "skeletons" / f"{names.skeleton(colour)}.json", skeletons.skeleton(colour),
                   comment=f"The {colour} planet of the space colour sorting game. Written by tools/art (space).")
    sort_amount.generate(out)
    sort_shapes.generate(out)
    sort_sizes.generate(out)
    sort_types.generate(out)
