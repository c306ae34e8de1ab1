"""The sea palette: steel and brass of the submarine, and the three slot colours with their shades
and marks."""

STEEL = {"base": "#cfd8e3", "shadow": "#9eacbf", "highlight": "#eef3f8"}
BRASS = {"base": "#f3c566", "shadow": "#d39a3a", "highlight": "#fbe6b0"}

# The slot colours: each with its shades and the mark that every item and slot of it carries.
COLOURS = {
    "red": {"base": "#ff2b42", "shadow": "#ce2b47", "highlight": "#ff95a0", "mark": "heart"},
    "yellow": {"base": "#ffde45", "shadow": "#efb02c", "highlight": "#fff0a6", "mark": "star"},
    "green": {"base": "#3da630", "shadow": "#2f8229", "highlight": "#9ed297", "mark": "dots"},
}
