"""The sea palette: steel and brass of the submarine, and the three slot colours with their shades."""

from common.shades import Shades

STEEL = Shades("#cfd8e3", shadow="#9eacbf", light="#eef3f8")
BRASS = Shades("#f3c566", shadow="#d39a3a", light="#fbe6b0")

# The slot colours and their shades.
COLOURS = {
    "red": Shades("#ff2b42", shadow="#ce2b47", light="#ff95a0"),
    "yellow": Shades("#ffde45", shadow="#efb02c", light="#fff0a6"),
    "green": Shades("#3da630", shadow="#2f8229", light="#9ed297"),
}
