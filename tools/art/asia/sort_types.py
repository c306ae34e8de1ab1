"""The Asia sort-by-type game: teapots and teacups that rock on the shelves of a tea cabinet, paper lanterns that
sway on strings between two poles (the colour game's lanterns and teacups, in colours of their own),
the cabinet, the strings, the shadow under a thing on a shelf, and the things' skeletons."""

from common.files import assets, write
from common.house import OUTLINE, PLUM, WHITE
from common.lively import HANG, ROCK, Drawing, write_things
from common.posts import TOP, ropes_on_posts
from common.shades import Shades
from common.svg import circle, document, ellipse, outlined, path, rect, shaded_outlined, tube

from .items import lantern, teacup
from .palette import BEIGE, BEIGE_SHADOW, BROWN, BROWN_DARK, BROWN_LIGHT

SCALE = 0.7


def paint(base):
    return Shades.mixed(base, (PLUM, 0.28), (WHITE, 0.45))


# Each thing's colour, and the mark the borrowed drawings wear on it (named as the marks' table names
# them; here it only decorates).
TEAPOTS = {"blue": "#3f8fd6", "orange": "#f08a3c"}
TEACUPS = {"purple": ("#a87aff", "purple"), "green": ("#5fbf6a", "green"), "red": ("#e0524f", "red")}
LANTERNS = {"green": ("#5fbf6a", "green"), "purple": ("#a87aff", "purple"), "pink": ("#f06aa0", "red"),
            "orange": ("#f08a3c", "yellow"), "blue": ("#3f8fd6", "blue")}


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


def tea_shelf():
    """An open tea cabinet on short legs, 3.8 x 4.4 units, with two shelves whose tops lie 1.65 and
    3.45 units below its top (the things stand on them)."""
    w, h = 380, 440
    return document(w, h, [
        ellipse(w / 2, h - 8, w / 2 - 20, 8, PLUM, fill_opacity=0.18),
        rect(34, 380, 28, 54, 8, BROWN_DARK, PLUM, OUTLINE), rect(w - 62, 380, 28, 54, 8, BROWN_DARK, PLUM, OUTLINE),
        rect(6, 10, w - 12, 380, 18, BROWN, PLUM, OUTLINE),
        rect(24, 28, w - 48, 344, 10, BEIGE_SHADOW),
        path(f"M40 44 H{w - 40}", stroke=BEIGE, width=8),
        path(f"M40 200 H{w - 40}", stroke=BEIGE, width=8),
        rect(12, 165, w - 24, 18, 6, BROWN_LIGHT, PLUM, OUTLINE),
        rect(12, 345, w - 24, 20, 6, BROWN_LIGHT, PLUM, OUTLINE),
        path("M0 14 Q190 -4 380 14", stroke=BROWN_DARK, width=10),
    ])


def lantern_string():
    """Two lacquered poles and two strings between them, 1.6 units apart, 3.8 x 4 units."""
    return ropes_on_posts(380, 400, (14, 366), "#c94a3c", "#9c3330", BEIGE, BEIGE_SHADOW, ropes=(TOP, TOP + 160))



def things():
    """Each thing's name with its drawing and its motion."""
    made = {f"teapot-{name}": Drawing(teapot(base), ROCK) for name, base in TEAPOTS.items()}
    made.update({f"teacup-{name}": Drawing(teacup(paint(base), mark), ROCK) for name, (base, mark) in TEACUPS.items()})
    made.update({f"lantern-{name}": Drawing(lantern(paint(base), mark), HANG)
                 for name, (base, mark) in LANTERNS.items()})
    return made


def generate(out):
    """Writes the pictures and skeletons under the output root `out`."""
    art = assets(out) / "art" / "asia" / "sort-types"
    for name, text in (("tea-shelf", tea_shelf()), ("lantern-string", lantern_string())):
        write(art / f"sort-types-asia-{name}.svg", text)
    write_things(out, "asia", things(), SCALE)
