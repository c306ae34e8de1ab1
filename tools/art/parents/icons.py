"""The small pictures beside the settings rows and the page's arrows, 64 × 64 in plum and lilac:
a note (music), a globe (language), a bell (notifications), a bin (clearing), the row's arrow, the
fold-out arrows (right when folded, down when shown), the language list's back arrow and the tall
layout's menu button."""

from common.house import PLUM, WHITE
from common.svg import circle, document, ellipse, path, rect

from .plates import LAVENDER, LILAC

ICON = 64
STROKE = 6


def icon(elements):
    return document(ICON, ICON, elements)


def note():
    return icon([path("M26 46 V14 L50 9 V40", stroke=PLUM, width=STROKE),
                 ellipse(20, 47, 9, 7, LILAC, PLUM, 4, angle=-20), ellipse(44, 41, 9, 7, LILAC, PLUM, 4, angle=-20)])


def globe():
    return icon([circle(32, 32, 24, LAVENDER, PLUM, 4), ellipse(32, 32, 10, 24, "none", PLUM, 4),
                 path("M9 32 H55 M13 20 H51 M13 44 H51", stroke=PLUM, width=4)])


def bell():
    return icon([path("M16 44 Q20 40 20 30 Q20 14 32 14 Q44 14 44 30 Q44 40 48 44 Z", LAVENDER, PLUM, 4),
                 path("M27 49 Q32 55 37 49", stroke=PLUM, width=4), circle(32, 11, 3, PLUM)])


def bin_icon():
    return icon([path("M18 20 L21 52 H43 L46 20 Z", LAVENDER, PLUM, 4), path("M13 19 H51 M26 13 H38", stroke=PLUM,
                                                                              width=4),
                 path("M27 27 V45 M37 27 V45", stroke=LILAC, width=4)])


def chevron(d):
    return icon([path(d, stroke=LILAC, width=STROKE)])


def menu_button():
    """The round plate of the tall layout's menu button with its three lines."""
    size = 110
    return document(size, size, [circle(55, 58, 48, PLUM, fill_opacity=0.15), circle(55, 55, 48, WHITE, PLUM, 4),
                                 *[rect(33, y, 44, 8, 4, PLUM) for y in (37, 51, 65)]])


def pictures():
    return {
        "parents-icon-music": note(),
        "parents-icon-language": globe(),
        "parents-icon-bell": bell(),
        "parents-icon-bin": bin_icon(),
        "parents-arrow-right": chevron("M26 18 L40 32 L26 46"),
        "parents-arrow-down": chevron("M18 26 L32 40 L46 26"),
        "parents-arrow-left": chevron("M38 18 L24 32 L38 46"),
        "parents-menu-button": menu_button(),
    }
