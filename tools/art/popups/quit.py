"""The quit popup: its panel and its two round buttons, leave (a door with an arrow going out) and
stay (a green play triangle)."""

from common.house import OUTLINE, PLUM, WHITE
from common.shades import Shades
from common.svg import document, outlined, path, rect, tube

from .plates import button_shades, panel, round_plate

BUTTON = 200
PANEL_RIM = Shades("#8fc8ee", shadow="#6ea6d3", light="#c9e6f8")
PANEL_INSIDE = "#fff8ec"
TITLE_ROOM = 290  # the title's box reaches 20 units above the panel's middle, room for two lines
DOOR = Shades("#d08a4e", shadow="#a9683a", light="#eab07a", deep="#5b3a5e")


def accept():
    """Leave: an open door, the dark doorway behind it and a white arrow heading out."""
    door = [
        rect(62, 48, 62, 98, 8, DOOR.deep, PLUM, OUTLINE),
        outlined("M62 50 L96 60 V154 L62 144 Z", DOOR.base),
        path("M70 64 L88 70", stroke=DOOR.light, width=5),
        outlined("M86 102 A4 4 0 1 1 86.1 102 Z", "#ffd84a", 3),
        *tube("M104 98 H150", WHITE, 16),
        outlined("M140 76 L166 98 L140 120 Z", WHITE, OUTLINE),
        path("M104 98 H146", stroke=WHITE, width=16),
    ]
    return document(BUTTON, BUTTON, [*round_plate(BUTTON, button_shades("#ff8a70")), *door])


def decline():
    """Stay: the green plate with a round-cornered white play triangle."""
    triangle = "M80 58 Q74 54 74 62 V138 Q74 146 80 142 L142 104 Q148 100 142 96 Z"
    return document(BUTTON, BUTTON, [*round_plate(BUTTON, button_shades("#4cc23a")),
                                     outlined(triangle, WHITE, OUTLINE)])


def pictures():
    return {"quit-popup-panel": panel(1000, 620, PANEL_RIM, PANEL_INSIDE, TITLE_ROOM), "quit-popup-accept": accept(),
            "quit-popup-decline": decline()}
