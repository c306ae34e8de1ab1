"""The popups over the menus: the quit question's panel and its leave and stay buttons, and the
grown-ups' gate with its panel, numerals, answer cell, cursor, keys and close button."""

from common.files import assets, write

from . import digits, gate, quit


def pictures():
    """Every popup picture, asset name to SVG text."""
    return {**quit.pictures(), **gate.pictures(), **digits.pictures()}


def generate(out):
    """Writes the pictures under the output root `out`."""
    for name, text in pictures().items():
        write(assets(out) / "art" / "popups" / f"{name}.svg", text)
