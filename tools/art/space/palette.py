"""The space biome's colours: the three slot colours with their shades, and the shared inks."""

from common.shades import Shades

GLASS = "#c9f1fb"       # windows, visors and domes (a pale SpaceCian)
METAL = "#8d84a8"       # nozzles, struts: a neutral that never reads as a slot colour
GLOVE = "#eef0fa"
FLAME = "#ffc24d"
FLAME_CORE = "#fff1c2"
BULB_ON = "#fff7b8"

# The palette colour, its shadow, highlight and the deep shade of its lines.
COLOURS = {
    "blue": Shades("#3d87ff", shadow="#2b63c6", light="#9cc4ff", deep="#1e4899"),
    "red": Shades("#ff0021", shadow="#c4001c", light="#ff8494", deep="#8c0016"),
    "yellow": Shades("#e8eb0d", shadow="#c7b400", light="#f8f99c", deep="#8f7d00"),
}
