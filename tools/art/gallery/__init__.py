"""The pack gallery's icons: one 260 x 260 tile for each biome and game, showing that game with that
biome's things, and the soft plate behind a page of them."""

from common.files import assets, write

from . import pictures, sorting
from .plate import page_plate
from .packs import PACKS
from .tile import icon

LEVELS = {
    "coloring": pictures.coloring,
    "memory": pictures.memory,
    "puzzles": pictures.puzzles,
    "sort-amount": sorting.sort_amount,
    "sort-colors": sorting.sort_colors,
    "sort-shapes": sorting.sort_shapes,
    "sort-sizes": sorting.sort_sizes,
    "sort-types": sorting.sort_types,
}


def icons():
    """Every icon, asset name to SVG text."""
    return {f"gallery-icon-{pack.name}-{level}": icon(pack, level, draw(pack))
            for pack in PACKS for level, draw in LEVELS.items()}


def generate(out):
    """Writes the icons and the page plate under the output root `out`."""
    folder = assets(out) / "art" / "gallery"
    for name, text in {**icons(), "gallery-page-plate": page_plate()}.items():
        write(folder / f"{name}.svg", text)
