"""The Desert size game's two sand gardens, a big one and a little one, each drawn at its own size (a
bed of darker sand seen a little from above, ringed with pebbles spaced alike in both), into
art/desert/sort-sizes/. The plants are the sort-by-type game's."""

import math

from common.files import assets, write
from common.house import PLUM
from common.svg import centred, ellipse

from .sort_types import SAND_BED, SAND_SHADE

GARDENS = {"big": (540, 300), "small": (324, 180)}  # width and height; the scene's boxes are sized to them
PEBBLE_SPACING = 62   # along the rim
RIM = 0.88            # the pebbles' ring against the bed's edge


def garden(width, height):
    rx, ry = width / 2 - 8, height / 2 - 8
    count = max(8, round(math.pi * (rx + ry) * RIM / PEBBLE_SPACING))
    pebbles = []
    for k in range(count):
        angle = 2 * math.pi * (k + 0.5) / count
        r = 9 + 3 * (k % 3 == 0)
        pebbles.append(ellipse(round(rx * RIM * math.cos(angle), 1), round(ry * RIM * math.sin(angle), 1), r, r * 0.7,
                               SAND_SHADE, PLUM, 3))
    return centred(width, height, [ellipse(0, 4, rx, ry - 4, SAND_BED, PLUM, 5),
                                   ellipse(0, 0, rx * 0.78, ry * 0.68, "#eed6a4"), *pebbles])


def generate(out):
    for size, (width, height) in GARDENS.items():
        write(assets(out) / "art" / "desert" / "sort-sizes" / f"sort-sizes-desert-garden-{size}.svg",
              garden(width, height))
