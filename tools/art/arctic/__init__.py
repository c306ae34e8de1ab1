"""The Arctic colour sorting game's pictures (items, the three hungry animals part by part, the
background) and the animals' skeletons."""

from common.files import assets, write, write_json

from . import animals, background, items, skeletons
from . import sort_types
from . import sort_shapes
from . import sort_amount

HEADER = ("{name}: a hungry {name} of the Arctic colour sorting game, written by "
          "tools/art (arctic) from its drawing.")


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "arctic"
    pictures = {**items.pictures(), **animals.shared_pictures()}
    for animal in animals.ANIMALS:
        pictures.update(animals.part_pictures(animal))
    for name, text in pictures.items():
        write(art / f"{name}.svg", text)
    write(assets(out) / "art" / "backgrounds" / "arctic-background.svg", background.picture())
    for animal in animals.ANIMALS:
        write_json(assets(out) / "skeletons" / "sort-colors" / "arctic" / f"{animal.name}.json",
                   skeletons.skeleton(animal), comment=HEADER.format(name=animal.name))
    sort_types.generate(out)
    sort_shapes.generate(out)
    sort_amount.generate(out)
