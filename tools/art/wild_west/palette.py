"""The Wild West palette: the brown of straps and trims, and the three slot colours with their
shades."""

from common.house import PLUM, WHITE
from common.shades import Shades

BROWN = "#8f3d00"  # WestBrown: straps, soles and trims


def shades(base, lean):
    """Base, shadow, highlight and the dark inside of a palette colour; `lean` is the colour its
    shadows lean towards."""
    return Shades.mixed(base, (lean, 0.32), (WHITE, 0.42), deep=(PLUM, 0.62))


# The slot colours, named by the slot tags. The yellow's shadows lean to brown, as plum would turn
# them olive.
COLOURS = {
    "red": shades("#eb5447", PLUM),
    "blue": shades("#05c2ab", PLUM),
    "yellow": shades("#c9a830", BROWN),
}
