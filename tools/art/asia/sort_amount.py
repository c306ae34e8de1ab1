"""The Asia amount sorting game: three lacquered tea cabinets with one, two and three little doors,
the teapots the items show (the sort-by-type game's, in more colours), and each door standing open.

A cabinet is drawn about its middle, 100 units to a world unit; its doors are `DOOR_SPACING` apart
about x = 0 with their middles at `DOOR_Y`. The scene puts a door object at each door's middle
(tools/scenes/sort_amount/biomes/asia.py) whose child "opened" shows `sort-amount-asia-door-open`
over the shut door, and each teapot jumps in through its own door."""

from common.files import assets, write
from common.house import OUTLINE, PLUM
from common.svg import centred, circle, ellipse, path, rect, shaded_outlined

from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT
from .sort_types import teapot

DOOR_SPACING = 120
DOOR_Y = 20
DOOR_W, DOOR_H = 104, 132
CABINET_HEIGHT = 340
LACQUER, LACQUER_SHADE, LACQUER_LIGHT = "#d64747", "#a93538", "#ee8c84"
GOLD = "#f2c14e"
TEAPOTS = {"blue": "#3f8fd6", "orange": "#f08a3c", "green": "#4fb56a", "pink": "#f06aa0", "purple": "#a87aff"}
TEAPOT_SIZE = 180


def cabinet_width(count):
    return DOOR_SPACING * count + 70


def door(x, y):
    """A shut door with its frame of gold and a round knob."""
    left, top = x - DOOR_W / 2, y - DOOR_H / 2
    return [
        rect(left, top, DOOR_W, DOOR_H, 12, LACQUER, PLUM, OUTLINE),
        rect(left + 14, top + 14, DOOR_W - 28, DOOR_H - 28, 8, LACQUER_SHADE),
        path(f"M{left + 20} {top + 24} V{top + 56}", stroke=LACQUER_LIGHT, width=6),
        circle(x + DOOR_W / 2 - 20, y, 9, GOLD, PLUM, 4),
    ]


def cabinet(count):
    """A tea cabinet on short legs under a curved roof, with `count` little doors in a row."""
    w = cabinet_width(count)
    half = w / 2
    body_top, body_bottom = DOOR_Y - DOOR_H / 2 - 30, DOOR_Y + DOOR_H / 2 + 30
    eave = 16  # how far the roof reaches past the cabinet's sides
    roof = (f"M{-half - eave} {body_top - 4} Q{-half - 6} {body_top - 12} {-half + 10} {body_top - 30} "
            f"L{half - 10} {body_top - 30} Q{half + 6} {body_top - 12} {half + eave} {body_top - 4} "
            f"Q{half + eave + 6} {body_top - 30} {half + 8} {body_top - 40} Q{half - 30} {body_top - 70} {0} {body_top - 72} "
            f"Q{-half + 30} {body_top - 70} {-half - 8} {body_top - 40} Q{-half - eave - 6} {body_top - 30} "
            f"{-half - eave} {body_top - 4} Z")
    xs = [(i - (count - 1) / 2) * DOOR_SPACING for i in range(count)]
    return centred(w + 80, CABINET_HEIGHT, [
        ellipse(0, body_bottom + 34, half, 9, PLUM, fill_opacity=0.18),
        rect(-half + 20, body_bottom - 6, 26, 40, 8, BROWN_DARK, PLUM, OUTLINE),
        rect(half - 46, body_bottom - 6, 26, 40, 8, BROWN_DARK, PLUM, OUTLINE),
        *shaded_outlined(f"M{-half + 14} {body_top} H{half - 14} Q{half} {body_top} {half} {body_top + 14} "
                         f"V{body_bottom - 14} Q{half} {body_bottom} {half - 14} {body_bottom} H{-half + 14} "
                         f"Q{-half} {body_bottom} {-half} {body_bottom - 14} V{body_top + 14} Q{-half} {body_top} "
                         f"{-half + 14} {body_top} Z", BROWN, BROWN_DARK, (-half / 2, body_top), 0.94,
                         [path(f"M{-half + 16} {body_top + 14} H{half - 16}", stroke=BROWN_LIGHT, width=6)]),
        *shaded_outlined(roof, LACQUER, LACQUER_SHADE, (0, body_top - 60), 0.9,
                         [path(f"M{-half + 10} {body_top - 36} Q0 {body_top - 62} {half - 10} {body_top - 36}",
                               stroke=LACQUER_LIGHT, width=6)]),
        circle(0, body_top - 76, 12, GOLD, PLUM, 4),
        *(part for x in xs for part in door(x, DOOR_Y)),
    ])


def open_door():
    """A door standing open: the dark inside with a mat of paper, and the door swung out to the left,
    seen edge on. Drawn about the door's middle."""
    left, top = -DOOR_W / 2, -DOOR_H / 2
    return centred(DOOR_W + 60, DOOR_H + 20, [
        rect(left, top, DOOR_W, DOOR_H, 12, "#5e2a2a", PLUM, OUTLINE),
        rect(left + 10, DOOR_H / 2 - 34, DOOR_W - 20, 22, 6, BEIGE, BEIGE_SHADOW, 4),
        path(f"M{left - 6} {top + 4} L{left - 26} {top + 18} L{left - 26} {-top - 18} L{left - 6} {-top - 4} Z",
             LACQUER, PLUM, OUTLINE),
        circle(left - 18, 0, 5, GOLD, PLUM, 3),
    ])


def teapot_picture(base):
    return centred(TEAPOT_SIZE, TEAPOT_SIZE, [f'<g transform="translate(-90 -100)">{"".join(teapot(base))}</g>'])


def generate(out):
    art = assets(out) / "art" / "asia" / "sort-amount"
    for count in (1, 2, 3):
        write(art / f"sort-amount-asia-cabinet-{count}.svg", cabinet(count))
    write(art / "sort-amount-asia-door-open.svg", open_door())
    for name, base in TEAPOTS.items():
        write(art / f"sort-amount-asia-teapot-{name}.svg", teapot_picture(base))
