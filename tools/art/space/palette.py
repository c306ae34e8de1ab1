"""The space biome's colours: the three slot colours with their shades, and the shared inks."""

GLASS = "#c9f1fb"       # windows, visors and domes (a pale SpaceCian)
METAL = "#8d84a8"       # nozzles, struts: a neutral that never reads as a slot colour
GLOVE = "#eef0fa"
FLAME = "#ffc24d"
FLAME_CORE = "#fff1c2"
BULB_ON = "#fff7b8"

# base: the palette colour; shade and deep darken it for shadows and lines; light is the highlight.
COLOURS = {
    "blue": {"base": "#3d87ff", "shade": "#2b63c6", "deep": "#1e4899", "light": "#9cc4ff"},
    "red": {"base": "#ff0021", "shade": "#c4001c", "deep": "#8c0016", "light": "#ff8494"},
    "yellow": {"base": "#e8eb0d", "shade": "#c7b400", "deep": "#8f7d00", "light": "#f8f99c"},
}
