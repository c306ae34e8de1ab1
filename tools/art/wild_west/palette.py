"""The Wild West palette: the brown of straps and trims, and the three slot colours with their marks
and shades."""

from common.colour import PLUM, WHITE, mix

BROWN = "#8f3d00"  # WestBrown: straps, soles and trims

# The slot colours: name -> (palette colour, mark, shadow lean). Names are the slot tags. The yellow's
# shadows lean to brown, as plum would turn them olive.
COLOURS = {
    "red": ("#eb5447", "heart", PLUM),
    "blue": ("#05c2ab", "waves", PLUM),
    "yellow": ("#c9a830", "star", BROWN),
}
# ---------------------------------------------------------------- colour helpers

def shades(base, shade):
    """Base, shadow, highlight and the dark inside of a palette colour; `shade` is the colour its
    shadows lean towards."""
    return {"base": base, "shadow": mix(base, shade, 0.32), "light": mix(base, WHITE, 0.42),
            "deep": mix(base, PLUM, 0.62)}
