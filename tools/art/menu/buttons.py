"""The menu's round buttons: the parents' button (a padlock, a grown-up's sign) and the back button
(an arrow pointing left)."""

from common.button import arrow, round_button
from common.house import PLUM
from common.svg import circle, path, rect

SIZE = 150


def padlock():
    shackle = "M-24 -6 L-24 -26 C-24 -56 24 -56 24 -26 L24 -6"
    return [path(shackle, stroke=PLUM, width=22), path(shackle, stroke="#dfe3f0", width=10),
            rect(-36, -10, 72, 56, 14, "#ffd25e", PLUM, 6), rect(-28, -4, 56, 10, 5, "#ffe7a3"),
            circle(0, 12, 8, PLUM), path("M0 14 L0 30", stroke=PLUM, width=9)]


def pictures():
    return {"parents-button": round_button(SIZE, ("#8c7bd6", "#6b59b8", "#b7abe9"), padlock()),
            "back-button": round_button(SIZE, ("#ff9a52", "#e57530", "#ffc494"), arrow(-1, 1.0))}
