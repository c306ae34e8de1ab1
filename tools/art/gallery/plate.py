"""The soft plate behind the eight icons of a gallery page: 1240 x 640, room for four by two icons of
260 with gaps of 40 and a margin of 40 around them."""

from common.house import PLUM, WHITE
from common.svg import document, rect

WIDTH, HEIGHT = 1240, 640


def page_plate():
    return document(WIDTH, HEIGHT, [
        rect(8, 16, WIDTH - 16, HEIGHT - 20, 64, PLUM, fill_opacity=0.1),
        rect(8, 8, WIDTH - 16, HEIGHT - 20, 64, WHITE, fill_opacity=0.4),
        rect(8, 8, WIDTH - 16, HEIGHT - 20, 64, "none", WHITE, 6, stroke_opacity=0.8),
    ])
