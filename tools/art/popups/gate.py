"""The grown-ups' gate: a calm panel with room for its question on top, the empty answer cell and its
blinking cursor, the key plates of the ten digits and the round close button."""

from common.colour import mix
from common.house import OUTLINE, PLUM, WHITE
from common.shades import Shades
from common.svg import document, path, rect, tube

from .plates import button_shades, panel, round_plate

PANEL_RIM = Shades("#8c9cc8", shadow="#6f7fae", light="#c3cce6")
PANEL_INSIDE = "#f7f5fb"
TITLE_ROOM = 170  # one line of title above the problem line
KEY = Shades("#ffffff", shadow="#cfd3e6", light="#ffffff", deep="#b6bcd8")


def answer_cell():
    """An empty box the answer's digits are written in."""
    return document(120, 160, [
        rect(OUTLINE, OUTLINE, 108, 148, 18, WHITE, PLUM, OUTLINE),
        path("M20 20 H100", stroke=mix(PANEL_RIM.light, WHITE, 0.3), width=8),
    ])


def cursor():
    return document(12, 120, [rect(0, 0, 12, 120, 6, PLUM)])


def key():
    """A key plate pressed from above: its face over a deeper edge, the digit goes on the face."""
    return document(130, 130, [
        rect(8, 14, 114, 110, 24, KEY.deep, PLUM, OUTLINE),
        rect(8, 6, 114, 106, 24, KEY.base, PLUM, OUTLINE),
        path("M22 24 Q22 16 32 16 H70", stroke=mix(PANEL_RIM.light, WHITE, 0.2), width=6),
    ])


def close():
    """A white cross on a round plate."""
    cross = "M40 40 L80 80 M80 40 L40 80"
    return document(120, 120, [*round_plate(120, button_shades("#ff8a70")), *tube(cross, WHITE, 12, 5)])


def pictures():
    return {"gate-panel": panel(1100, 800, PANEL_RIM, PANEL_INSIDE, TITLE_ROOM), "gate-answer-cell": answer_cell(),
            "gate-cursor": cursor(), "gate-key": key(), "gate-close": close()}
