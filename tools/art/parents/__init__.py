"""The parents' page: calm plates for grown-ups in the house outline and a soft lavender palette, the
section menu's buttons, the settings rows, the music switch, the small icons beside each row and the
menu and back arrows. The page's words are drawn by the engine over these plates."""

from common.files import assets, write

from . import icons, owl, plates


def pictures():
    """Every picture of the parents' page, asset name to SVG text."""
    return {**plates.pictures(), **icons.pictures(), **owl.pictures()}


def generate(out):
    """Writes the pictures under the output root `out`."""
    for name, text in pictures().items():
        write(assets(out) / "art" / "parents" / f"{name}.svg", text)
