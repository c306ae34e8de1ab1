"""The plates of the parents' page: the content card, the menu's column and sliding panel, the
section buttons, the settings rows, the wide buttons, and the music switch's track and knob. Every
plate is drawn at the size the scene shows it, so no corner is stretched."""

from common.house import PLUM, WHITE
from common.svg import circle, document, rect

# The page's palette: plum text on cream, lavender plates, the switch's own purple.
CREAM = "#fffaf2"
LAVENDER = "#e7e1f3"
LAVENDER_DEEP = "#cfc5e6"
LILAC = "#7b73a4"
LINE = 4  # a calmer outline than the children's screens

# The sizes the scene lays them out at (tools/scenes/parents/pieces.py uses the same numbers).
CARD = (1120, 860)
TALL_CARD = (1040, 1300)
QUESTION = (960, 88)
MENU_COLUMN = (380, 860)
SHELF = (640, 1720)
MENU_ITEM = (320, 96)
ROW = (960, 112)
WIDE_BUTTON = (440, 96)
TRACK = (128, 68)
KNOB = 56


def plate(size, fill, radius, edge=PLUM, shadow=True):
    """A rounded plate `size` in `fill` with the thin plum outline and a soft shadow under it."""
    w, h = size
    inner = (LINE, LINE, w - 2 * LINE, h - 2 * LINE - (8 if shadow else 0))
    under = [rect(inner[0] + 2, inner[1] + 8, inner[2] - 4, inner[3], radius, PLUM, fill_opacity=0.12)] if shadow else []
    return document(w, h, [*under, rect(*inner, radius, fill, edge, LINE)])


def track():
    """The switch's track, white so that the switch tints it by its state."""
    w, h = TRACK
    return document(w, h, [rect(LINE, LINE, w - 2 * LINE, h - 2 * LINE, (h - 2 * LINE) / 2, WHITE, PLUM, LINE)])


def knob():
    c = KNOB / 2
    return document(KNOB, KNOB, [circle(c, c + 2, c - LINE, PLUM, fill_opacity=0.15),
                                 circle(c, c, c - LINE - 1, WHITE, PLUM, LINE)])


def pictures():
    return {
        "parents-card": plate(CARD, CREAM, 44),
        "parents-card-tall": plate(TALL_CARD, CREAM, 44),
        "parents-question": plate(QUESTION, WHITE, 28),
        "parents-menu-column": plate(MENU_COLUMN, LAVENDER, 44),
        "parents-shelf": plate(SHELF, LAVENDER, 36, shadow=False),
        "parents-menu-item": plate(MENU_ITEM, WHITE, MENU_ITEM[1] / 2 - LINE),
        "parents-row": plate(ROW, WHITE, 30),
        "parents-wide-button": plate(WIDE_BUTTON, LAVENDER_DEEP, WIDE_BUTTON[1] / 2 - LINE),
        "parents-switch-track": track(),
        "parents-switch-knob": knob(),
    }
