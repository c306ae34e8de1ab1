"""The plates the popups are made of: a soft rounded panel with room for a title line on top, and the
round button plate every popup button stands on."""

from common.colour import mix
from common.house import OUTLINE, PLUM, WHITE
from common.shades import Shades
from common.svg import circle, document, path, rect

def panel(width, height, rim, inside, title_room):
    """A `width` x `height` panel: a rim in `rim` (Shades) around a calm `inside`, the top
    `title_room` units (where the game writes its title) a soft band of the rim's colour, a soft
    shadow under the whole."""
    r, band = 72, 26
    w, h = width - 2 * OUTLINE, height - 2 * OUTLINE - 12
    x = y = OUTLINE
    return document(width, height, [
        rect(x + 4, y + 14, w - 8, h, r, PLUM, fill_opacity=0.18),
        rect(x, y, w, h, r, rim.shadow),
        rect(x, y, w, h - 12, r, rim.base),
        path(f"M{x + 18} {y + h / 2} V{y + r} Q{x + 18} {y + 18} {x + r} {y + 18} H{x + w / 3}", stroke=rim.light,
             width=8),
        rect(x, y, w, h, r, "none", PLUM, OUTLINE),
        rect(x + band, y + band, w - 2 * band, h - 2 * band - 8, r - band, inside, PLUM, 5),
        rect(x + band + 14, y + band + 14, w - 2 * band - 28, title_room - band - 14, 34, mix(rim.light, WHITE, 0.6)),
    ])


def button_shades(base):
    return Shades.mixed(base, (PLUM, 0.3), (WHITE, 0.5))


def round_plate(size, shades):
    """The round plate of a button `size` across: its shadow crescent low, a glint high on the left."""
    c, r = size / 2, size / 2 - OUTLINE - 4
    return [
        circle(c, c + 5, r, PLUM, fill_opacity=0.2),
        circle(c, c, r, shades.shadow),
        circle(c, c - 6, r - 6, shades.base),
        path(f"M{c - r * 0.62} {c - r * 0.18} A{r * 0.66} {r * 0.66} 0 0 1 {c - r * 0.12} {c - r * 0.66}",
             stroke=shades.light, width=size * 0.05),
        circle(c, c, r, "none", PLUM, OUTLINE),
    ]
