"""The intro's skip button: a friendly "forward" sign (two chunky arrow heads) on a round plate."""

from common.button import round_button
from common.house import OUTLINE, PLUM, WHITE
from common.svg import path

SIZE = 170


def forward():
    heads = [f"M{x - 20} -30 L{x + 16} 0 L{x - 20} 30 Z" for x in (-10, 24)]
    return [path(d, WHITE, PLUM, OUTLINE) for d in heads]


def picture():
    return round_button(SIZE, ("#5fc36b", "#3fa14e", "#a6e3ad"), forward())
