"""The Asia sort-by-type game: teapots and teacups that rock on a low tea table, paper lanterns that
sway on a string between two poles (the colour game's lanterns and teacups, in colours of their own),
the table, the string, the shadow under a thing on the table, and the things' skeletons."""

from common.files import assets, write
from common.house import OUTLINE, PLUM, WHITE
from common.lively import HANG, ROCK, write_things
from common.posts import rope_on_posts
from common.shades import Shades
from common.svg import circle, document, ellipse, outlined, path, rect, shaded_outlined, tube

from .items import lantern, teacup
from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT

SCALE = 0.55


def paint(base):
    return Shades.mixed(base, (PLUM, 0.28), (WHITE, 0.45))


# Each thing's colour, and the mark the borrowed drawings wear on it (named as the marks' table names
# them; here it only decorates).
TEAPOTS = {"blue": "#3f8fd6", "orange": "#f08a3c"}
TEACUPS = {"purple": ("#a87aff", "purple"), "green": ("#5fbf6a", "green")}
LANTERNS = {"green": ("#5fbf6a", "green"), "purple": ("#a87aff", "purple"), "pink": ("#f06aa0", "red"),
            "orange": ("#f08a3c", "yellow")}


def teapot(base):
    """A round teapot with its lid and knob, the spout to the left and the handle to the right, a
    band of dots round its middle."""
    s = paint(base)
    body = "M30 118 C30 76 58 58 88 58 C118 58 146 76 146 118 C146 148 122 164 88 164 C54 164 30 148 30 118 Z"
    return [
        *tube("M140 86 C178 82 180 140 136 146", s.shadow, 10),
        outlined("M40 120 C22 116 16 96 8 74 L20 68 C30 86 36 96 52 100 Z", s.base),
        *shaded_outlined(body, s.base, s.shadow, (60, 80), 0.88, [
            path("M46 108 Q48 82 70 70", stroke=s.light, width=9),
            path("M34 124 Q88 140 142 124", stroke=BEIGE, width=12),
            *(circle(x, 128 + abs(x - 88) * -0.08, 4, BROWN) for x in range(52, 130, 18)),
        ]),
        outlined("M52 62 Q88 36 124 62 Q88 70 52 62 Z", s.light),
        ellipse(88, 40, 10, 8, BEIGE, PLUM, OUTLINE),
    ]


def table():
    """A low tea table, 3.7 x 1.2 units: the top the things stand on, and two short legs."""
    w, h = 370, 120
    body = [ellipse(w / 2, h - 10, w / 2 - 16, 9, PLUM, fill_opacity=0.18)]
    for lx in (40, w - 90):
        body.append(outlined(f"M{lx} 40 H{lx + 50} L{lx + 44} {h - 14} Q{lx + 42} {h - 6} {lx + 34} {h - 6} "
                             f"H{lx + 16} Q{lx + 8} {h - 6} {lx + 6} {h - 14} Z", BROWN))
    body += [
        rect(22, 36, w - 44, 22, 8, BROWN_DARK, PLUM, OUTLINE),
        rect(6, 8, w - 12, 38, 14, BROWN, PLUM, OUTLINE),
        path(f"M24 20 H{w - 24}", stroke=BROWN_LIGHT, width=8),
    ]
    return document(w, h, body)


def lantern_string():
    """Two lacquered poles and the string between them, 3.8 x 4 units."""
    return rope_on_posts(380, 400, (14, 366), "#c94a3c", "#9c3330", BEIGE, BEIGE_SHADOW)


def shadow():
    return document(140, 40, [ellipse(70, 20, 66, 16, PLUM, fill_opacity=0.2)])


def things():
    """Each thing's name with its drawing and its motion."""
    made = {f"teapot-{name}": (teapot(base), ROCK) for name, base in TEAPOTS.items()}
    made.update({f"teacup-{name}": (teacup(paint(base), mark), ROCK) for name, (base, mark) in TEACUPS.items()})
    made.update({f"lantern-{name}": (lantern(paint(base), mark), HANG) for name, (base, mark) in LANTERNS.items()})
    return made


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "asia" / "sort-types"
    for name, text in (("table", table()), ("lantern-string", lantern_string()), ("shadow", shadow())):
        write(art / f"sort-types-asia-{name}.svg", text)
    write_things(out, "asia", things(), SCALE)
